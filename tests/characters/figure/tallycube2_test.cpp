/*
 * Builds whole characters from the baked pack and checks their cubes, face, limbs, animation and
 * voice. A build asked for with BuildHero or BuildDefault finishes during later frames, so the
 * tests step the world before they rely on the parts, or check the animator for null. The fixture
 * mounts the content and listens for the ready event before a test body runs, and takes the world
 * down before it unmounts the content.
 */
#include "characters/figure/tallycube2.h"

#include <gtest/gtest.h>

#include "app/types.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/face/tallycube_face.h"
#include "characters/tallycube_globals.h"
#include "characters/voice/tc_localized_audio.h"
#include "core/audio/audio_manager.h"
#include "core/locale/localization.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/media/audio_output.h"
#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Notes each character that says it is ready.
class Audience : public Object {
public:
    // Numbers are kept in the order of arrival, so a build that was replaced, or one announced
    // twice, shows up in a comparison of the whole list.
    void Ready(Tallycube2& character) { ready.push_back(character.Number()); }
    std::vector<int> ready;
};

/// A character on a scene object, built from the shipped content.
class ShownCharacter : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        // Without a baked pack the tests are skipped, not failed.
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        GameObject& object = GameObject::Create("Tallycube");
        m_character = object.Add<Tallycube2>();
        m_character->_characterBuildHelperAsset = Content::LoadNow<CharacterBuildHelper>("characters/character_build");
        // The listener is added before any test asks for a build, so no ready event can come too
        // early for it.
        m_character->Event_Ready.Add(&m_audience, &Audience::Ready);
    }
    // GoogleTest calls this after a skip in SetUp too, so it also runs when no pack was mounted.
    void TearDown() override {
        // The objects go first, while the content they were built from is still mounted.
        World::Shutdown();
        Content::Unmount();
        WorldFixture::TearDown();
    }

    Ref<Tallycube2> m_character;
    Audience m_audience;
};

TEST_F(ShownCharacter, ANewRequestReplacesTheOneUnderWay) {
    m_character->BuildHero(3);
    // No frame passes between the two requests. Only 7 may report ready, and the figure must have
    // seven cubes and not ten.
    m_character->BuildHero(7);
    Step(0.5f);
    EXPECT_EQ(m_audience.ready, std::vector<int>{7});
    EXPECT_EQ(m_character->blocks().size(), 7u);
    EXPECT_EQ(m_character->shapeIdMax(), 1);
    EXPECT_EQ(m_character->gameObject().childCount(), 1) << "one figure, the old one gone";
    ASSERT_TRUE(m_character->collider());
    EXPECT_TRUE(m_character->collider()->enabled());
}

TEST_F(ShownCharacter, AnyTriggerButTheCelebrationWaves) {
    m_character->BuildDefault(2);
    Step(0.5f);
    ASSERT_TRUE(m_character->animator());
    EXPECT_EQ(m_character->animator()->currentState(), "Idle");
    // In spite of its name this trigger leads to the Wave state, not to Idle.
    m_character->PlayAnimation(Tallycube2::AnimationTrigger::TriggerIdle);
    Step(0.3f);
    EXPECT_EQ(m_character->animator()->currentState(), "Wave");
    const auto arm = m_character->limbs()->Find("ArmL");
    // The angle shows that the state really moves the limb; the state's name alone would not.
    EXPECT_GT(ToEuler(arm->transform().localRotation()).z, 45) << "the arm is up";
    Step(2);
    EXPECT_EQ(m_character->animator()->currentState(), "Idle");
    m_character->PlayAnimation(Tallycube2::AnimationTrigger::TriggerCelebration);
    Step(0.2f);
    EXPECT_EQ(m_character->animator()->currentState(), "Celebration");
}

TEST_F(ShownCharacter, StandingAboutItWavesNowAndThenByItself) {
    m_character->_waveEvery = 2;
    m_character->BuildDefault(4);
    int waves = 0;
    bool waving = false;
    // 360 frames of a thirtieth of a second make twelve seconds.
    for (int frame = 0; frame < 30 * 12; ++frame) {
        Step(1.0f / 30);
        // The animator can still be null in the first frames, while the build is under way.
        const bool now = m_character->animator() && m_character->animator()->IsInState("Wave");
        // Adds one only in the frame where a wave begins, so a long wave is not counted again.
        waves += now && !waving;
        waving = now;
    }
    // every one to three seconds, each wave taking a while
    EXPECT_GE(waves, 3);
    EXPECT_LE(waves, 8);
}

TEST_F(ShownCharacter, GlowLightsAsManyCubesAsThereAre) {
    m_character->BuildDefault(7);
    Step(0.5f);
    // A cube counts as lit when its colour equals the glow colour of seven exactly. One colour
    // will do for the whole figure, as this friend's cubes all carry the number 7.
    const auto lit = [&] {
        int count = 0;
        for (const auto& cube : m_character->blocks()) {
            count += cube->gameObject().FindComponent<MeshRenderer>()->color() == TallycubeGlobals::GetColorGlow(7, 0);
        }
        return count;
    };
    m_character->Glow(0);
    EXPECT_EQ(lit(), 0);
    m_character->Glow(3);
    EXPECT_EQ(lit(), 3);
    // A request above the number of cubes is cut to what there is: 100 asked for, 7 lit.
    m_character->Glow(100);
    EXPECT_EQ(lit(), 7);
}

TEST_F(ShownCharacter, EyesBlinkNowAndThen) {
    m_character->BuildDefault(1);
    Step(0.5f);
    ASSERT_TRUE(m_character->face());
    const auto face = m_character->face()->Get<TallycubeFace>();
    ASSERT_TRUE(face);
    ASSERT_EQ(face->eyes().size(), 2u);
    int blinks = 0;
    bool shut = false;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        // An eye shuts by being squashed in height, so a y scale under one half is read as shut.
        const bool now = face->eyes()[0]->transform().localScale().y < 0.5f;
        blinks += now && !shut;
        shut = now;
    }
    EXPECT_GE(blinks, 2);
    EXPECT_LE(blinks, 8);
    // If a blink is under way in this last frame, the right eye must be shut as well; the loop
    // above followed only the first eye.
    EXPECT_FALSE(face->blinking() && m_character->face()->Find("EyeR")->transform().localScale().y > 0.5f);
}

TEST_F(ShownCharacter, TheMouthOpensAndShutsWhileItSpeaks) {
    m_character->BuildHero(5);
    Step(0.5f);
    const auto face = m_character->face()->Get<TallycubeFace>();
    ASSERT_TRUE(face);
    const auto talking = m_character->face()->Find("Talking");
    ASSERT_TRUE(talking);
    EXPECT_FALSE(talking->activeSelf());
    face->SetTalking(true);
    // There is no step after SetTalking, so the swap between the resting mouth and the talking one
    // has to happen inside the call.
    EXPECT_FALSE(m_character->face()->Find("Mouth")->activeSelf());
    std::set<int> openings;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Heights are cut to tenths, so 0.31 and 0.38 both count as 3. The mouth must pass through
        // at least four different tenths; a small tremble is not enough.
        openings.insert(int(talking->transform().localScale().y * 10));
    }
    EXPECT_GE(openings.size(), 4u) << "it opens and shuts";
    face->SetTalking(false);
    EXPECT_TRUE(m_character->face()->Find("Mouth")->activeSelf());
    EXPECT_FALSE(talking->activeSelf());
}

TEST_F(ShownCharacter, NeighboursInTheCountHaveFacesOfTheirOwn) {
    // a face's features are the names of its parts; two numbers in a row never share all of them
    const auto features = [&](int n) {
        m_character->BuildDefault(n);
        Step(0.5f);
        std::vector<std::string> names;
        // The lambda gets itself as an argument because it has no name to call itself by. The
        // written return type is needed, as the recursive call comes before one could be deduced.
        const auto walk = [&names](const auto& self, const GameObject& at) -> void {
            // A hidden part gets a trailing "-", so two faces with the same parts still differ
            // when one of them hides a part. Parents come before their children, and the order
            // counts in the comparison.
            names.push_back(at.name + (at.activeSelf() ? "" : "-"));
            for (const auto& child : at.childList()) self(self, *child);
        };
        if (m_character->face()) walk(walk, *m_character->face());
        return names;
    };
    auto last = features(1);
    for (int n = 2; n <= 12; ++n) {
        auto next = features(n);
        EXPECT_NE(next, last) << n;
        last = std::move(next);
    }
}

