/*
 * Checks that touches, mouse and keys are gathered between frames and then shown one frame at a
 * time. The tests queue input with the Inject calls, or push SDL events, and call Step; the
 * queries then describe that frame until the next one. A press is shown for a frame of its own, so
 * a release or move queued behind it waits for the next Step. The mouse appears as a touch with id
 * 0.
 */
#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene/screen.h"
#include "support/world_fixture.h"

namespace {

class InputTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Input is reached through static calls, so a finger or key left down by one test would
        // show up in the next without this.
        Input::Reset();
        Input::Install();
    }
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeenInTurn) {
    Input::InjectDown(3, {100, 200});
    // The release is queued before any frame has run, yet it must not hide the press; it is held
    // over to the second frame.
    Input::InjectUp(3);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUp());
    // In the frame of the release the pointer no longer counts as held, though its touch is still
    // listed as ended. The touch goes one frame later.
    EXPECT_FALSE(Input::GetPointer());
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetPointerUp());
}

// A quick stroke on a slow frame: the window has the landing and the first moves by the time the frame reads it.
TEST_F(InputTest, AFingerThatLandsAndMovesOnInOneFrameIsFirstSeenWhereItLanded) {
    // Both kinds of pointer run through the same places, so the checks below hold for either.
    for (const bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "the mouse" : "a finger");
        Input::Reset();
        if (mouse) {
            Input::InjectMouseButton(0, true, {100, 200});
            Input::InjectMouseMove({130, 200});
            Input::InjectMouseMove({160, 205});
        } else {
            Input::InjectDown(0, {100, 200});
            Input::InjectMove(0, {130, 200});
            Input::InjectMove(0, {160, 205});
        }
        Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
        EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(160, 205));
        // The two held-over moves are joined into one, measured from the landing: 160 - 100 and
        // 205 - 200 give (60, 5).
        EXPECT_EQ(Input::GetTouch(0).delta, Vec2(60, 5));
    }
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndRestAfter) {
    Input::InjectDown(1, {10, 10});
    Step();
    Input::InjectMove(1, {15, 10});
    Input::InjectMove(1, {20, 12});
    Step();
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    // The moves of (5, 0) and (5, 2) add up to (10, 2), while the position is simply the last
    // place.
    EXPECT_EQ(touch.delta, Vec2(10, 2));
    EXPECT_EQ(touch.position, Vec2(20, 12));
    Step();
    touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Stationary);
    EXPECT_EQ(touch.delta, Vec2(0));
}

// A quick finger is reported at several places between two frames; the frame keeps them all, in order, so that a
// stroke can go through each rather than cut straight to the last.
TEST_F(InputTest, AFrameKeepsEveryPlaceAFingerWasReportedAt) {
    Input::InjectDown(1, {10, 10});
    Step();
    EXPECT_EQ(Input::GetTouch(0).path, std::vector<Vec2>{Vec2(10, 10)});
    Input::InjectMove(1, {40, 10});
    Input::InjectMove(1, {40, 10});
    Input::InjectMove(1, {40, 50});
    Input::InjectUp(1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The second report repeats (40, 10) and is dropped, and the landing place from the frame
    // before is not listed again.
    EXPECT_EQ(Input::GetTouch(0).path, (std::vector<Vec2>{Vec2(40, 10), Vec2(40, 50)}));
    Input::InjectDown(2, {5, 5});
    Step();
    // The first step shows the landing, and the second is a frame in which nothing was reported.
    Step();
    EXPECT_TRUE(Input::GetTouch(0).path.empty()) << "a finger at rest went nowhere this frame";
}

TEST_F(InputTest, LosingFocusCancelsEveryTouchAndKey) {
    Input::InjectDown(1, {10, 10});
    Input::InjectDown(2, {50, 50});
    Input::InjectKey(Key::Left, true);
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // No release is queued for the fingers or the key, so losing focus alone has to end them.
    Input::InjectFocus(false);
    Step();
    // Cancelled touches stay listed for one frame, so that whoever follows them can see the end,
    // and are gone after the next Step.
    for (const Touch& touch : Input::touches()) EXPECT_EQ(touch.phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::GetKey(Key::Left));
    // The key reports going up just as it would on a real release.
    EXPECT_TRUE(Input::GetKeyUp(Key::Left));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheFirstFingerDownIsThePrimaryPointerUntilTheMouseIsPressed) {
    Input::InjectDown(4, {10, 10});
    Step();
    Input::InjectDown(5, {90, 90});
    Step();
    EXPECT_EQ(Input::pointerPosition(), Vec2(10, 10));
    // Finger 5 has just landed, but finger 4 is still the pointer, so this is not a new press.
    EXPECT_FALSE(Input::GetPointerDown());
    Input::InjectUp(4);
    Step();
    // Only the release of finger 4 ends the pointer's press; finger 5 is still down and takes over
    // in the following frame.
    EXPECT_TRUE(Input::GetPointerUp());
    Step();
    EXPECT_EQ(Input::pointerPosition(), Vec2(90, 90));
}

TEST_F(InputTest, KeysAreDownForOneFrameAndHeldUntilReleased) {
    Input::InjectKey(Key::Right, true);
    Input::InjectKey(Key::Right, false);
    // As with a finger, a key pressed and released before one frame is shown down first and up in
    // the next.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Right));
    EXPECT_TRUE(Input::GetKey(Key::Right));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(Key::Right));
    EXPECT_TRUE(Input::GetKeyUp(Key::Right));
    EXPECT_FALSE(Input::GetKey(Key::Right));
}

TEST_F(InputTest, WindowEventsArriveAsBottomLeftPixelsAndTheMouseIsFingerZero) {
    // SDL needs its event subsystem running before events can be pushed.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    const Vec2 screen = Screen::size();
    int heard = 0;
    Input::SetEventListener([&](const SDL_Event&) { ++heard; });

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 1234;
    finger.tfinger.x = 0.25f;
    // SDL gives finger places as fractions measured from the top left, so a quarter of the way
    // down becomes three quarters of the height from the bottom.
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 40;
    // Mouse places come in pixels from the top, so 30 becomes the screen height less 30.
    click.button.y = 30;
    SDL_PushEvent(&click);
    Step();

    EXPECT_EQ(heard, 2);
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch first = Input::GetTouch(0), mouse = Input::GetTouch(1);
    // Finger ids start at 1, because 0 belongs to the mouse.
    EXPECT_GE(first.id, 1);
    EXPECT_EQ(first.position, Vec2(screen.x * 0.25f, screen.y * 0.75f));
    EXPECT_EQ(mouse.id, 0);
    EXPECT_EQ(mouse.position, Vec2(40, screen.y - 30));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::pointerPosition(), Vec2(40, screen.y - 30)) << "the mouse comes before fingers";

    // The listener refers to the local counter, so it has to be removed before the test returns.
    Input::SetEventListener({});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
