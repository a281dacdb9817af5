/*
 * Loads a request's configuration, and later its clip, through content handles that deliver to
 * OnLoaded. The configuration loader has separate events for success and failure, while the clip
 * loader raises one event for both, so its listener must test audioClip(). Either can raise its
 * event from inside Load, so listeners have to be attached first.
 */
#include "core/audio/audio_loaders.h"

#include "engine/content/content.h"
#include "engine/media/audio_clip.h"
#include "engine/scene/log.h"

namespace FernWick::Audio {

void AudioConfigLoader::Load(std::shared_ptr<AudioChannelSettings> settings) {
    _loadComplete = false;
    _audioConfig = nullptr;
    _settings = std::move(settings);
    gameObject().name = "Config Loader";
    const AssetReference& reference = _settings->audioConfigAssetReference();
    if (!reference) {
        Log::Error("[AudioConfigLoader] Asset Reference is Null!");
        return Event_LoadFailed();
    }
    if (!reference.valid()) {
        Log::Error("[AudioConfigLoader] Asset Reference Runtime Key is Invalid!");
        return Event_LoadFailed();
    }
    _loadHandle = Content::Load<AudioConfig>(reference);
    _loadHandle.Then(this, &AudioConfigLoader::OnLoaded);
}

void AudioConfigLoader::OnLoaded(Shared<AudioConfig> config) {
    if (!_loadHandle.valid()) {
        Log::Error("[AudioConfigLoader] Loaded Asset is Invalid!");
        return;
    }
    // Marks the load as finished even when it brought nothing; hasAudioConfig tells the two apart.
    _loadComplete = true;
    if (!config) return Event_LoadFailed();
    _audioConfig = std::move(config);
    // The request is filled in before the event, because the manager reads the picked entry from
    // it.
    _settings->UpdateUsingAudioConfig(*_audioConfig);
    // Stays last: the manager's handler destroys this loader's object.
    Event_LoadComplete(*this);
}

void AudioConfigLoader::Destroy() { ::Destroy(gameObject()); }

void AudioConfigLoader::OnDestroy() {
    _loadHandle.Release();
    _audioConfig = nullptr;
    _loadComplete = false;
}

void AudioChannelClipLoader::Load(const AudioChannelSettings& settings) {
    // Drops the previous request's clip first, so an early exit below leaves audioClip() null
    // instead of the old sound.
    Release();
    if (!settings.HasValidKey()) {
        Log::Error("[AudioConfigLoader] Asset Reference is Null!");
        return Event_LoadComplete(*this);
    }
    // Tested before the entry's own reference, so a voice-over entry may leave that reference
    // empty.
    if (settings.group() == AudioGroup::VO) {
        // The line always comes from the selected locale, never from the entry's own clip.
        _loadHandle = AudioLocalizationHelper::GetAudioAssetReference<AudioClip>(settings.audioKey());
    } else if (!settings.assetReference().valid()) {
        Log::Error("[AudioConfigLoader] AssetReference is not valid!");
        return Event_LoadComplete(*this);
    } else {
        _loadHandle = Content::Load<AudioClip>(settings.assetReference());
    }
    if (!_loadHandle.valid()) {
        Log::Error("[AudioConfigLoader] Asset Load Handle is not valid!");
        return Event_LoadComplete(*this);
    }
    _loadHandle.Then(this, &AudioChannelClipLoader::OnLoaded);
}

void AudioChannelClipLoader::OnLoaded(Shared<AudioClip> clip) {
    if (!_loadHandle.valid()) {
        Log::Error("[AudioConfigLoader] Loaded Asset is Invalid!");
        return;
    }
    _loadComplete = true;
    _audioClip = std::move(clip);
    Event_LoadComplete(*this);
}

void AudioChannelClipLoader::Release() {
    _loadHandle.Release();
    _loadHandle = {};
    _audioClip = nullptr;
    _loadComplete = false;
}

}  // namespace FernWick::Audio
