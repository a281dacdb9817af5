/*
 * Runs the builder on a tiny pack that the fixture writes to a temporary file, so that every
 * position and colour expected follows from data in the tests. The fixture registers the types,
 * writes and mounts the pack, and fills in the build helper by hand. A test then starts a build,
 * steps the world to let the loads arrive, and looks at the objects under the character and at how
 * often the completion event fired. The later tests cut assembly short: a builder destroyed
 * midway, a shape or rig that is absent, a limb with no cube beside it.
 */
#include "characters/build/tallycube_builder.h"

#include "characters/accessories/limb_paint.h"

#include <gtest/gtest.h>

#include "characters/cubes/tallycube_cube.h"
#include "characters/cubes/tallycube_cube_cage.h"
#include "characters/shapes/shape_text.h"
#include "characters/tallycube_globals.h"
#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"
#include "engine/content/registry.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

/// Stands in for a renderer: it keeps the colour it is given.
class Paint : public Component, public ITintable {
public:
    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

private:
    // White is also what the rig's prop must still be after the limbs have been tinted.
    Color m_color{1, 1, 1, 1};
};

/// Counts the builds that complete.
class Watcher : public Object {
public:
    void Completed() { ++completions; }
    int completions = 0;
};

// Turns YAML into the encoded form that a pack entry holds. The last field is left empty because
// these templates name no other entry; the face record below lists test/face there.
Pack::Item TemplateItem(std::string address, const std::string& yaml) {
    return {address, "template", Data::ParseYaml(yaml, address + ".yaml").Encode(), {}};
}

/// Character 2 as two cubes side by side with an arm each side, a face on the left cube and a leg under each; a rig of
/// bare bones, a face, shoes; all in a pack of the test's own.
class Building : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        m_characterRef = GameObject::Create("Character");
        // The YAML below names its types by these strings, so they are registered before anything
        // is loaded from the pack.
        Registry::Add<Paint>("Paint");
        Registry::Add<TallycubeCubeCage>("TallycubeCubeCage");
        Registry::Add<CharacterFacePropData>("CharacterFacePropData");
        Registry::Add<LimbPaint>("LimbPaint");
        // Four cells a row, top row first. Entries 5 and 6 of Body are the cubes at (1, 1) and (2,
        // 1). In the last layer 28 is the digit's place at (1, 2), 22 and 23 are the arms at
        // either side, 24 is the face on the first cube, and 25 and 26 are the legs below.
        const std::string two = ShapeText(4, 3,
                                          {{"Body", {0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0}},
                                           {"Cages", {}},
                                           {"Empty", {}},
                                           {"FaceLimbsPipling", {0, 28, 0, 0, 22, 24, 0, 23, 0, 25, 26, 0}}});
        const Data faces = Data::ParseYaml(
            "face: {type: CharacterFacePropData, Faces: [{FacePrefab: test/face, "
            "Scale: 0.5, ZOffset: 0.1}]}\n",
            "faces.assets.yaml")["face"];
        // ArmL and Prop both carry a Paint, and Prop has the tag as well: the first must take the
        // limb colour and the second must keep its own. The feet are children of the legs, which
        // the paths given to the helper have to follow.
        const std::string rig = R"(
name: TC_Body
children:
  - name: Hips
  - name: ArmL
    components: {Paint: {}}
  - name: ArmR
  - name: LegL
    children: [{name: FootL}, {name: LegGeoL, components: {Paint: {}}}]
  - name: LegR
    children: [{name: FootR}, {name: LegGeoR, components: {Paint: {}}}]
  - name: Prop
    tag: BLOCK_BODY_PROP
    components: {Paint: {}}
)";
        // The process id keeps test runs that go on at the same time from writing over each
        // other's pack.
        m_pack = std::filesystem::temp_directory_path() / fmt::format("tallycube_builder_{}.pack", ::getpid());
        // Three's hero lifts its right arm beside no cube; its default is two's shape.
        const std::string armInTheAir = ShapeText(4, 3,
                                                  {{"Body", {0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0}},
                                                   {"Cages", {}},
                                                   {"Empty", {}},
                                                   {"FaceLimbsPipling", {22, 28, 0, 0, 0, 24, 0, 23, 0, 25, 26, 0}}},
                                                  R"([{"name": "Hero", "value": true}])");
        // Two has a default shape and no hero, which is what the test of an absent shape relies
        // on; three has both. Three's hero differs from two's shape in the 22 alone, moved from
        // (0, 1) up to (0, 2), where the neighbouring cell (1, 2) holds no cube.
        Pack::Write(m_pack, {{"characters/shapes/TC_Map_002/default", "text", two, {}},
                             {"characters/shapes/TC_Map_003/default", "text", two, {}},
                             {"characters/shapes/TC_Map_003/hero", "text", armInTheAir, {}},
                             TemplateItem("test/cube", R"(
name: Cube
components: {Paint: {}}
children: [{name: SpriteOverlay}, {name: Frame, components: {TallycubeCubeCage: {}}}, {name: Glow}]
)"),
                             TemplateItem("test/rig", rig),
                             TemplateItem("test/face", "name: Face\n"),
                             TemplateItem("test/digit", "name: Digit\n"),
                             TemplateItem("test/shadow", "name: Shadow\n"),
                             TemplateItem("test/shoe", "name: Shoe\n"),
                             {"test/faces/2", "record", faces.Encode(), {"test/face"}},
                             {"test/stockings",
                              "record",
                              Data::ParseYaml("{type: LimbPaint, colors: ['#ffd23f']}", "paint.yaml").Encode(),
                              {}}});
        Content::Mount(std::make_shared<Pack>(m_pack), true);

        m_parts = std::make_shared<CharacterBuildHelper>();
        // The cube, digit and shadow are handed over already loaded. The rig, face, shoes and
        // stockings go in as addresses.
        m_parts->_blockPrefab = Content::LoadNow<Template>("test/cube");
        m_parts->_piplingPrefab = Content::LoadNow<Template>("test/digit");
        m_parts->_shadowPrefab = Content::LoadNow<Template>("test/shadow");
        m_parts->_bodyLongArms = "test/rig";
        m_parts->_pathHips = "Hips";
        m_parts->_pathArmL = "ArmL";
        m_parts->_pathArmR = "ArmR";
        m_parts->_pathLegL = "LegL";
        m_parts->_pathLegR = "LegR";
        m_parts->_pathFootL = "LegL/FootL";
        m_parts->_pathFootR = "LegR/FootR";
        // The place in this list is the character's number, so it takes three places to reach
        // index 2.
        m_parts->FaceAssets.resize(3);
        m_parts->FaceAssets[2] = "test/faces/2";
        m_parts->TC2Shoes = {"test/shoe", "test/shoe"};
        m_parts->Limb02 = "test/stockings";
        m_parts->_pathLegGeoL = "LegL/LegGeoL";
        m_parts->_pathLegGeoR = "LegR/LegGeoR";
    }
    void TearDown() override {
        // The builder has to go here and not with the fixture's members: m_watcher is declared
        // after it and so would be destroyed first, while the builder's event still points at it.
        // The file is removed last, when the pack is no longer mounted.
        m_builder.reset();
        Content::Unmount();
        WorldFixture::TearDown();
        std::filesystem::remove(m_pack);
    }
    // Assigning the new builder destroys an earlier one before the new build begins. The watcher
    // is added ahead of Build, so no completion can be missed.
    void BuildTwo() {
        m_builder = std::make_unique<TallycubeBuilder>();
        m_builder->Event_Complete.Add(&m_watcher, &Watcher::Completed);
        m_builder->Build(character(), m_parts, 2, ZivavevuviMap::ShapeType::Default, false, 1.0f);
    }

    GameObject& character() { return *m_characterRef; }
    Ref<GameObject> m_characterRef;
    Shared<CharacterBuildHelper> m_parts;
    std::unique_ptr<TallycubeBuilder> m_builder;
    Watcher m_watcher;
    std::filesystem::path m_pack;
};

TEST_F(Building, TheFigureComesTogetherAndShowsOnlyWhenComplete) {
    BuildTwo();
    // Build only starts the work, so straight after it the figure must not count as ready.
    EXPECT_FALSE(m_builder->IsReady());
    Step(0.5f);
    ASSERT_EQ(m_watcher.completions, 1);
    ASSERT_TRUE(m_builder->IsReady());
    const Ref<GameObject> holder = character().Find("Holder");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->activeSelf());
    ASSERT_TRUE(character().Find("Holder/Root (Controlled by body animation)/Cube Holder"));

    // cubes at their cells, bottom row first, centred between the legs
    const auto& cubes = m_builder->Cubes();
    ASSERT_EQ(cubes.size(), 2u);
    EXPECT_EQ(cubes[0]->transform().localPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(cubes[1]->transform().localPosition(), Vec3(2, 1, 0));
    EXPECT_EQ(cubes[0]->gameObject().FindComponent<Paint>()->color(), TallycubeGlobals::GetColor(2, 0));
    EXPECT_FALSE(cubes[0]->gameObject().Find("Joint")) << "two cubes side by side leave no hole to fill";
    // The cubes stand in columns 1 and 2, whose middle is 1.5; moving their holder by -1.5 centres
    // them on the character.
    EXPECT_EQ(m_builder->cubeHolder()->transform().localPosition(), Vec3(-1.5f, 0, 0));

    // limbs tinted, props left alone, and every limb on its cube
    const Ref<GameObject> rig = m_builder->limbs();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->Find("ArmL")->FindComponent<Paint>()->color(), TallycubeGlobals::GetColorLimb(2, 0));
    EXPECT_EQ(rig->Find("Prop")->FindComponent<Paint>()->color(), Color(1, 1, 1, 1));
    // Two arms and two legs, one offset for each.
    ASSERT_EQ(m_builder->limbOffsets().size(), 4u);
    const Vec3 root = m_builder->body()->transform().localPosition();
    EXPECT_EQ(root, TallycubeBuilder::BODY_POS_OFFSET);
    const Vec3 leftLeg = rig->Find("LegL")->transform().localPosition();
    // The left leg hangs from the cube in column 2, the figure's left being the side of greater x.
    // Centring takes off 1.5 and the inward shift 0.15, which leaves 0.35 plus the body's own
    // offset.
    EXPECT_NEAR(leftLeg.x, 2 - 1.5f + root.x - 0.15f, 1e-5f);  // legs under two cubes sit 0.15 inward
    EXPECT_NEAR(leftLeg.y, 1 + root.y - 1.05f, 1e-5f);
    const Vec3 rightArm = rig->Find("ArmR")->transform().localPosition();
    // The right arm belongs to the cube in column 1: 1 - 1.5 is that cube's centre, and another
    // 0.5 reaches its outer side, at x = -1.
    EXPECT_NEAR(rightArm.x, 1 - 1.5f - 0.5f, 1e-5f);

    // face, digit, shadow, shoes
    ASSERT_TRUE(m_builder->Face());
    const Vec3 face = m_builder->Face()->transform().localPosition();
    EXPECT_EQ(Vec2(face), Vec2(1, 1));
    EXPECT_NEAR(face.z, -0.65f, 1e-5f);
    // The record's Scale of 0.5 applies to width and height, and depth stays 1.
    EXPECT_EQ(m_builder->Face()->transform().localScale(), Vec3(0.5f, 0.5f, 1));
    ASSERT_TRUE(m_builder->pipling());
    EXPECT_EQ(m_builder->pipling()->transform().localPosition(), Vec3(1, 2, 0));
    ASSERT_TRUE(m_builder->shadow());
    EXPECT_NEAR(m_builder->shadow()->transform().localScale().x, 1.2f, 1e-5f);
    // One unit more than the cells each way: two columns give 3 and one row gives 2.
    EXPECT_EQ(m_builder->size(), Vec3(3, 2, 1));
    EXPECT_TRUE(rig->Find("LegL/FootL/Shoe"));
    EXPECT_TRUE(rig->Find("LegR/FootR/Shoe"));
    // The leg's mesh is part of a limb too, so the stocking colour must be what remains after the
    // limbs are tinted.
    EXPECT_EQ(rig->Find("LegR/LegGeoR")->FindComponent<Paint>()->color(), Color::Hex(0xffd23f)) << "stockings";
}

// One step leaves assembly half done. The half second after the reset gives loads under way time
// to arrive, when they must neither attach the rig nor report completion.
TEST_F(Building, ABuilderDestroyedInMidAssemblyStopsThere) {
    BuildTwo();
    Step();  // the shapes are in and the rig is on its way
    m_builder.reset();
    Step(0.5f);
    EXPECT_EQ(m_watcher.completions, 0);
    EXPECT_FALSE(character().Find("Holder/TC_Body")) << "the rig that was on its way is let go";
}

TEST_F(Building, AShapeThatIsNotThereBuildsNothing) {
    m_builder = std::make_unique<TallycubeBuilder>();
    m_builder->Event_Complete.Add(&m_watcher, &Watcher::Completed);
    // The pack holds no hero for two. The build ends before anything is made, so not even a holder
    // appears.
    m_builder->Build(character(), m_parts, 2, ZivavevuviMap::ShapeType::Hero, false, 1.0f);
    Step(0.5f);
    EXPECT_EQ(m_watcher.completions, 0);
    EXPECT_FALSE(character().Find("Holder"));

    expectErrors = true;  // the missing rig
    // Now the shape is found and only the rig is missing. The holder is made this time, but it
    // must stay hidden because the figure never completes.
    m_parts->_bodyLongArms = {};
    BuildTwo();
    Step(0.5f);
    EXPECT_EQ(m_watcher.completions, 0);
    EXPECT_FALSE(character().Find("Holder")->activeSelf());
}

TEST_F(Building, ALimbBesideNoCubeStopsOnlyItsOwnShape) {
    // Clears the count first, so each call tells of its own build only.
    const auto build = [&](ZivavevuviMap::ShapeType type) {
        m_watcher.completions = 0;
        m_builder = std::make_unique<TallycubeBuilder>();
        m_builder->Event_Complete.Add(&m_watcher, &Watcher::Completed);
        m_builder->Build(character(), m_parts, 3, type, false, 1.0f);
        Step(0.5f);
    };
    build(ZivavevuviMap::ShapeType::Default);
    EXPECT_EQ(m_watcher.completions, 1) << "the other shape of the same character builds";
    // Both of three's shapes are counted although one was asked for, so the faulty hero must not
    // stop the default from completing.
    EXPECT_EQ(m_builder->TotalMaps(), 2);

    expectErrors = true;
    build(ZivavevuviMap::ShapeType::Hero);
    EXPECT_EQ(m_watcher.completions, 0);
    const auto errors = Log::TakeErrors();
    // Looks for part of the message only, so the words around it are free to change.
    EXPECT_TRUE(std::ranges::any_of(
        errors, [](const std::string& line) { return line.find("for a limb to hang from") != std::string::npos; }));
}

}  // namespace
