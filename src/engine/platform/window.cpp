#include "engine/platform/window.h"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include <stdexcept>

#include "engine/platform/display_watch.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_drawing.h"

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {
Window* g_current = nullptr;

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer, every program that can open a window keeps the GL and sound drivers loaded to the end.
// A driver that is unloaded first leaves what it kept as leaks of an unknown module, which no suppression can name;
// kept, what it holds stays reachable, and what it drops is named and left out by the suppressions below.
const bool g_driversKept = [] {
    std::string multiarch = "/usr/lib/x86_64-linux-gnu";
#if defined(__aarch64__)
    multiarch = "/usr/lib/aarch64-linux-gnu";
#endif
    for (const std::string& library :
         {std::string("libEGL.so.1"), std::string("libEGL_mesa.so.0"), std::string("libGLESv2.so.2"),
          std::string("libGLX_mesa.so.0"), std::string("libasound.so.2"), multiarch + "/dri/swrast_dri.so",
          multiarch + "/dri/kms_swrast_dri.so"}) {
        dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    return true;
}();
#endif

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// What the system's GL, sound and font libraries keep until the process ends, left out of every program's leak report
// without a setting to remember.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\nleak:kms_swrast_dri\nleak:libEGL_mesa\nleak:libGLESv2\nleak:libLLVM\nleak:libasound\n"
           "leak:libpulse\nleak:libdbus\nleak:libglib\nleak:libfontconfig\nleak:libSDL2\n";
}
#endif

Window::Window(const Options& options) : m_native(std::make_unique<Native>()), m_headless(options.headless) {
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Cannot open a window (") + SDL_GetError() +
                                 "); run it on a desktop, or set SDL_VIDEODRIVER=offscreen for no display.");
    }
    // With no display to reach, the library falls back on drawing where nobody sees, unless that was asked for.
    if (const char* driver = SDL_GetCurrentVideoDriver();
        !options.headless && driver && std::string(driver) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "Cannot open a window (no display can be reached); run it on a desktop, or set SDL_VIDEODRIVER=offscreen "
            "for no display.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const Vec2i size = glm::max(options.size, Vec2i(1));
    m_native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!m_native->window) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window (" + why + "); check that a display or SDL_VIDEODRIVER is set.");
    }
    // The renderer draws into a multisampled target of its own, so the window itself needs no samples.
    m_native->context = SDL_GL_CreateContext(m_native->window);
    if (!m_native->context) {
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(m_native->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("This game needs OpenGL ES 3.0 (" + why +
                                 "); update the graphics driver, or install Mesa (libgl1-mesa-dri, libegl-mesa0).");
    }
    SDL_GL_MakeCurrent(m_native->window, m_native->context);
    if (!options.headless) DisplayWatch::Watch(m_native->window);
    Gpu::NewContext();
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("[Window] no vsync: {}", SDL_GetError());
    m_headlessSize = size;
    g_current = this;
    ReportSize();
}

Window::~Window() {
    if (g_current == this) g_current = nullptr;
    Renderer::Shutdown();
    // A window on a display that has gone cannot be taken down: the library would wait for ever for the server to
    // say that it is. The game is ending, and the window goes with it.
    if (displayLost()) return;
    if (m_native->context) SDL_GL_DeleteContext(m_native->context);
    if (m_native->window) SDL_DestroyWindow(m_native->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::current() { return g_current; }

bool Window::displayLost() const { return !m_headless && DisplayWatch::Lost(); }

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) m_closeRequested = true;
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(m_native->window)) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            m_closeRequested = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            m_focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_focused = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            m_minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            m_minimised = false;
            // What the window showed may be gone; the next frame is drawn and shown whole.
            Renderer::Invalidate();
            break;
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ReportSize();
            break;
        default:
            break;
    }
}

Vec2i Window::drawableSize() const {
    // The offscreen driver reports no drawable of its own; what was asked for is what is drawn.
    if (m_headless) return m_headlessSize;
    Vec2i size{0};
    SDL_GL_GetDrawableSize(m_native->window, &size.x, &size.y);
    return glm::max(size, Vec2i(1));
}

void Window::SetSize(Vec2i size) {
    m_headlessSize = glm::max(size, Vec2i(1));
    SDL_SetWindowSize(m_native->window, m_headlessSize.x, m_headlessSize.y);
    ReportSize();
}

void Window::Present() {
    if (!m_headless) SDL_GL_SwapWindow(m_native->window);
}

void Window::ReportSize() {
    Screen::SetSize(drawableSize());
    // At once, so that taps in the frame of a resize meet the rectangles they see.
    UiDrawing::FitCanvases();
}
