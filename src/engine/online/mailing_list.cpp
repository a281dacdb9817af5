/*
 * Posts an address to a sign-up form over HTTP and reports back only whether that failed.
 * Subscribe builds the body with FormEncode and hands it to the HTTP client; the reply runs when
 * Poll is called. A true passed to done means failure, the reverse of the bool callbacks in
 * GameServices.
 */
#include "engine/online/mailing_list.h"

#include <cctype>

#include "engine/scene/log.h"

MailingList::MailingList(OnlineSettings::MailingList settings, float timeoutSeconds)
    : m_settings(std::move(settings)), m_timeoutMs(int(timeoutSeconds * 1000)) {}

std::string MailingList::FormEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which isalnum must not be given and which would spoil the
        // shift. The byte 0xC3 has halves 12 and 3 and becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '*') {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

void MailingList::Subscribe(const std::string& email, std::function<void(bool error)> done) {
    if (!configured() || !Online::WebAddress(m_settings.address)) {
        Log::Warning("[MailingList] No mailing list is configured; nothing was sent");
        done(true);
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = m_settings.address;
    request.timeoutMs = m_timeoutMs;
    request.headers = {"Content-Type: application/x-www-form-urlencoded", "Accept: */*"};
    if (!m_settings.apiKey.empty()) request.headers.push_back("X-Api-Key: " + m_settings.apiKey);
    // The field name is encoded too, so an '&' or '=' in either part cannot split the form.
    request.body = FormEncode(m_settings.emailField) + "=" + FormEncode(email);
    if (!m_settings.list.empty()) request.body += "&list=" + FormEncode(m_settings.list);
    m_http.Send(std::move(request), [done = std::move(done)](const HttpResponse& response) {
        if (!response.ok()) {
            Log::Warning("[MailingList] The sign-up was refused: {}",
                         response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        }
        done(!response.ok());
    });
}
