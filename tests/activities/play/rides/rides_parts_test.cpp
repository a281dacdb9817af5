/*
 * Checks the parts of a ride one at a time in small scenes built by hand, with positions chosen so
 * that the expected numbers can be worked out. The tests about seeing and following share a camera
 * from Eye, whose frustum mesh acts as a trigger: they move the camera or change the window, step
 * the world, and look at what entered or left view. Others call a static function directly, or
 * build objects from YAML templates, for which the types are registered first.
 */
#include <gtest/gtest.h>

#include "activities/play/rides/side_scrolling_camera.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawn_object.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "app/types.h"
#include "engine/content/content.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

class RidePartsTest : public WorldFixture {
protected:
    /// A camera tagged as the rides' cameras are, with its frustum as a trigger on a body.
    static GameObject& Eye(Vec3 at) {
        // Set before the frustum mesh is generated, since the window's shape decides how wide the
        // view is.
        Screen::SetSize({1280, 720});
        GameObject& eye = GameObject::Create("Eye");
        eye.tag = "MainCamera";
        eye.transform().SetPosition(at);
        auto& camera = eye.Add<Camera>();
        camera.SetFieldOfView(40);
        auto& frustum = eye.Add<MeshCollider>();
        frustum.isTrigger = true;
        frustum.SetMesh(SideScrollingCamera::GenerateFrustumMesh(camera));
        eye.Add<Rigidbody>();
        return eye;
    }
};

TEST_F(RidePartsTest, TheFrustumSolidTouchesWhatTheCameraSeesAndMovesWithIt) {
    GameObject& eye = Eye({0, 0, -10});
    const auto& frustum = *eye.Get<MeshCollider>();
    struct Case {
        Vec3 at;
        bool seen;
    };
    // At depth 10 a field of view of 40 degrees shows about 3.6 up and down and 6.5 to each side,
    // so x 5 is in and x 40 is out. At z 5 the half height is about 5.5, far short of y 30. The
    // point at z -20 is behind the camera.
    for (const Case& each : {Case{{0, 0, 0}, true}, Case{{0, 0, -20}, false}, Case{{40, 0, 0}, false},
                             Case{{5, 0, 0}, true}, Case{{0, 0, 500}, true}, Case{{0, 30, 5}, false}}) {
        EXPECT_EQ(frustum.Overlaps(Bounds::Around(each.at, Vec3(1))), each.seen) << each.at.x << ", " << each.at.z;
    }
    // No step follows the move: the solid has to answer from the transform's new position at once.
    eye.transform().SetPosition({40, 0, -10});
    EXPECT_TRUE(frustum.Overlaps(Bounds::Around({40, 0, 0}, Vec3(1))));
    EXPECT_FALSE(frustum.Overlaps(Bounds::Around({0, 0, 0}, Vec3(1))));
    // Its mesh changed in place: the solid follows it.
    const float left = frustum.bounds().min.x;
    // The vertices are in the eye's own space. With the eye at x 40, a shift of 100 puts the
    // middle of the view at x 140.
    for (auto& vertex : frustum.sharedMesh()->vertices) vertex.position.x += 100;
    frustum.sharedMesh()->Apply();
    EXPECT_TRUE(frustum.Overlaps(Bounds::Around({140, 0, 0}, Vec3(1))));
    EXPECT_FALSE(frustum.Overlaps(Bounds::Around({40, 0, 0}, Vec3(1))));
    EXPECT_NEAR(frustum.bounds().min.x, left + 100, 1e-3f);
}

