/*
 * Moves the physics world on by hand with World::Step and checks what transforms, trigger handlers
 * and the object pool show afterwards. The tests set a velocity, a position or an active flag,
 * step, and then read the result, so contacts are noticed only once a step has run. Listener keeps
 * the enter and exit calls in order, which lets a test compare the whole history and so catch
 * repeats as well as gaps.
 */
#include "engine/physics/body.h"

#include <gtest/gtest.h>

#include "engine/content/object_pool.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

/// Writes down the trigger contacts that its object hears of.
class Listener : public Component, public ITriggerHandler {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.name()); }
};

class BodyTest : public WorldFixture {
protected:
    static GameObject& Box(const std::string& name, Vec3 at, bool trigger = true) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        object.Add<BoxCollider>().isTrigger = trigger;
        return object;
    }
};

TEST_F(BodyTest, MovesOnTheFixedStepAndIsDrawnBetweenItsLastTwoSteps) {
    GameObject& mover = GameObject::Create("Mover");
    mover.Add<Rigidbody>().velocity = {10, 0, 0};
    World::Step(0.02f);  // one step: 0.2 along
    const float settled = mover.transform().position().x;
    EXPECT_NEAR(settled, 0.2f, 1e-4f);
    World::Step(0.01f);  // half way to the next step: drawn half way between the last two
    EXPECT_NEAR(mover.transform().position().x, 0.1f + 0.5f * 0.2f, 1e-3f);
    World::Step(0.01f);  // the next step lands: 0.4, drawn at the step's start
    EXPECT_NEAR(mover.transform().position().x, 0.2f, 1e-3f);
    // Over many uneven frames it keeps to its speed on average.
    for (int i = 0; i < 100; ++i) World::Step(i % 2 ? 0.013f : 0.027f);
    // Fifty frames of 0.013 and fifty of 0.027 make 2 seconds, which at 10 units a second is 20
    // more units. The tolerance of 0.25 leaves room for a little over one step of 0.2.
    EXPECT_NEAR(mover.transform().position().x, 0.4f + 20, 0.25f);
}

TEST_F(BodyTest, AnObjectPlacedByHandStaysWhereItWasPut) {
    GameObject& mover = GameObject::Create("Mover");
    mover.Add<Rigidbody>();
    World::Step(0.03f);
    // The first call leaves half a step over, so the next 0.01 completes one. The new place must
    // outlast that step and not be drawn back towards the old one.
    mover.transform().SetPosition({5, 1, 0});
    World::Step(0.01f);
    EXPECT_EQ(mover.transform().position(), Vec3(5, 1, 0));
}

TEST_F(BodyTest, TriggerContactsBeginAndEndOnceAndAPutAwayObjectLeavesSilently) {
    GameObject& mover = Box("Mover", {0, 0, 0});
    auto& body = mover.Add<Rigidbody>();
    auto& heard = mover.Add<Listener>().heard;
    GameObject& wall = Box("Wall", {3, 0, 0});
    auto& wallHeard = wall.Add<Listener>().heard;
    Box("Solid", {-3, 0, 0}, false);  // neither is a trigger with it: no contact
    body.velocity = {50, 0, 0};
    World::Step(0.02f);  // at 1: touching the wall's box
    World::Step(0.02f);  // at 2: still touching, nothing new
    EXPECT_EQ(heard, std::vector<std::string>{"enter Wall"});
    EXPECT_EQ(wallHeard, std::vector<std::string>{"enter Mover"});
    body.velocity = {0, 0, 0};
    wall.SetActive(false);
    World::Step(0.02f);
    wall.SetActive(true);
    World::Step(0.02f);
    // Two enters with no exit between them: switching the wall off ended the contact without a
    // call, and switching it on began a new one.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Wall", "enter Wall"}));
    mover.transform().SetPosition({10, 0, 0});
    World::Step(0.02f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Wall", "enter Wall", "exit Wall"}));
    EXPECT_EQ(Physics::contactCount(), 0);
}

TEST_F(BodyTest, ThePoolHandsOutWhatItMadeAheadAndPutsItBackAsTheTemplateHadIt) {
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml("name: Thing\nscale: 2\n", "thing.template.yaml");
    GameObject& parent = GameObject::Create("Parent");
    ObjectPool pool;
    pool.Fill(source, 3, parent);
    EXPECT_EQ(pool.made(), 3);
    // Counted after the pool is filled, so the hundred spawns below must all be met from the three
    // objects made ahead.
    const uint64_t before = World::objectsCreated();
    for (int round = 0; round < 50; ++round) {
        const Ref<GameObject> a = pool.Spawn(source, parent), b = pool.Spawn(source, parent);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a.get(), b.get());
        a->SetActive(true);
        // Spoils the scale on purpose; Despawn has to bring back the 2 from the template.
        a->transform().SetLocalScale(0);
        pool.Despawn(*a);
        pool.Despawn(*b);
        EXPECT_FALSE(a->activeSelf());
        EXPECT_EQ(a->transform().localScale(), Vec3(2));
    }
    EXPECT_EQ(World::objectsCreated(), before);
    EXPECT_EQ(pool.made(), 3);
}

}  // namespace
