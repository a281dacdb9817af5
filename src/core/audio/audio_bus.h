/*
 * Turns audio requests into events: each dispatch method raises its matching event with the
 * arguments unchanged. The bus keeps no queue and plays nothing itself, so a request reaches only
 * the listeners registered at that moment.
 */
#pragma once

#include "core/audio/audio_config.h"
#include "engine/scene/event.h"

class AudioChannel;

/// Lets scene controls send the audio manager the same requests as code does.
class AudioBus : public DataAsset {
public:
    // Nothing here is authored; the record serves only as a meeting point for senders and
    // listeners.
    void Bind(Fields&) override {}

    Event<const AssetReference&, float, Callback<>, Callback<AudioChannel&>> eventPlay;
    Event<const AssetReference&> eventStop;
    Event<AudioGroup> eventStopAll;
    Event<AudioGroup, float> eventFadeOutGroup;
    Event<float> eventFadeOutAll;
    Event<AudioGroup, bool> eventSetMuteState;
    Event<> eventVolumeChange;
    Event<AudioChannel&> eventAudioStarted;

    // With only an asset given, listeners receive a delay of 0 and two empty callbacks.
    void DispatchPlay(const AssetReference& asset, float delay = 0, Callback<> complete = {},
                      Callback<AudioChannel&> start = {}) {
        eventPlay(asset, delay, complete, start);
    }
    void DispatchStop(const AssetReference& asset) { eventStop(asset); }
    void DispatchStopAll(AudioGroup group) { eventStopAll(group); }
    void DispatchFadeOut(AudioGroup group, float duration) { eventFadeOutGroup(group, duration); }
    void DispatchFadeOutAll(float duration) { eventFadeOutAll(duration); }
    void DispatchSetMuteState(AudioGroup group, bool on) { eventSetMuteState(group, on); }
    void DispatchVolumeChange() { eventVolumeChange(); }
    void DispatchAudioStarted(AudioChannel& channel) { eventAudioStarted(channel); }
};
