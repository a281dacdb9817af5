/*
 * Turns platform calls into JSON POSTs and their answers into simple callbacks. The requests share
 * one pattern: settle the call at once when nothing is configured, otherwise build a body, hand it
 * to Post, and check the reply before calling done. Replies run inside Poll. The player id and
 * token from SignIn are held once for the whole process, and Post and the later request bodies
 * read them, so sign in first.
 */
#include "engine/online/game_services.h"

#include <nlohmann/json.hpp>

#include <random>

#include "engine/online/network.h"
#include "engine/platform/settings.h"
#include "engine/scene/log.h"

namespace {

using Json = nlohmann::json;

// Nothing locks the shared session, so clients must all be used from one thread.
struct Session {
    std::string playerId, token;
};

Session& SharedSession() {
    static Session session;
    return session;
}

/// A random name for this installation, made the first time the services are configured. It says nothing about the
/// child.
std::string InstallationId() {
    const std::string key = "services_installation_id";
    std::string id = StoredSettings::GetString(key);
    // Four draws of 8 hex digits make 32 characters; a stored value of another length is replaced
    // by a new id.
    if (id.size() == 32) return id;
    std::random_device device;
    id.clear();
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", uint32_t(device()));
    StoredSettings::SetString(key, id);
    return id;
}

std::optional<Json> ParseObject(const HttpResponse& response, const char* what) {
    if (!response.ok()) {
        Log::Warning("[GameServices] {} failed: {}", what,
                     response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        return std::nullopt;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    Json parsed = Json::parse(response.body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("[GameServices] {} gave an answer that is not a JSON object", what);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

GameServices::GameServices(OnlineSettings settings) : m_settings(std::move(settings)) {}

bool GameServices::reachable() const {
    if (!configured()) return false;
    // The interface test leaves out loopback, so alone it would rule out a server on this machine
    // when there is no network.
    return Online::LocalAddress(m_settings.address) || Network::Reachable();
}

bool GameServices::signedIn() const { return !SharedSession().playerId.empty(); }
const std::string& GameServices::playerId() const { return SharedSession().playerId; }
void GameServices::ForgetSignIn() { SharedSession() = {}; }

// The address and path are simply joined: Read strips slashes from the end of the address, and
// each path used here begins with one. A timeout of 2.5 seconds becomes 2500 ms. The token header
// appears once a sign-in has stored a token, so a first sign-in goes without it.
void GameServices::Post(const std::string& path, const std::string& body,
                        std::function<void(const HttpResponse&)> done) {
    HttpRequest request;
    request.method = "POST";
    request.url = m_settings.address + path;
    request.body = body;
    request.timeoutMs = int(m_settings.timeoutSeconds * 1000);
    request.headers = {"Content-Type: application/json", "Accept: application/json"};
    if (!m_settings.apiKey.empty()) request.headers.push_back("X-Api-Key: " + m_settings.apiKey);
    if (!SharedSession().token.empty()) request.headers.push_back("Authorization: Bearer " + SharedSession().token);
    m_http.Send(std::move(request), std::move(done));
}

void GameServices::SignIn(std::function<void(bool)> done) {
    if (!configured()) {
        // A fixed id makes signedIn() true without a request; an id already held is kept.
        if (SharedSession().playerId.empty()) SharedSession().playerId = "local";
        done(true);
        return;
    }
    if (signedIn()) {
        done(true);
        return;
    }
    const Json body = {{"project", m_settings.project}, {"installation", InstallationId()}};
    Post("/v1/players/anonymous", body.dump(), [done = std::move(done)](const HttpResponse& response) {
        const auto answer = ParseObject(response, "Sign-in");
        if (!answer || !(*answer)["player_id"].is_string() || !(*answer)["token"].is_string() ||
            (*answer)["player_id"].get<std::string>().empty()) {
            // Without an answer ParseObject has already logged the reason, so a second warning is
            // left out.
            if (answer) Log::Warning("[GameServices] Sign-in gave no player and token");
            done(false);
            return;
        }
        // Id and token are replaced together, before done runs, so the callback can already post
        // as the new player.
        SharedSession() = {(*answer)["player_id"].get<std::string>(), (*answer)["token"].get<std::string>()};
        Log::Info("[GameServices] Signed in anonymously");
        done(true);
    });
}

void GameServices::FetchSettings(const Attributes& user, const Attributes& app,
                                 std::function<void(bool, const std::string&)> done) {
    if (!configured()) {
        done(false, "");
        return;
    }
    const Json body = {{"project", m_settings.project},
                       {"environment", m_settings.remoteEnvironment},
                       {"player_id", playerId()},
                       {"attributes", {{"user", Json(user)}, {"app", Json(app)}}}};
    Post("/v1/settings", body.dump(), [done = std::move(done)](const HttpResponse& response) {
        const auto answer = ParseObject(response, "The settings fetch");
        if (!answer || !answer->contains("settings") || !(*answer)["settings"].is_object()) {
            if (answer) Log::Warning("[GameServices] The settings fetch gave no 'settings' object");
            done(false, "");
            return;
        }
        // Only the inner object is passed on, as text: {"settings":{"a":1}} arrives as {"a":1}.
        done(true, (*answer)["settings"].dump());
    });
}

void GameServices::CheckConsent(std::function<void(Consent)> done) {
    if (!configured()) {
        // Without a service consent counts as granted, yet no events leave, since SendEvents
        // refuses in the same state.
        done(Consent::Granted);
        return;
    }
    const Json body = {{"project", m_settings.project}, {"player_id", playerId()}};
    Post("/v1/consent", body.dump(), [done = std::move(done)](const HttpResponse& response) {
        const auto answer = ParseObject(response, "The consent check");
        if (!answer || !(*answer)["consent_required"].is_boolean()) {
            done(Consent::Failed);
            return;
        }
        done((*answer)["consent_required"].get<bool>() ? Consent::Required : Consent::Granted);
    });
}

void GameServices::SendEvents(const std::string& events, std::function<void(bool)> done) {
    if (!configured()) {
        done(false);
        return;
    }
    // The text is parsed again so that the events nest in the body as a JSON list rather than as
    // one quoted string.
    Json list = Json::parse(events, nullptr, false);
    if (list.is_discarded()) list = Json::array();
    const Json body = {{"project", m_settings.project},
                       {"environment", m_settings.analyticsEnvironment},
                       {"player_id", playerId()},
                       {"events", list}};
    Post("/v1/events", body.dump(), [done = std::move(done)](const HttpResponse& response) {
        if (!response.ok()) {
            Log::Warning("[GameServices] Sending events failed: {}",
                         response.error.empty() ? "status " + std::to_string(response.status) : response.error);
        }
        done(response.ok());
    });
}
