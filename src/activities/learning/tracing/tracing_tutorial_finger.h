#pragma once

#include "engine/engine.h"

class Sprite;
class SpriteRenderer;

/// The pointing hand that demonstrates a numeral: it presses on a stroke's first dot, glides along the stroke and
/// lifts between strokes.
class TracingTutorialFinger : public Component {
public:
    /// Units a second.
    static constexpr float TRACE_TUTORIAL_FINGER_SPEED = 4.0f;

    void Bind(Fields& fields) override;

    void Activate(Vec3 position);
    void Deactivate();
    void SetCursorClick(bool isClick);
    void Click();
    void Release();
    void EnableMove();
    void UpdatePosition(Vec2 currentTargetPosition, Vec2 previousTargetPosition);

    bool fingerDown() const { return m_clicking; }
    bool showing() const { return m_isShowing; }
    bool canMove() const { return m_canMove; }

    Ref<SpriteRenderer> m_spriteRenderer;
    Shared<Sprite> m_cursorNormalSprite, m_cursorClickSprite;

private:
    void OnDestroy() override;

    bool m_isShowing = false, m_clicking = false, m_canMove = false;
};
