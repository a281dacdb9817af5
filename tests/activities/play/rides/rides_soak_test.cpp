/*
 * Rides through six combinations of ride and window size for ten minutes of game time and checks
 * what must hold throughout. A Playtest is built afresh for each case and driven only by text
 * commands, while the test reads the live scene directly through World. On each tick it dodges a
 * picture, steps the game, then compares the camera's view with the blocks of every scenery row.
 * Objects, memory and distance are measured from a baseline taken after the first minute, so
 * loading and warming up do not count.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_camera.h"
#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

struct Soak {
    const char* record;
    Vec2i size;
};

// The second field of statm is the resident size in pages, so with 4096-byte pages a count of 500
// gives 2000. The result is 0 if the file cannot be read.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Ten minutes on one question of each ride, at the narrowest and the widest screens: a child who steers clear of
/// the pictures, so that they keep coming round, and who meets everything else on the road.
class RidesSoak : public ::testing::TestWithParam<Soak> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-rides-soak-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 23;
        options.runtime.dataDir = m_folder;
        options.runtime.size = GetParam().size;
        m_game = std::make_unique<Playtest>(options);
        m_game->Handle("step 4");
    }
    void TearDown() override {
        // The game goes first, so that it shuts down while its data folder still exists.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    /// How far along x the camera sees into the slab of heights and depths that a row of scenery stands in: the
    /// rays through the screen's left and right edges, where they pass through the slab.
    static std::pair<float, float> SeenAlong(const Camera& camera, const Bounds& slab) {
        // Starting with low above high marks an empty range; it comes back that way if no ray
        // meets the slab, and Gap tests for it.
        float low = 1e9f, high = -1e9f;
        const Vec2 screen = Screen::size();
        for (int edge = 0; edge < 2; ++edge) {
            for (int step = 0; step <= 40; ++step) {
                const Ray ray = camera.ScreenPointToRay({edge * screen.x, screen.y * float(step) / 40});
                // Distances along the ray at which it is inside the slab. Starting enter at 0
                // leaves out whatever lies behind the camera.
                float enter = 0, leave = 1e9f;
                // Only y and z bound the slab; x is the answer being sought. From height 10 with a
                // y direction of -0.5, heights 0 to 4 give 20 and 12, swapped to enter at 12 and
                // leave at 20.
                for (const int axis : {1, 2}) {
                    const float d = ray.direction[axis], o = ray.origin[axis];
                    if (std::abs(d) < 1e-6f) {
                        // A ray parallel to this pair of faces never crosses them. If it starts
                        // outside, a leave of -1 falls below any enter and the ray is dropped; if
                        // inside, this axis sets no limit.
                        if (o < slab.min[axis] || o > slab.max[axis]) leave = -1;
                        continue;
                    }
                    float a = (slab.min[axis] - o) / d, b = (slab.max[axis] - o) / d;
                    if (a > b) std::swap(a, b);
                    enter = std::max(enter, a);
                    leave = std::min(leave, b);
                }
                if (enter > leave || leave > camera.farClip()) continue;
                // x changes linearly along a ray, so its extremes within the slab are at these two
                // ends.
                for (const float t : {enter, leave}) {
                    low = std::min(low, ray.At(t).x);
                    high = std::max(high, ray.At(t).x);
                }
            }
        }
        return {low, high};
    }

    /// The first stretch of a row's view that no block covers; none when the view is covered end to end.
    static std::optional<float> Gap(const SideScrollingScenicBlockController& row, const Camera& camera) {
        std::vector<float> centres;
        std::optional<Bounds> slab;
        for (const auto& block : row.gameObject().GetAllInChildren<SideScrollingScenicBlockObject>()) {
            centres.push_back(block->transform().position().x);
            for (const auto& box : block->gameObject().GetAllInChildren<BoxCollider>()) {
                if (slab) {
                    slab->Include(box->bounds());
                } else {
                    slab = box->bounds();
                }
            }
        }
        if (!slab) return std::nullopt;
        const auto [low, high] = SeenAlong(camera, *slab);
        if (low > high) return std::nullopt;
        std::ranges::sort(centres);
        // Each block counts as covering one block distance centred on its position, whatever the
        // size of its boxes, which serve only to set the slab.
        const float half = row.m_blockDistance / 2;
        // Sweeps from the left edge of the view. With a distance of 20, centres 0, 20 and 60 and a
        // view from -5 to 45, covered goes to 10, then 30; the third block starts at 50, so 30 is
        // returned. The centres must be sorted for this.
        float covered = low;
        for (const float centre : centres) {
            if (centre - half > covered + 0.01f) break;
            covered = std::max(covered, centre + half);
        }
        if (covered >= high) return std::nullopt;
        return covered;
    }

    /// Every object of the ride's scene, switched on or off.
    static std::set<const GameObject*> SceneObjects() {
        std::set<const GameObject*> all;
        for (const auto& each : World::sceneRoot().GetAllInChildren<Transform>(true)) all.insert(&each->gameObject());
        return all;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};

TEST_P(RidesSoak, TenMinutesOfRidingMakeNothingLeaveNoGapAndKeepToTheirMemory) {
    ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam().record).find("\"ok\":true"), std::string::npos);
    // Waits up to ten seconds of game time for the ride to appear.
    for (int i = 0; i < 40 && !World::Find<SideScrollingSpawner>(); ++i) m_game->Handle("step 0.25");
    const auto player = World::Find<SideScrollingPlayer>();
    const auto spawner = World::Find<SideScrollingSpawner>();
    ASSERT_TRUE(player && spawner);
    // Either control may be absent, and which one is present decides how the rider is steered
    // below.
    const auto lanes = player->gameObject().Get<SideScrollingLaneControl>();
    const auto fly = player->gameObject().Get<SideScrollingPlayerControlTapFly>();
    const auto rows = World::FindAll<SideScrollingScenicBlockController>();
    ASSERT_FALSE(rows.empty());

    std::set<const GameObject*> atStart;
    long memoryAtStart = 0;
    int gaps = 0;
    float travelled = 0;
    // 3000 ticks of 0.2 s make the ten minutes; the steps inside a swipe come on top.
    for (int tick = 0; tick < 10 * 60 * 5; ++tick) {
        if (tick == 60 * 5) {
            atStart = SceneObjects();
            memoryAtStart = ResidentKilobytes();
            travelled = player->x();
        }
        // Steer away from the nearest picture of the rider's number.
        for (const auto& object : spawner->gameObject().GetAllInChildren<SideScrollingSpawnObject>()) {
            const float ahead = object->transform().position().x - player->x();
            if (object->spawnType() != SideScrollingSpawnObjectType::Collectable || ahead < 0 || ahead > 12) continue;
            const Vec3 at = object->transform().position();
            // The goal is 3 units ahead and on the other side from the picture: for a flier, a
            // picture at height 6 gives 0.6 and one at height 2 gives 7.4.
            const Vec3 goal = fly ? Vec3(player->x() + 3, at.y > 4.0f ? 0.6f : 7.4f, 0)
                                  : Vec3(player->x() + 3, 0, at.z > 2 ? 0.0f : 4.5f);
            const Vec3 screen = Camera::main()->WorldToScreenPoint(goal);
            // The pointer commands take y from the opposite edge to the camera's screen point: in
            // a height of 768, 200 becomes 568.
            const Vec2 pixel{screen.x, Screen::size().y - screen.y};
            // Lanes are told apart by z, split at -2 and 2. The rider moves only when it shares
            // the picture's lane.
            if (lanes && lanes->positionIndex() == (at.z < -2 ? 0 : at.z > 2 ? 2 : 1)) {
                if (player->gameObject().Get<SideScrollingPlayerControlSwipe>()) {
                    // The sign sets the way of the swipe: from y 300 the pointer goes to 360 for a
                    // picture beyond z 2, otherwise to 240.
                    const float up = at.z > 2 ? -60 : 60;
                    m_game->Handle(fmt::format("down 0 {} {}", pixel.x, pixel.y));
                    m_game->Handle("step 0.05");
                    m_game->Handle(fmt::format("move 0 {} {}", pixel.x, pixel.y - up));
                    m_game->Handle("step 0.05");
                    m_game->Handle("up 0");
                } else {
                    m_game->Handle(fmt::format("tap {} {}", pixel.x, pixel.y));
                }
            } else if (fly) {
                m_game->Handle(fmt::format("tap {} {}", pixel.x, pixel.y));
            }
            break;
        }
        m_game->Handle("step 0.2");
        const auto camera = Camera::main();
        ASSERT_TRUE(camera);
        for (const auto& row : rows) {
            // The counter rises only when there is a gap, and just the first five are reported, so
            // one lasting fault does not flood the output.
            if (const auto gap = Gap(*row, *camera); gap && gaps++ < 5) {
                ADD_FAILURE() << row->name() << " shows a gap at x " << *gap << " after " << tick / 5.0f << " s";
            }
        }
    }
    // The scene's objects are the very ones it had after its first minute: none was made or destroyed. (The audio
    // service's short-lived loader of each sound request lives outside the scene, in the service.)
    EXPECT_EQ(SceneObjects(), atStart) << "objects were made or destroyed while riding";
    // Travelled holds the x reached after one minute, so the 600 units must be covered in the
    // remaining nine.
    EXPECT_GT(player->x() - travelled, 600) << "the ride should have gone a long way";
    EXPECT_LT(ResidentKilobytes() - memoryAtStart, 8 * 1024) << "memory grew while riding";
    // Still on the first question, as dodging the pictures should leave it unanswered.
    EXPECT_EQ(World::Find<SideScrollingActivity>()->currentIndex(), 0);
}

// The width is added to each name because every record appears twice and test names must be
// unique, as in ride_car_dice_1_1024.
INSTANTIATE_TEST_SUITE_P(
    EveryRideAtFourByThreeAndTwentyByNine, RidesSoak,
    ::testing::Values(Soak{"ride_car_dice_1", {1024, 768}}, Soak{"ride_car_dice_1", {2400, 1080}},
                      Soak{"ride_boat_dotlings_1", {1024, 768}}, Soak{"ride_boat_dotlings_1", {2400, 1080}},
                      Soak{"ride_saucer_fingers_1", {1024, 768}}, Soak{"ride_saucer_fingers_1", {2400, 1080}}),
    [](const auto& info) { return std::string(info.param.record) + "_" + std::to_string(info.param.size.x); });

}  // namespace
