/*
 * Sends a typed address to a mailing list and logs the answer. OnWake builds the list from the
 * online settings and shows whether it is usable, OnClick starts a request, and OnUpdate polls the
 * list. Subscribed takes the answer and settles m_pending, which OnClick raised.
 */
#include "hub/parents/newsletter_manager.h"

#include "engine/content/fields.h"
#include "engine/online/mailing_list.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace Hub {

void NewsletterManager::Bind(Fields& fields) { FIELDS(_btnNewsletter, _txtNewsletter, _notConfigured); }

NewsletterManager::NewsletterManager() = default;
// Defined here because the header only declares MailingList, and unique_ptr needs the full type to
// delete it.
NewsletterManager::~NewsletterManager() = default;

bool NewsletterManager::configured() const { return m_list && m_list->configured(); }

void NewsletterManager::OnWake() {
    const OnlineSettings& settings = Online::Settings();
    m_list = std::make_unique<MailingList>(settings.mailingList, settings.timeoutSeconds);
    if (_btnNewsletter) _btnNewsletter->SetInteractable(configured());
    if (_txtNewsletter) _txtNewsletter->SetInteractable(configured());
    if (_notConfigured) _notConfigured->SetActive(!configured());
}

void NewsletterManager::OnEnable() {
    if (_btnNewsletter) _btnNewsletter->onClick.Add(this, &NewsletterManager::OnClick);
}

void NewsletterManager::OnDisable() {
    if (_btnNewsletter) _btnNewsletter->onClick.RemoveAll(this);
}

void NewsletterManager::OnUpdate() {
    if (m_list) m_list->Poll();
}

void NewsletterManager::OnClick() {
    if (!configured()) {
        Log::Warning("[SubscribePopup] No mailing list is configured; nothing was sent");
        return;
    }
    const std::string email = _txtNewsletter ? _txtNewsletter->text() : "";
    Log::Info("[SubscribePopup] Sending the typed address to the mailing list");
    // Counted before the call, so an answer given within Subscribe brings the count back to 0 and
    // not to -1.
    ++m_pending;
    m_list->Subscribe(email, Callback<bool>(this, &NewsletterManager::Subscribed));
}

// The flag is true on failure. Either way the request has been answered and no longer counts as
// pending.
void NewsletterManager::Subscribed(bool error) {
    --m_pending;
    if (error) {
        Log::Error("[SubscribePopup] failed to subscribe to mailchimp.");
    } else {
        Log::Info("[SubscribePopup] success to subscribe to mailchimp.");
    }
}

}  // namespace Hub
