/*
 * Tests the pathway's parts in small worlds built by hand, without the packed game. PathwayTest
 * gives each test its own store folder and PlayerManager, then covers how the route advances, how
 * LevelZone sets stops along a PathwayPath, and how a stop answers its first and second tap. A
 * zone is put together in a fixed order: steps and path, then button prefab and holder, then Init,
 * after which its buttons can be asked for. MiniMapTest covers PathwayMiniMap, whose opening and
 * closing run over frames and can interrupt each other.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_mini_map.h"
#include "hub/pathway/pathway_path.h"
#include "hub/pathway/pathway_state_manager.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using namespace Hub;
using Advance = PathwayState_UnlockActivity::Advance;

namespace {

class PathwayTest : public WorldFixture {
protected:
    // The folder is set first, then open stores are closed, and only then is the PlayerManager
    // made, so that it works from this test's own folder.
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        m_players = &GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    }
    void TearDown() override {
        // These records name no thumbnail, and there is no picture filed under their labels either.
        for (const auto& line : Log::TakeErrors()) {
            if (line.find("Thumbnail") == std::string::npos && line.find("Thumbnails/") == std::string::npos) {
                ADD_FAILURE() << "error logged: " << line;
            }
        }
        Log::TakeLines();
        // The world is torn down before the stores are closed, so components still have their
        // stores while they go.
        WorldFixture::TearDown();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    // Acts as an app restart: the world is shut down and the stores are closed, so the new
    // PlayerManager knows only what was saved to the folder. After this call use the returned
    // reference, as m_players belongs to the old world.
    Player::PlayerManager& Relaunch() {
        World::Shutdown();
        StoreFolder::CloseAll();
        return GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    }

    TempFolder m_folder;
    Player::PlayerManager* m_players = nullptr;
};

TEST_F(PathwayTest, TheRouteMovesOnAButtonAndFromTheLastToTheNextLandOrBackToTheStart) {
    // PathwaySetIndex takes the index first, AdvanceIndex the level: in level 1, finishing stop 2
    // of 6 makes stop 3 current.
    m_players->PathwaySetIndex(2, 1);
    EXPECT_EQ(PathwayState_UnlockActivity::AdvanceIndex(1, 2, 6), Advance::Next);
    EXPECT_EQ(m_players->GetPathwayIndex(1), 3);
    // From the stop that was finished, wherever the stored place has gone meanwhile.
    m_players->PathwaySetIndex(0, 1);
    EXPECT_EQ(PathwayState_UnlockActivity::AdvanceIndex(1, 3, 6), Advance::Next);
    EXPECT_EQ(m_players->GetPathwayIndex(1), 4);

    // The last of the third land: the fourth opens at its start, and that is saved before any line plays.
    m_players->PathwaySetIndex(5, 2);
    EXPECT_EQ(PathwayState_UnlockActivity::AdvanceIndex(2, 5, 6), Advance::LevelComplete);
    // No frame runs between the advance and the relaunch, so the save cannot have waited for one.
    auto& again = Relaunch();
    EXPECT_EQ(again.PathwayLevel(), 3);
    EXPECT_EQ(again.GetPathwayIndex(3), 0);

    // The last of the fifth: back to the first land's start, its furthest point kept.
    again.PathwaySetIndex(4, 0);
    // Setting 4 and then 1 parts the highest stop from the current one, so the test can tell that
    // only the current one goes back to 0.
    again.PathwaySetIndex(1, 0);
    // Stop 7 is the last of 8, and level 4 is the last land.
    EXPECT_EQ(PathwayState_UnlockActivity::AdvanceIndex(4, 7, 8), Advance::GameComplete);
    EXPECT_EQ(again.PathwayLevel(), 0);
    EXPECT_EQ(again.GetPathwayIndex(0), 0);
    EXPECT_EQ(again.GetPathwayHighest(0), 4);
}

TEST_F(PathwayTest, ButtonsBeforeTheFurthestAreDoneTheFurthestOpenAndLaterOnesLockedUnlessAllAreUnlocked) {
    auto prefab = std::make_shared<Template>();
    prefab->data = Data::ParseYaml(
        "name: B\nrect: {}\ncomponents: {ActivityButton: {_stateCompleted: Done, _lock: Lock}}\n"
        "children: [{name: Done, rect: {}}, {name: Lock, rect: {}}]\n",
        "test.template.yaml");
    std::vector<Shared<ActivityConfigBase>> records;
    for (int i = 0; i < 6; ++i) {
        auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
        // Doubled braces are how fmt prints single ones, so the first record reads {m_label: q0,
        // m_level: 2}.
        Fields::Fill(*record, Data::ParseYaml(fmt::format("{{m_label: q{}, m_level: 2}}", i), "test.assets.yaml"));
        records.push_back(record);
    }
    auto step = std::make_shared<ActivityStepList>();
    step->SetList(records);
    // No call below passes a level to the zone, so this static has to match the level given to
    // PathwaySetIndex, and be set before Init.
    PathwayStateManager::CURRENT_LEVEL_INDEX = 1;
    m_players->PathwaySetIndex(3, 1);

    for (const bool unlockAll : {false, true}) {
        HubGlobals::IS_UNLOCKED_ALL = unlockAll;
        GameObject& route = GameObject::Create("Route");
        auto& path = route.Add<PathwayPath>();
        path.SetPoints({Vec2(0, 0), Vec2(10, 1), Vec2(20, 0)});
        GameObject& zoneObject = GameObject::Create("Zone");
        GameObject& holder = GameObject::Create("Buttons", zoneObject);
        auto& zone = zoneObject.Add<LevelZone>();
        zone.SetSteps({step}, path);
        zone.ButtonManager().SetParts(prefab, holder);
        zone.Init();
        ASSERT_EQ(zone.ActivityCount(), 6);
        std::string looks;
        float previousX = -1000;
        for (int i = 0; i < 6; ++i) {
            const auto button = zone.GetButtonForActivity(i);
            // Completed is asked before disabled: d is done, l locked, o open. With a furthest
            // stop of 3, stops 0 to 2 are done, 3 is open, and 4 and 5 are locked, or open once
            // all are unlocked.
            looks += button->completed() ? 'd' : button->disabled() ? 'l' : 'o';
            EXPECT_GT(button->transform().position().x, previousX) << "buttons go rightwards along the path";
            previousX = button->transform().position().x;
        }
        EXPECT_EQ(looks, unlockAll ? "dddooo" : "dddoll");
        // One past the end gives an empty reference, not the last button.
        EXPECT_FALSE(zone.GetButtonForActivity(6));
        Log::TakeErrors();
        // Each pass takes down its own route and zone and runs a frame before the next builds
        // others with the same names.
        Destroy(zoneObject);
        Destroy(route);
        Step();
    }
    // Static, so it would carry over into the tests that follow.
    HubGlobals::IS_UNLOCKED_ALL = false;
}

TEST_F(PathwayTest, ALandWithMoreStopsThanItsPathHoldsSetsThemCloserSoThatEachStandsApartBeforeTheSign) {
    auto prefab = std::make_shared<Template>();
    prefab->data = Data::ParseYaml("name: B\nrect: {}\ncomponents: {ActivityButton: {}}\n", "test.template.yaml");
    // 4 stops at the wished 2 units fit easily in 20. 24 stops would need 23 gaps of 2, or 46
    // units, so the spacing shrinks to 20 / 24.75, about 0.808: the gaps then take 18.6 units and
    // leave room for the point after the last stop.
    for (const auto& [stops, spacing] : {std::pair{4, 2.0f}, std::pair{24, 20.0f / 24.75f}}) {
        std::vector<Shared<ActivityConfigBase>> records;
        for (int i = 0; i < stops; ++i) {
            auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
            Fields::Fill(*record, Data::ParseYaml(fmt::format("{{m_label: q{}, m_level: 1}}", i), "test.assets.yaml"));
            records.push_back(record);
        }
        auto step = std::make_shared<ActivityStepList>();
        step->SetList(records);
        GameObject& route = GameObject::Create("Route");
        auto& path = route.Add<PathwayPath>();
        path.SetPoints({Vec2(0, 0), Vec2(10, 0), Vec2(20, 0)});
        GameObject& zoneObject = GameObject::Create("Zone");
        GameObject& holder = GameObject::Create("Buttons", zoneObject);
        auto& zone = zoneObject.Add<LevelZone>();
        Fields::Fill(zone, Data::ParseYaml("{_pathOffset: 0, _pathSpacing: 2}", "test.scene.yaml"));
        zone.SetSteps({step}, path);
        zone.ButtonManager().SetParts(prefab, holder);
        zone.Init();
        EXPECT_NEAR(zone.Spacing(), spacing, 1e-3f) << stops;
        for (int i = 1; i < stops; ++i) {
            EXPECT_NEAR(zone.GetButtonForActivity(i)->transform().position().x -
                            zone.GetButtonForActivity(i - 1)->transform().position().x,
                        spacing, 1e-2f);
        }
        // The point after the last stop must lie beyond that stop and yet still on the path, which
        // ends at 20.
        EXPECT_LE(zone.PointAfterLast().x, 20.0f);
        EXPECT_GT(zone.PointAfterLast().x, zone.GetButtonForActivity(stops - 1)->transform().position().x);
        for (const auto& line : Log::TakeLines()) EXPECT_EQ(line.find("NOT ENOUGH PATH"), std::string::npos);
        Destroy(zoneObject);
        Destroy(route);
        Step();
    }
}

// A stop cut by the screen's edge, or hidden in a corner, is one a child may not see or reach: with the camera on any
// stop, the view's edges fall in the gaps, in every shape of window, even where the path climbs.
TEST_F(PathwayTest, StopsFitWholeAcrossTheViewAtEqualStepsSidewaysInEveryWindowShape) {
    auto prefab = std::make_shared<Template>();
    // A stop as the game draws it: a disc with a lock badge that stands out past its rim.
    prefab->data = Data::ParseYaml(
        "name: B\nrect: {size: [200, 200]}\nscale: 0.01\n"
        "components: {ActivityButton: {_holder: Holder, _lock: Holder/Lock}}\n"
        "children: [{name: Holder, rect: {size: [190, 190]},\n"
        "            children: [{name: Lock, rect: {anchoredPosition: [64, -60], size: [80, 80]}}]}]\n",
        "test.template.yaml");
    std::vector<Shared<ActivityConfigBase>> records;
    for (int i = 0; i < 12; ++i) {
        auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
        Fields::Fill(*record, Data::ParseYaml(fmt::format("{{m_label: w{}, m_level: 1}}", i), "test.assets.yaml"));
        records.push_back(record);
    }
    auto step = std::make_shared<ActivityStepList>();
    step->SetList(records);
    GameObject& route = GameObject::Create("Route");
    auto& path = route.Add<PathwayPath>();
    std::vector<Vec2> points;
    // The sine makes the path rise and fall, so equal distances along the curve are not equal
    // steps in x. A straight path could not tell the two kinds of spacing apart.
    for (int i = 0; i < 30; ++i) points.push_back(Vec2(2.2f * float(i), std::sin(float(i) * 1.1f)));
    path.SetPoints(points);
    GameObject& zoneObject = GameObject::Create("Zone");
    GameObject& holder = GameObject::Create("Buttons", zoneObject);
    auto& zone = zoneObject.Add<LevelZone>();
    // The spacing of 2.3 is only the wished one; the test reads Spacing() after each fit instead
    // of relying on it.
    Fields::Fill(zone, Data::ParseYaml("{_pathOffset: 3, _pathSpacing: 2.3}", "test.scene.yaml"));
    zone.SetSteps({step}, path);
    zone.ButtonManager().SetParts(prefab, holder);
    zone.Init();
    // Half the view's width at 3.6 units high: 4:3, 16:10, 16:9, 20:9; then back to 16:9, as a window resized.
    for (const float half : {4.8f, 5.76f, 6.4f, 8.0f, 6.4f}) {
        zone.FitToView(half);
        const float spacing = zone.Spacing();
        // Stop 5 plays the one under the camera; as the steps sideways are equal, its neighbours
        // lie as those of another stop would. Extents are measured from it, so the view runs from
        // -half to half.
        const float centre = zone.GetButtonForActivity(5)->transform().position().x;
        float previousRight = -1000;
        for (int i = 0; i < 12; ++i) {
            const auto& button = *zone.GetButtonForActivity(i);
            const Vec3 at = button.transform().position();
            if (i > 0) {
                EXPECT_NEAR(at.x - zone.GetButtonForActivity(i - 1)->transform().position().x, spacing, 1e-3f);
            }
            // A stop shifted sideways must take the curve's height at its new x, or it would float
            // off the path.
            EXPECT_NEAR(at.y, path.PointAtX(at.x).y, 1e-3f) << "on the path";
            // The whole stop: its disc breathing out at the top of its breath, and its lock badge past the rim.
            const Bounds disc = holder.children()[size_t(i)]->children()[0]->rect()->worldBounds();
            // Buttons are children of the holder in stop order; in each, child 0 is Holder and its
            // child 0 is Lock, as the template has them.
            const Bounds lock = holder.children()[size_t(i)]->children()[0]->children()[0]->rect()->worldBounds();
            // The disc is 190 at a scale of 0.01, or 1.9 units wide, and 2.09 at full breath. The
            // badge is taken as it stands, and whichever of the two reaches farther sets the
            // extent on each side.
            const float left = std::min(at.x - (at.x - disc.min.x) * 1.1f, lock.min.x) - centre;
            const float right = std::max(at.x + (disc.max.x - at.x) * 1.1f, lock.max.x) - centre;
            EXPECT_GT(left, previousRight) << half << ": stop " << i << " touches the one before it";
            previousRight = right;
            for (const float edge : {-half, half}) {
                // A stop wholly inside or wholly outside passes. With a half width of 4.8, one
                // reaching from 4.0 to 5.5 would fail.
                EXPECT_FALSE(left < edge && right > edge) << "stop " << i << " (" << left << " to " << right
                                                          << ") is cut by the edge of a view " << 2 * half << " wide";
            }
        }
    }
    Destroy(zoneObject);
    Destroy(route);
    Step();
}

TEST_F(PathwayTest, TheFirstTapOpensThePreviewAndStoresThePlaceAndTheSecondLaunches) {
    auto prefab = std::make_shared<Template>();
    prefab->data = Data::ParseYaml(
        "name: B\nrect: {}\ncomponents: {ActivityButton: {_previewHolder: P}}\n"
        "children: [{name: P, rect: {}, active: false}]\n",
        "test.template.yaml");
    std::vector<Shared<ActivityConfigBase>> records;
    for (int i = 0; i < 4; ++i) {
        auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
        Fields::Fill(*record, Data::ParseYaml(fmt::format("{{m_label: r{}, m_level: 3}}", i), "test.assets.yaml"));
        records.push_back(record);
    }
    auto step = std::make_shared<ActivityStepList>();
    step->SetList(records);
    PathwayStateManager::CURRENT_LEVEL_INDEX = 2;
    // In a new profile stops 1 and 2 lie beyond the furthest one and would be locked.
    HubGlobals::IS_UNLOCKED_ALL = true;
    GameObject& zoneObject = GameObject::Create("Zone");
    GameObject& holder = GameObject::Create("Buttons", zoneObject);
    auto& zone = zoneObject.Add<LevelZone>();
    zone.SetSteps({step}, nullptr);
    zone.ButtonManager().SetParts(prefab, holder);
    zone.Init();
    zone.ButtonManager().EnableButtons();
    // The callback fills this through a reference, so it has to outlive the last click.
    std::vector<int> launched;
    zone.ButtonManager().Event_OpenActivity.Add(
        &zone, [&launched](Shared<ActivityConfigBase>, int index) { launched.push_back(index); });
    const auto second = zone.GetButtonForActivity(2);
    // The first tap opens the card and stores index 2 for level 2; level 0 keeps its own index,
    // and nothing is launched.
    second->UE_Click();
    EXPECT_TRUE(second->previewOpen());
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(m_players->GetPathwayIndex(2), 2);
    EXPECT_EQ(m_players->GetPathwayIndex(0), 0);
    // Tapping another stop closes the open preview, and stop 1 then needs a second tap of its own
    // before it launches.
    zone.GetButtonForActivity(1)->UE_Click();
    EXPECT_FALSE(second->previewOpen());
    zone.GetButtonForActivity(1)->UE_Click();
    EXPECT_EQ(launched, std::vector<int>{1});
    HubGlobals::IS_UNLOCKED_ALL = false;
}

TEST_F(PathwayTest, APathGivesPointsByDistanceAlongItsCurve) {
    GameObject& route = GameObject::Create("Route");
    auto& path = route.Add<PathwayPath>();
    path.SetPoints({Vec2(0, 0), Vec2(4, 0), Vec2(8, 0)});
    EXPECT_NEAR(path.length(), 8, 0.01f);
    EXPECT_NEAR(path.PointAt(3).x, 3, 0.05f);
    // Distances before the start or past the end are held to the ends, and a path with no points
    // gives the origin.
    EXPECT_EQ(path.PointAt(-1), Vec3(0));
    EXPECT_NEAR(path.PointAt(100).x, 8, 0.001f);
    path.SetPoints({});
    EXPECT_EQ(path.PointAt(2), Vec3(0));
}

}  // namespace

namespace {

// Keeps the announced levels in order, so a test notices a repeated announcement as well as a
// wrong one.
class LevelsHeard : public Component {
public:
    std::vector<int> levels;
    void Heard(int level) { levels.push_back(level); }
};

class MiniMapTest : public WorldFixture {};

TEST_F(MiniMapTest, OnlyAnotherLandIsChosenAndTheDimmerClosesTheMapUntilOneIs) {
    RegisterTypes();
    PathwayStateManager::CURRENT_LEVEL_INDEX = 2;
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(R"(
name: UI
rect: {}
children:
  - {name: Dimmer, rect: {}, active: false}
  - {name: Big, rect: {}, active: false, children: [{name: H0}, {name: H1}, {name: H2}, {name: H3}, {name: H4}]}
  - name: Map
    rect: {}
    components:
      Button: {}
      CanvasGroup: {}
      PathwayMiniMap: {_modal: Dimmer, _mapSmall: ., _mapBig: Big, _indicatorsBig: [Big/H0, Big/H1, Big/H2, Big/H3, Big/H4]}
)",
                                   "test.template.yaml");
    const auto ui = Instantiate(source);
    auto map = ui->Find("Map")->Get<PathwayMiniMap>();
    auto& heard = GameObject::Create("Heard").Add<LevelsHeard>();
    map->Event_ChangeLevel.Add(&heard, &LevelsHeard::Heard);
    map->Init();
    map->SetInteractive(true);
    // Init shows the indicator of the current level, 2, while that of level 0 stays hidden.
    EXPECT_TRUE(ui->Find("Big/H2")->activeSelf());
    EXPECT_FALSE(ui->Find("Big/H0")->activeSelf());

    map->UE_OnMapClick();
    EXPECT_TRUE(map->isOpen());
    EXPECT_TRUE(ui->Find("Big")->activeSelf());
    // This is the land already shown: nothing is announced and the map stays open.
    map->UE_OnIndicatorClick(2);
    EXPECT_TRUE(map->isOpen());
    EXPECT_TRUE(heard.levels.empty());
    map->UE_OnModalClick();
    EXPECT_FALSE(map->isOpen());
    // isOpen() is false at once, but the big map stays active until its closing has run.
    Step(0.5f);
    EXPECT_FALSE(ui->Find("Big")->activeSelf());
    // While the map is open its own button fades away and takes no taps; it comes back as the map closes.
    const auto button = ui->Find("Map")->Get<Button>();
    const auto group = ui->Find("Map")->Get<CanvasGroup>();
    map->UE_OnMapClick();
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(group->blocksRaycasts);
    // Called directly, past the button that takes no taps now, to show that opening an open map
    // does not shut it.
    map->UE_OnMapClick();
    EXPECT_TRUE(map->isOpen());
    map->UE_OnModalClick();
    Step(0.06f);
    EXPECT_FLOAT_EQ(group->alpha, 0) << "back over the big map before it has gone";
    EXPECT_TRUE(ui->Find("Big")->activeSelf());
    Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(heard.levels.empty());

    map->UE_OnMapClick();
    // The first choice settles it: the later clicks on 0 and on the dimmer add nothing, so a
    // single event with level 4 is heard.
    map->UE_OnIndicatorClick(4);
    map->UE_OnIndicatorClick(0);
    map->UE_OnModalClick();
    EXPECT_EQ(heard.levels, std::vector<int>{4});
    EXPECT_TRUE(ui->Find("Big/H4")->activeSelf());
}

TEST_F(MiniMapTest, ClosingBringsTheButtonBackOnlyOnceTheBigMapHasGoneAndATapBackMidWayFadesFromWhereItWas) {
    RegisterTypes();
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(R"(
name: UI
rect: {}
children:
  - {name: Dimmer, rect: {}, active: false, components: {CanvasGroup: {}}}
  - {name: Big, rect: {}, active: false, components: {CanvasGroup: {}}}
  - name: Map
    rect: {}
    components:
      Button: {}
      CanvasGroup: {}
      PathwayMiniMap: {_modal: Dimmer, _modalAlpha: 0.5, _mapSmall: ., _mapBig: Big, bigMapStartingScale: 0.3}
)",
                                   "test.template.yaml");
    const auto ui = Instantiate(source);
    auto map = ui->Find("Map")->Get<PathwayMiniMap>();
    map->Init();
    map->SetInteractive(true);
    GameObject& big = *ui->Find("Big");
    GameObject& dimmer = *ui->Find("Dimmer");
    const auto small = ui->Find("Map")->Get<CanvasGroup>();
    const auto shade = dimmer.Get<CanvasGroup>();

    map->UE_OnMapClick();
    // A second lets the opening finish, so this closing starts from rest.
    Step(1);
    map->UE_OnModalClick();
    // Frame by frame: never the small map over the big one, and the dimmer only ever lighter.
    float lastShade = shade->alpha;
    // 30 frames cover the whole closing. The small tolerance allows for float rounding, not for a
    // dimmer that brightens.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        if (big.activeSelf()) {
            EXPECT_FLOAT_EQ(small->alpha, 0) << "frame " << frame;
        }
        EXPECT_LE(shade->alpha, lastShade + 1e-6f) << "frame " << frame;
        lastShade = shade->alpha;
    }
    EXPECT_FALSE(big.activeSelf());
    EXPECT_FALSE(dimmer.activeSelf());
    EXPECT_FLOAT_EQ(small->alpha, 1);

    // Tapped shut while still opening, and opened again: what the first opening left running must not carry on.
    map->UE_OnMapClick();
    Step(0.1f);
    map->UE_OnModalClick();
    Step(1);
    // All three values are at their closed rest, the big map at its starting scale of 0.3. An
    // opening still running would have pulled them towards 0.5, 0 and 1.
    EXPECT_FLOAT_EQ(shade->alpha, 0);
    EXPECT_FLOAT_EQ(small->alpha, 1);
    EXPECT_NEAR(big.transform().localScale().x, 0.3f, 1e-4f);
    map->UE_OnMapClick();
    Step();
    // One frame in, a dimmer on its way from 0 to 0.5 has hardly begun, so a high value would mean
    // that it skipped the fade.
    EXPECT_LT(shade->alpha, 0.1f) << "the dimmer jumps in at once";
    Step(1);
    EXPECT_FLOAT_EQ(shade->alpha, 0.5f);
    EXPECT_FLOAT_EQ(small->alpha, 0);
    EXPECT_NEAR(big.transform().localScale().x, 1, 1e-4f);

    // Opened again while still closing: it opens from where it was and stays open.
    map->UE_OnModalClick();
    Step(0.05f);
    map->UE_OnMapClick();
    Step(1);
    // The closing that was cut short must not switch these objects off after the map has opened
    // again.
    EXPECT_TRUE(big.activeSelf());
    EXPECT_TRUE(dimmer.activeSelf());
    EXPECT_FLOAT_EQ(shade->alpha, 0.5f);
    EXPECT_FLOAT_EQ(small->alpha, 0);
    EXPECT_FLOAT_EQ(big.Get<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(big.transform().localScale().x, 1, 1e-4f);
}

}  // namespace
