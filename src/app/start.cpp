#include "app/start.h"

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/render/font.h"

void PrepareGame(const std::string& locale) {
    if (const auto korean = Content::LoadNow<Font>("font/nanum")) Font::SetFallbacks({korean});
    // Otherwise the start-up picks the stored or the system's language.
    if (!locale.empty()) Localization::Initialise(locale);
}
