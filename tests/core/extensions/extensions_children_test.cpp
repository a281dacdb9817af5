/*
 * Checks the helpers that walk, remove and search an object's children, and the one that looks up
 * animator parameters. The child walks are lazy: they read the children as they go, so the tests
 * change the tree between making a sequence and using it, and even during a walk. The searches run
 * on a small tree with repeated names, where the order of the search decides the answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/extensions/extensions.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "support/world_fixture.h"

namespace {

using namespace Fernwick;

class Marker : public Component {};

std::vector<std::string> Names(ChildSequence children) {
    std::vector<std::string> names;
    for (GameObject& child : children) names.push_back(child.name);
    return names;
}

using ExtensionsOnObjects = WorldFixture;

TEST_F(ExtensionsOnObjects, ChildrenAreWalkedInOrderAsTheyStandWhenReached) {
    GameObject& root = GameObject::Create("Root");
    GameObject::Create("A", root);
    GameObject::Create("B", root).Add<Marker>();
    const ChildSequence children = Extensions::GetChildren(root.transform());
    // C is added after the sequence was made and still appears, so the sequence is not a snapshot.
    GameObject::Create("C", root);
    EXPECT_EQ(Names(children), std::vector<std::string>({"A", "B", "C"}));

    std::vector<bool> marked;
    // A child without the component gives an empty reference rather than being left out, so
    // positions match the children.
    for (const Ref<Marker>& marker : Extensions::GetChildrenComponent<Marker>(root)) marked.push_back(bool(marker));
    EXPECT_EQ(marked, std::vector<bool>({false, true, false}));

    EXPECT_EQ(Extensions::GetChildFirst(root)->name, "A");
    // Child(0) is A, which has no children, so the result is empty. A null parent likewise gives
    // an empty walk.
    EXPECT_FALSE(Extensions::GetChildFirst(*root.Child(0)));
    EXPECT_TRUE(Names(Extensions::GetChildren(nullptr)).empty());
}

TEST_F(ExtensionsOnObjects, AWalkEndsWhenItsParentIsDestroyed) {
    GameObject& root = GameObject::Create("Root");
    for (const char* name : {"A", "B", "C"}) GameObject::Create(name, root);
    std::vector<std::string> seen;
    for (GameObject& child : Extensions::GetChildren(root)) {
        // The name is copied first, because destroying the root also destroys the child that the
        // loop variable refers to.
        seen.push_back(child.name);
        if (child.name == "A") DestroyNow(root);
    }
    EXPECT_EQ(seen, std::vector<std::string>({"A"}));
}

TEST_F(ExtensionsOnObjects, RemoveAllChildrenWaitsForTheEndOfTheFrameUnlessImmediate) {
    GameObject& later = GameObject::Create("Later");
    GameObject& now = GameObject::Create("Now");
    for (int i = 0; i < 3; ++i) {
        GameObject::Create("Child", later);
        GameObject::Create("Child", now);
    }
    // The call returns the transform it was given, so calls can be chained.
    EXPECT_EQ(&Extensions::RemoveAllChildren(later.transform(), false), &later.transform());
    Extensions::RemoveAllChildren(now.transform(), true);
    // The deferred removal leaves all three children countable until the step, while the immediate
    // one has already emptied its parent.
    EXPECT_EQ(later.childCount(), 3);
    EXPECT_EQ(now.childCount(), 0);
    Step();
    EXPECT_EQ(later.childCount(), 0);
}

TEST_F(ExtensionsOnObjects, RecursiveFindsGoDepthFirstAndSkipTheStart) {
    //   Glow (start, not tested)
    //     First
    //       Inner
    //         Glow  <- found first, tag Spark
    //     Glow      <- a later sibling, tag Spark
    GameObject& start = GameObject::Create("Glow");
    GameObject& first = GameObject::Create("First", start);
    GameObject& inner = GameObject::Create("Inner", first);
    GameObject& deep = GameObject::Create("Glow", inner);
    GameObject& later = GameObject::Create("Glow", start);
    deep.tag = later.tag = "Spark";

    // A search level by level would find the later sibling first, as it sits directly under the
    // start. Getting the deeper one shows that First's branch is finished before its sibling is
    // tried.
    EXPECT_EQ(Extensions::FindChildRecursive(start.transform(), "Glow").get(), &deep.transform());
    EXPECT_EQ(Extensions::FindChildWithTag(start.transform(), "Spark").get(), &deep.transform());
    EXPECT_EQ(Extensions::FindChildRecursive(start.transform(), "Inner").get(), &inner.transform());
    // The start has the right name but no children, so nothing is found.
    EXPECT_FALSE(Extensions::FindChildRecursive(deep.transform(), "Glow"));
    EXPECT_FALSE(Extensions::FindChildWithTag(start.transform(), "Missing"));
}

TEST_F(ExtensionsOnObjects, ContainsParamMatchesWholeNamesOnly) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"wave", AnimatorController::Kind::Trigger, 0});
    controller->parameters.push_back({"speed", AnimatorController::Kind::Float, 0});
    auto& animator = GameObject::Create("Figure").Add<Animator>();
    // With no controller set there are no parameters, and the answer is simply false.
    EXPECT_FALSE(Extensions::ContainsParam(animator, "wave"));
    animator.SetController(controller);
    EXPECT_TRUE(Extensions::ContainsParam(animator, "wave"));
    EXPECT_TRUE(Extensions::ContainsParam(animator, "speed"));
    // A prefix does not match, and neither does a name that differs just in case.
    EXPECT_FALSE(Extensions::ContainsParam(animator, "wav"));
    EXPECT_FALSE(Extensions::ContainsParam(animator, "Wave"));
}

}  // namespace
