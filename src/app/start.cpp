#include "app/start.h"

#include "engine/content/content.h"
#include "engine/render/font.h"

void PrepareGame() {
    if (const auto korean = Content::LoadNow<Font>("font/nanum")) Font::SetFallbacks({korean});
}
