#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "activities/play/rides/side_scrolling_star_bar.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/screen.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"

namespace {

using Type = SideScrollingSpawnObjectType;

// The lanes of the rides' scenes: depths of the road and the sea, heights of the sky.
constexpr float kDepths[] = {-4.5f, 0, 4.5f};
constexpr float kHeights[] = {0.6f, 4.0f, 7.4f};
// 16:9, 4:3 and 20:9.
constexpr Vec2i kWindows[] = {{1280, 720}, {1024, 768}, {2400, 1080}};

/// Counts what the ride's things go through, by listening to every one of them.
class Tally : public Component {
public:
    int caught = 0, missed = 0, wrong = 0, bumped = 0;
    std::set<int> wrongNumbers;

    void Listen(SideScrollingPlayer& player, SideScrollingSpawner& spawner) {
        player.Event_CollisionDistractor.Add(this, [this](SideScrollingSpawnObject& hit) {
            ++wrong;
            wrongNumbers.insert(hit.numberId());
        });
        player.Event_CollisionObsticle.Add(this, [this](SideScrollingSpawnObject&) { ++bumped; });
        for (const auto& object : spawner.gameObject().GetAllInChildren<SideScrollingSpawnObject>(true)) {
            object->Event_Collected.Add(this, [this](SideScrollingSpawnObject&) { ++caught; });
            object->Event_Removed.Add(this, [this](SideScrollingSpawnObject& gone) {
                if (gone.spawnType() == Type::Collectable) ++missed;
            });
        }
    }
};

/// A child who rides each ride from the menu's launch to its reward by touch: mostly steering to the pictures of the
/// rider's number, now and then letting one go by, and now and then steering into a wrong picture or an obstacle.
class RidesRobot : public ::testing::TestWithParam<const char*>, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("rides-robot", 17); }
    void TearDown() override { EndGame(); }

    std::string State() const { return StateOf<SideScrollingActivity>(); }

    /// Window pixels from the top left, as a finger touches them.
    static Vec2 Pixel(Vec3 world) {
        const Vec3 screen = Camera::main()->WorldToScreenPoint(world);
        return {screen.x, Screen::size().y - screen.y};
    }

    void Tap(Vec2 at) { m_game->Handle(fmt::format("tap {} {}", at.x, at.y)); }
    void Swipe(Vec2 from, float up) {
        m_game->Handle(fmt::format("down 0 {} {}", from.x, from.y));
        m_game->Handle("step 0.05");
        m_game->Handle(fmt::format("move 0 {} {}", from.x, from.y - up));
        m_game->Handle("step 0.05");
        m_game->Handle("up 0");
    }
};

