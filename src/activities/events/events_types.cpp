/*
 * Registers the component classes of both events with the content registry in one call, so it has
 * to run before content that uses them is loaded. A new component of either event needs an entry
 * here before content can name it.
 */
#include "activities/events/events_types.h"

#include "activities/events/clothing_item.h"
#include "activities/events/dress_up_fit.h"
#include "activities/events/halloween_dress_up.h"
#include "activities/events/halloween_hunt.h"
#include "activities/events/halloween_states.h"
#include "activities/events/halloween_ui_panel.h"
#include "activities/events/xmas_dotling_manager.h"
#include "activities/events/xmas_dotling_states.h"
#include "engine/content/registry.h"

void RegisterEventsTypes() {
    using namespace Xmas;
    REGISTER_TYPES(XmasDotlingManager, TreeSlot, ForegroundDotling, XmasDotlingIntro, XmasDotlingHunt,
                   XmasDotlingShowTree, XmasDotlingBlobsGlowing, XmasDotlingShowReward);
    using namespace Halloween;
    REGISTER_TYPES(ClothingItem, HalloweenHunt, HalloweenUIPanel, HalloweenUIPanelItem, HalloweenIntro, HalloweenReveal,
                   HalloweenReward, HalloweenBack, HalloweenDressUp, DressUpTallycube, DressUpItem, DressUpFit);
    // The key is spelled out as a string here, so content has to use exactly this text for the
    // type.
    Registry::Add<Halloween::CameraDragController>("Halloween.CameraDragController");
}
