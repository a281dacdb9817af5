#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/event.h"

class CanvasGroup;

/// A panel that pops in when it is turned on and pops out before it is turned off. A dialog shakes to say no.
class UIWindow : public Component {
public:
    Event<> onOpened, onClosed;

    void Bind(Fields& fields) override;

    /// Turns the object on, which pops it in.
    void Open();
    /// Pops it out, then turns it off.
    void Close();
    void Shake();
    bool isOpen() const { return gameObject().activeInHierarchy() && !m_closing; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine PopIn();
    Routine PopOut();
    void Settle();

    /// Of the rest scale, where it pops from and to.
    float m_popScale = 0.7f;
    float m_openSeconds = 0.3f, m_closeSeconds = 0.2f;
    /// Local units either way.
    float m_shakeDistance = 18;
    float m_shakeSeconds = 0.45f;

    Ref<CanvasGroup> m_group;
    Vec3 m_restScale{1}, m_home{0};
    bool m_closing = false, m_shaking = false;
    Tween m_shake;
};
