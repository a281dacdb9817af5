#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/service.h"
#include "engine/scene/event.h"

class GameServices;

namespace FernWick {

/// What the fetch says of the player: nothing, so that nothing about the child leaves the device.
struct RemoteConfigUserAttributes {
    std::map<std::string, std::string> Sent() const { return {}; }
};

/// What the fetch says of the game.
struct RemoteConfigAppAttributes {
    std::string appVersion;

    std::map<std::string, std::string> Sent() const { return {{"appVersion", appVersion}}; }
};

/// Fetches the game's remote settings once a run and answers typed reads by key. With no service configured, or none
/// reachable, it takes the values cached from an earlier run, else the bundled defaults.
class RemoteConfig : public Service<RemoteConfig> {
public:
    enum class Origin { Remote, Cached, Default };

    /// The bundled default that switches the seasonal content on.
    static inline const std::string kSeasonalKey = "seasonal_content";
    /// Where the last values from the service are kept for offline runs.
    static inline const std::string kCacheKey = "remote_settings_cache";

    /// Raised once when the fetch has ended: true when the values came from the service in this run.
    Event<bool> Event_Complete;
    Event<> Event_Updated;

    RemoteConfig();
    ~RemoteConfig() override;
    void Bind(Fields& fields) override;

    bool Ready() const { return m_dataFetched; }
    std::optional<Origin> origin() const { return m_origin; }

    /// Each logs and yields false, 0 or empty text for a key that is absent.
    bool GetBool(const std::string& key) const;
    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    long long GetLong(const std::string& key) const;
    std::string GetString(const std::string& key) const;

protected:
    void OnRegister() override;
    void OnUpdate() override;

private:
    Routine Fetch();
    void Complete(Origin origin);
    /// The value's JSON text, or none with the log line.
    const std::string* Find(const std::string& key) const;
    void TakeValues(const std::string& json);

    std::string m_environmentIdProduction;
    std::string m_appVersion = "1.0.0";
    /// Values as JSON text ("true", "3", "\"text\""); a bare word counts as text.
    std::map<std::string, std::string> m_defaults = {{kSeasonalKey, "true"}};

    bool m_dataFetched = false;
    std::optional<Origin> m_origin;
    std::map<std::string, std::string> m_values;
    std::unique_ptr<GameServices> m_services;
};

}  // namespace FernWick
