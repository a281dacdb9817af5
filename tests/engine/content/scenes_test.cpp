/*
 * Checks that scenes load by name, replace each other and report failure. Load only starts a
 * change; the tests step frames to let it happen and follow it through the returned SceneLoad. The
 * fixture mounts three scenes with one named object each, so finding an object tells which scene
 * is up.
 */
#include "engine/content/scenes.h"
#include "engine/content/content_fixture.h"

namespace {

class SceneChanges : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        Mount({TemplateItem("hub/Menu", "- name: MenuThing\n  components: {Probe: {}}\n", "scene"),
               TemplateItem("hub/Pathway", "- name: PathThing\n  components: {Probe: {}}\n", "scene"),
               TemplateItem("hub/Reward", "- name: RewardThing\n  components: {Probe: {}}\n", "scene"),
               {"scene/menu", "alias", "hub/Menu", {}},
               {"scene/pathway", "alias", "hub/Pathway", {}},
               {"scene/reward", "alias", "hub/Reward", {}}});
    }
    static bool Has(const char* name) { return bool(World::sceneRoot().Find(name)); }
};

TEST_F(SceneChanges, LoadsByNameWithCaseIgnored) {
    EXPECT_TRUE(Scenes::Exists("MENU"));
    EXPECT_TRUE(Scenes::Exists("scene/Menu"));
    EXPECT_FALSE(Scenes::Exists("Attic"));
    // The count is compared with its earlier value, since other tests may already have raised it.
    const int before = Scenes::generation();
    const SceneLoad load = Scenes::Load("mEnU");
    // The new scene is not there until a frame has run.
    EXPECT_FALSE(Has("MenuThing"));
    Step();
    EXPECT_TRUE(load.done());
    EXPECT_FLOAT_EQ(load.progress(), 1);
    EXPECT_TRUE(Has("MenuThing"));
    // The name is reported as the scene's own Menu, not in the caller's spelling.
    EXPECT_EQ(Scenes::activeName(), "Menu");
    EXPECT_EQ(Scenes::generation(), before + 1);
}

TEST_F(SceneChanges, AHeldLoadWaitsAtNinetyPercentAndANewerOneReplacesIt) {
    Scenes::Load("Menu");
    Step();
    // Passing false holds the scene back until AllowActivation(true) is called.
    const SceneLoad held = Scenes::Load("Pathway", false);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(held.loaded());
    EXPECT_FALSE(held.done());
    EXPECT_FLOAT_EQ(held.progress(), 0.9f);
    EXPECT_TRUE(Has("MenuThing"));

    const SceneLoad newer = Scenes::Load("Reward", false);
    // A replaced load counts as done at once, so code waiting on it is released although its scene
    // never appears.
    EXPECT_TRUE(held.done());
    newer.AllowActivation(true);
    held.AllowActivation(true);
    // MenuThing woke earlier, so the list is emptied to catch only what wakes during the change.
    Probe::woke.clear();
    Step();
    EXPECT_TRUE(newer.done());
    // The old scene went in the frame in which the new one woke, and the replaced load never took over.
    EXPECT_FALSE(Has("MenuThing"));
    EXPECT_FALSE(Has("PathThing"));
    EXPECT_TRUE(Has("RewardThing"));
    EXPECT_EQ(Probe::woke, std::vector<std::string>{"RewardThing"});
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_FALSE(Has("PathThing"));
    EXPECT_EQ(Scenes::activeName(), "Reward");
}

TEST_F(SceneChanges, AnUnknownSceneFails) {
    expectErrors = true;
    const SceneLoad load = Scenes::Load("Attic");
    // The failure is known before any frame runs, and a failed load is also done.
    EXPECT_TRUE(load.failed());
    EXPECT_TRUE(load.done());
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