TEST_F(RidePartsTest, ABlockThatFallsOutOfViewBehindJumpsToTheFrontOfTheRow) {
    // The camera sees 6.5 to each side at the row's depth; from x -19 it sees blocks 1 and 2 but not block 0.
    GameObject& eye = Eye({-19, 0, -10});
    GameObject& row = GameObject::Create("Row");
    // The row stays inactive until its blocks, triggers and controller are in place, so that the
    // controller starts with a complete row.
    row.SetActive(false);
    std::vector<GameObject*> blocks;
    for (int i = 0; i < 4; ++i) {
        GameObject& block = GameObject::Create("Block" + std::to_string(i), row);
        block.transform().SetLocalPosition({8.0f * float(i), 0, 0});
        block.Add<SideScrollingScenicBlockObject>();
        GameObject& trigger = GameObject::Create("Eye", block);
        auto& box = trigger.Add<BoxCollider>();
        box.isTrigger = true;
        box.size = {8, 2, 1};
        trigger.Add<SideScrollingScenicBlockTrigger>();
        blocks.push_back(&block);
    }
    // Puts the blocks' middles at x -30, -22, -14 and -6. Each is 8 wide, so block 0 ends at -26,
    // just left of the view's edge at about -25.5.
    row.transform().SetPosition({-30, 0, 0});
    row.Add<SideScrollingScenicBlockController>();
    row.SetActive(true);
    Step(0.1f);
    // Moving on past blocks 1 and 2, which fall out of view behind: they go to 32, then 40.
    for (float x = -19; x <= -2; x += 0.5f) {
        // Small moves with a step after each let the triggers notice every block as it leaves.
        // Block 1 ends at x -18 and drops out once the camera is past about -11; block 2 ends at
        // -10 and drops out past about -3. Block 3 is still in view when the loop ends at -2.
        eye.transform().SetPosition({x, 0, -10});
        Step(0.02f);
    }
    // The row starts with its last block at 24, so the next free place is 24 + 8 = 32, and the one
    // after that is 40.
    EXPECT_EQ(blocks[1]->transform().localPosition().x, 32);
    EXPECT_EQ(blocks[2]->transform().localPosition().x, 40);
    EXPECT_EQ(blocks[0]->transform().localPosition().x, 0) << "a block never seen stays where it is";
}

TEST_F(RidePartsTest, AThingLeftAheadByANarrowerWindowIsStillToComeAndOneLeftBehindIsGone) {
    GameObject& eye = Eye({0, 0, -10});
    GameObject& thing = GameObject::Create("Finish");
    thing.tag = "Collidable";
    thing.Add<BoxCollider>().isTrigger = true;
    auto& object = thing.Add<SideScrollingSpawnObject>();
    int removed = 0;
    object.Event_Removed.Add(&eye, [&](SideScrollingSpawnObject&) { ++removed; });
    // Seen at the right edge of a wide window, then the window narrows and leaves it out of view ahead.
    Screen::SetSize({2400, 1080});
    auto& frustum = *eye.Get<MeshCollider>();
    // The mesh keeps the shape of the window it was made for, so each change of size here is
    // followed by a new one. At depth 10 the wide window shows about 8.1 to each side and the
    // narrow one about 4.8, which puts a thing at x 7 first inside, then outside.
    frustum.SetMesh(SideScrollingCamera::GenerateFrustumMesh(*eye.Get<Camera>()));
    object.Show(7, 0, 0, -1);
    Step(0.1f);
    ASSERT_TRUE(object.visible());
    Screen::SetSize({1024, 768});
    frustum.SetMesh(SideScrollingCamera::GenerateFrustumMesh(*eye.Get<Camera>()));
    Step(0.1f);
    EXPECT_EQ(removed, 0) << "dropped before the vehicle reached it";
    // The camera comes up to it, and then passes it by.
    for (float x = 0; x <= 20; x += 0.5f) {
        eye.transform().SetPosition({x, 0, -10});
        Step(0.02f);
        // Comparing floats exactly works here because steps of 0.5 have no rounding error. By x 4
        // the view reaches to about 8.8, past the thing at 7.
        if (x == 4) {
            EXPECT_TRUE(object.visible()) << "in view again";
        }
    }
    // Exactly one removal: being left ahead must not count, and being passed must not count twice.
    EXPECT_EQ(removed, 1);
}

TEST_F(RidePartsTest, TheCameraClosesAnEighthOfTheGapEachStepAndNoMoreThanAllOfIt) {
    for (const float ease : {0.125f, 3.0f}) {
        GameObject& player = GameObject::Create("Player");
        player.transform().SetPosition({8, 0, 0});
        GameObject& eye = Eye({0, 0, -10});
        auto& follow = eye.Add<SideScrollingCamera>();
        follow.m_player = &player;
        follow.m_easeSpeed = ease;
        World::Step(0.02f);
        // The share is taken per step and not scaled by its 0.02 seconds: 0.125 of a gap of 8
        // moves the camera by 1. An ease of 3 is held to 1, so it lands on 8 and doesn't overshoot
        // to 24.
        const float expected = std::min(ease, 1.0f) * 8;
        EXPECT_NEAR(eye.transform().position().x, expected, 1e-3f) << ease;
        EXPECT_NEAR(eye.transform().position().z, -25, 1e-4f) << "stands at its own depth";
        // Both go before the next pass, which creates another camera with the same tag and another
        // player.
        DestroyNow(eye);
        DestroyNow(player);
    }
}

