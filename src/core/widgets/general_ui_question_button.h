/*
 * Declares a button whose state methods set its look and whether it takes clicks together, while
 * the pointer handlers supply press feedback and raise the click event.
 */
#pragma once

#include "engine/engine.h"
#include "engine/input/pointer.h"

class Image;

/// The loudspeaker that says the question again: greyed while it cannot be tapped, lit while the question is spoken.
class GeneralUIQuestionButton : public Component, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    void Bind(Fields& fields) override;

    // Raised by OnPointerClick, and only while the button is enabled.
    Event<> EVENT_CLICK;

    void Enable();
    void Disable();
    void Playing();
    void Show();
    void Hide();
    // Stops tweens on the speaking icon alone; those of the background and the scale go on.
    void KillAnimations();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // False while the question plays, as well as when disabled.
    bool clickable() const { return m_enabled; }

    bool m_hideOnAwake = false;
    Color m_enabledColor{1, 1, 1, 1}, m_disabledColor{0.7f, 0.7f, 0.7f, 1}, m_playingColor{1, 0.85f, 0.3f, 1};
    Ref<Image> m_background, m_speakingIcon;

private:
    void OnWake() override;
    void OnDestroy() override;
    void FadeIcon(float alpha);
    void TintBackground(Color color);

    bool m_enabled = false;
    // The scale found on waking, to which Show and a release return.
    Vec3 m_defaultScale{1};
};
