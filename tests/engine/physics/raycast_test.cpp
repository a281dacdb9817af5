/*
 * Casts rays and point queries at small scenes of colliders and checks which collider answers.
 * Shape builds a named, placed and scaled object with one collider, and HitAt turns a ray cast
 * straight along z into the name of what it hit, so most tests are tables of points and names.
 * Positions and scales are picked so that each point lies clearly inside or outside a shape.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

class RaycastTest : public WorldFixture {
protected:
    template <class T>
    T& Shape(const std::string& name, Vec3 position, Vec3 scale = Vec3(1)) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        return object.Add<T>();
    }
    // The ray starts at z -100 and runs towards positive z, so a smaller z is nearer. A miss gives
    // an empty string, which is why shapes here need names.
    static std::string HitAt(Vec2 xy, uint32_t mask = ~0u) {
        const auto hit = Physics::Raycast({{xy, -100}, {0, 0, 1}}, mask);
        return hit ? hit->collider->name() : "";
    }
};

TEST_F(RaycastTest, EachShapeIsHitInsideAndMissedOutside) {
    Shape<BoxCollider>("Box", {0, 0, 0}, {2, 2, 2});
    Shape<SphereCollider>("Sphere", {10, 0, 0}, {2, 2, 2});
    Shape<BoxCollider2D>("Flat", {20, 0, 0}, {2, 1, 1});
    Shape<CircleCollider2D>("Disc", {30, 0, 0});
    struct Case {
        Vec2 at;
        const char* hit;
    };
    // The corner points tell round shapes from square ones. The sphere reaches 1 from its middle,
    // and (0.8, 0.8) off it is about 1.13 away; the disc reaches 0.5, so (0.3, 0.3) at 0.42 hits
    // and (0.4, 0.4) at 0.57 misses.
    for (const Case& each :
         {Case{{0.9f, 0.9f}, "Box"}, Case{{1.1f, 0}, ""}, Case{{10, 0.95f}, "Sphere"}, Case{{10.8f, 0.8f}, ""},
          Case{{20.9f, 0.4f}, "Flat"}, Case{{20, 0.6f}, ""}, Case{{30.3f, 0.3f}, "Disc"}, Case{{30.4f, 0.4f}, ""}}) {
        EXPECT_EQ(HitAt(each.at), each.hit) << each.at.x << ", " << each.at.y;
    }
}

TEST_F(RaycastTest, TheNearestHitWinsAndItsPointAndDistanceAreInTheWorld) {
    Shape<BoxCollider>("Back", {0, 0, 5});
    Shape<BoxCollider>("Front", {0, 0, 1});
    const auto hit = Physics::Raycast({{0, 0, -10}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Front");
    // The front box is centred at z 1 and its near face is at 0.5, which is 10.5 from the start at
    // -10.
    EXPECT_NEAR(hit->distance, 10.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 0.5f, 1e-4f);
    EXPECT_EQ(Physics::RaycastAll({{0, 0, -10}, {0, 0, 1}}).size(), 2u);
}

// Two touch areas that overlap at one depth: each is had by touching its own middle, and a touch between them goes to
// the nearer middle, whichever was made first.
TEST_F(RaycastTest, OverlappingAreasAtOneDepthGoToTheNearestMiddle) {
    for (const bool leftFirst : {true, false}) {
        auto& first = Shape<CircleCollider2D>(leftFirst ? "Left" : "Right", {leftFirst ? 0.0f : 1.0f, 0, 0});
        auto& second = Shape<CircleCollider2D>(leftFirst ? "Right" : "Left", {leftFirst ? 1.0f : 0.0f, 0, 0});
        // With middles 1 apart, a radius of 0.8 makes the circles overlap between x 0.2 and 0.8
        // but keeps each middle outside the other circle. The point (0.4, 0.3) is in both: 0.5
        // from the left middle and 0.67 from the right.
        first.radius = second.radius = 0.8f;
        EXPECT_EQ(HitAt({0, 0}), "Left");
        EXPECT_EQ(HitAt({1, 0}), "Right");
        EXPECT_EQ(HitAt({0.4f, 0.3f}), "Left");
        EXPECT_EQ(HitAt({0.6f, -0.3f}), "Right");
        // Both must go before the next round, or its circles would lie on top of these.
        DestroyNow(first.gameObject());
        DestroyNow(second.gameObject());
    }
    // Depth still comes first.
    Shape<BoxCollider>("Near", {0.5f, 0, -1});
    Shape<BoxCollider>("Far", {0, 0, 1});
    // This point is 0.1 from the middle of Far and 0.4 from that of Near, so choosing by middle
    // before depth would give the wrong name.
    EXPECT_EQ(HitAt({0.1f, 0}), "Near");
}

TEST_F(RaycastTest, FlatObjectsTakeHitsButCollapsedOnesDoNot) {
    Shape<BoxCollider>("Panel", {0, 0, 0}, {3, 3, 0});
    Shape<BoxCollider>("Popping", {10, 0, 0}, {0, 0, 0});
    EXPECT_EQ(HitAt({1.4f, 0}), "Panel");
    EXPECT_EQ(HitAt({10, 0}), "");
}

TEST_F(RaycastTest, LayersDisabledCollidersAndTriggersAreFilteredOut) {
    auto& box = Shape<BoxCollider>("Box", {0, 0, 0});
    box.gameObject().layer = 3;
    // The mask has one bit for each layer: layer 3 answers to 1 << 3 and not to 1 << 0.
    EXPECT_EQ(HitAt({0, 0}, 1u << 3), "Box");
    EXPECT_EQ(HitAt({0, 0}, 1u << 0), "");
    box.isTrigger = true;
    EXPECT_FALSE(Physics::Raycast({{0, 0, -10}, {0, 0, 1}}, ~0u, 100, false));
    box.SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "");
    box.SetEnabled(true);
    DestroyNow(box.gameObject());
    EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(RaycastTest, OverlapPointFindsTheFlatColliderNearestTheViewer) {
    Shape<BoxCollider2D>("Back", {0, 0, 2}, {4, 4, 1});
    Shape<CircleCollider2D>("Front", {0, 0, -1});
    Shape<BoxCollider>("Solid", {0, 0, -5});  // not flat, so not a 2-D answer
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->name(), "Front");
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f})->name(), "Back");
    EXPECT_FALSE(Physics2D::OverlapPoint({3, 3}));
    // Two and not three: the solid box covers this point as well, but is not counted.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}).size(), 2u);
}

TEST_F(RaycastTest, BoundsFollowTheTransform) {
    auto& box = Shape<BoxCollider2D>("Area", {5, 1, 0}, {2, 3, 1});
    box.size = {10, 4};
    const Bounds bounds = box.bounds();
    EXPECT_NEAR(bounds.center().x, 5, 1e-5f);
    // Size times scale gives 20 by 12, and extents are half of that.
    EXPECT_NEAR(bounds.extents().x, 10, 1e-5f);
    EXPECT_NEAR(bounds.extents().y, 6, 1e-5f);
}

}  // namespace
