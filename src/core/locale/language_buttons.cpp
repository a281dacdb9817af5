/*
 * Connects the language picker and the fonts to the selected locale. A tapped button raises its
 * event, `LanguageSelection` recolours the row and passes the matching locale to `Localization`,
 * and the change event then makes the enabled font components load the new font. Each component
 * removes its listeners when it is disabled or destroyed, so no event reaches one that has gone.
 */
#include "core/locale/language_buttons.h"

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace {
// The palette's green, softer than a pure one.
constexpr Color kSelected{0x37 / 255.0f, 0xc2 / 255.0f, 0x6b / 255.0f, 1};
constexpr Color kUnselected{1, 1, 1, 1};
}  // namespace

void LanguageBtn::Bind(Fields& fields) {
    FIELDS(_code, _border);
    ACTIONS(UE_Selected);
}

// Marks the button of the locale in use at the start; later changes come through
// `LanguageSelection`.
void LanguageBtn::OnStart() {
    if (_code == Localization::code()) SetSelectedColour(true);
}

void LanguageBtn::SetSelectedColour(bool selected) {
    if (!_border) return;
    // Looked up by interface, so any tintable component will do; a border without one is left as
    // it is.
    if (ITintable* tint = _border->FindComponent<ITintable>()) tint->SetColor(selected ? kSelected : kUnselected);
}

void LanguageSelection::Bind(Fields& fields) { FIELDS(_languageBtns); }

void LanguageSelection::OnStart() {
    for (const auto& button : _languageBtns) {
        if (button) button->Event_Selected.Add(this, &LanguageSelection::OnSelected);
    }
}

void LanguageSelection::OnDestroy() {
    for (const auto& button : _languageBtns) {
        if (button) button->Event_Selected.RemoveAll(this);
    }
}

void LanguageSelection::OnSelected(LanguageBtn& chosen, const std::string& code) {
    // All buttons are cleared first because the previously chosen one is not remembered.
    for (const auto& button : _languageBtns) {
        if (button) button->SetSelectedColour(false);
    }
    chosen.SetSelectedColour(true);
    const Locale* found = nullptr;
    for (const Locale& locale : Localization::availableLocales()) {
        Log::Info("name={}, code={}", locale.name, locale.code);
        if (locale.code == code) {
            // The pointer outlives the loop because the list is a static one that never changes.
            found = &locale;
            break;
        }
    }
    if (!found) Log::Error("[LanguageSelection] ProcessLocale: Could not find locale. Locale={}", code);
    // With no match this passes null, which leaves the current locale selected.
    Localization::SelectLocale(found);
}

std::string LanguageSelection::GetLanguage() const {
    const Locale& selected = Localization::selectedLocale();
    return selected.code == "en" || !Localization::FindLocale(selected.code) ? "English" : selected.name;
}

void LocalizedFont::Bind(Fields& fields) { fields("onFontChanged", Event_FontChanged); }

void LocalizedFont::OnEnable() {
    Localization::localeChanged().Add(this, [this](const Locale&) { Refresh(); });
    // Changes made while disabled were not heard, so the font is asked for again on every enable.
    Refresh();
}

void LocalizedFont::OnDisable() {
    Localization::localeChanged().RemoveAll(this);
    m_load.Release();
}

void LocalizedFont::Refresh() {
    m_load.Release();
    m_load = Content::Load<Asset>(Localization::FontAddress());
    m_load.Then(this, [this](const Shared<Asset>& font) {
        if (font) Event_FontChanged(font);
    });
}

void LocalizedFontHolder::OnEnable() {
    Localization::localeChanged().Add(this, [this](const Locale&) { Hold(); });
    Hold();
}

void LocalizedFontHolder::OnDisable() {
    Localization::localeChanged().RemoveAll(this);
    m_font.Release();
    // Emptied as well as released, so that `font()` shows nothing held while disabled.
    m_font = {};
}

void LocalizedFontHolder::Hold() {
    // The old font goes only once the new one is asked for, so that a locale shared by both keeps it.
    Handle<Asset> previous = std::move(m_font);
    m_font = Content::Load<Asset>(Localization::FontAddress());
    previous.Release();
}
