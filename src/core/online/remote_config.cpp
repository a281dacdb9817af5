/*
 * Fills one map of JSON texts from the first source that works: the service, then the cache of an
 * earlier run, then the bundled defaults. Registration starts Fetch, which waits on callbacks
 * while OnUpdate polls the services, and Complete then marks the settings ready and tells the
 * listeners. The typed getters parse from that map on each call. Until Complete has run they may
 * find it empty, so callers should wait for Ready or Event_Complete.
 */
#include "core/online/remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/content/fields.h"
#include "engine/online/game_services.h"
#include "engine/platform/settings.h"

namespace FernWick {

using Json = nlohmann::json;

// The constructor and destructor are defined here because the header only declares GameServices,
// and destroying the unique_ptr needs the full type.
RemoteConfig::RemoteConfig() = default;
RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::Bind(Fields& fields) {
    fields("_dontDestroyOnLoad", _dontDestroyOnLoad);
    FIELDS(m_environmentIdProduction, m_appVersion, m_defaults);
}

void RemoteConfig::OnRegister() {
    m_dataFetched = false;
    RunTask(*this, Fetch());
}

void RemoteConfig::OnUpdate() {
    // The services do not exist until Fetch has passed its first wait, so early frames have
    // nothing to poll.
    if (m_services) m_services->Poll();
}

Routine RemoteConfig::Fetch() {
    Log::Info("[RemoteConfig] Init");
    m_dataFetched = false;
    // Registration never waits for the fetch, so that listeners added after it still hear the end.
    co_await NextFrame();
    OnlineSettings settings = Online::Settings();
    // The bundled environment only fills a gap; one given by the online settings takes precedence.
    if (settings.remoteEnvironment.empty()) settings.remoteEnvironment = m_environmentIdProduction;
    m_services = std::make_unique<GameServices>(settings);
    GameServices& services = *m_services;
    // Read once, so that the sign-in and the fetch below act on the same answer even if the
    // connection changes in between.
    const bool online = services.reachable();

    if (online) {
        std::optional<bool> signedIn;
        services.SignIn([&signedIn](bool ok) { signedIn = ok; });
        co_await Until([&signedIn] { return signedIn.has_value(); });
        if (!*signedIn) {
            // Nothing is fetched, so the settings never become ready and whatever waits for them stays off.
            Log::Error("[RemoteConfig] Anonymous sign-in failed; the remote settings are not fetched in this run");
            co_return;
        }
    }

    Log::Info("[RemoteConfig] Environment={}", settings.remoteEnvironment);
    if (online) {
        // Unset means no answer yet. The callback turns a failure into empty text, so the wait
        // ends either way and an empty result falls through to the cache.
        std::optional<std::string> fetched;
        services.FetchSettings(
            RemoteConfigUserAttributes{}.Sent(), RemoteConfigAppAttributes{m_appVersion}.Sent(),
            [&fetched](bool ok, const std::string& values) { fetched = ok ? values : std::string(); });
        co_await Until([&fetched] { return fetched.has_value(); });
        if (!fetched->empty()) {
            TakeValues(*fetched);
            // The raw text is kept, not the split values, so a later run can pass it through
            // TakeValues just like a fresh answer.
            StoredSettings::SetString(kCacheKey, *fetched);
            Complete(Origin::Remote);
            co_return;
        }
    }
    // The cache is used only when a service is configured. Otherwise the defaults apply, even if
    // an earlier run left a cache behind.
    if (services.configured()) {
        if (const std::string cached = StoredSettings::GetString(kCacheKey); !cached.empty()) {
            TakeValues(cached);
            // A cache that is not a JSON object, or holds no keys, leaves the map empty, and the
            // defaults take over.
            if (!m_values.empty()) {
                Complete(Origin::Cached);
                co_return;
            }
        }
    }
    m_values.clear();
    for (const auto& [key, value] : m_defaults) {
        // Passing false makes a parse error yield a discarded value instead of an exception. The
        // default true stays as it is, while the bare word summer is stored as "summer" in quotes,
        // so the map holds valid JSON throughout.
        const Json parsed = Json::parse(value, nullptr, false);
        m_values[key] = parsed.is_discarded() ? Json(value).dump() : parsed.dump();
    }
    Complete(Origin::Default);
}

void RemoteConfig::TakeValues(const std::string& json) {
    // The new values replace the old ones and are not merged, so a key the source leaves out is
    // absent afterwards, even if the defaults have it.
    m_values.clear();
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("[RemoteConfig] The settings are not a JSON object");
        return;
    }
    // Each value goes back to JSON text, which keeps its kind: the text 3 is stored with quotes
    // and the number 3 without.
    for (const auto& [key, value] : parsed.items()) m_values[key] = value.dump();
}

