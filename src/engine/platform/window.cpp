#include "engine/platform/window.h"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/platform/display_watch.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_drawing.h"

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// What says how old the back buffer is: GLX's or EGL's query of a drawable, whichever the context is made with,
    /// when its driver can tell.
    using GlxQueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    using EglQuerySurface = unsigned (*)(void* display, void* surface, int attribute, int* value);
    GlxQueryDrawable glxQuery = nullptr;
    void* (*glxDisplay)() = nullptr;
    unsigned long (*glxDrawable)() = nullptr;
    using GlxCopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    GlxCopySubBuffer glxCopy = nullptr;
    EglQuerySurface eglQuery = nullptr;
    void* (*eglDisplay)() = nullptr;
    void* (*eglSurface)(int) = nullptr;

    void FindBufferAge();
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

template <class F>
F Find(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

bool Lists(const char* extensions, const std::string& name) {
    return extensions && (" " + std::string(extensions) + " ").find(" " + name + " ") != std::string::npos;
}

}  // namespace

void Window::Native::FindBufferAge() {
    constexpr int kEglExtensions = 0x3055;
    // Each only where the context is its own: the other library may not be loaded at all.
    const auto glxContext = Find<void* (*)()>("glXGetCurrentContext");
    if (glxContext && glxContext()) {
        glxDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
        glxDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
        const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
        // A query the server does not know is an error that ends the program, so the extension is asked for first.
        const char* listed = glxDisplay && glxDrawable && extensions ? extensions(glxDisplay(), 0) : nullptr;
        if (Lists(listed, "GLX_EXT_buffer_age")) glxQuery = Find<GlxQueryDrawable>("glXQueryDrawable");
        if (Lists(listed, "GLX_MESA_copy_sub_buffer")) glxCopy = Find<GlxCopySubBuffer>("glXCopySubBufferMESA");
        return;
    }
    const auto eglContext = Find<void* (*)()>("eglGetCurrentContext");
    if (!eglContext || !eglContext()) return;
    eglDisplay = Find<void* (*)()>("eglGetCurrentDisplay");
    eglSurface = Find<void* (*)(int)>("eglGetCurrentSurface");
    const auto extensions = Find<const char* (*)(void*, int)>("eglQueryString");
    if (eglDisplay && eglSurface && extensions &&
        Lists(extensions(eglDisplay(), kEglExtensions), "EGL_EXT_buffer_age")) {
        eglQuery = Find<EglQuerySurface>("eglQuerySurface");
    }
}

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
    if (!options.headless) {
        DisplayWatch::Watch(m_native->window);
        m_native->FindBufferAge();
    }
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

void Window::Present(const std::vector<Damage::Box>& changed) {
    if (m_headless) return;
    if (!showsParts()) {
        SDL_GL_SwapWindow(m_native->window);
        m_swapped = true;
        return;
    }
    for (const Damage::Box& box : changed) {
        m_native->glxCopy(m_native->glxDisplay(), m_native->glxDrawable(), box.min.x, box.min.y, box.max.x - box.min.x,
                          box.max.y - box.min.y);
    }
}

bool Window::showsParts() const { return !m_headless && m_partsOnly; }

int Window::backBufferAge() {
    constexpr int kGlxBackBufferAge = 0x20F4, kEglBufferAge = 0x313D, kEglDraw = 0x3059;
    const Native& native = *m_native;
    if (m_headless) return 0;
    // Never swapped again, the back buffer holds all that was drawn into it since it was first sent whole.
    if (m_partsOnly) return 1;
    int age = 0;
    if (native.glxQuery) {
        unsigned value = 0;
        native.glxQuery(native.glxDisplay(), native.glxDrawable(), kGlxBackBufferAge, &value);
        age = int(std::min(value, 64u));
    } else if (native.eglQuery) {
        if (!native.eglQuery(native.eglDisplay(), native.eglSurface(kEglDraw), kEglBufferAge, &age)) age = 0;
        age = std::clamp(age, 0, 64);
    }
    // A buffer is new until its first swap; after that, a driver that still cannot say how old it is, such as a
    // software one, has the window shown in parts instead, starting from a whole one.
    if (age == 0 && m_swapped && native.glxCopy) {
        m_partsOnly = true;
        Log::Info("[Window] shown in parts, copied from a back buffer that is kept");
    }
    return age;
}

void Window::ReportSize() {
    // A buffer that is never swapped would keep its old size: a swap has the driver make it again at the new one,
    // and the next frame, which is drawn whole at that size, fills it.
    if (m_partsOnly) {
        SDL_GL_SwapWindow(m_native->window);
        Renderer::Invalidate();
    }
    Screen::SetSize(drawableSize());
    // At once, so that taps in the frame of a resize meet the rectangles they see.
    UiDrawing::FitCanvases();
}
