#include "engine/platform/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <atomic>

#include "engine/scene/log.h"

namespace {

std::atomic<bool> g_lost = false;

int OnConnectionError(Display*) {
    g_lost = true;
    return 0;
}

/// Returning, in place of the library's own exit, leaves the connection dead: later calls on it return at once.
void OnConnectionLost(Display*, void*) { g_lost = true; }

/// The server has hung up, though the library may not have read that far yet.
bool HungUp(Display* display) {
    pollfd watch{ConnectionNumber(display), POLLRDHUP, 0};
    return poll(&watch, 1, 0) > 0 && (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

/// A refused request would otherwise end the process too. The GL driver reports one of its own making when the
/// server has gone, before the library notices that the connection is dead.
int OnRequestRefused(Display* display, XErrorEvent* error) {
    if (g_lost || HungUp(display)) {
        g_lost = true;
    } else {
        Log::Warning("[Window] The display refused a request (error {}, request {}.{}); the game goes on",
                     int(error->error_code), int(error->request_code), int(error->minor_code));
    }
    return 0;
}

}  // namespace

namespace DisplayWatch {

void Watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetErrorHandler(&OnRequestRefused);
    XSetIOErrorHandler(&OnConnectionError);
    XSetIOErrorExitHandler(info.info.x11.display, &OnConnectionLost, nullptr);
}

bool Lost() { return g_lost; }

}  // namespace DisplayWatch
