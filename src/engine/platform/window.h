#pragma once

#include <memory>
#include <string>

#include "engine/render/damage.h"
#include "engine/scene/maths.h"

union SDL_Event;

/// The game's window and its GL ES 3 context. It tells `Screen` its drawable size, and leaves event pumping to input.
class Window {
public:
    struct Options {
        std::string title = "Tallycubes";
        Vec2i size{1280, 720};
        bool fullscreen = false;
        /// An offscreen window that nobody sees, for tests, the bake and headless runs.
        bool headless = false;
    };

    /// Throws `std::runtime_error` with a line for the user when no GL ES 3 context can be had.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* current();

    /// Resizes, closes and focus changes; the input pump passes every event here.
    void HandleEvent(const SDL_Event& event);
    bool closeRequested() const { return m_closeRequested; }
    /// The display that the window was on has gone away; nothing more can be shown.
    bool displayLost() const;
    bool focused() const { return m_focused; }
    /// Minimised or hidden: nothing on screen to draw for.
    bool minimised() const { return m_minimised; }
    bool headless() const { return m_headless; }
    /// Drawable pixels, which may exceed the window's size on dense screens.
    Vec2i drawableSize() const;
    /// Changes the window's size; an offscreen window changes what it draws into.
    void SetSize(Vec2i size);
    /// Shows what was drawn into the window's back buffer: the rectangles `changed`, in drawable pixels from the
    /// bottom left, when the window is shown in parts, and otherwise all of it.
    void Present(const std::vector<Damage::Box>& changed);
    /// How many presents ago the picture now in the back buffer was shown, as the driver tells it: 1 when it holds
    /// the last one shown, 0 when nobody knows what it holds.
    int backBufferAge();
    /// Shown by copying rectangles of a back buffer that is never swapped and so keeps all that was drawn into it:
    /// where the driver can tell nothing of a swapped one's age but can copy parts of it.
    bool showsParts() const;

private:
    void ReportSize();

    struct Native;
    std::unique_ptr<Native> m_native;
    bool m_closeRequested = false, m_focused = true, m_minimised = false, m_headless = false;
    bool m_swapped = false, m_partsOnly = false;
    Vec2i m_headlessSize{0};
};
