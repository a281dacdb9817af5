/*
 * Lets Sway move, turn and scale objects while something else places, grows or presses them, and
 * checks that it swings about the values they were given and does not shift them. Fields come from
 * YAML text through the same binding that content uses. Where the motion itself matters, a test
 * samples many frames and checks the extremes, since the phase at any one frame is not fixed.
 */
#include <gtest/gtest.h>

#include "engine/animation/sway.h"
#include "engine/animation/tween.h"
#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "support/pointer_fixture.h"

namespace {

using SwayTest = PointerFixture;

Sway& AddSway(GameObject& object, const std::string& fields) {
    Sway& sway = object.Add<Sway>();
    Fields::Fill(sway, Data::ParseYaml(fields, "test.yaml"));
    return sway;
}

TEST_F(SwayTest, ItSwaysAboutWhereItsObjectIsPutNotWhereItWoke) {
    struct Case {
        const char* what;
        bool byTween;  // sent there by a move, else set there at once
    };
    for (const Case& c : {Case{"set", false}, Case{"tweened", true}}) {
        SCOPED_TRACE(c.what);
        GameObject& object = GameObject::Create(c.what);
        AddSway(object, "{m_bob: [0.3, 0.3], m_period: 1}");
        // Sways for a frame at the old place first, so a centre remembered from there would show
        // up below.
        Step();
        const Vec3 there(5, 2, 0);
        if (c.byTween) {
            TweenMoveLocal(object, there, 0.5f);
        } else {
            object.transform().SetLocalPosition(there);
        }
        // Longer than the half-second tween, so the object has arrived in both cases before it is
        // measured.
        Step(0.6f);
        float farthest = 0, nearest = 1e9f;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            const float off = glm::distance(object.transform().localPosition(), there);
            farthest = std::max(farthest, off);
            nearest = std::min(nearest, off);
        }
        // With up to 0.3 on each axis the farthest corner is about 0.42 away. An object still
        // swaying about the origin would be more than 5 away.
        EXPECT_LE(farthest, 0.3f * std::sqrt(2.0f) + 1e-4f);
        EXPECT_GT(farthest, 0.1f) << "it still sways";
        EXPECT_LT(nearest, 0.3f);
    }
}

// The pathway's star: made, put beside its button, grown from nothing, while it rocks.
TEST_F(SwayTest, ARockingObjectKeepsTheSizeAndPlaceItIsGiven) {
    GameObject& star = GameObject::Create("Star");
    AddSway(star, "{m_rock: 20, m_period: 0.8}");
    star.transform().SetLocalPosition({3, -1, 0});
    star.transform().SetLocalScale(Vec3(0));
    // Growth runs from 0.2 to 0.6 seconds, so the checks at 0.1 and 0.8 see it not yet begun and
    // finished.
    TweenScale(star, 1, 0.4f).Delay(0.2f);
    Step(0.1f);
    EXPECT_EQ(star.transform().localScale(), Vec3(0));
    EXPECT_EQ(star.transform().localPosition(), Vec3(3, -1, 0));
    Step(0.7f);
    EXPECT_NEAR(star.transform().localScale().x, 1, 1e-4f);
    // Compared exactly, since rocking only turns the star and must not touch its place.
    EXPECT_EQ(star.transform().localPosition(), Vec3(3, -1, 0));
}

TEST_F(SwayTest, ABreathingButtonPressedAgainAndAgainBreathesAboutItsOwnSize) {
    GameObject& object = Panel("Sign", {300, 300}, {120, 120});
    object.Add<Button>();
    AddSway(object, "{m_breathe: [0.05, 0.05], m_period: 1.3}");
    Step();
    // Holds of 0.05 to 0.11 seconds and gaps of 0.1 to 0.22 pair up differently for all 30
    // presses, so they meet the breath at many points. If a press took the size of the moment for
    // the resting size, the error would build up.
    for (int press = 0; press < 30; ++press) {
        Input::InjectDown(0, PixelOf(object));
        Step(0.05f + 0.01f * float(press % 7));
        Input::InjectUp(0);
        Step(0.1f + 0.03f * float(press % 5));
    }
    Step(1);
    float least = 10, most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        least = std::min(least, object.transform().localScale().x);
        most = std::max(most, object.transform().localScale().x);
    }
    // Breathing by 0.05 about a size of 1 stays between 0.95 and 1.05.
    EXPECT_GE(least, 0.95f - 1e-4f);
    EXPECT_LE(most, 1.05f + 1e-4f);
}

}  // namespace
