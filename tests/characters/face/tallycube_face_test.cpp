/*
 * Gives a face timed mouth shapes, steps the world and samples the mouth late in each shape, then
 * starts a line that has no shapes.
 */
#include "characters/face/tallycube_face.h"

#include <gtest/gtest.h>

#include "engine/media/mouth_shapes.h"
#include "support/world_fixture.h"

namespace {

using TalkingFace = WorldFixture;

TEST_F(TalkingFace, TheMouthFollowsTheShapesOfItsLine) {
    GameObject& object = GameObject::Create("Face");
    auto& face = object.Add<TallycubeFace>();
    face.Grow(5);
    const auto shapes = MouthShapes::Decode(
        MouthShapes::Encode({{0, Mouth::Rest}, {0.2f, Mouth::Wide}, {0.5f, Mouth::Narrow}, {0.8f, Mouth::Rest}}));
    face.Speak(shapes);
    ASSERT_TRUE(face.talking());
    // The clock is passed by reference, so each call goes on from where the last one stopped. The
    // samples at 0.15, 0.45 and 0.75 fall just before the shapes change at 0.2, 0.5 and 0.8.
    const auto openAt = [&](float until, float& time) {
        for (; time < until; time += 0.01f) World::Step(0.01f);
        return face.mouthOpenness();
    };
    float time = 0;
    const float resting = openAt(0.15f, time), wide = openAt(0.45f, time), narrow = openAt(0.75f, time),
                after = openAt(1.2f, time);
    EXPECT_LT(resting, 0.2f);
    EXPECT_GT(wide, 0.9f);
    EXPECT_GT(narrow, resting);
    EXPECT_LT(narrow, wide);
    EXPECT_LT(after, 0.2f) << "shut once the line's shapes are through";

    // Off and on again starts a new line, this time without a call to Speak.
    face.SetTalking(false);
    face.SetTalking(true);
    float chatter = 0;
    for (int frame = 0; frame < 30; ++frame) {
        World::Step(0.01f);
        chatter = std::max(chatter, face.mouthOpenness());
    }
    EXPECT_GT(chatter, 0.5f) << "a line without shapes still moves the mouth";
}

}  // namespace
