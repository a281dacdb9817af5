#include "engine/runtime.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <future>
#include <limits>
#include <random>
#include <stdexcept>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_output.h"
#include "engine/online/online_settings.h"
#include "engine/platform/paths.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

struct Runtime::Systems {
    std::unique_ptr<Window> window;
    bool headless = false;
    /// The scene last seen, the game seconds it has been on, and whether the heap keeps what its frames free.
    int scene = -1;
    float sceneSeconds = 0;
    bool keepingFrameMemory = false;
};

namespace {

constexpr const char* kFirstScene = "hub_boot";
/// Opened when there is no start-up scene.
constexpr const char* kHome = "hub_main_menu";

PerRun<std::string> g_requestedScene;

#ifdef __GLIBC__
/// Freed bytes the top of the heap may hold before they go back to the system: glibc's own bar while a scene comes in,
/// and a higher one once it has settled.
constexpr int kTrimWhileLoading = 128 << 10, kTrimSettled = 16 << 20;
/// Game seconds after a scene comes by which its pictures and sounds are in and it has built itself in.
constexpr float kSettledAfter = 3;
#endif

void PrepareFolders() {
    for (const auto& folder : {Paths::Data(), Paths::Cache(), Paths::Config(), Paths::State()}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Log::Warning("[Runtime] Cannot make the folder {}: {}", folder.string(), error.message());
    }
}

std::string ContentDamaged(const std::string& why) {
    return fmt::format("the game's content is missing or damaged ({}); run ./build.sh to bake it again", why);
}

std::shared_ptr<const Pack> OpenPack(const std::filesystem::path& file) {
    try {
        return std::make_shared<const Pack>(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(ContentDamaged(error.what()));
    }
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) : m_systems(std::make_unique<Systems>()) {
#ifdef __GLIBC__
    // Pictures, video frames and sounds of a megabyte or more get pages of their own, which go back to the system
    // when they are freed; left to itself the allocator raises this bar as big blocks come and go, and then keeps
    // what a scene decoded on its threads long after the scene has gone.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, kTrimWhileLoading);
#endif
    // The pack's catalogue is read while the window and its driver come up, which take far longer, so that the
    // first picture waits for neither alone.
    auto pack = std::async(std::launch::async, OpenPack, options.pack);
    m_systems->headless = options.headless;
    // The game ends in order on a signal, as when its window is closed; a run without a window is a tool's or a
    // test's, which a signal stops at once.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuitSignals::Forget();
    if (!options.headless) QuitSignals::Catch();
    Paths::SetDataDir(options.dataDir);
    PrepareFolders();
    Online::Configure(options.config);
    Log::SetFile((Paths::State() / "tallycubes.log").string());
    Random::Seed(options.seed.value_or(std::random_device{}()));
    try {
        m_systems->window =
            std::make_unique<Window>(Window::Options{"Tallycubes", options.size, options.fullscreen, options.headless});
    } catch (...) {
        // Damaged content is told of first, as it always was.
        pack.get();
        throw;
    }
    const std::shared_ptr<const Pack> opened = pack.get();
    Input::Install();
    Window* window = m_systems->window.get();
    Input::SetEventListener([window](const SDL_Event& event) { window->HandleEvent(event); });
    AudioOutput::Open({options.headless, options.wav});
    RegisterRenderKinds();
    // On the clock, a picture that is still being decoded turns up a frame later rather than holding the frame up.
    Texture::SetLockstep(options.headless);
    RegisterMediaKinds();
    Content::Mount(opened, options.headless);
}

Runtime::~Runtime() {
    World::Shutdown();
    Content::Unmount();
    AudioOutput::Close();
    Input::SetEventListener({});
    m_systems->window.reset();
    QuitSignals::Release();
}

void Runtime::Start(const std::string& scene, bool direct) {
    if (!scene.empty() && !Scenes::Exists(scene)) Log::Error("[Runtime] There is no scene named '{}'", scene);
    const bool wanted = !scene.empty() && Scenes::Exists(scene);
    if (Scenes::Exists(kFirstScene) && !(direct && wanted)) {
        g_requestedScene = wanted ? scene : std::string();
        Scenes::SetHome(kHome);
        Scenes::Load(kFirstScene);
    } else {
        if (!wanted) Scenes::SetHome(kHome);
        Scenes::Load(wanted ? scene : kHome);
    }
}

std::string Runtime::TakeRequestedScene() { return std::exchange(*g_requestedScene, std::string()); }

void Runtime::Frame(float seconds, bool draw) {
    if (!draw) {
        World::Step(seconds);
    } else {
        World::Step(seconds, [this] {
            // On a display that has gone the driver cannot learn the window's size, and draws into whatever it
            // makes of it, for as long as that takes.
            if (m_systems->window->displayLost()) return;
            // Drawing shows the frame too, when something on it changed.
            Renderer::Draw();
        });
    }
    KeepFrameMemory(seconds);
    // Without the start-up scene or the main menu there is nowhere to go, and nothing for a child to tap.
    if (const std::string& scene = Scenes::stranded(); !scene.empty()) {
        throw RuntimeEnded(ContentDamaged(fmt::format("the scene '{}' cannot be loaded", scene)));
    }
}

void Runtime::KeepFrameMemory(float seconds) {
    // The GL driver takes and frees a few megabytes in every frame it draws. Were the top of the heap handed back as
    // soon as they are free, they would come back in the next frame as fresh pages, each zeroed and mapped on its
    // own: a millisecond of a still menu's frame, and far more in a window. While a scene comes in, what its loaders
    // decode and let go of goes back at once, as the bar is the same for their threads' heaps, and the scene's
    // change hands back the rest.
    Systems& s = *m_systems;
    if (Scenes::generation() != s.scene) {
        s.scene = Scenes::generation();
        s.sceneSeconds = 0;
#ifdef __GLIBC__
        if (std::exchange(s.keepingFrameMemory, false)) mallopt(M_TRIM_THRESHOLD, kTrimWhileLoading);
#endif
        return;
    }
    s.sceneSeconds += seconds;
#ifdef __GLIBC__
    if (s.sceneSeconds >= kSettledAfter && !std::exchange(s.keepingFrameMemory, true)) {
        mallopt(M_TRIM_THRESHOLD, kTrimSettled);
    }
#endif
}

bool Runtime::quitRequested() const {
    return m_systems->window->closeRequested() || m_systems->window->displayLost() || QuitSignals::Received() != 0;
}

int Runtime::Run() {
    RunFor(std::numeric_limits<double>::infinity());
    if (m_systems->window->displayLost()) {
        Log::Error("[Runtime] The display went away; the game ends");
        return 1;
    }
    if (const int signal = QuitSignals::Received()) {
        Log::Info("[Runtime] The game ends on {}", QuitSignals::Name(signal));
        return 128 + signal;
    }
    return 0;
}

int Runtime::RunFor(double limit) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto start = last;
    int frames = 0;
    while (!quitRequested() && std::chrono::duration<double>(Clock::now() - start).count() < limit) {
        if (m_systems->window->minimised()) {
            // Nothing to see: no drawing, no sound and no game time until the window comes back.
            AudioOutput::SetPaused(true);
            while (m_systems->window->minimised() && !quitRequested()) {
                SDL_WaitEventTimeout(nullptr, 250);
                Input::Pump();
            }
            AudioOutput::SetPaused(false);
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        Frame(seconds, true);
        ++frames;
        // The game asks for a pace; sleeping the rest of a frame keeps a laptop cool.
        const int rate = std::clamp(Screen::wishes().targetFrameRate, 15, 240);
        const auto due = now + std::chrono::microseconds(1'000'000 / rate);
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
    return frames;
}

void Runtime::SaveScreenshot(const std::filesystem::path& file) {
    Renderer::Draw();
    Renderer::SavePng(file);
}
