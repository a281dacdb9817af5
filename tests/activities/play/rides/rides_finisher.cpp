// How the robot child finishes a ride by touch, for the walks through the whole game and the toddler.

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "engine/render/camera.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/robot.h"

namespace {

using Type = SideScrollingSpawnObjectType;

// The lanes of the rides' scenes: depths of the road and the sea, heights of the sky.
constexpr float kDepths[] = {-4.5f, 0, 4.5f};
// Indexed by lane like kDepths: 0 is the lowest height, 2 the highest.
constexpr float kHeights[] = {0.6f, 4.0f, 7.4f};

// Gives an empty string while there is no activity, state machine or current state, so FinishRide
// can call it before the ride has loaded.
std::string RideState() {
    const auto activity = World::Find<SideScrollingActivity>();
    const auto machine = activity ? activity->gameObject().Get<StateMachine>() : nullptr;
    const auto current = machine ? machine->currentState() : nullptr;
    return current ? current->name : "";
}

/// Steers to every picture of the rider's number and away from everything else, until the reward.
std::string FinishRide(Robot& robot) {
    const auto say = [&](const std::string& line) { robot.Say(line); };
    const auto pixel = [&](Vec3 world) { return robot.OnScreen(world); };
    for (float seconds = 0; seconds < 1800 && RideState() != "Reward"; seconds += 0.2f) {
        // Looked up afresh on each pass; until both exist and the player can move, a pass just
        // steps time on.
        const auto player = World::Find<SideScrollingPlayer>();
        const auto spawner = World::Find<SideScrollingSpawner>();
        if (RideState() == "Play" && player && spawner && player->canMove()) {
            const SideScrollingSpawnObject* next = nullptr;
            for (const auto& object : spawner->gameObject().GetAllInChildren<SideScrollingSpawnObject>()) {
                const float ahead = object->transform().position().x - player->x();
                // Skips what was already hit, the finish line, and things too far off. Something
                // up to 3.2 behind still counts, so the vehicle doesn't swerve into a thing beside
                // it.
                if (object->collided() || object->spawnType() == Type::Complete || ahead < -3.2f || ahead > 14)
                    continue;
                if (!next || object->transform().position().x < next->transform().position().x) next = object.get();
            }
            const auto lanes = player->gameObject().Get<SideScrollingLaneControl>();
            const auto fly = player->gameObject().Get<SideScrollingPlayerControlTapFly>();
            if (next) {
                const Vec3 at = next->transform().position();
                // The borders at 2.3 and 5.7 lie midway between the heights: (0.6 + 4.0) / 2 and
                // (4.0 + 7.4) / 2. On the ground, -2 and 2 part the three depths.
                const int laneOf = fly ? (at.y < 2.3f ? 0 : at.y > 5.7f ? 2 : 1) : (at.z < -2 ? 0 : at.z > 2 ? 2 : 1);
                // A picture to collect is met in its own lane. Anything else is dodged by one
                // lane: from the middle to lane 0, from either side to the middle. An obstacle at
                // depth 4.5 is in lane 2, so the goal is 1.
                const int goal = next->spawnType() == Type::Collectable ? laneOf : laneOf == 1 ? 0 : 1;
                const Vec3 body = player->childTargetTransform()->transform().position();
                if (fly) {
                    // Within 0.3 of the goal no tap is sent: at 3.8 the flyer is left alone for
                    // the middle height, at 3.6 it is tapped again.
                    if (std::abs(body.y - kHeights[goal]) > 0.3f) {
                        const Vec2 to = pixel({player->x() + 3, kHeights[goal], 0});
                        say(fmt::format("tap {} {}", to.x, to.y));
                    }
                } else if (lanes && lanes->positionIndex() != goal) {
                    if (player->gameObject().Get<SideScrollingPlayerControlSwipe>()) {
                        const Vec2 from = pixel({player->x() + 2, 0, body.z});
                        // Window rows count down from the top, so subtracting a positive value
                        // moves the finger up, towards a higher lane index. Time is stepped
                        // between down, move and up so that the touch passes through separate
                        // moments.
                        const float up = goal > lanes->positionIndex() ? 60.0f : -60.0f;
                        say(fmt::format("down 0 {} {}", from.x, from.y));
                        robot.Step(0.05f);
                        say(fmt::format("move 0 {} {}", from.x, from.y - up));
                        robot.Step(0.05f);
                        say("up 0");
                    } else {
                        const Vec2 to = pixel({player->x() + 3, 0, kDepths[goal]});
                        say(fmt::format("tap {} {}", to.x, to.y));
                    }
                }
            }
        }
        robot.Step(0.2f);
    }
    // An empty result means the reward was reached; otherwise the text names the state in which
    // the time ran out.
    return RideState() == "Reward" ? "" : "the ride stalled in " + RideState();
}

const RobotFinisher rides("rides_", FinishRide);

}  // namespace
