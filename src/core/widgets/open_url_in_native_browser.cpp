/*
 * Hands the bound `url` to SDL when `UE_OnClick` runs; an empty address is logged as an error and
 * never reaches SDL, while a failure reported by SDL is logged as a warning.
 */
#include "core/widgets/open_url_in_native_browser.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/content/fields.h"
#include "engine/scene/log.h"

void OpenURLInNativeBrowser::Bind(Fields& fields) {
    FIELDS(url);
    ACTIONS(UE_OnClick);
}

void OpenURLInNativeBrowser::UE_OnClick() {
    if (url.empty()) {
        Log::Error("[OpenURLInNativeBrowser] {} has no address to open", name());
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("[OpenURLInNativeBrowser] cannot open {}: {}", url, SDL_GetError());
}

void OpenURLInNativeBrowser::OpenNativeBrowser(const std::string&) {}