void RemoteConfig::Complete(Origin origin) {
    m_origin = origin;
    switch (origin) {
        case Origin::Remote:
            Log::Info("[RemoteConfig] New settings loaded this session; update values accordingly.");
            Event_Updated();
            break;
        case Origin::Cached:
            Log::Info("[RemoteConfig] No settings loaded this session; using cached values from a previous session.");
            break;
        case Origin::Default:
            Log::Info("[RemoteConfig] No settings loaded this session; using default values.");
            break;
    }
    // Set before Event_Complete, so its listeners already see Ready as true. Event_Updated is
    // raised earlier, while Ready is still false.
    m_dataFetched = true;
    Event_Complete(origin == Origin::Remote);
}

const std::string* RemoteConfig::Find(const std::string& key) const {
    const auto found = m_values.find(key);
    // The pointer leads into the map and is lost when the values are next replaced; the getters
    // use it at once and do not keep it.
    if (found != m_values.end()) return &found->second;
    Log::Error("[RemoteConfig] Key not found in remote config: {}", key);
    return nullptr;
}

namespace {

/// Reads a value of the wanted kind, taking numbers and words written as text too.
template <class T>
T Read(const std::string* text, T neutral) {
    if (!text) return neutral;
    Json value = Json::parse(*text, nullptr, false);
    // Text is unwrapped one level: the stored "3" in quotes becomes the number 3. A word such as
    // summer does not parse, stays text and ends in the neutral value.
    if (value.is_string()) {
        const Json inner = Json::parse(value.get<std::string>(), nullptr, false);
        if (!inner.is_discarded()) value = inner;
    }
    if constexpr (std::same_as<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
        // Any number but zero counts as true, 0.5 included.
        if (value.is_number()) return value.get<double>() != 0;
    } else {
        // A fraction read as a whole number loses its decimals, so 2.7 gives 2.
        if (value.is_number()) return value.get<T>();
        if (value.is_boolean()) return T(value.get<bool>());
    }
    // Text, null, arrays and objects end here without a log line; only an absent key is logged, by
    // Find.
    return neutral;
}

}  // namespace

bool RemoteConfig::GetBool(const std::string& key) const { return Read(Find(key), false); }
int RemoteConfig::GetInt(const std::string& key) const { return Read(Find(key), 0); }
float RemoteConfig::GetFloat(const std::string& key) const { return Read(Find(key), 0.0f); }
// The neutral value's type chooses what Read converts to. A plain 0 would read the number as an
// int and cut large values.
long long RemoteConfig::GetLong(const std::string& key) const { return Read(Find(key), 0LL); }

std::string RemoteConfig::GetString(const std::string& key) const {
    const std::string* text = Find(key);
    if (!text) return "";
    const Json value = Json::parse(*text, nullptr, false);
    // Text comes back without its quotes, and other kinds as their JSON text, so the number 3
    // gives "3".
    return value.is_string() ? value.get<std::string>() : value.is_discarded() ? "" : value.dump();
}

}  // namespace FernWick
