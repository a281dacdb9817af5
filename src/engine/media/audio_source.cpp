/*
 * Drives one mixer voice for a component, holding just its id. Settings are stored here and passed
 * to the voice too, so a change is heard now and kept for the next Play. The id stays set after a
 * clip runs out, so the state queries also ask the mixer whether the voice exists.
 */
#include "engine/media/audio_source.h"

#include "engine/content/fields.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"

void AudioSource::Bind(Fields& fields) {
    FIELDS(m_clip, m_volume, m_pitch, m_loop, m_playOnEnable);
    ACTIONS(Play, Stop);
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    // Without this the old voice would sound on with its id lost, beyond the reach of Stop.
    Stop();
    m_paused = false;
    m_voice = Mixer::Instance().Play(m_clip, {.volume = m_volume, .pitch = m_pitch, .loop = m_loop});
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(m_voice);
    m_voice = 0;
    m_paused = false;
}

void AudioSource::Pause() {
    if (!m_voice) return;
    m_paused = true;
    Mixer::Instance().SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (!m_voice) return;
    m_paused = false;
    Mixer::Instance().SetPaused(m_voice, false);
}

bool AudioSource::isPlaying() const { return m_voice && !m_paused && Mixer::Instance().Exists(m_voice); }

bool AudioSource::isPaused() const { return m_voice && m_paused && Mixer::Instance().Exists(m_voice); }

double AudioSource::time() const { return Mixer::Instance().Time(m_voice); }

// Moves a live voice only; a time set while stopped is not kept.
void AudioSource::SetTime(double seconds) { Mixer::Instance().Seek(m_voice, seconds); }

double AudioSource::length() const { return m_clip ? m_clip->length() : 0.0; }

void AudioSource::SetVolume(float volume) {
    m_volume = std::max(0.0f, volume);
    Mixer::Instance().SetVolume(m_voice, m_volume);
}

void AudioSource::Fade(float volume, float seconds) {
    // Stored at once, so volume() gives the target while the mixer is still ramping.
    m_volume = std::max(0.0f, volume);
    Mixer::Instance().SetVolume(m_voice, m_volume, seconds);
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    Mixer::Instance().SetPitch(m_voice, pitch);
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    Mixer::Instance().SetLoop(m_voice, loop);
}

void AudioSource::OnEnable() {
    if (m_playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }
