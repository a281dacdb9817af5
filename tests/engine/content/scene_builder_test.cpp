/*
 * Checks how scene text and templates become live objects: references are bound, overrides laid
 * over templates, and objects woken in order. Each test mounts its templates first, then builds a
 * scene or instantiates a template, and looks objects up by path from the scene root. Probe
 * records wakes and enables in shared lists, which the tests read to check the order.
 */
#include "engine/content/content_fixture.h"
#include "engine/scene/transform.h"

namespace {

using SceneBuilding = ContentFixture;

TEST_F(SceneBuilding, BindsReferencesAcrossObjectsBeforeAnyWakes) {
    Mount({});
    const Ref<GameObject> first = Build(Yaml(R"(
- name: Bell
  position: [120, -40]
  rotation: 30
  components:
    Probe: {m_friend: Holder}
- name: Holder
  scale: [2, 2, 1]
  components:
    Probe: {m_friend: /Bell}
  children:
    - name: Icon
      active: false
      components:
        Probe: {m_friend: ..}
    - name: Label
      rect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -10], pivot: [0, 1]}
      components:
        Probe: {m_friend: Bell}
)"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Bell");
    // Each awake object woke once, and saw its friend already bound; the inactive icon has not woken.
    EXPECT_EQ(Probe::woke, (std::vector<std::string>{"Bell", "Holder", "Label"}));
    // The entries match the wake order above. Bell already saw Holder, which is listed after it,
    // so references are bound across the whole scene before the first wake.
    EXPECT_EQ(Probe::friendAtWake, (std::vector<std::string>{"Holder", "Bell", "Bell"}));
    // Every object wakes before any is enabled; the two steps are not taken object by object.
    EXPECT_EQ(Probe::steps, (std::vector<std::string>{"Bell woke", "Holder woke", "Label woke", "Bell enabled",
                                                      "Holder enabled", "Label enabled"}));
    // The path .. leads to the parent, and it is bound even though the icon is inactive.
    EXPECT_EQ(ProbeOf("Holder/Icon").m_friend->name(), "Holder");
    // The text gives two numbers, and the third is filled with 0.
    EXPECT_EQ(first->transform().localPosition(), Vec3(120, -40, 0));
    EXPECT_NEAR(first->transform().localEuler().z, 30, 1e-3);
    EXPECT_EQ(World::sceneRoot().Find("Holder")->transform().localScale(), Vec3(2, 2, 1));
    const auto label = World::sceneRoot().Find("Holder/Label")->rect();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->anchorMax(), Vec2(1, 1));
    EXPECT_EQ(label->sizeDelta(), Vec2(-20, -10));
    EXPECT_EQ(label->pivot(), Vec2(0, 1));
    Step();
    // A further frame must not wake anything a second time.
    EXPECT_EQ(Probe::woke.size(), 3u);
}

