// How the robot child finishes the seasonal events by touch, for the walks through the whole game and the toddler.

#include <algorithm>

#include "activities/events/clothing_item.h"
#include "activities/events/halloween_hunt.h"
#include "activities/events/xmas_dotling_manager.h"
#include "characters/blobs/dotling_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/robot.h"

namespace {

// Gives an empty string both when no machine has this name and when it has no current state, so
// callers can compare without a null check. The first machine of that name decides.
std::string StateOf(const char* name) {
    for (const auto& machine : World::FindAll<StateMachine>()) {
        if (machine->gameObject().name != name) continue;
        const auto current = machine->currentState();
        return current ? current->name : "";
    }
    return "";
}

Ref<Camera> CameraNamed(const char* name) {
    for (const auto& camera : World::FindAll<Camera>()) {
        if (camera->gameObject().name == name) return camera;
    }
    return {};
}

// The camera counts y up from the bottom and touches count down from the top: in a window 720
// high, 100 becomes 620.
Vec2 OnScreen(const Robot& robot, const Camera& camera, Vec3 world) {
    const Vec3 pixel = camera.WorldToScreenPoint(world);
    return {pixel.x, float(robot.size().y) - pixel.y};
}

// Keeps ten pixels from each edge and out of the home button's corner, which grows with the
// height: 140 pixels at 720, 210 at 1080.
bool Touchable(const Robot& robot, Vec2 pixel) {
    const float unit = float(robot.size().y) / 720;
    const bool underHome = pixel.x < 140 * unit && pixel.y < 140 * unit;
    return pixel.x > 10 && pixel.x < float(robot.size().x) - 10 && pixel.y > 10 &&
           pixel.y < float(robot.size().y) - 10 && !underHome;
}

/// Drags the scene across the sky until `where` is touchable; false when it will not go so far.
template <class Where>
bool BringIntoView(Robot& robot, Where where) {
    // The point is asked for again on each try, since every drag moves the view under it.
    for (int tries = 0; tries < 12; ++tries) {
        const Vec2 at = where();
        if (Touchable(robot, at)) return true;
        const float half = float(robot.size().x) / 2, y = float(robot.size().y) * 0.2f;
        // The drag is centred and at most 0.8 of half the width. At 1280 wide, a point at x 1500
        // asks for -860, gets -512, and the finger goes from 896 to 384. Only x is corrected.
        const float shift = std::clamp(half - at.x, -half * 0.8f, half * 0.8f);
        robot.Drag(Vec2(half - shift / 2, y), Vec2(half + shift / 2, y), 6);
        robot.Step(0.05f);
    }
    return Touchable(robot, where());
}

/// Christmas: every blob found and tapped, then counted on the tree, until the reward.
std::string FinishChristmas(Robot& robot) {
    robot.Until([] { return StateOf("Hunt") == "Search" || StateOf("Hunt") == "Reward"; }, 15);
    // Up to four passes, since a blob missed in one can be tapped in the next; those already found
    // are no longer interactive and are skipped.
    for (int round = 0; round < 4 && StateOf("Hunt") == "Search"; ++round) {
        robot.Step(2.5f);  // every blob has popped in
        const auto manager = World::Find<Xmas::XmasDotlingManager>();
        const auto mid = CameraNamed("MidCamera"), near = CameraNamed("NearCamera");
        if (!manager || !mid || !near) return "no blobs to find";
        for (const Ref<Dotlings::Dotling2D>& blob : manager->Dotlings()) {
            if (!blob || !blob->interactive() || StateOf("Hunt") != "Search") continue;
            // Foreground blobs are seen by the near camera, so the other one would give the wrong
            // pixel for them.
            const Camera& camera = blob->gameObject().Get<Xmas::ForegroundDotling>() ? *near : *mid;
            const auto middle = [&] {
                const Vec3 scale = blob->transform().localScale();
                return OnScreen(robot, camera, blob->transform().position() + Vec3(0, 0.45f * scale.y, 0));
            };
            // Checked again because dragging takes game time, in which the blob may have gone or
            // stopped taking taps.
            if (BringIntoView(robot, middle) && blob && blob->interactive()) robot.Tap(middle());
            robot.Step(0.05f);
        }
    }
    // An empty string means success. Past this point the text lists each blob still untapped, with
    // its place on the screen and whether it is hidden.
    if (robot.Until([] { return StateOf("Hunt") == "Reward"; }, 240)) return "";
    std::string left;
    if (const auto manager = World::Find<Xmas::XmasDotlingManager>()) {
        const auto mid = CameraNamed("MidCamera"), near = CameraNamed("NearCamera");
        for (const Ref<Dotlings::Dotling2D>& blob : manager->Dotlings()) {
            if (!blob || !blob->interactive()) continue;
            const Camera& camera = blob->gameObject().Get<Xmas::ForegroundDotling>() ? *near : *mid;
            const Vec2 at = OnScreen(robot, camera, blob->transform().position());
            left += " " + blob->gameObject().Path() + " at " + std::to_string(int(at.x)) + "," +
                    std::to_string(int(at.y)) + (blob->gameObject().activeInHierarchy() ? "" : " (hidden)");
        }
    }
    return "the Christmas hunt stalled in " + StateOf("Hunt") + "; still to find:" + left;
}

/// Halloween: the tick on the intro, then every costume piece that shows tapped, until the friend is dressed up.
std::string FinishHalloween(Robot& robot) {
    robot.Until([] { return !StateOf("Steps").empty(); }, 10);
    if (StateOf("Steps") == "Intro") {
        robot.Until([&] { return StateOf("Steps") != "Intro"; }, 15, "Intro/Panel/Tick");
    }
    const auto camera = CameraNamed("MainCamera");
    // Counts only the half-second steps and not the time spent dragging, so 900 is a limit of 1800
    // rounds.
    for (float t = 0; t < 900 && StateOf("Steps") == "Hunt"; t += 0.5f) {
        const auto hunt = World::Find<Halloween::HalloweenHunt>();
        if (!hunt || !camera) return "no hunt";
        std::vector<Ref<Halloween::ClothingItem>> showing;
        for (const auto& place : hunt->places()) {
            if (place && place->active()) showing.push_back(place);
        }
        if (!showing.empty()) {
            // Drawn from the robot's own generator, so the choice follows the robot's random
            // sequence.
            const auto place = showing[robot.random()() % showing.size()];
            const auto where = [&] { return OnScreen(robot, *camera, place->transform().position()); };
            // The piece may have gone again while the scene was dragged, so it must still be
            // active before the tap.
            if (BringIntoView(robot, where) && place && place->active()) robot.Tap(where());
        }
        robot.Step(0.5f);
    }
    if (robot.Until([] { return StateOf("Steps") == "DressUp"; }, 90)) return "";
    return "the Halloween hunt stalled in " + StateOf("Steps");
}

// Built at program start, these tie each event's scene name to the function that plays it.
const RobotFinisher christmas("events_christmas", FinishChristmas);
const RobotFinisher halloween("events_halloween", FinishHalloween);

}  // namespace
