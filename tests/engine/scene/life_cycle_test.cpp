/*
 * Checks the order in which components hear of their life, and how transforms and rectangles
 * follow their parents. The first group of tests attaches a component that writes each callback
 * into a diary, then compares the diary with the expected order. Creating, activating and adding
 * take effect inside the call, while starting, updating and delayed destruction need a Step. The
 * later tests check positions and sizes directly, without stepping.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/world_fixture.h"

namespace {

/// Writes each step it goes through into a shared diary.
class Diarist : public Component {
public:
    // Static, so that a component can write from its first wake, which may come inside Add, before
    // a test has a reference to it. While it is null, nothing is noted.
    static inline std::vector<std::string>* diary = nullptr;
    // These run right after the step is noted and let a test act from inside it. They must be set
    // while the object is inactive, or the step has already passed.
    std::function<void(Diarist&)> onWake, onEnable;

private:
    void Note(const char* step) {
        if (diary) diary->push_back(name() + "." + step);
    }
    void OnWake() override {
        Note("wake");
        if (onWake) onWake(*this);
    }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable(*this);
    }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycle : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Diarist::diary = &diary;
    }
    void TearDown() override {
        // The world goes first, as components destroyed with it may still write. The pointer is
        // cleared before the diary it names dies with the fixture.
        WorldFixture::TearDown();
        Diarist::diary = nullptr;
    }
    std::vector<std::string> diary;
};

TEST_F(LifeCycle, ObjectsActivatedTogetherAllWakeBeforeAnyIsEnabled) {
    GameObject& parent = GameObject::Create("A");
    // Inactive before the components are added, or they would wake one by one inside Add.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("B", parent);
    parent.Add<Diarist>();
    child.Add<Diarist>();
    parent.SetActive(true);
    EXPECT_EQ(diary, (std::vector<std::string>{"A.wake", "B.wake", "A.enable", "B.enable"}));
    diary.clear();
    Step();
    EXPECT_EQ(diary, (std::vector<std::string>{"A.start", "B.start", "A.update", "B.update"}));
}

TEST_F(LifeCycle, AComponentAddedToAnActiveObjectWakesInsideTheCall) {
    GameObject& object = GameObject::Create("A");
    object.Add<Diarist>();
    EXPECT_EQ(diary, (std::vector<std::string>{"A.wake", "A.enable"}));
}

TEST_F(LifeCycle, DestroyWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    GameObject& object = GameObject::Create("A");
    Ref<Diarist> diarist = &object.Add<Diarist>();
    Destroy(object);
    EXPECT_TRUE(diarist);
    Step();
    EXPECT_FALSE(diarist);
    // The step also notes the start and update, so the last two entries are compared.
    EXPECT_EQ(diary.back(), "A.destroy");
    EXPECT_EQ(diary[diary.size() - 2], "A.disable");
}

TEST_F(LifeCycle, AnInactiveObjectNeverWakesNorHearsOfItsDestruction) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    object.Add<Diarist>();
    // Callbacks for disabling and destroying go to components that have woken, and this one never
    // did.
    DestroyNow(object);
    EXPECT_TRUE(diary.empty());
}

TEST_F(LifeCycle, AnObjectDestroyedInsideItsOwnEnableLivesOutTheFrame) {
    GameObject& object = GameObject::Create("A");
    object.SetActive(false);
    auto& diarist = object.Add<Diarist>();
    // Destroy only marks the object, so it still starts and updates before the end of the frame
    // takes it.
    diarist.onEnable = [](Diarist& self) { Destroy(self.gameObject()); };
    object.SetActive(true);
    Step();
    EXPECT_EQ(diary, (std::vector<std::string>{"A.wake", "A.enable", "A.start", "A.update", "A.disable", "A.destroy"}));
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPlaceWhenAsked) {
    GameObject& a = GameObject::Create("A");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale(2);
    GameObject& b = GameObject::Create("B");
    b.transform().SetLocalPosition({4, 4, 0});
    // Keeping the world place means undoing the parent's: (4 - 10) / 2 is -3, and a scale of 1 / 2
    // is 0.5.
    b.SetParent(a, true);
    EXPECT_NEAR(b.transform().position().x, 4, 1e-4);
    EXPECT_NEAR(b.transform().localPosition().x, -3, 1e-4);
    EXPECT_NEAR(b.transform().localScale().x, 0.5f, 1e-4);
    EXPECT_EQ(a.Find("B").get(), &b);
    EXPECT_EQ(b.Path(), "A/B");
}

TEST_F(LifeCycle, AFlatObjectStillMapsPointsBackWithoutNaN) {
    GameObject& panel = GameObject::Create("Panel");
    // A zero scale on z leaves the matrix without an inverse, yet x must still map back: (2 - 1) /
    // 1 is 1.
    panel.transform().SetLocalScale(Vec3(1, 1, 0));
    panel.transform().SetLocalPosition({1, 2, 3});
    const Vec3 local = panel.transform().InverseTransformPoint({2, 2, 3});
    EXPECT_FLOAT_EQ(local.x, 1);
    GameObject& popping = GameObject::Create("Pop");
    // With every axis flat there is no right answer, so the result need only be finite.
    popping.transform().SetLocalScale(0);
    const Vec3 collapsed = popping.transform().InverseTransformPoint({5, 5, 5});
    EXPECT_TRUE(std::isfinite(collapsed.x) && std::isfinite(collapsed.y) && std::isfinite(collapsed.z));
}

TEST_F(LifeCycle, AStretchedRectangleFollowsItsParent) {
    GameObject& root = GameObject::CreateRect("Root");
    root.rect()->SetSizeDelta({400, 200});
    GameObject& child = GameObject::CreateRect("Child", root);
    // Anchored to opposite corners, the child takes its parent's size plus its own delta: 400 - 20
    // by 200 - 20 is 380 by 180.
    child.rect()->SetAnchors({0, 0}, {1, 1});
    child.rect()->SetSizeDelta({-20, -20});
    EXPECT_EQ(child.rect()->size(), Vec2(380, 180));
    root.rect()->SetSizeDelta({800, 200});
    EXPECT_EQ(child.rect()->size(), Vec2(780, 180));
    GameObject& corner = GameObject::CreateRect("Corner", root);
    corner.rect()->SetAnchors({1, 1}, {1, 1});
    corner.rect()->SetSizeDelta({10, 10});
    corner.rect()->SetAnchoredPosition({-5, -5});
    // The root is 800 by 200 around the origin, so its upper right corner is at (400, 100), and
    // the offset goes 5 inwards from there.
    EXPECT_NEAR(corner.transform().position().x, 400 - 5, 1e-3);
    EXPECT_NEAR(corner.transform().position().y, 100 - 5, 1e-3);
}

}  // namespace
