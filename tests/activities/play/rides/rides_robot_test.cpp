#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include <nlohmann/json.hpp>

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "activities/play/rides/side_scrolling_star_bar.h"
#include "characters/figure/tallycube2.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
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

    /// The window rectangle, in pixels from the top left, that a label's numerals and their rim cover.
    static Rect InkOf(const TextRenderer& label) {
        const Rect box{-label.boxSize * 0.5f, label.boxSize * 0.5f};
        const TextLayout layout = LayOutText(label.text, label.style, box);
        // A glyph's field reaches its spread past the outline; the rim reaches back out by the outline's width.
        const float spread = float(Font::kSpread) * layout.size / float(Font::kFieldSize);
        const float inset = spread - std::min(label.style.outlineWidth, 0.9f * spread);
        Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            for (const Vec2 corner :
                 {glyph.box.min + inset, glyph.box.max - inset, Vec2(glyph.box.min.x + inset, glyph.box.max.y - inset),
                  Vec2(glyph.box.max.x - inset, glyph.box.min.y + inset)}) {
                const Vec2 at = Pixel(label.transform().TransformPoint(Vec3(corner, 0)));
                ink.min = glm::min(ink.min, at);
                ink.max = glm::max(ink.max, at);
            }
        }
        return ink;
    }

    /// The window row, from the top, where the top edge of a vehicle's picture shows above its middle.
    static float DeckOf(const SpriteRenderer& picture) {
        const Sprite& sprite = *picture.sprite;
        const Texture& texture = *sprite.texture();
        const int column = int(sprite.rect().min.x + sprite.rect().size().x * sprite.pivot().x);
        int top = int(sprite.rect().min.y);
        for (int row = int(sprite.rect().max.y) - 1; row >= int(sprite.rect().min.y); --row) {
            if (texture.GetPixel(column, row).a > 0.5f) {
                top = row;
                break;
            }
        }
        const float local =
            (float(top) - sprite.rect().min.y - sprite.rect().size().y * sprite.pivot().y) / sprite.pixelsPerUnit();
        return Pixel(picture.transform().TransformPoint(Vec3(0, local, 0))).y;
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
    const bool sailing = player->gameObject().Get<SideScrollingPlayerSailing>() != nullptr;
    const auto front = player->m_playerInnerContainer->Find("Front");
    const auto hull = front ? front->Get<SpriteRenderer>() : nullptr;
    ASSERT_TRUE(hull && hull->sprite);

    std::mt19937 random(9);
    bool first = true;
    std::map<const SideScrollingSpawnObject*, int> goals;  // the lane the child steers to for each thing it sees
    std::vector<std::string> errors;
    std::set<std::string> heard;
    float seconds = 0;
    bool shownNumber = false;
    // The rider and its number at their worst, in window pixels, and where that was.
    struct Worst {
        std::pair<float, std::string> belowBar{1e9f, ""}, inWindow{1e9f, ""}, height{1e9f, ""}, onDeck{1e9f, ""},
            inDeck{1e9f, ""};
        void Take(float value, std::pair<float, std::string>& least, const std::string& where) {
            if (value < least.first) least = {value, where};
        }
    } worst;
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
            // The windows take turns as the ride goes on.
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
            // The rider's own number stands whole in the window below the star bar and its number card, on the
            // road and the sea as in the sky, in every lane and shape of window, and its numerals are large enough
            // to read.
            const auto riderNumbers = player->gameObject().GetAllInChildren<TextRenderer>();
            ASSERT_FALSE(riderNumbers.empty());
            // Once the rider has grown in after its question began.
            const bool settled = player->Tallycube() && player->m_tallycubeContainer &&
                                 glm::length(player->Tallycube()->transform().localPosition()) < 1e-3f &&
                                 std::abs(player->m_tallycubeContainer->transform().localScale().x -
                                          player->GetZivavevuvIcale()) < 1e-3f;
            const auto where = [&](const TextRenderer* label) {
                return fmt::format("{}x{}, {} {}, rider {}", window.x, window.y, fly ? "height" : "lane",
                                   fly ? int(std::lround(player->childTargetTransform()->transform().position().y))
                                       : lanes->positionIndex(),
                                   label ? label->text : std::to_string(player->tallycubeID()));
            };
            for (const auto& label : riderNumbers) {
                if (label->text.empty() || !settled) continue;
                const Rect ink = InkOf(*label);
                worst.Take(ink.min.y - barBottom, worst.belowBar, where(label.get()));
                worst.Take(std::min({ink.min.x, ink.min.y, float(window.x) - ink.max.x, float(window.y) - ink.max.y}),
                           worst.inWindow, where(label.get()));
                worst.Take(ink.size().y * 720 / float(window.y), worst.height, where(label.get()));
            }
            // The boat's rider stands on its deck: its feet where the hull's top edge shows on the screen.
            if (settled && sailing) {
                const Vec2 feet = Pixel(player->Tallycube()->transform().position());
                worst.Take((feet.y - DeckOf(*hull)) * 720 / float(window.y), worst.onDeck, where(nullptr));
                worst.Take((DeckOf(*hull) - feet.y) * 720 / float(window.y), worst.inDeck, where(nullptr));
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
    EXPECT_GE(worst.belowBar.first, 0) << "the rider's number goes under the star bar at " << worst.belowBar.second;
    EXPECT_GE(worst.inWindow.first, 0) << "the rider's number leaves the window at " << worst.inWindow.second;
    // Numerals 28 pixels tall in a window 720 high, and as large a part of a taller one.
    EXPECT_GE(worst.height.first, 28) << "the rider's number is too small at " << worst.height.second;
    if (sailing) {
        // Pixels in a window 720 high: the feet neither above the deck's edge nor sunk far behind the hull.
        EXPECT_GE(worst.onDeck.first, -1) << "the rider floats above the deck at " << worst.onDeck.second;
        EXPECT_GE(worst.inDeck.first, -8) << "the rider sinks into the hull at " << worst.inDeck.second;
    }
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

/// The saucer with each rider it may carry, built as a question builds it.
class SaucerRiders : public ::testing::Test, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("saucer-riders", 5); }
    void TearDown() override { EndGame(); }
};

