/*
 * Lists the painting studio's component types for the content registry in a single call, so it has
 * to include the header of each one.
 */
#include "activities/play/painting/painting_types.h"

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_brush_configuration.h"
#include "activities/play/painting/painting_brush_controller.h"
#include "activities/play/painting/painting_camera_capture.h"
#include "activities/play/painting/painting_canvas_renderer.h"
#include "activities/play/painting/painting_draggable.h"
#include "activities/play/painting/painting_main_menu.h"
#include "activities/play/painting/painting_menu_button.h"
#include "activities/play/painting/painting_sticker.h"
#include "activities/play/painting/painting_sub_menu.h"
#include "activities/play/painting/painting_toolbar_parts.h"
#include "engine/content/registry.h"

// Run this before loading content that uses these components. A new component needs its header
// above and its name in this list.
void RegisterPaintingTypes() {
    // Base types such as PaintingSubMenu stand beside their derived menus, since each is
    // registered in its own right. The names must match the class declarations letter for letter,
    // PaintinCameraCapture included.
    REGISTER_TYPES(PaintingBrushConfiguration, PaintingCanvasRenderer, PaintingBrushController, PaintingMenuButton,
                   PaintingPaint, PaintingPaintRainbow, PaintingSubMenu, PaintingSubMenuTools, PaintingSubMenuPaint,
                   PaintingMainMenu, PaintingPopover, PaintingBackgroundButton, PaintingBackgroundSelectPopover,
                   PaintingActivity, PaintingSubMenuStickers, PaintingSubMenuOutlines,
                   PaintingMenuDraggableOutlineButton, PaintingMenuDraggableStickerButton, PaintingSticker,
                   PaintingOutline, PaintingColorUpdater, PaintingMainButton, PaintingScrollViewButton,
                   PaintingActivityCopy, PaintinCameraCapture);
}
