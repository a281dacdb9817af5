#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/hub_globals/hub_globals.h"
#include "engine/content/scenes.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "playtest/playtest.h"
#include "support/paths.h"
#include "support/playtest_fixture.h"

using Hub::HubGlobals;

namespace {

struct Shape {
    /// 0 is the main menu, 1 to 5 the pathway's lands.
    int land;
    Vec2i size;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << (shape.land ? "land " + std::to_string(shape.land) : std::string("the menu")) << " at " << shape.size.x
         << "x" << shape.size.y;
}

/// Window pixels from the bottom left.
bool Apart(const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
}

std::string Show(const Rect& rect) {
    return "[" + std::to_string(int(rect.min.x)) + ", " + std::to_string(int(rect.min.y)) + " to " +
           std::to_string(int(rect.max.x)) + ", " + std::to_string(int(rect.max.y)) + "]";
}

/// The main menu or a land, settled, on a screen of one shape: the buttons held in its corners and the sky behind them.
class HubScreenOnScreen : public ::testing::TestWithParam<Shape>, protected PlaytestGame {
protected:
    void SetUp() override {
        // The seasonal buttons slide into the menu's bottom corners last.
        StartGame("hub-layout", 5, 12, GetParam().size);
        if (GetParam().land > 0) {
            HubGlobals::LoadPathwayMenu(GetParam().land - 1);
            m_game->Handle("step 8");
            ASSERT_EQ(Scenes::activeName(), HubGlobals::PathwaySceneName(GetParam().land - 1));
        }
    }
    void TearDown() override { EndGame(); }

    struct Corner {
        std::string path;
        Rect rect;
        Vec2 anchor;
    };
    /// The buttons anchored to a corner of the window, where they show now.
    static std::vector<Corner> CornerButtons() {
        std::vector<Corner> corners;
        for (const auto& target : EventSystem::Targets()) {
            const GameObject* object = target.object.get();
            const auto rect = object ? object->rect() : nullptr;
            if (!rect || !object->Get<Button>() || rect->anchorMin() != rect->anchorMax()) continue;
            const Vec2 anchor = rect->anchorMin();
            if ((anchor.x != 0 && anchor.x != 1) || (anchor.y != 0 && anchor.y != 1)) continue;
            corners.push_back({object->Path(), target.rect, anchor});
        }
        return corners;
    }
    /// The sun or moon and the clouds, as the scenery camera shows them.
    static std::vector<std::pair<std::string, Rect>> SkyProps() {
        const Camera* scenery = nullptr;
        for (const auto& camera : World::FindAll<Camera>()) {
            if (camera->orthographic() && (!scenery || camera->depth() < scenery->depth())) scenery = camera.get();
        }
        std::vector<std::pair<std::string, Rect>> props;
        if (!scenery) return props;
        for (const auto& sprite : World::FindAll<SpriteRenderer>()) {
            const GameObject& object = sprite->gameObject();
            const bool light = object.name == "Sun", cloud = object.name.starts_with("Cloud");
            if (!object.activeInHierarchy() || !(light || cloud)) continue;
            Rect local = sprite->localRect();
            // Only a faint halo lies beyond the sun's rays, which reach to 0.62 of its picture's half-width.
            if (light) local = Rect{local.center() - local.size() * 0.31f, local.center() + local.size() * 0.31f};
            Rect shown{Vec2(1e9f), Vec2(-1e9f)};
            for (const Vec2 corner :
                 {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
                const Vec2 at(scenery->WorldToScreenPoint(object.transform().TransformPoint(Vec3(corner, 0))));
                shown = Rect{glm::min(shown.min, at), glm::max(shown.max, at)};
            }
            props.emplace_back(object.Path(), shown);
        }
        return props;
    }

};

// A corner button stands clear of the window's edges by as much as the way back does.
TEST_P(HubScreenOnScreen, EveryCornerButtonKeepsTheMarginOfTheOthers) {
    const Vec2 window(GetParam().size);
    const auto corners = CornerButtons();
    ASSERT_GE(corners.size(), 3u);
    float least = 1e9f;
    std::vector<std::pair<std::string, float>> margins;
    for (const auto& corner : corners) {
        const float x = corner.anchor.x == 0 ? corner.rect.min.x : window.x - corner.rect.max.x;
        const float y = corner.anchor.y == 0 ? corner.rect.min.y : window.y - corner.rect.max.y;
        margins.emplace_back(corner.path, std::min(x, y));
        if (corner.path.ends_with("Back") || corner.path.ends_with("New")) least = std::min(x, y);
    }
    ASSERT_LT(least, 1e9f) << "no way back or new-videos button";
    EXPECT_GE(least, 0.025f * window.y) << "the way back hugs the edge";
    for (const auto& [path, margin] : margins)
        EXPECT_GE(margin, least - 1) << path << " is nearer the edge: " << margin << " px";
}

// The sky moves behind the corner buttons: a cloud drifts right across it and the sun breathes and rocks. The sun may
// not hide behind a button at the top, nor may a land's cloud pass behind one, where the white map would be lost.
TEST_P(HubScreenOnScreen, TheSunAndALandsCloudsKeepFromBehindTheTopCornerButtons) {
    const Vec2 window(GetParam().size);
    float lowestTopButton = window.y;
    for (const auto& corner : CornerButtons()) {
        if (corner.anchor.y == 1) lowestTopButton = std::min(lowestTopButton, corner.rect.min.y);
    }
    ASSERT_LT(lowestTopButton, window.y) << "no button in a top corner";
    bool sawSun = false, sawCloud = false;
    // Over a bob of every cloud and a breath of the sun.
    for (int sample = 0; sample < 40; ++sample) {
        const auto corners = CornerButtons();
        for (const auto& [path, prop] : SkyProps()) {
            const bool cloud = path.find("Cloud") != std::string::npos;
            (cloud ? sawCloud : sawSun) = true;
            // The menu's top buttons are coloured, and read well on a cloud drifting by.
            if (cloud && GetParam().land == 0) continue;
            for (const auto& corner : corners) {
                if (corner.anchor.y == 1) {
                    EXPECT_TRUE(Apart(prop, corner.rect))
                        << path << " " << Show(prop) << " is behind " << corner.path << " " << Show(corner.rect);
                }
            }
            // A cloud drifts under every x in its turn, so its band must pass below the top buttons.
            if (cloud) {
                EXPECT_LE(prop.max.y, lowestTopButton)
                    << path << " " << Show(prop) << " reaches the buttons, whose lowest bottom is at "
                    << lowestTopButton;
            }
            if (::testing::Test::HasFailure()) return;
        }
        m_game->Handle("step 0.25");
    }
    EXPECT_TRUE(sawSun);
    EXPECT_TRUE(sawCloud);
}

std::vector<Shape> Screens() {
    std::vector<Shape> screens;
    for (int land = 0; land <= 5; ++land) {
        for (const Vec2i size : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}})
            screens.push_back({land, size});
    }
    return screens;
}

INSTANTIATE_TEST_SUITE_P(MenuAndLands, HubScreenOnScreen, ::testing::ValuesIn(Screens()), [](const auto& info) {
    const Shape& screen = info.param;
    return (screen.land ? "land" + std::to_string(screen.land) : std::string("menu")) + "_" +
           std::to_string(screen.size.x) + "x" + std::to_string(screen.size.y);
});

}  // namespace
