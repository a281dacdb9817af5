#pragma once

#include "engine/content/handle.h"
#include "engine/scene/component.h"

/// A button of the language picker: it selects one locale, and its border shows whether that is the chosen one.
class LanguageBtn : public Component {
public:
    void Bind(Fields& fields) override;

    Event<LanguageBtn&, const std::string&> Event_Selected;

    /// Bound to the button's tap.
    void UE_Selected() { Event_Selected(*this, _code); }
    /// Green when selected, white otherwise.
    void SetSelectedColour(bool selected);
    const std::string& code() const { return _code; }

private:
    void OnStart() override;

    std::string _code;
    /// Anything on it that takes a tint, such as an image.
    Ref<GameObject> _border;
};

/// The row of language buttons in the grown-ups section.
class LanguageSelection : public Component {
public:
    void Bind(Fields& fields) override;

    /// The selected locale's language, English for any other code.
    std::string GetLanguage() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnSelected(LanguageBtn& button, const std::string& code);

    std::vector<Ref<LanguageBtn>> _languageBtns;
};

/// Follows the selected locale's font: whenever the locale changes, it loads that font and hands it on to the text.
class LocalizedFont : public Component {
public:
    void Bind(Fields& fields) override;

    Event<const Shared<Asset>&> Event_FontChanged;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Handle<Asset> m_load;
};

/// Keeps the selected locale's font in memory while it is enabled, so that texts switch font without a wait.
class LocalizedFontHolder : public Component {
public:
    /// The font held now; none while disabled.
    const Handle<Asset>& font() const { return m_font; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Hold();

    Handle<Asset> m_font;
};
