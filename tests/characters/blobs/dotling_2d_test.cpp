/*
 * Drives a flat blob through its life: coloured by Init, popped in by Show, pressed, highlighted
 * and hidden. The fixture builds the blob's parts by hand, and a Hunter counts the events it
 * sends. Time moves only through Step, so each check sits at a known point of an animation.
 */
#include "characters/blobs/dotling_2d.h"

#include <gtest/gtest.h>

#include "characters/tallycube_globals.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

using Dotlings::Dotling2D;

/// Counts what a blob says of itself.
class Hunter : public Object {
public:
    void Pressed(Dotling2D&) { ++presses; }
    void Hidden(Dotling2D&) { ++hides; }
    int presses = 0, hides = 0;
};

/// A blob with a body, a lip, an outline and a shadow, as its template lays it out.
class Blob : public WorldFixture {
protected:
    Dotling2D& Make() {
        GameObject& object = GameObject::Create("Dotling");
        // The object stays inactive until its parts and listeners are set, so the blob is not
        // enabled with empty references.
        object.SetActive(false);
        auto& blob = object.Add<Dotling2D>();
        GameObject& plain = GameObject::Create("Default", object);
        GameObject& lit = GameObject::Create("Highlight", object);
        blob._default = plain;
        blob._highlight = lit;
        blob._colouredPartsDefault = {GameObject::Create("Body", plain).Add<SpriteRenderer>()};
        blob._colouredPartsHighlight = {GameObject::Create("Body", lit).Add<SpriteRenderer>()};
        blob._lips = {GameObject::Create("Lips", plain).Add<SpriteRenderer>()};
        blob._outlines = {GameObject::Create("Outline", object).Add<SpriteRenderer>()};
        blob._shadow = GameObject::Create("Shadow", object).Add<SpriteRenderer>();
        blob.Event_Press.Add(&m_hunter, &Hunter::Pressed);
        blob.Event_Hidden.Add(&m_hunter, &Hunter::Hidden);
        object.SetActive(true);
        return blob;
    }
    static void Press(Dotling2D& blob) { static_cast<IPointerDown&>(blob).OnPointerDown(PointerEvent{}); }
    static Color Body(Dotling2D& blob) { return blob._colouredPartsDefault[0]->color(); }

    Hunter m_hunter;
};

TEST_F(Blob, ItTakesTheColoursOfItsCharacter) {
    auto& seven = Make();
    // The second argument counts from zero: index 2 on seven is the third place, so the body wears
    // the colour of 3.
    seven.Init(7, 2, 0);
    EXPECT_EQ(Body(seven), TallycubeGlobals::GetColor(3, 0));
    EXPECT_EQ(seven.Tc7Index(), 2);

    auto& nine = Make();
    // The third argument picks the shade here: nine has several, and 1 asks for the one after the
    // first.
    nine.Init(9, 4, 1);
    EXPECT_EQ(Body(nine), TallycubeGlobals::GetColor(9, 1));
    EXPECT_EQ(nine.Tc9Index(), 4);

    auto& twenty = Make();
    twenty.Init(20, 0, 0);
    EXPECT_EQ(Body(twenty), TallycubeGlobals::GetColor(20, 0));
    EXPECT_EQ(twenty._colouredPartsHighlight[0]->color(), TallycubeGlobals::GetColorGlow(20, 0));
    // The lips take their colour from the number of tens, so twenty uses the cage colour of 2.
    EXPECT_EQ(twenty._lips[0]->color(), TallycubeGlobals::GetColorCage(2, 0));
}

TEST_F(Blob, ItIsPressedOnceAndOnlyOnceItHasPoppedIn) {
    auto& blob = Make();
    blob.Init(3, 0, 0);
    blob.Show(0.02f);
    Press(blob);
    EXPECT_EQ(m_hunter.presses, 0) << "still popping in";
    // Popping in takes longer than the 0.02 given to Show, and the blob must be interactive within
    // 1.2 seconds.
    Step(1.2f);
    ASSERT_TRUE(blob.interactive());
    Press(blob);
    // The second press comes in the same frame and must not be counted, so the first has to close
    // the blob to presses at once.
    Press(blob);
    EXPECT_EQ(m_hunter.presses, 1);
    Step(0.5f);
    EXPECT_NEAR(blob._shadow->color().a, 0, 1e-3f) << "the shadow fades when pressed";
}

TEST_F(Blob, HidingResetsItAndSaysSoOnce) {
    auto& blob = Make();
    blob.Init(5, 0, 0);
    blob.Show(0);
    Step(1.2f);
    // The highlight is switched on first so that hiding has something to undo: afterwards the
    // plain look must be back.
    blob.ShowHighlight();
    EXPECT_FALSE(blob._default->activeSelf());
    blob.Hide();
    // Presses are refused as soon as Hide is called, while the event is checked only after the
    // animation has had time to end.
    EXPECT_FALSE(blob.interactive());
    Step(0.6f);
    EXPECT_EQ(m_hunter.hides, 1);
    EXPECT_TRUE(blob._default->activeSelf());
    EXPECT_FALSE(blob._highlight->activeSelf());
    // The shadow is back at its resting alpha of 0.2, ready for the next showing, although the
    // blob itself is scaled to nothing.
    EXPECT_NEAR(blob._shadow->color().a, 0.2f, 1e-3f);
    EXPECT_EQ(blob.transform().localScale(), Vec3(0));
}

}  // namespace