TEST_F(ShownCharacter, AMouthShutsWhenAnotherLineCutsItsOwnShort) {
    StoredSettings::Close();
    Localization::Initialise("en");
    // Headless output lets the test run without a sound device.
    AudioOutput::Open({.headless = true});
    GameObject& audio = GameObject::Create("Audio Manager");
    // The object stays inactive while the manager's bus field is filled in, so the manager first
    // becomes active with its field set.
    audio.SetActive(false);
    auto& manager = audio.Add<AudioManager>();
    Fields::Fill(manager, Data::ParseYaml("{_audioBus: core/services/bus}", "test.yaml"));
    audio.SetActive(true);

    GameObject& other = GameObject::Create("Other");
    other.transform().SetLocalPosition({3, 0, 0});
    auto& friendOf = other.Add<Tallycube2>();
    friendOf._characterBuildHelperAsset = m_character->_characterBuildHelperAsset;
    m_character->gameObject().Add<TCLocalizedAudio>();
    other.Add<TCLocalizedAudio>();
    m_character->BuildDefault(1);
    friendOf.BuildDefault(2);
    Step(0.5f);
    const auto first = m_character->face()->Get<TallycubeFace>(), second = friendOf.face()->Get<TallycubeFace>();
    ASSERT_TRUE(first && second);

    m_character->VOPlayHello();
    Step(0.3f);
    // Makes sure the first mouth is moving before it is interrupted; otherwise the last check
    // would also pass for a mouth that never spoke.
    ASSERT_TRUE(first->talking());
    friendOf.VOPlayHello();
    Step(0.3f);
    EXPECT_TRUE(second->talking());
    EXPECT_FALSE(first->talking()) << "its line was cut: it no longer mouths it";
    AudioOutput::Close();
    StoredSettings::Close();
}

}  // namespace

TEST_F(ShownCharacter, TheFaceSitsOnATopCubeUnderTheDigit) {
    // the drawer's outlines, stickers and icons are shot from this figure, so its face decides theirs: right under the
    // digit, so that a picture of a tall friend's top holds both
    for (const int n : {1, 3, 4, 5, 8, 9, 10, 15, 20, 64, 100}) {
        SCOPED_TRACE(n);
        m_character->BuildDefault(n);
        // Stops at the first ready frame. The limit of 600 frames, twenty seconds of world time,
        // only keeps a build that never finishes from hanging the test.
        for (int frame = 0; frame < 600 && !m_character->isReady(); ++frame) Step(1.0f / 30);
        ASSERT_TRUE(m_character->isReady());
        Step(0.3f);
        ASSERT_TRUE(m_character->face());
        const Vec3 face = m_character->face()->transform().position();
        const auto& cubes = m_character->blocks();
        ASSERT_FALSE(cubes.empty());
        const auto at = [](const Ref<TallycubeCube>& cube) { return cube->transform().position(); };
        // Finds the cube nearest to the face as seen from the front: depth is left out, since the
        // face stands before its cube. The result can be dereferenced because the list was checked
        // not to be empty.
        const auto under = *std::ranges::min_element(cubes, {}, [&](const Ref<TallycubeCube>& cube) {
            const Vec3 d = at(cube) - face;
            return d.x * d.x + d.y * d.y;
        });
        // the cubes are about a unit apart; the face is drawn on the front of its cube, not between two
        const Vec3 off = at(under) - face;
        EXPECT_LT(std::abs(off.x), 0.25f);
        EXPECT_LT(std::abs(off.y), 0.25f);
        int above = 0;
        for (const auto& cube : cubes) {
            // Counts cubes of the same column that are higher. With cubes a unit apart, half a
            // unit of tolerance takes in the column itself and leaves out the neighbours at one
            // unit to either side.
            if (std::abs(at(cube).x - at(under).x) < 0.5f && at(cube).y > at(under).y + 0.5f) ++above;
        }
        EXPECT_EQ(above, 0);
        ASSERT_TRUE(m_character->pipling());
        // The digit may stand up to 0.6 aside, which leaves room for one centred over two columns,
        // half a unit from the face.
        EXPECT_LT(std::abs(m_character->pipling()->transform().position().x - face.x), 0.6f);
    }
}
