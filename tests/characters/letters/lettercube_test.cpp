/*
 * Checks the table of letter sounds, then letters as scene objects: taps, sorting layers and
 * blinking eyes. Make builds a letter by hand from named parts, while one test takes its letter
 * from a YAML template to cover a setting that is authored in data. Taps go straight to the click
 * handler, and a listener in the fixture counts those that the letter passes on.
 */
#include "characters/letters/lettercube.h"

#include <gtest/gtest.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

/// Counts the taps a letter passes on.
class Reader : public Object {
public:
    void Clicked(Lettercube&) { ++clicks; }
    int clicks = 0;
};

class Letters : public WorldFixture {
protected:
    /// A letter whose body sprite carries two closed-eye sprites, and one shadow.
    Lettercube& Make(bool withEyes = true) {
        GameObject& holder = GameObject::Create("Holder");
        // The holder is inactive while the letter is put together, so that it first becomes active
        // with its sprites, shadow and listener in place.
        holder.SetActive(false);
        GameObject& object = GameObject::Create("Letter", holder);
        auto& letter = object.Add<Lettercube>();
        GameObject& squash = GameObject::Create("Squash", object);
        letter.m_lettercube = squash;
        letter.m_rudoverizaVprite = GameObject::Create("Body", squash).Add<SpriteRenderer>();
        if (withEyes) {
            for (const char* eye : {"EyeL", "EyeR"}) {
                GameObject::Create(eye, letter.m_rudoverizaVprite->gameObject()).Add<SpriteRenderer>();
            }
        }
        letter.m_shadows = {GameObject::Create("Shadow", object).Add<SpriteRenderer>()};
        letter.Event_Click.Add(&m_reader, &Reader::Clicked);
        holder.SetActive(true);
        return letter;
    }
    // Calls the handler through its interface, so the test needs no public method on the letter
    // itself.
    static void Click(Lettercube& letter) { static_cast<IPointerClick&>(letter).OnPointerClick(PointerEvent{}); }

    Reader m_reader;
};

TEST_F(Letters, TheVocabularyHoldsEverySound) {
    const auto keys = Letter::KeyValues();
    ASSERT_EQ(keys.size(), 105u);
    EXPECT_EQ(keys.front(), "a_e");
    EXPECT_EQ(keys.back(), "y_y");
    // The key has an underscore because "or" is a reserved word in C++; its name comes out without
    // it.
    EXPECT_EQ(Letter::NameOf(Letter::Keys::or_), "or");
    EXPECT_EQ(Letter::NameOf(Letter::Keys::igh), "igh");
    const auto singles = Letter::SingleValues();
    ASSERT_EQ(singles.size(), 26u);
    EXPECT_EQ(singles.front(), "a");
    EXPECT_EQ(singles.back(), "z");
    EXPECT_EQ(Letter::TeamValues().size(), 36u);
    EXPECT_EQ(Letter::BlendValues().size(), 9u);
    EXPECT_EQ(Letter::VowelValues().size(), 20u);
}

TEST_F(Letters, ATapSquashesOnlyAnInteractiveLetterButIsAlwaysPassedOn) {
    auto& letter = Make();
    Step();
    letter.Initalise(false, false);
    Click(letter);
    Step(0.1f);
    EXPECT_EQ(m_reader.clicks, 1);
    // A scale of one in every direction means that no squash has begun. The tap is counted all the
    // same.
    EXPECT_EQ(letter.m_lettercube->transform().localScale(), Vec3(1));
    letter.SetInteractive(false);  // the value is not read: taps are back on
    Click(letter);
    Step(0.1f);
    EXPECT_EQ(m_reader.clicks, 2);
    EXPECT_NE(letter.m_lettercube->transform().localScale(), Vec3(1)) << "squashing";
}

TEST_F(Letters, ALetterAuthoredAsNotInteractiveIsNotSquashedByATap) {
    RegisterTypes();
    auto source = std::make_shared<Template>();
    // The flag comes from the data alone here: Initalise is not called, so nothing else switches
    // the taps off.
    source->data = Data::ParseYaml(R"(
name: Letter
components: {Lettercube: {m_lettercube: Squash, m_isInteractive: false}}
children: [{name: Squash}]
)",
                                   "letter.template.yaml");
    auto& letter = *Instantiate(source)->Get<Lettercube>();
    letter.Event_Click.Add(&m_reader, &Reader::Clicked);
    Step();
    Click(letter);
    Step(0.1f);
    EXPECT_EQ(m_reader.clicks, 1);
    EXPECT_EQ(letter.m_lettercube->transform().localScale(), Vec3(1));
}

TEST_F(Letters, PartsMoveBetweenLayersTogether) {
    auto& letter = Make();
    Step();
    letter.SetSortingLayerNum(2);
    // The repeat shows that the layer is set and not added up: the order is 4 after both calls.
    letter.SetSortingLayerNum(2);
    EXPECT_EQ(letter.m_rudoverizaVprite->sortingOrder, 4);
    EXPECT_EQ(letter.m_shadows[0]->sortingOrder, 4);
    ASSERT_EQ(letter.eyes().size(), 2u);
    EXPECT_EQ(letter.eyes()[1]->sortingOrder, 4);
    // This sets the layer of the game objects, which is separate from the sorting order checked
    // above.
    letter.SetLayer(5);
    EXPECT_EQ(letter.eyes()[0]->gameObject().layer, 5);
}

TEST_F(Letters, EyesBlinkOnTheirOwnAndALetterWithoutEyesHasNone) {
    auto& letter = Make();
    Step();
    int shut = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Step();
        // The eye sprites show closed eyes, so an active one means shut. This counts frames and
        // not blinks; the limit below is a quarter of the 720 frames, which is 180.
        shut += letter.eyes()[0]->gameObject().activeSelf();
    }
    EXPECT_GT(shut, 0);
    EXPECT_LT(shut, 60 * 12 / 4) << "eyes are mostly open";
    auto& plain = Make(false);
    Step();
    EXPECT_TRUE(plain.eyes().empty());
}

}  // namespace
