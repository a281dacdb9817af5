/*
 * Turns each play call into a request, loads its configuration on a temporary child object, then
 * routes it by group to a channel from a growing pool. Play returns nothing, so callers receive
 * the channel through the start callback. Stops, fades, volume changes and queries walk the same
 * m_channels list in the order the channels were created, and so reach only requests that have
 * been given a channel. The sound switches are held as flags and mirrored in stored settings; bus
 * events lead to the same methods as direct calls.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/audio_loaders.h"
#include "engine/content/fields.h"
#include "engine/platform/settings.h"

using namespace FernWick::Audio;

namespace {

// With these rules a stored 0 or 2 both read as off, and a first run with nothing stored has
// sound.
bool ReadSwitch(const char* key) {
    // An absent key is on; a present one only when it holds exactly 1.
    return !StoredSettings::Has(key) || StoredSettings::GetInt(key, AudioManager::AUDIO_OFF) == AudioManager::AUDIO_ON;
}

}  // namespace

void AudioManager::Bind(Fields& fields) {
    FIELDS(_debug, _audioBus, _musicVolume, _sfxVolume, _voVolume, _dontDestroyOnLoad);
}

void AudioManager::Say(const std::string& what) const {
    if (_debug) Log::Info("[AudioManager] {}", what);
}

void AudioManager::ReadSwitches() {
    _musicOn = ReadSwitch(kMusicKey);
    _sfxOn = ReadSwitch(kSfxKey);
    _voOn = ReadSwitch(kVoKey);
}

void AudioManager::OnWake() {
    ReadSwitches();
    Service::OnWake();
}

void AudioManager::OnRegister() { ReadSwitches(); }

// Without a bus only the event route is lost; direct calls to the manager do not depend on it.
void AudioManager::OnEnable() {
    if (!_audioBus) {
        Log::Error("[AudioManager] has no audio bus, so scene controls cannot reach it");
        return;
    }
    _audioBus->eventPlay.Add(this, &AudioManager::Play);
    // Stop, StopAll and FadeOutAll are overloaded, so lambdas pick the version that fits each
    // event.
    _audioBus->eventStop.Add(this, [this](const AssetReference& asset) { Stop(asset); });
    _audioBus->eventStopAll.Add(this, [this](AudioGroup group) { StopAll(group); });
    _audioBus->eventFadeOutGroup.Add(this, [this](AudioGroup group, float duration) { FadeOutAll(group, duration); });
    _audioBus->eventFadeOutAll.Add(this, [this](float duration) { FadeOutAll(duration); });
    _audioBus->eventSetMuteState.Add(this, &AudioManager::OnBusMute);
}

void AudioManager::OnDisable() {
    if (!_audioBus) return;
    _audioBus->eventPlay.RemoveAll(this);
    _audioBus->eventStop.RemoveAll(this);
    _audioBus->eventStopAll.RemoveAll(this);
    _audioBus->eventFadeOutGroup.RemoveAll(this);
    _audioBus->eventFadeOutAll.RemoveAll(this);
    _audioBus->eventSetMuteState.RemoveAll(this);
}

// True turns the group's sound on and false turns it off. NONE matches no branch and changes
// nothing.
void AudioManager::OnBusMute(AudioGroup group, bool on) {
    if (group == AudioGroup::MUSIC) SetMusic(on);
    if (group == AudioGroup::SFX) SetSFX(on);
    if (group == AudioGroup::VO) SetVO(on);
}

void AudioManager::Play(const AssetReference& asset, float delay, Callback<> completeCallback,
                        Callback<AudioChannel&> startCallback) {
    auto settings =
        std::make_shared<AudioChannelSettings>(asset, delay, std::move(completeCallback), std::move(startCallback));
    GameObject& holder = GameObject::Create("Config Loader", gameObject());
    auto& loader = holder.Add<AudioConfigLoader>();
    // Both handlers are attached before Load, which reports a null or invalid reference before it
    // returns. In that case the on-complete callback has already run when Play returns.
    loader.Event_LoadComplete.Add(this, &AudioManager::OnConfigLoaded);
    // The failure event carries no argument, so the handler brings its own reference to the
    // loader.
    loader.Event_LoadFailed.Add(this, [this, ref = Ref<AudioConfigLoader>(loader)] { OnConfigFailed(ref); });
    loader.Load(std::move(settings));
}

void AudioManager::OnConfigLoaded(AudioConfigLoader& loader) {
    loader.Event_LoadComplete.RemoveAll(this);
    loader.Event_LoadFailed.RemoveAll(this);
    // Copies the shared pointer first, so the request outlives the loader destroyed on the next
    // line.
    const auto settings = loader.settings();
    loader.Destroy();
    if (!settings->audioReference()) {
        settings->Complete();  // an empty configuration: nothing to play
        return;
    }
    // The start callback runs once a channel is chosen, which may be before any sound: the clip
    // may still be loading or the delay running. It also runs when Route returns a channel that
    // was already playing another request.
    if (const Ref<AudioChannel> channel = Route(settings); channel && settings->playStartCallback) {
        settings->playStartCallback(*channel);
    }
}

void AudioManager::OnConfigFailed(Ref<AudioConfigLoader> loader) {
    if (!loader) return;
    loader->Event_LoadComplete.RemoveAll(this);
    loader->Event_LoadFailed.RemoveAll(this);
    Say("An Error has occured when trying to load the Audio Config!");
    // Callers go on from this callback, so a sound that cannot be found must not leave them waiting.
    const auto settings = loader->settings();
    loader->Destroy();
    if (settings) settings->Complete();
}

// Returns the channel that serves the request, which for music or voice-over can be one already
// playing. In those cases the new request is not handed to a channel.
Ref<AudioChannel> AudioManager::Route(const std::shared_ptr<AudioChannelSettings>& settings) {
    switch (settings->group()) {
        case AudioGroup::MUSIC: {
            // The same key already sounding is kept, so asking for the current track again does
            // not restart it. The new request is dropped without its on-complete callback.
            if (const Ref<AudioChannel> same = FirstWithKey(settings->audioKey()); same && same->isPlaying()) {
                if (same->isFading()) {
                    // Fading out: bring it back from where it is. A fade-in already under way goes on.
                    same->FadeIn(0.5f);
                }
                return same;
            }
            if (const Ref<AudioChannel> first = FirstOfGroup(AudioGroup::MUSIC); first && first->isPlaying()) {
                for (const auto& channel : m_channels) {
                    if (channel && channel->group() == AudioGroup::MUSIC) channel->FadeOut(1);
                }
                // The old music fades for 1 second and the new waits 0.5 on top of its own delay.
                // With a delay of 0 and a clip that loads at once, the two overlap for about half
                // a second.
                settings->IncreaseDelay(0.5f);
            }
            return PlayPlain(settings);
        }
        case AudioGroup::VO: {
            if (const Ref<AudioChannel> first = FirstOfGroup(AudioGroup::VO);
                first && first->isPlaying() && first->cannotOverride()) {
                // The playing line may not be interrupted, so the new request ends here and its
                // caller can go on. Its on-complete callback therefore runs before its start
                // callback, which receives the channel of the older line.
                settings->Complete();
                return first;
            }
            // Comes before the new line takes a channel; afterwards it would stop the new line as
            // well.
            StopAll(AudioGroup::VO);
            return PlayPlain(settings);
        }
        default:
            return PlayPlain(settings);
    }
}

Ref<AudioChannel> AudioManager::PlayPlain(const std::shared_ptr<AudioChannelSettings>& settings) {
    const Ref<AudioChannel> channel = GetAvailableChannel();
    channel->Play(settings);
    return channel;
}

// Reuses the earliest free channel and creates one only when none is free, so the pool grows to
// the largest number in use at once. A new channel takes the manager's debug flag as it is at that
// moment.
Ref<AudioChannel> AudioManager::GetAvailableChannel() {
    for (const auto& channel : m_channels) {
        if (channel && channel->isAvailable()) return channel;
    }
    GameObject& object = GameObject::Create(fmt::format("Audio Channel {}", m_channelIndex++), gameObject());
    auto& channel = object.Add<AudioChannel>();
    channel.audioManager = Ref<AudioManager>(this);
    channel.debug = _debug;
    m_channels.push_back(channel);
    return channel;
}

float AudioManager::GetVolume(AudioGroup group) const {
    switch (group) {
        case AudioGroup::SFX:
            return SFXVolume();
        case AudioGroup::MUSIC:
            return MusicVolume();
        // Covers NONE as well as voice-over.
        default:
            return VoVolume();
    }
}

// The flag decides what MusicVolume answers from now on, while ToggleVolume reaches channels that
// already hold a music request.
void AudioManager::SetMusic(bool on) {
    _musicOn = on;
    StoredSettings::SetInt(kMusicKey, on ? AUDIO_ON : AUDIO_OFF);
    ToggleVolume(AudioGroup::MUSIC, on ? _musicVolume : 0);
}

void AudioManager::SetSFX(bool on) {
    _sfxOn = on;
    StoredSettings::SetInt(kSfxKey, on ? AUDIO_ON : AUDIO_OFF);
    ToggleVolume(AudioGroup::SFX, on ? _sfxVolume : 0);
}

void AudioManager::SetVO(bool on) {
    _voOn = on;
    StoredSettings::SetInt(kVoKey, on ? AUDIO_ON : AUDIO_OFF);
    ToggleVolume(AudioGroup::VO, on ? _voVolume : 0);
}

// Takes the group's volume before the request's own scale: 0.8 with a scale of 0.5 sets the
// channel to 0.4. Nothing is stored here, and switching off passes 0 rather than stopping, so the
// requests are not ended by it.
void AudioManager::ToggleVolume(AudioGroup group, float volume) {
    for (const auto& channel : m_channels) {
        if (channel && channel->settings() && channel->group() == group) {
            channel->SetVolume(channel->settings()->volumeScale() * volume);
        }
    }
    if (_audioBus) _audioBus->eventVolumeChange();
}

void AudioManager::StopAll() {
    Say("Stop All");
    for (const auto& channel : m_channels) {
        if (channel) channel->Stop();
    }
}

void AudioManager::StopAll(AudioGroup group) {
    for (const auto& channel : m_channels) {
        if (channel && channel->group() == group) channel->Stop();
    }
}

void AudioManager::Stop(const std::string& key) {
    if (const Ref<AudioChannel> channel = FirstWithKey(key)) channel->Stop();
}

void AudioManager::Stop(const AssetReference& asset) {
    if (asset) Stop(asset.address);
}

void AudioManager::FadeOutAll(float duration) {
    Say(fmt::format("Fade Out All: {}", duration));
    for (const auto& channel : m_channels) {
        // A channel with no request reports NONE, which also differs from SFX, so the settings
        // check is what keeps idle channels out.
        if (channel && channel->group() != AudioGroup::SFX && channel->settings()) channel->FadeOut(duration);
    }
}

void AudioManager::FadeOutAll(AudioGroup group, float duration) {
    Say(fmt::format("Fade Out Group: {} | {}", EnumName(group), duration));
    for (const auto& channel : m_channels) {
        if (channel && channel->group() == group) channel->FadeOut(duration);
    }
}

Ref<AudioChannel> AudioManager::FirstWithKey(const std::string& key) const {
    for (const auto& channel : m_channels) {
        // A channel with no request answers an empty key; the settings check keeps it from
        // matching an empty search.
        if (channel && channel->settings() && channel->key() == key) return channel;
    }
    return {};
}

Ref<AudioChannel> AudioManager::FirstOfGroup(AudioGroup group) const {
    for (const auto& channel : m_channels) {
        if (channel && channel->group() == group) return channel;
    }
    return {};
}

// Refuses an empty key, which could otherwise match a request whose entry was authored without
// one.
bool AudioManager::IsPlayingAsset(const std::string& key) const { return !key.empty() && IsPlaying(key); }

bool AudioManager::IsPlaying(const std::string& key) const {
    const Ref<AudioChannel> channel = FirstWithKey(key);
    return channel && channel->isPlaying();
}

bool AudioManager::IsPlaying(const AssetReference& reference) const {
    return reference.valid() && IsPlaying(reference.address);
}

bool AudioManager::IsPlaying(const std::vector<std::string>& keys) const {
    return std::ranges::any_of(keys, [this](const std::string& key) { return IsPlaying(key); });
}

bool AudioManager::IsPlaying(AudioGroup group) const {
    const Ref<AudioChannel> channel = FirstOfGroup(group);
    return channel && channel->isPlaying();
}

// Fills in the channel even when the answer is false: it is then the group's first channel, not
// playing, or empty if the group has none.
bool AudioManager::IsPlaying(AudioGroup group, Ref<AudioChannel>& channel) const {
    channel = FirstOfGroup(group);
    return channel && channel->isPlaying();
}

// Two channels playing the same key list it twice.
std::vector<std::string> AudioManager::PlayingKeys() const {
    std::vector<std::string> keys;
    for (const auto& channel : m_channels) {
        if (channel && channel->settings() && channel->isPlaying()) keys.push_back(channel->key());
    }
    return keys;
}
