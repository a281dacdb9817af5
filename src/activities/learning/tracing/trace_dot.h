#pragma once

#include "engine/engine.h"

class Sprite;
class SpriteRenderer;

/// A guide dot on one point of a stroke: it pops in when the finger nears it, pulses while it is the next to reach,
/// and shrinks away with a soft sound once reached.
class TraceDot : public Component {
public:
    enum class eState { None, Active, Revealed, Hidden, Completed };

    void Bind(Fields& fields) override;

    void SetTraceDot(Vec3 position, bool isStartPoint);
    void OnReveal();
    void OnActivate();
    void OnComplete();
    void OnHide();

    eState State() const { return state; }
    Vec3 InitialPos() const { return initialPos; }

    Shared<Sprite> dotSprite;
    Color dotColorInactive{1, 1, 1, 1}, dotColorActive{1, 1, 1, 1}, dotColorComplete{1, 1, 1, 1};
    Ref<SpriteRenderer> spriteRenderer;
    AssetReference completeSFX;

private:
    void OnWake() override;
    void OnDestroy() override;
    /// Stops whatever the dot was doing, and makes the new state's sorting, colour and scale.
    Tween Change(eState next, int sortingRaise, Color colour, float scale);
    void Pulse();
    void CancelDotTweens();

    float initialScale = 0;
    Vec3 initialPos{0};
    eState state = eState::None;
    int m_defaultSortingID = 0;
};
