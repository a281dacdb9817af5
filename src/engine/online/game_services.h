#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/online/http.h"
#include "engine/online/online_settings.h"

/// The client of the game-services platform: anonymous sign-in, the remote settings and the analytics consent check.
/// Every request is JSON over HTTPS (see config.example.yaml for the exchange). With nothing configured sign-in
/// succeeds on the device and every other request fails at once, without a connection.
class GameServices {
public:
    enum class Consent { Granted, Required, Failed };

    explicit GameServices(OnlineSettings settings);

    const OnlineSettings& settings() const { return m_settings; }
    bool configured() const { return m_settings.configured(); }
    /// Configured, and a network is there (always so for a server on this machine).
    bool reachable() const;
    bool signedIn() const;
    const std::string& playerId() const;

    /// Calls back on the thread that polls; at once when the answer is known already.
    void SignIn(std::function<void(bool)> done);
    /// Named text values that a settings fetch sends about the player and about the game.
    using Attributes = std::map<std::string, std::string>;

    /// `done` receives the settings as the text of a JSON object, or fails.
    void FetchSettings(const Attributes& user, const Attributes& app,
                       std::function<void(bool, const std::string&)> done);
    void CheckConsent(std::function<void(Consent)> done);
    /// `events` is the text of a JSON list.
    void SendEvents(const std::string& events, std::function<void(bool)> done);

    void Poll() { m_http.Poll(); }
    bool idle() const { return m_http.idle(); }

    /// Forgets the sign-in shared by every client of this run.
    static void ForgetSignIn();

private:
    void Post(const std::string& path, const std::string& body, std::function<void(const HttpResponse&)> done);

    OnlineSettings m_settings;
    HttpClient m_http;
};
