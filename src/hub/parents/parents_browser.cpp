/*
 * Shows bundled pages in a scrolling window and passes other addresses on to the system's browser.
 * Open turns a page name into two text keys and gives them to the LocalizedText components, which
 * fill in the words. FitBody then runs on late updates and sizes the scrolled content to those
 * words. It works only while m_page is set, which UE_Close clears.
 */
#include "hub/parents/parents_browser.h"

#include "core/locale/localization.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_window.h"
#include "hub/parents/localized_text.h"
#include "hub/parents/web_pages.h"

namespace {

std::string TitleKey(const std::string& name) { return "parents_page_" + name + "_title"; }
std::string BodyKey(const std::string& name) { return "parents_page_" + name + "_body"; }

}  // namespace

void ParentsBrowser::Bind(Fields& fields) {
    FIELDS(_window, _title, _body, _content, _scroll, _bottomMargin);
    ACTIONS(UE_Close);
}

void ParentsBrowser::OnWake() {
    if (!_window) _window = Get<UIWindow>();
}

bool ParentsBrowser::HasPage(const std::string& name) {
    // A text that the game lacks reads as its own key.
    return !name.empty() && Localization::Text(BodyKey(name)) != BodyKey(name);
}

bool ParentsBrowser::Open(const std::string& address) {
    if (address.rfind(kPagePrefix, 0) != 0) return WebPages::OpenInSystemBrowser(address);
    // For "page:help" the name is "help", and the body's key is "parents_page_help_body".
    const std::string name = address.substr(std::string(kPagePrefix).size());
    if (!HasPage(name)) {
        Log::Error("[ParentsBrowser] The game has no page '{}'", name);
        return false;
    }
    m_page = name;
    if (_title) _title->SetKey(TitleKey(name));
    if (_body) _body->SetKey(BodyKey(name));
    // Forgets the last fit, so the new page is measured and the content resized on the next late
    // update.
    m_fitted.clear();
    if (_window) _window->Open();
    if (_scroll) {
        _scroll->StopMovement();
        _scroll->SetNormalizedPosition({0, 1});
    }
    return true;
}

void ParentsBrowser::UE_Close() {
    m_page.clear();
    if (_window) _window->Close();
}

void ParentsBrowser::OnLateUpdate() { FitBody(); }

void ParentsBrowser::FitBody() {
    // Measures the body at its present width and makes the content tall enough to scroll through
    // it.
    if (!_content || !_body || m_page.empty()) return;
    const auto text = _body->Get<Text>();
    const auto box = _body->rect();
    if (!text || !box) return;
    const float width = box->size().x;
    // Laid out again only when the words, their language or the width have changed.
    if (text->text == m_fitted && width == m_fittedWidth) return;
    m_fitted = text->text;
    m_fittedWidth = width;
    const TextLayout layout = LayOutText(text->text, text->style, Rect{{0, -100000}, {width, 0}});
    // A body inset within its parent has a negative sizeDelta.y, so subtracting it adds the insets
    // back: 900 of text, -60 and a margin of 40 give 900 + 60 + 40 = 1000.
    const float height = layout.bounds.size().y - box->sizeDelta().y + _bottomMargin;
    _content->SetSize({_content->size().x, std::max(height, 0.0f)});
    if (_scroll) _scroll->SetNormalizedPosition({0, 1});
}
