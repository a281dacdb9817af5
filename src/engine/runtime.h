#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/maths.h"

struct RuntimeOptions {
    std::filesystem::path pack;
    /// Holds saves, settings, cache, logs and the gallery; empty for the user's own folders.
    std::filesystem::path dataDir;
    /// The settings file of the online services; empty for none.
    std::filesystem::path config;
    /// Where a headless run records its sound; empty for nowhere.
    std::filesystem::path wav;
    /// Selects a locale in place of the stored one.
    std::string locale;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    /// No window and no audio device; loads, sound and video keep step with game time.
    bool headless = false;
    std::optional<uint32_t> seed;
};

/// Thrown by `Runtime::Frame` when the game cannot go on, with a line for the user: a scene on the way to the main
/// menu cannot be loaded.
class RuntimeEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The running engine: it starts every system and stops them again. There is one at a time.
class Runtime {
public:
    /// Throws `std::runtime_error`, with a line for the user, when the engine cannot start.
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Opens the start-up scene. A `scene` that is given is kept for the game to open once it has started (see
    /// `TakeRequestedScene`), or with `direct`, as tests want it, opened at once in place of the start-up scene.
    void Start(const std::string& scene, bool direct = false);
    /// The scene asked for on the command line, once; empty when there is none.
    static std::string TakeRequestedScene();
    /// One frame of `seconds` of game time, drawn and shown when `draw` is set. Throws `RuntimeEnded`.
    void Frame(float seconds, bool draw);
    /// Frames on the clock until the window is closed, a signal asks the game to end or the display goes away; then
    /// says why in the log. Yields the exit status: 0, 128 + the signal, or 1 for a lost display.
    int Run();
    /// Frames on the clock for at most `limit` seconds, or until the game is asked to end; gives the number of frames.
    int RunFor(double limit);
    bool quitRequested() const;
    /// Draws the current frame and writes it as a PNG.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    /// Has the heap keep the memory that frames take and free once the scene has settled.
    void KeepFrameMemory(float seconds);

    struct Systems;
    std::unique_ptr<Systems> m_systems;
};
