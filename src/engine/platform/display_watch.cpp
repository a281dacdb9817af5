#include "engine/platform/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<bool> g_lost = false;

int OnConnectionError(Display*) {
    g_lost = true;
    return 0;
}

/// Returning, in place of the library's own exit, leaves the connection dead: later calls on it return at once.
void OnConnectionLost(Display*, void*) { g_lost = true; }

}  // namespace

namespace DisplayWatch {

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(&OnConnectionError);
    XSetIOErrorExitHandler(info.info.x11.display, &OnConnectionLost, nullptr);
}

bool Lost() { return g_lost; }

}  // namespace DisplayWatch
