/*
 * Connects the rides to the rest of the program: their components go to the content registry, and
 * their record check goes to the record class.
 */
#include "activities/play/rides/rides_types.h"

#include "activities/play/rides/ride_record_check.h"
#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_camera.h"
#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "activities/play/rides/side_scrolling_star_bar.h"
#include "activities/play/rides/side_scrolling_states.h"
#include "engine/content/registry.h"

// Has to run before ride content is loaded or ride records are checked; until then the hook below
// is not set by this code.
void RegisterRidesTypes() {
    REGISTER_TYPES(SideScrollingActivity, SideScrollingStateIntro, SideScrollingStateInstructions,
                   SideScrollingStatePlay, SideScrollingStateComplete, SideScrollingStateReward,
                   SideScrollingColliderTrigger, SideScrollingPlayer, SideScrollingPlayerRacing,
                   SideScrollingPlayerSailing, SideScrollingPlayerSpace, SideScrollingPlayerControlSwipe,
                   SideScrollingPlayerControlTapMove, SideScrollingPlayerControlTapFly, SideScrollingSpawner,
                   SideScrollingSpawnObject, SideScrollingCamera, SideScrollingScenicBlockController,
                   SideScrollingScenicBlockObject, SideScrollingScenicBlockTrigger, SideScrollingCloudScroller,
                   SideScrollingFaceCamera, SideScrollingFollowCamera, SideScrollingUIStarBar, SideScrollingUIStar,
                   SideScrollingParticleController);
    // CheckRecord needs the ride's picture naming and star count. Passing it as a pointer lets the
    // record class reach it without including ride headers. It is an assignment, so calling this
    // again sets the same function.
    ActivityData::ActivityConfigSideScroller::s_checkQuestions = &RideRecordCheck::CheckRecord;
}