TEST_P(RidesRobot, RidesToTheRewardByTouchCatchingMissingAndBumpingOnTheWay) {
    ASSERT_NE(m_game->Handle(std::string("launch ") + GetParam()).find("\"ok\":true"), std::string::npos);
    for (int i = 0; i < 40 && !World::Find<SideScrollingSpawner>(); ++i) m_game->Handle("step 0.25");
    const auto activity = World::Find<SideScrollingActivity>();
    const auto player = World::Find<SideScrollingPlayer>();
    const auto spawner = World::Find<SideScrollingSpawner>();
    ASSERT_TRUE(activity && player && spawner);
    Tally& tally = GameObject::Create("Tally").Add<Tally>();
    tally.Listen(*player, *spawner);
    const auto lanes = player->gameObject().Get<SideScrollingLaneControl>();
    const auto fly = player->gameObject().Get<SideScrollingPlayerControlTapFly>();

    std::mt19937 random(9);
    bool first = true;
    std::map<const SideScrollingSpawnObject*, int> goals;  // the lane the child steers to for each thing it sees
    std::vector<std::string> errors;
    std::set<std::string> heard;
    float seconds = 0;
    bool shownNumber = false;
    for (; seconds < 1800 && State() != "Reward"; seconds += 0.2f) {
        const auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& line : state["errors"]) errors.push_back(line.get<std::string>());
        for (const auto& sound : state["sounds"]) heard.insert(sound.get<std::string>());
        if (State() == "Play") {
            // The number to catch is shown large for the whole of its question.
            const auto bar = World::Find<SideScrollingUIStarBar>();
            ASSERT_TRUE(bar && bar->m_number);
            EXPECT_EQ(bar->m_number->text, std::to_string(activity->currentQuestion().tallycube()));
            EXPECT_GE(bar->m_number->shownSize(), 60.0f);
            shownNumber = true;
            // In the sky the rider's own number stands whole in the window, below the star bar and its number card,
            // in every shape of window and at every height: the windows take turns as the ride goes on.
            const Vec2i window = kWindows[size_t(seconds / 20) % std::size(kWindows)];
            if (Vec2i(Screen::size()) != window) m_game->Handle(fmt::format("size {} {}", window.x, window.y));
            const auto canvas = bar->gameObject().GetInParent<Canvas>();
            ASSERT_TRUE(canvas);
            float barBottom = 0;  // window pixels from the top
            for (const GameObject* part : {bar->m_starBackground.get(), bar->m_number->gameObject().parent()}) {
                const auto rect = part ? part->rect() : nullptr;
                if (!rect) continue;
                const Bounds bounds = rect->worldBounds();
                for (int i = 0; i < 4; ++i) {
                    barBottom = std::max(barBottom, float(window.y) - canvas->WorldToScreen(bounds.Corner(i)).y);
                }
            }
            const auto riderNumbers = player->gameObject().GetAllInChildren<TextRenderer>();
            ASSERT_FALSE(riderNumbers.empty());
            for (const auto& label : riderNumbers) {
                if (label->text.empty() || !fly) continue;
                const float half = label->style.fontSize * 0.5f;
                const Vec2 top = Pixel(label->transform().TransformPoint(Vec3(0, half, 0)));
                const Vec2 bottom = Pixel(label->transform().TransformPoint(Vec3(0, -half, 0)));
                EXPECT_GE(top.y, barBottom)
                    << window.x << "x" << window.y << ": the rider's number is under the star bar";
                EXPECT_LE(bottom.y, float(window.y)) << window.x << "x" << window.y;
                EXPECT_GE(top.x, 0.0f);
                EXPECT_LE(top.x, float(window.x));
            }
            if (player->m_darkSky) {
                // The rider's own number reads on the night sky: dark on a light rim.
                for (const auto& label : player->gameObject().GetAllInChildren<TextRenderer>()) {
                    EXPECT_LT(label->style.color.r + label->style.color.g,
                              label->style.outlineColor.r + label->style.outlineColor.g);
                }
            }
        }
        if (State() == "Play" && player->canMove()) {
            // The nearest thing that is not yet passed: one still alongside counts, so as not to steer into it.
            const SideScrollingSpawnObject* next = nullptr;
            for (const auto& object : spawner->gameObject().GetAllInChildren<SideScrollingSpawnObject>()) {
                const float ahead = object->transform().position().x - player->x();
                if (object->collided() || object->spawnType() == Type::Complete || ahead < -3.2f || ahead > 14)
                    continue;
                if (!next || object->transform().position().x < next->transform().position().x) next = object.get();
            }
            if (next) {
                const Vec3 at = next->transform().position();
                const int laneOf = fly ? (at.y < 2.3f ? 0 : at.y > 5.7f ? 2 : 1) : (at.z < -2 ? 0 : at.z > 2 ? 2 : 1);
                if (!goals.contains(next)) {
                    // Let the very first picture go by, as a child not ready yet; then go for four pictures in five,
                    // and for one wrong thing in four; pass the rest in another lane.
                    const bool good = next->spawnType() == Type::Collectable;
                    const bool go = good ? std::exchange(first, false) ? false : random() % 5 != 0 : random() % 4 == 0;
                    goals[next] = go ? laneOf : laneOf == 1 ? int(random() % 2) * 2 : 1;
                }
                const int goal = goals[next];
                const Vec3 body = player->childTargetTransform()->transform().position();
                if (fly) {
                    const float height = kHeights[goal];
                    if (std::abs(body.y - height) > 0.3f) Tap(Pixel({player->x() + 3, height, 0}));
                } else if (lanes && lanes->positionIndex() != goal) {
                    if (player->gameObject().Get<SideScrollingPlayerControlSwipe>()) {
                        Swipe(Pixel({player->x() + 2, 0, body.z}), goal > lanes->positionIndex() ? 60.0f : -60.0f);
                    } else {
                        Tap(Pixel({player->x() + 3, 0, kDepths[goal]}));
                    }
                }
            }
        }
        m_game->Handle("step 0.2");
    }
    EXPECT_TRUE(shownNumber);
    EXPECT_EQ(State(), "Reward") << "stalled after " << seconds << " s in question " << activity->currentIndex();
    EXPECT_EQ(activity->currentIndex(), activity->totalQuestions());
    EXPECT_GE(tally.caught, activity->totalQuestions() * 2);
    EXPECT_GT(tally.missed, 0) << "some pictures should have got away";
    EXPECT_GT(tally.wrong + tally.bumped, 0) << "some wrong pictures or obstacles should have been hit";
    // A wrong picture says its own number, and then that it is not the rider's; a caught one is praised.
    if (tally.wrong > 0) {
        EXPECT_TRUE(std::ranges::any_of(tally.wrongNumbers,
                                        [&](int n) { return heard.contains(fmt::format("number_{}", n)); }));
        EXPECT_TRUE(heard.contains("ride_not_mine"));
    }
    EXPECT_TRUE(heard.contains("ride_praise"));
    for (const auto& line : errors) ADD_FAILURE() << "error logged: " << line;
    // Continue ends the ride and returns to the menu.
    m_game->Handle("step 6");
}

INSTANTIATE_TEST_SUITE_P(EveryLand, RidesRobot,
                         ::testing::Values("ride_car_dice_1", "ride_boat_dotlings_1", "ride_saucer_fingers_1",
                                           "ride_boat_domino_2", "ride_saucer_buttons_2", "ride_car_ladybirds_2",
                                           "ride_saucer_tenframes_3", "ride_car_dice_3", "ride_boat_fingers_3",
                                           "ride_car_tenframes_4", "ride_boat_buttons_4", "ride_saucer_domino_4",
                                           "ride_boat_ladybirds_5", "ride_saucer_dotlings_5", "ride_car_fingers_5"));

}  // namespace