TEST_F(RidePartsTest, ARiderSitsSmallerTheTallerItIs) {
    struct Case {
        float height, scale;
    };
    // In every pair height times scale stays within 2.5: 5 gives 2.5, 7 gives 2.45 and 12 gives
    // 1.8. Any change to the scales should keep tall riders within such a limit.
    for (const Case& each : {Case{2, 0.5f}, Case{5, 0.5f}, Case{5.5f, 0.4f}, Case{7, 0.35f}, Case{7.5f, 0.3f},
                             Case{9, 0.25f}, Case{10, 0.2f}, Case{12, 0.15f}}) {
        EXPECT_FLOAT_EQ(SideScrollingPlayer::ScaleForHeight(each.height), each.scale) << each.height;
    }
}

TEST_F(RidePartsTest, TheTargetPictureIsTheOneOfItsFormationAndNumber) {
    auto named = [](const char* address) {
        auto sprite = std::make_shared<Sprite>();
        sprite->SetAddress(address);
        return sprite;
    };
    // The order sets traps: domino_007 comes first with the right number in the wrong formation,
    // and dice_017 comes before dice_007 with the same last digit.
    const std::vector<Shared<Sprite>> sprites = {named("rides/formations/domino_007"),
                                                 named("rides/formations/dice_017"), named("rides/formations/dice_007"),
                                                 named("rides/formations/buttons_005")};
    EXPECT_EQ(SideScrollingSpawner::FindTargetSprite(sprites, "dice", "007"), sprites[2]);
    // Without one in the formation, any picture of the number does.
    EXPECT_EQ(SideScrollingSpawner::FindTargetSprite(sprites, "tenframes", "005"), sprites[3]);
    // The formation alone is not enough: with no picture of 009 the result is null, although there
    // are dice.
    EXPECT_EQ(SideScrollingSpawner::FindTargetSprite(sprites, "dice", "009"), nullptr);
}

TEST_F(RidePartsTest, TheBoatBobsOnlyWhileItIsEnabled) {
    // Registered before the template is instantiated, so that the component names in its YAML can
    // be resolved.
    RegisterTypes();
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(R"(
name: Boat
components: {SideScrollingPlayerSailing: {m_childTargetTransform: Body}}
children: [{name: Body}]
)",
                                   "boat.template.yaml");
    expectErrors = true;  // a boat without its body's physics
    const auto boat = Instantiate(source);
    const auto body = boat->Find("Body");
    const auto height = [&] { return body->transform().localPosition().y; };
    Step(0.5f);
    EXPECT_GT(height(), 0.01f) << "afloat and bobbing";

    boat->Get<SideScrollingPlayerSailing>()->SetEnabled(false);
    // The height at which the boat was stopped is both what it must hold while disabled and the
    // base for the rise measured later.
    const float stopped = height();
    Step(1.5f);
    EXPECT_FLOAT_EQ(height(), stopped);

    // Enabled again it bobs again, once over: up to its crest and no higher.
    boat->Get<SideScrollingPlayerSailing>()->SetEnabled(true);
    // Keeps the highest point over 100 steps of 0.05, which is 5 seconds. Two bobbing motions
    // running at once could carry the body above the crest at 0.25.
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        Step(0.05f);
        highest = std::max(highest, height());
    }
    EXPECT_GT(highest - stopped, 0.01f);
    EXPECT_LE(highest, 0.25f + 1e-4f);
}

TEST_F(RidePartsTest, TheFinishLineStandsAtTheRoadsMiddleInItsLanesDepth) {
    RegisterTypes();
    GameObject& road = GameObject::Create("Road");
    road.SetActive(false);
    GameObject& lane = GameObject::Create("Lane", road);
    // Height 1.5 and depth 4 are both off zero, so a finish line that copied the lane's position
    // would fail the checks at the end.
    lane.transform().SetLocalPosition({0, 1.5f, 4});
    lane.Add<SortingGroup>().sortingOrder = 7;
    auto& spawner = road.Add<SideScrollingSpawner>();
    spawner.m_spawnPositions = {lane};
    spawner.m_finishLineTemplate = std::make_shared<Template>();
    // The template's SortingGroup sets no order of its own, so the 7 expected below has to come
    // from the lane.
    spawner.m_finishLineTemplate->data = Data::ParseYaml(R"(
name: Finish
components:
  SortingGroup: {}
  SideScrollingSpawnObject: {m_updateSortingGroup: true, m_spawnType: Complete}
)",
                                                         "finish.template.yaml");
    road.SetActive(true);
    spawner.SpawnFinishLine();
    const auto finish = road.GetInChildren<SideScrollingSpawnObject>();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->Get<SortingGroup>()->sortingOrder, 7);
    EXPECT_EQ(finish->transform().localPosition().y, 0) << "across the whole road";
    EXPECT_EQ(finish->transform().localPosition().z, 0);
}

}  // namespace
