/*
 * Fills a dialog's five labels with texts, keeps a store address, and hands that address to the
 * system's browser when the rate button is pressed. Init comes before showing, since it sets the
 * labels, their font and whether the rate button can be pressed.
 */
#include "hub/parents/rate_dialog.h"

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_window.h"
#include "hub/parents/web_pages.h"

void RateDialog::Bind(Fields& fields) {
    FIELDS(_window, _title, _message, _rateLabel, _postponeLabel, _rejectLabel, _rateButton);
    ACTIONS(UE_Rate, UE_Postpone, UE_Reject);
}

void RateDialog::OnWake() {
    if (!_window) _window = Get<UIWindow>();
}

void RateDialog::Init(std::string storeAddress, Texts texts) {
    m_address = std::move(storeAddress);
    m_texts = std::move(texts);
    const auto font = Content::LoadNow<Font>(Localization::FontAddress());
    // The pointers go into m_texts, so this table has to come after the move; the parameter's
    // strings are no longer theirs to read.
    const std::pair<Ref<Text>, const std::string*> labels[] = {{_title, &m_texts.title},
                                                               {_message, &m_texts.message},
                                                               {_rateLabel, &m_texts.rate},
                                                               {_postponeLabel, &m_texts.postpone},
                                                               {_rejectLabel, &m_texts.reject}};
    for (const auto& [label, text] : labels) {
        if (!label) continue;
        label->text = *text;
        if (font) label->style.font = font;
    }
    if (_rateButton) _rateButton->SetInteractable(!m_address.empty());
}

void RateDialog::ForceShow() {
    if (_window) {
        _window->Open();
    } else {
        gameObject().SetActive(true);
    }
}

// Reads the same switch that ForceShow sets: the window if there is one, otherwise the object,
// which counts as shown only while its parents are active too.
bool RateDialog::shown() const { return _window ? _window->isOpen() : gameObject().activeInHierarchy(); }

void RateDialog::UE_Rate() {
    // Tested here as well as on the button, so a call that does not come through the button opens
    // nothing and leaves the window as it is.
    if (m_address.empty()) {
        Log::Warning("[RateDialog] The game has no store page to rate it on");
        return;
    }
    WebPages::OpenInSystemBrowser(m_address);
    if (_window) _window->Close();
}

void RateDialog::UE_Postpone() {
    if (_window) _window->Close();
}

void RateDialog::UE_Reject() {
    if (_window) _window->Close();
}
