#pragma once

#include <filesystem>

/// Where the mix goes: the SDL audio device, or, with none, nowhere but an optional WAV file at the pace of game time.
namespace AudioOutput {

struct Options {
    /// No device: the mix follows game time, so a run sounds the same however fast it goes.
    bool headless = false;
    /// Records the mix as 16-bit stereo WAV; empty for no file.
    std::filesystem::path wav;
};

/// Never fails: without a device the game runs silently with the same timing. From then on each frame calls
/// `Update` at its end, until the engine shuts down.
void Open(const Options& options);
void Close();
/// Stops and restarts the device, as while the window is minimised; the mix holds its place.
void SetPaused(bool paused);
/// Whether a device is taking the mix now.
bool onDevice();
/// Mixes this much game time when there is no device, and notices a device that has gone. The engine calls it each
/// frame.
void Update(float seconds);

}  // namespace AudioOutput
