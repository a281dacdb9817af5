#pragma once

#include <functional>
#include <string>

#include "engine/online/http.h"
#include "engine/online/online_settings.h"

/// Signs an e-mail address up to the configured mailing list with a form post (see config.example.yaml). The address
/// is sent as it was typed and never written to the log.
class MailingList {
public:
    explicit MailingList(OnlineSettings::MailingList settings, float timeoutSeconds = 8);

    bool configured() const { return m_settings.configured(); }
    /// Calls back on the thread that polls, with true when the sign-up failed; at once, failed, when no list is set.
    void Subscribe(const std::string& email, std::function<void(bool error)> done);

    void Poll() { m_http.Poll(); }
    bool idle() const { return m_http.idle(); }

    /// "a b&c" as "a+b%26c": the encoding of a form's names and values.
    static std::string FormEncode(const std::string& text);

private:
    OnlineSettings::MailingList m_settings;
    int m_timeoutMs;
    HttpClient m_http;
};
