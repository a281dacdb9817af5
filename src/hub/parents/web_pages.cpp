#include "hub/parents/web_pages.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/online/online_settings.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"

namespace WebPages {
namespace {

PerRun<Opener>& CurrentOpener() {
    static PerRun<Opener> opener;
    return opener;
}

bool SystemOpener(const std::string& address) {
    // SDL starts the desktop's opener with the address as its one argument; no shell reads it.
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("[WebPages] The system cannot open {}: {}", address, SDL_GetError());
    return false;
}

}  // namespace

bool OpenInSystemBrowser(const std::string& address) {
    if (!Online::WebAddress(address)) {
        Log::Error("[WebPages] '{}' is not a web address to open", address);
        return false;
    }
    const Opener& opener = *CurrentOpener();
    return opener ? opener(address) : SystemOpener(address);
}

void SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace WebPages
