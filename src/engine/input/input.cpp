/*
 * Gathers window events and injected input into one queue of happenings, and plays them each frame
 * into the touches, mouse, keys and typed text that callers poll. Pump first clears what belonged
 * to the last frame, then Translate turns SDL events into happenings, and Apply takes them from
 * the front until MustWait holds one back. What is held back stays queued with everything behind
 * it, so the order is kept. The getters read the state that Pump left, so their answers stay the
 * same until the next Pump or Reset.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <vector>

#include "engine/input/event_system.h"
#include "engine/scene/per_run.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace {

// Relies on Escape being the last key of the enum: a key added after it would index past the
// arrays in Buttons.
constexpr int kKeyCount = int(Key::Escape) + 1;
constexpr int kButtonCount = 3;

/// Everything the pump learns, real or injected, goes through this one form.
struct Happening {
    enum class Kind { Down, Move, Up, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Text, FocusLost };
    Kind kind = Kind::Down;
    // A finger's id for touches, a button index from 0 to 2 for mouse buttons, int(Key) for keys,
    // and 0 for the other kinds.
    int id = 0;
    Vec2 position{0};
    std::string text;
};

// `held` lasts from press to release, while `down` and `up` are set only for the frame in which
// the change was applied.
struct Buttons {
    std::array<bool, kKeyCount> held{}, down{}, up{};
};

struct State {
    std::deque<Happening> queue;
    std::vector<Touch> touches;
    std::array<bool, kButtonCount> mouseHeld{}, mouseDown{}, mouseUp{};
    Buttons keys;
    std::string text;
    // `mouse` follows the mouse alone. `pointer` follows the primary touch and keeps its last
    // place once no touch is left.
    Vec2 mouse{0}, pointer{0};
    bool mouseSeen = false, installed = false;
    std::function<void(const SDL_Event&)> listener;
    /// SDL's finger ids, and the small ids that stand for them; 0 belongs to the mouse.
    std::vector<std::pair<SDL_FingerID, int>> fingers;
};

PerRun<State> s_state;

// Points into the touches vector, so the result must not be used after Press has erased from it or
// added to it. A finished touch is still found until the next BeginFrame; null when no touch has
// the id.
Touch* FindTouch(int id) {
    for (Touch& touch : s_state->touches) {
        if (touch.id == id) return &touch;
    }
    return nullptr;
}

bool Finished(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Gives a new finger the lowest id from 1 that no other finger holds: with 1 and 3 taken, the next
// finger gets 2. Without `create`, an unknown finger yields -1, which Translate drops.
int FingerId(SDL_FingerID finger, bool create) {
    auto& fingers = s_state->fingers;
    for (const auto& [sdl, id] : fingers) {
        if (sdl == finger) return id;
    }
    if (!create) return -1;
    int id = 1;
    while (std::ranges::any_of(fingers, [&](const auto& each) { return each.second == id; })) ++id;
    fingers.emplace_back(finger, id);
    return id;
}

void ForgetFinger(SDL_FingerID finger) {
    std::erase_if(s_state->fingers, [&](const auto& each) { return each.first == finger; });
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

/// SDL's window points, from the top left, as drawable pixels from the bottom left.
Vec2 FromWindow(Uint32 windowId, float x, float y) {
    // Window points and drawable pixels differ on dense displays. With a window of 800x600 points
    // and a screen of 1600x1200 pixels the scale is 2, so the point (100, 50) becomes (200, 1100).
    // An unknown window or an empty size leaves the scale at 1.
    Vec2 scale{1};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) scale = Screen::size() / Vec2(w, h);
    }
    return {x * scale.x, Screen::size().y - y * scale.y};
}

// SDL gives finger positions from 0 to 1 with y downwards: on a 1000x2000 screen, (0.25, 0.25)
// becomes (250, 1500).
Vec2 FromNormalised(float x, float y) { return {x * Screen::size().x, (1 - y) * Screen::size().y}; }

void Translate(const SDL_Event& event) {
    auto& queue = s_state->queue;
    using Kind = Happening::Kind;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse speaks for itself
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a landing may create an id. A move or lift of a finger that is not known, such
            // as one forgotten when focus was lost, is ignored until that finger lands again.
            const int id = FingerId(event.tfinger.fingerId, down);
            if (id < 0) return;
            const Kind kind = down ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            queue.push_back({kind, id, FromNormalised(event.tfinger.x, event.tfinger.y), {}});
            // The queued happening already carries the small id, so the finger can be forgotten
            // before the lift is applied. If a new finger takes the same id at once, its Down
            // waits in MustWait until the ended touch has had its frame.
            if (kind == Kind::Up) ForgetFinger(event.tfinger.fingerId);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;  // a finger already told us
            const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                               : event.button.button == SDL_BUTTON_RIGHT  ? 1
                               : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
            if (button < 0) return;
            const Vec2 at = FromWindow(event.button.windowID, float(event.button.x), float(event.button.y));
            queue.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, button, at, {}});
            return;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            queue.push_back({Kind::MouseMove,
                             0,
                             FromWindow(event.motion.windowID, float(event.motion.x), float(event.motion.y)),
                             {}});
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat && event.type == SDL_KEYDOWN) {
                // A held backspace or arrow repeats as fresh presses, as text fields expect.
                if (const auto key = KeyOf(event.key.keysym.sym)) {
                    // The release must come before the press, because Apply ignores a KeyDown for
                    // a key already held. MustWait then parts the two: GetKeyUp is true in one
                    // frame and GetKeyDown in the next, with GetKey false in between.
                    queue.push_back({Kind::KeyUp, int(*key), {}, {}});
                    queue.push_back({Kind::KeyDown, int(*key), {}, {}});
                }
                return;
            }
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                queue.push_back({event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, int(*key), {}, {}});
            }
            return;
        case SDL_TEXTINPUT:
            queue.push_back({Kind::Text, 0, {}, event.text.text});
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.push_back({Kind::FocusLost, 0, {}, {}});
            return;
        default:
            return;
    }
}

void BeginFrame() {
    State& state = s_state;
    // Finished touches go before the phases are reset; in the other order an ended touch would
    // turn Stationary and live on. This gives each ended or cancelled touch its one visible frame.
    // The held buttons and keys are left alone, since they outlast a frame.
    std::erase_if(state.touches, [](const Touch& touch) { return Finished(touch); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
        touch.path.clear();
    }
    state.mouseDown = {};
    state.mouseUp = {};
    state.keys.down = {};
    state.keys.up = {};
    state.text.clear();
}

/// Whether the happening would hide another of this frame: a finger that both begins and ends in one frame is seen in
/// two, and so is one that lands and moves on, so that its first frame shows it where it landed.
bool MustWait(const Happening& happening) {
    using Kind = Happening::Kind;
    auto& state = *s_state;
    const auto touchIs = [&](int id, auto test) {
        const Touch* touch = FindTouch(id);
        return touch && test(*touch);
    };
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    const auto finished = [](const Touch& touch) { return Finished(touch); };
    switch (happening.kind) {
        case Kind::Down:
            // The ended touch with this id must be seen first, as Press would replace it.
            return touchIs(happening.id, finished);
        case Kind::Move:
        case Kind::Up:
            // With Down, Move and Up queued together, the first frame applies Down and stops at
            // Move, because the touch has just begun. In the second frame the touch is Stationary,
            // so Move and Up both apply, and it shows as Ended with the move's delta and path.
            return touchIs(happening.id, began);
        case Kind::MouseMove:
            return touchIs(0, began);
        case Kind::MouseDown:
            // The flag arrays cover all three buttons; the touch test matters only for button 0,
            // which also drives finger 0 and so can meet a touch injected with that id.
            return state.mouseUp[happening.id] || (happening.id == 0 && touchIs(0, finished));
        case Kind::MouseUp:
            return state.mouseDown[happening.id] || (happening.id == 0 && touchIs(0, began));
        case Kind::KeyDown:
            return state.keys.up[happening.id];
        case Kind::KeyUp:
            return state.keys.down[happening.id];
        default:
            // Text and lost focus hide nothing that needs its own frame, but they still wait
            // behind a happening that does.
            return false;
    }
}

void Press(int id, Vec2 at) {
    // A second Down for a finger that is still on the screen is ignored, so its phase and path do
    // not start over. The erase below keeps at most one touch for each id.
    if (Touch* touch = FindTouch(id); touch && !Finished(*touch)) return;
    std::erase_if(s_state->touches, [&](const Touch& touch) { return touch.id == id; });
    s_state->touches.push_back({id, TouchPhase::Began, at, Vec2(0), {at}});
}

void Move(int id, Vec2 at) {
    Touch* touch = FindTouch(id);
    if (!touch || Finished(*touch)) return;
    // Several moves in one frame add up: from x 10 to 13 and then to 18 gives a delta of 8, with
    // both places in the path.
    touch->delta += at - touch->position;
    touch->position = at;
    if (touch->path.empty() || touch->path.back() != at) touch->path.push_back(at);
    // Only a Stationary touch turns Moved, so Began is never overwritten by a move.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

// A touch that has already finished keeps its phase, so losing focus does not turn an Ended touch
// into a Canceled one.
void Lift(int id, TouchPhase phase) {
    Touch* touch = FindTouch(id);
    if (touch && !Finished(*touch)) touch->phase = phase;
}

void Apply(const Happening& happening) {
    using Kind = Happening::Kind;
    State& state = s_state;
    switch (happening.kind) {
        case Kind::Down:
            Press(happening.id, happening.position);
            break;
        case Kind::Move:
            Move(happening.id, happening.position);
            break;
        case Kind::Up:
            Lift(happening.id, TouchPhase::Ended);
            break;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            const bool down = happening.kind == Kind::MouseDown;
            const int button = happening.id;
            state.mouseSeen = true;
            state.mouse = happening.position;
            // The position is taken even when the button's state does not change, but a repeated
            // press or release sets no flag and leaves finger 0 alone.
            if (state.mouseHeld[button] == down) break;
            state.mouseHeld[button] = down;
            (down ? state.mouseDown : state.mouseUp)[button] = true;
            if (button != 0) break;
            if (down) {
                Press(0, happening.position);
            } else {
                // The release may come from a place that no motion event reported, so the touch is
                // moved there before it ends; Move would ignore it afterwards.
                Move(0, happening.position);
                Lift(0, TouchPhase::Ended);
            }
            break;
        }
        case Kind::MouseMove:
            state.mouseSeen = true;
            state.mouse = happening.position;
            Move(0, happening.position);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const bool down = happening.kind == Kind::KeyDown;
            if (state.keys.held[happening.id] == down) break;
            state.keys.held[happening.id] = down;
            (down ? state.keys.down : state.keys.up)[happening.id] = true;
            break;
        }
        case Kind::Text:
            state.text += happening.text;
            break;
        case Kind::FocusLost:
            // Releases that happen while another window has focus may never arrive, so everything
            // held is let go here. Buttons and keys get their `up` flag, so that code waiting for
            // a release still sees one.
            for (Touch& touch : state.touches) Lift(touch.id, TouchPhase::Canceled);
            for (int button = 0; button < kButtonCount; ++button) {
                if (state.mouseHeld[button]) state.mouseUp[button] = true;
            }
            state.mouseHeld = {};
            for (int key = 0; key < kKeyCount; ++key) {
                if (state.keys.held[key]) state.keys.up[key] = true;
            }
            state.keys.held = {};
            state.fingers.clear();
            break;
    }
}

// Finger 0 wins even when other fingers landed earlier. Otherwise the front of the list is the
// oldest touch, since Press appends and erasing keeps the order. A finished touch counts too,
// which is how GetPointerUp can see it.
const Touch* Primary() {
    const auto& touches = s_state->touches;
    if (const Touch* mouse = FindTouch(0)) return mouse;
    return touches.empty() ? nullptr : &touches.front();
}

}  // namespace

namespace Input {

void Pump() {
    State& state = s_state;
    BeginFrame();
    // Without SDL's events, as in a headless run, the injected happenings are still applied below.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (state.listener) state.listener(event);
            Translate(event);
        }
    }
    // Stops at the first happening that must wait instead of skipping it, since applying later
    // ones first would reorder the input.
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        Apply(state.queue.front());
        state.queue.pop_front();
    }
    if (const Touch* primary = Primary()) state.pointer = primary->position;
}

void Install() {
    if (std::exchange(s_state->installed, true)) return;
    // Pump runs before the event system, so pointer events are made from this frame's touches.
    World::AddSystem(World::Phase::Input, [] {
        Pump();
        EventSystem::Update();
    });
}

void SetEventListener(std::function<void(const SDL_Event&)> listener) { s_state->listener = std::move(listener); }

void InjectDown(int id, Vec2 pixel) { s_state->queue.push_back({Happening::Kind::Down, id, pixel, {}}); }
void InjectMove(int id, Vec2 pixel) { s_state->queue.push_back({Happening::Kind::Move, id, pixel, {}}); }
void InjectUp(int id) { s_state->queue.push_back({Happening::Kind::Up, id, {}, {}}); }
void InjectMouseMove(Vec2 pixel) { s_state->queue.push_back({Happening::Kind::MouseMove, 0, pixel, {}}); }
void InjectMouseButton(int button, bool down, Vec2 pixel) {
    if (button < 0 || button >= kButtonCount) return;
    s_state->queue.push_back({down ? Happening::Kind::MouseDown : Happening::Kind::MouseUp, button, pixel, {}});
}
void InjectKey(Key key, bool down) {
    s_state->queue.push_back({down ? Happening::Kind::KeyDown : Happening::Kind::KeyUp, int(key), {}, {}});
}
void InjectText(const std::string& text) { s_state->queue.push_back({Happening::Kind::Text, 0, {}, text}); }
void InjectFocus(bool focused) {
    if (!focused) s_state->queue.push_back({Happening::Kind::FocusLost, 0, {}, {}});
}

void Reset() {
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        // Gathers what the platform still holds into SDL's queue first, so that the flush drops
        // that as well.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The system added by Install outlives the reset. If the flag were lost, the next Install
    // would add a second one and input would be pumped twice a frame. The listener is kept for its
    // owner.
    const bool installed = s_state->installed;
    auto listener = std::move(s_state->listener);
    *s_state = State{};
    s_state->installed = installed;
    s_state->listener = std::move(listener);
}

int touchCount() { return int(s_state->touches.size()); }
Touch GetTouch(int index) {
    const auto& touches = s_state->touches;
    if (touches.empty()) return {};
    return touches[size_t(std::clamp(index, 0, int(touches.size()) - 1))];
}
// A view of the live list, not a copy: it must not be kept past the next Pump or Reset.
std::span<const Touch> touches() { return s_state->touches; }

bool GetPointerDown() {
    const Touch* primary = Primary();
    return primary && primary->phase == TouchPhase::Began;
}
bool GetPointer() {
    const Touch* primary = Primary();
    return primary && !Finished(*primary);
}
// True for a cancelled touch as well as an ended one, and for one frame, because the next
// BeginFrame removes the touch.
bool GetPointerUp() {
    const Touch* primary = Primary();
    return primary && Finished(*primary);
}
Vec2 pointerPosition() { return s_state->pointer; }

bool GetMouseButton(int button) { return button >= 0 && button < kButtonCount && s_state->mouseHeld[button]; }
bool GetMouseButtonDown(int button) { return button >= 0 && button < kButtonCount && s_state->mouseDown[button]; }
bool GetMouseButtonUp(int button) { return button >= 0 && button < kButtonCount && s_state->mouseUp[button]; }
Vec2 mousePosition() { return s_state->mouse; }
bool hasMouse() { return s_state->mouseSeen; }

bool GetKey(Key key) { return s_state->keys.held[int(key)]; }
bool GetKeyDown(Key key) { return s_state->keys.down[int(key)]; }
bool GetKeyUp(Key key) { return s_state->keys.up[int(key)]; }
const std::string& typedText() { return s_state->text; }

void StartTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}
void StopTextInput() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool IsPointerOverUI(int pointerId) { return EventSystem::IsOverUI(pointerId); }

}  // namespace Input
