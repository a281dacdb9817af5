/*
 * Puts the sticker book's activity, pages and buttons into the type registry in a single call,
 * which RegisterTypes makes once, after the engine's own types are in.
 */
#include "activities/play/stickerbook/stickerbook_types.h"

#include "activities/play/stickerbook/stickerbook_activity.h"
#include "activities/play/stickerbook/stickerbook_buttons.h"
#include "activities/play/stickerbook/stickerbook_pages.h"
#include "engine/content/registry.h"

void RegisterStickerbookTypes() {
    REGISTER_TYPES(StickerbookActivity, StickerbookPageTab, StickerbookScrollViewButton, StickerbookPageZivavevuvi,
                   StickerbookPageStickers, StickerbookPageSpecial, StickerbookTallycubeButton,
                   StickerbookStickerButton, StickerbookBalloonButton);
}
