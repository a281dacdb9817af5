#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/maths.h"

union SDL_Event;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger as the frame sees it. Positions are window pixels from the bottom left.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Moved since the last frame.
    Vec2 delta{0};
    /// Every place the finger was reported at this frame, in order, ending at `position`: where it landed, then each
    /// move. Empty when it has not moved since the last frame.
    std::vector<Vec2> path;
};

enum class Key { Left, Right, Up, Down, Backspace, Delete, Home, End, Return, Escape };

/// Touches, the mouse and keys, read once at the start of each frame. The mouse's primary button is also finger 0.
/// A press and a release that fall in one frame are both seen, in two frames, and a finger that lands and moves on in
/// one frame is first seen where it landed. Losing focus cancels every touch.
namespace Input {

/// Reads what the window has gathered and what was injected since the last frame.
void Pump();
/// Makes the frame pump input and deliver pointer events; more calls change nothing.
void Install();
/// Is told every event that the pump reads, such as the window's resizes, focus changes and quit.
void SetEventListener(std::function<void(const SDL_Event&)> listener);

// Fingers for tests and headless runs, taken through the same path as real ones. Window pixels from the bottom left.
void InjectDown(int id, Vec2 pixel);
void InjectMove(int id, Vec2 pixel);
void InjectUp(int id);
/// The mouse, as the window reports it; its primary button is finger 0.
void InjectMouseMove(Vec2 pixel);
void InjectMouseButton(int button, bool down, Vec2 pixel);
void InjectKey(Key key, bool down);
void InjectText(const std::string& text);
void InjectFocus(bool focused);
/// Forgets every touch and key, and drops every event not yet read, the window's own too.
void Reset();

int touchCount();
/// Clamped to the touches there are; a neutral touch when there are none.
Touch GetTouch(int index);
std::span<const Touch> touches();

/// The mouse's primary button, else the first finger down.
bool GetPointerDown();
bool GetPointer();
bool GetPointerUp();
Vec2 pointerPosition();

/// 0 is the primary button, 1 the secondary, 2 the middle one.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vec2 mousePosition();
/// Whether a mouse has been seen, so that it can hover.
bool hasMouse();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// What was typed this frame, UTF-8.
const std::string& typedText();
/// Asks the platform for typed text, and for an on-screen keyboard where there is one.
void StartTextInput();
void StopTextInput();

/// Whether the pointer is over a UI graphic that takes pointer events.
bool IsPointerOverUI(int pointerId = 0);

}  // namespace Input
