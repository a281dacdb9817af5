#pragma once

#include <string>

#include "engine/scene/component.h"

class LocalizedText;
class ScrollRect;
class Text;
class UIWindow;

/// The grown-ups' browser: a scrolling panel that shows the pages bundled with the game ("page:NAME", whose words are
/// the texts "parents_page_NAME_title" and "parents_page_NAME_body"), and hands web addresses to the system's browser.
class ParentsBrowser : public Component {
public:
    static constexpr const char* kPagePrefix = "page:";

    void Bind(Fields& fields) override;

    /// True when the page is shown or the web address was handed on; false, with a line logged, for anything else.
    bool Open(const std::string& address);
    void UE_Close();
    /// The bundled page shown, or empty.
    const std::string& page() const { return m_page; }
    /// Whether the game has that page in the selected language.
    static bool HasPage(const std::string& name);

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void FitBody();

    Ref<UIWindow> _window;
    Ref<LocalizedText> _title, _body;
    /// Scrolled inside the view; its height follows the body's words.
    Ref<RectTransform> _content;
    Ref<ScrollRect> _scroll;
    /// Canvas units left below the last line.
    float _bottomMargin = 40;

    std::string m_page;
    std::string m_fitted;
    float m_fittedWidth = -1;
};