TEST_F(SaucerRiders, EveryRiderSitsUnderTheGlassOfTheDomeAndIsLargeEnoughToKnow) {
    ASSERT_NE(m_game->Handle("launch ride_saucer_fingers_1").find("\"ok\":true"), std::string::npos);
    for (int i = 0; i < 40 && !World::Find<SideScrollingSpawner>(); ++i) m_game->Handle("step 0.25");
    m_game->Handle("step 4");
    const auto player = World::Find<SideScrollingPlayerSpace>();
    ASSERT_TRUE(player && player->Tallycube());
    // the glass picture behind the rider
    const auto back = player->m_playerInnerContainer ? player->m_playerInnerContainer->Find("Back") : nullptr;
    ASSERT_TRUE(back);
    const auto glass = back->Get<SpriteRenderer>();
    ASSERT_TRUE(glass && glass->sprite);
    const Sprite& dome = *glass->sprite;
    // Whether the dome's glass, not just the glow round it, is painted at a point in the dome's own units.
    const auto underGlass = [&](Vec3 local) {
        const Vec2 texel = dome.rect().min + (Vec2(local) + dome.size() * dome.pivot()) * dome.pixelsPerUnit();
        if (!dome.rect().Contains(texel)) return false;
        return dome.texture()->GetPixel(int(texel.x), int(texel.y)).a > 0.45f;
    };
    const auto settled = [&] {
        return glm::length(player->Tallycube()->transform().localPosition()) < 1e-3f &&
               std::abs(player->m_tallycubeContainer->transform().localScale().x - player->GetZivavevuvIcale()) < 1e-3f;
    };
    // Every number the rides carry.
    for (int rider = 1; rider <= 20; ++rider) {
        player->SetCharacter(rider);
        for (int i = 0; i < 20 && !(player->tallycubeID() == rider && settled()); ++i) m_game->Handle("step 0.25");
        m_game->Handle("step 1");
        ASSERT_TRUE(settled()) << rider;
        // The rider's cubes in the dome's picture, as the camera sees it from in front, sitting and cheering; a
        // waving arm may touch the glass.
        const auto look = [&](const char* doing) {
            Bounds body{Vec3(1e9f), Vec3(-1e9f)};
            const Transform& picture = back->transform();
            for (const auto& part : player->Tallycube()->gameObject().GetAllInChildren<MeshRenderer>()) {
                if (!part->mesh || part->gameObject().name != "Cube") continue;
                const Bounds local = part->mesh->bounds();
                for (int i = 0; i < 8; ++i) {
                    Vec3 at = picture.InverseTransformPoint(part->transform().TransformPoint(local.Corner(i)));
                    at.z = 0;
                    body.Include({at, at});
                }
            }
            ASSERT_LT(body.min.y, body.max.y) << rider << " has no cubes";
            const float middle = (body.min.x + body.max.x) / 2;
            const float waist = glm::mix(body.min.y, body.max.y, 0.6f);
            for (const Vec3 point :
                 {Vec3(middle, body.max.y, 0), Vec3(body.min.x, waist, 0), Vec3(body.max.x, waist, 0),
                  Vec3(glm::mix(body.min.x, middle, 0.5f), body.max.y, 0),
                  Vec3(glm::mix(body.max.x, middle, 0.5f), body.max.y, 0)}) {
                EXPECT_TRUE(underGlass(point))
                    << rider << " stands out of the dome " << doing << " at " << point.x << ", " << point.y;
            }
        };
        look("sitting");
        player->Celebrate();
        for (int i = 0; i < 10; ++i) {
            m_game->Handle("step 0.1");
            // unless the ride itself has moved on to its next rider meanwhile
            if (player->tallycubeID() == rider && settled()) look("cheering");
        }
        m_game->Handle("step 2");
        const float cube = player->Tallycube()->transform().worldScale().y;  // a cube is a unit of the rider's own
        for (const Vec2i window : kWindows) {
            m_game->Handle(fmt::format("size {} {}", window.x, window.y));
            m_game->Handle("step 0.05");
            if (const char* folder = std::getenv("TALLYCUBES_SHOTS")) {
                m_game->Handle(fmt::format("shot {}/saucer-{}-{}x{}.png", folder, rider, window.x, window.y));
            }
            // A cube of the rider, across on the screen in a window 720 high.
            const Vec3 at = player->Tallycube()->transform().position();
            const float across = std::abs(Camera::main()->WorldToScreenPoint(at + Vec3(cube, 0, 0)).x -
                                          Camera::main()->WorldToScreenPoint(at).x) *
                                 720 / float(window.y);
            EXPECT_GE(across, 9.0f) << rider << " is too small to know at " << window.x << "x" << window.y;
        }
        m_game->Handle("size 1280 720");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLand, RidesRobot,
                         ::testing::Values("ride_car_dice_1", "ride_boat_dotlings_1", "ride_saucer_fingers_1",
                                           "ride_boat_domino_2", "ride_saucer_buttons_2", "ride_car_ladybirds_2",
                                           "ride_saucer_tenframes_3", "ride_car_dice_3", "ride_boat_fingers_3",
                                           "ride_car_tenframes_4", "ride_boat_buttons_4", "ride_saucer_domino_4",
                                           "ride_boat_ladybirds_5", "ride_saucer_dotlings_5", "ride_car_fingers_5"));

}  // namespace