TEST_F(SceneBuilding, NearestNameWinsAndPathsDescend) {
    Mount({});
    // Two objects are called Seat, and their labels tell them apart. Rider uses the bare name and
    // gets the one beside it, while Driver, in the same row, starts from the scene root to reach
    // the other.
    Build(Yaml(R"(
- name: Row
  children:
    - name: Seat
      components: {Probe: {m_label: near}}
    - name: Rider
      components: {Probe: {m_friend: Seat}}
    - name: Driver
      components: {Probe: {m_friend: /Bus/Seat}}
- name: Bus
  children:
    - name: Seat
      components: {Probe: {m_label: far}}
)"));
    EXPECT_EQ(ProbeOf("Row/Rider").m_friend->m_label, "near");
    EXPECT_EQ(ProbeOf("Row/Driver").m_friend->m_label, "far");
}

TEST_F(SceneBuilding, TemplatesTakeOverrides) {
    Mount({TemplateItem("ui/button", R"(
name: Button
tag: Clickable
rect: {anchorMin: [0, 1], anchorMax: [0, 1], sizeDelta: [90, 90]}
components:
  Probe: {m_speed: 3, m_label: plain}
children:
  - name: Icon
    components: {Probe: {m_label: star}}
)"),
           TemplateItem("ui/big_button", R"(
name: BigButton
template: ui/button
scale: 2
components:
  Probe: {m_label: big}
)")});
    // This entry is the third layer: it builds on ui/big_button, which builds on ui/button.
    Build(Yaml(R"(
- name: Play
  template: ui/big_button
  rect: {anchoredPosition: [5, 6]}
  components:
    Probe: {m_count: 7}
  children:
    - name: Icon
      components: {Probe: {m_label: heart}}
    - name: Badge
)"));
    const Ref<GameObject> play = World::sceneRoot().Find("Play");
    ASSERT_TRUE(play);
    EXPECT_EQ(play->tag, "Clickable");
    // A single number for scale applies to all three axes.
    EXPECT_EQ(play->transform().localScale(), Vec3(2));
    ASSERT_TRUE(play->rect());
    EXPECT_EQ(play->rect()->anchoredPosition(), Vec2(5, 6));
    // The entry's rect gives only anchoredPosition; the other values still come from ui/button,
    // two layers down.
    EXPECT_EQ(play->rect()->anchorMin(), Vec2(0, 1));
    EXPECT_EQ(play->rect()->sizeDelta(), Vec2(90, 90));
    const Probe& probe = ProbeOf("Play");
    // Fields are merged one by one: the speed of 3 comes from ui/button, the label big replaces
    // plain in ui/big_button, and the count of 7 comes from the scene entry.
    EXPECT_EQ(probe.m_speed, 3);
    EXPECT_EQ(probe.m_label, "big");
    EXPECT_EQ(probe.m_count, 7);
    // All three layers name Probe yet share one component; a Probe for each layer would raise this
    // count.
    EXPECT_EQ(play->components().size(), 2u);
    EXPECT_EQ(ProbeOf("Play/Icon").m_label, "heart");
    // Icon matches the template's child by name and changes it in place, while Badge is added,
    // which makes two children and not three.
    EXPECT_EQ(play->childCount(), 2);
    EXPECT_TRUE(play->Find("Badge"));
}

TEST_F(SceneBuilding, InstantiatingATemplateWakesItInsideTheCall) {
    Mount({TemplateItem("ui/bell", "name: Bell\ncomponents: {Probe: {m_label: ding}}\n")});
    const auto source = Content::LoadNow<Template>("ui/bell");
    GameObject& holder = GameObject::Create("Holder");
    const Ref<GameObject> bell = Instantiate(source, holder);
    ASSERT_TRUE(bell);
    EXPECT_EQ(bell->parent(), &holder);
    // No frame has been stepped since Instantiate, so the wake must have happened within that
    // call.
    EXPECT_EQ(Probe::woke, std::vector<std::string>{"Bell"});
}

TEST_F(SceneBuilding, EveryObjectKnowsTheTopOfTheNearestTemplateItWasMadeIn) {
    Mount({TemplateItem("ui/key", "name: Key\nchildren: [{name: Digit}]\n"), TemplateItem("ui/dialog", R"(
name: Dialog
children:
  - name: Window
    children:
      - {name: One, template: ui/key}
)")});
    Build(Yaml("- name: Menu\n  children: [{name: Lock, template: ui/key}]\n"));
    const Ref<GameObject> dialog = Instantiate(Content::LoadNow<Template>("ui/dialog"), World::sceneRoot());
    ASSERT_TRUE(dialog);
    // TemplateRoot gives null for an object that no template made, which is shown here as none.
    const auto top = [](const char* path) {
        const GameObject* root = World::sceneRoot().Find(path)->TemplateRoot();
        return root ? root->Path() : std::string("none");
    };
    EXPECT_EQ(top("Dialog/Window"), dialog->Path());
    EXPECT_EQ(top("Dialog"), dialog->Path());
    // Digit lies inside both templates, and the inner one counts: its top is One, not Dialog.
    EXPECT_EQ(top("Dialog/Window/One/Digit"), World::sceneRoot().Find("Dialog/Window/One")->Path());
    EXPECT_EQ(top("Menu/Lock/Digit"), World::sceneRoot().Find("Menu/Lock")->Path());
    EXPECT_EQ(top("Menu"), "none");
}

TEST_F(SceneBuilding, ATemplateThatIncludesItselfIsRefused) {
    expectErrors = true;
    Mount({TemplateItem("ui/loop", "name: Loop\ntemplate: ui/loop\n")});
    // The template names itself as its own base, so following the chain would never end without a
    // limit on depth.
    Build(Yaml("- name: A\n  template: ui/loop\n"));
    const auto errors = Log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("nest too deeply"), std::string::npos) << errors.front();
    // The refusal costs only the template's part; the scene entry that asked for it still gets its
    // object.
    EXPECT_TRUE(World::sceneRoot().Find("A"));
}

}  // namespace
