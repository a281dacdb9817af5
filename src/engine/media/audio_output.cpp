/*
 * Sends the mixer's sound to an SDL audio device, or mixes it by game time when there is none.
 * With a device, SDL calls FromDevice on its own thread whenever it needs samples, and Update only
 * checks that the device is still there. Without one, Update mixes the frames that game time owes
 * and writes them to the recording, if there is one. Until Open is called, Update does nothing.
 */
#include "engine/media/audio_output.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/media/audio_clip.h"
#include "engine/media/mixer.h"
#include "engine/media/wav_writer.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace AudioOutput {
namespace {

constexpr int kDeviceFrames = 512;  // about 11 ms, so that a tap's sound is heard in the next frame

struct State {
    SDL_AudioDeviceID device = 0;
    bool subsystem = false, open = false, wired = false;
    std::unique_ptr<WavWriter> wav;
    double owed = 0;  // frames of game time not yet mixed
    std::vector<float> block;
};

State& state() {
    static State s;
    return s;
}

void FromDevice(void*, Uint8* stream, int bytes) {
    // A stereo frame is two floats, 8 bytes, so a buffer of 4096 bytes asks for 512 frames.
    Mixer::Instance().Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void CloseDevice() {
    State& s = state();
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
    if (s.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.subsystem = false;
}

bool OpenDevice() {
    State& s = state();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[AudioOutput] no sound: {}", SDL_GetError());
        return false;
    }
    s.subsystem = true;
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = AudioClip::kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = FromDevice;
    // The last 0 allows no changes to the format, so SDL converts where the device differs and
    // FromDevice can rely on stereo floats.
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!s.device) {
        Log::Warning("[AudioOutput] no audio device, so the game plays silently: {}", SDL_GetError());
        CloseDevice();
        return false;
    }
    // SDL opens devices paused; the callback starts only here.
    SDL_PauseAudioDevice(s.device, 0);
    return true;
}

}  // namespace

void Open(const Options& options) {
    Close();
    State& s = state();
    s.open = true;
    s.owed = 0;
    // A recording follows game time, so that it matches the run frame for frame.
    if (!options.wav.empty()) s.wav = std::make_unique<WavWriter>(options.wav, AudioClip::kRate);
    if (!options.headless && options.wav.empty()) OpenDevice();
    // The frame mixes its own time once its work is done, so that what a frame starts is heard from that frame.
    if (!s.wired) {
        s.wired = true;
        World::AddSystem(World::Phase::Output, [] { Update(Time::delta()); });
    }
    // The static's initialiser runs once, so the hook is registered once however often Open is
    // called. Clearing `wired` lets the next Open add the system again.
    static const bool closesAtShutdown = (AtEveryShutdown([] {
                                              Close();
                                              state().wired = false;
                                          }),
                                          true);
    (void)closesAtShutdown;
}

void Close() {
    State& s = state();
    // The device closes first, so the callback no longer mixes when the mixer is cleared.
    CloseDevice();
    s.wav.reset();
    s.open = false;
    Mixer::Instance().Clear();
}

void SetPaused(bool paused) {
    auto& s = state();
    if (s.device) SDL_PauseAudioDevice(s.device, paused ? 1 : 0);
}

bool onDevice() { return state().device != 0; }

void Update(float seconds) {
    State& s = state();
    if (!s.open) return;
    if (s.device) {
        // A working device pulls its own sound; mixing here too would use it up twice. A lost one
        // falls through, so this frame's time is already mixed below.
        if (SDL_GetAudioDeviceStatus(s.device) != SDL_AUDIO_STOPPED) return;
        Log::Warning("[AudioOutput] the audio device has gone; the game goes on silently");
        CloseDevice();
    }
    s.owed += double(std::max(0.0f, seconds)) * AudioClip::kRate;
    s.block.resize(2048);
    // The block holds 1024 stereo frames, so 2400 owed frames go as 1024, 1024 and 352. A part of
    // a frame stays owed for the next call, which keeps the recording from drifting.
    while (s.owed >= 1) {
        const int frames = int(std::min(s.owed, double(s.block.size() / 2)));
        Mixer::Instance().Mix(s.block.data(), frames);
        if (s.wav) s.wav->Write(s.block.data(), frames);
        s.owed -= frames;
    }
}

}  // namespace AudioOutput
