#pragma once

#include <memory>

#include "core/audio/audio_channel_settings.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"

class AudioClip;

namespace FernWick::Audio {

/// Loads the configuration of one request, on a short-lived object of the manager's, and fills in the request.
class AudioConfigLoader : public Component {
public:
    Event<AudioConfigLoader&> Event_LoadComplete;
    Event<> Event_LoadFailed;

    void Load(std::shared_ptr<AudioChannelSettings> settings);
    void Destroy();

    bool hasLoaded() const { return _loadComplete; }
    bool hasAudioConfig() const { return _audioConfig != nullptr; }
    const std::shared_ptr<AudioChannelSettings>& settings() const { return _settings; }

private:
    void OnLoaded(Shared<AudioConfig> config);
    void OnDestroy() override;

    Handle<AudioConfig> _loadHandle;
    bool _loadComplete = false;
    Shared<AudioConfig> _audioConfig;
    std::shared_ptr<AudioChannelSettings> _settings;
};

/// Loads the clip of a channel's request: voice-over from the selected locale's table, the rest by reference.
class AudioChannelClipLoader : public Component {
public:
    Event<AudioChannelClipLoader&> Event_LoadComplete;

    void Load(const AudioChannelSettings& settings);
    /// Gives the clip back. Twice is harmless.
    void Release();

    bool hasLoaded() const { return _loadComplete; }
    const Shared<AudioClip>& audioClip() const { return _audioClip; }

private:
    void OnLoaded(Shared<AudioClip> clip);
    void OnDestroy() override { Release(); }

    Handle<AudioClip> _loadHandle;
    bool _loadComplete = false;
    Shared<AudioClip> _audioClip;
};

}  // namespace FernWick::Audio
