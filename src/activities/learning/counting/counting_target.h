#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer.h"

class BoxCollider;
class Dotling;
class ParticleSystem;

/// One place in a drop target, with the blob that sits there once it is filled.
class CountingTargetDotling : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(int value, float delay);
    void Hide();
    void ForceHide();
    /// Bounces the blob; with `speak` it also mouths the number.
    void Count(const std::string& value, bool speak, float delay);
    void UpdateColor(int value, int index);

    Ref<Dotling> m_dotling;

private:
    Routine PopIn(float delay);
};

/// A bed or a bus whose places fill one after another as groups are dropped on it and empty from the end when it
/// is tapped.
class CountingDraggableTarget : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;

    Event<CountingDraggableTarget*> EVENT_COMPLETE, EVENT_CLICKED;

    void Show(float delay);
    void Hide();
    /// The stars of a finished count.
    void Reveal();
    void Drop(int value);
    void Release(int value);
    bool IsPositionInTarget(Vec3 position) const;
    void ForceHideDotlings();
    /// Moves the target and sets the size it shows at; its drop box keeps its reach in depth, so that a group let go
    /// over it still lands inside whatever its size.
    void Place(Vec3 localPosition, float scale);
    Vec3 defaultScale() const { return m_defaultScale; }

    void OnPointerClick(const PointerEvent& event) override;

    int count() const { return m_foundCount; }
    bool isFull() const { return m_isFull; }
    const std::vector<Ref<CountingTargetDotling>>& children() const { return m_children; }

    int m_spaces = 10;
    std::vector<Ref<CountingTargetDotling>> m_children;
    Ref<ParticleSystem> m_starParticles;
    AssetReference m_sfxPopIn, m_sfxPopOut;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

    int m_foundCount = 0;
    bool m_isFull = false;
    Ref<BoxCollider> m_boxCollider;
    Vec3 m_defaultScale{1};
    /// The drop box's centre and length along z in the world, from the target's own place.
    float m_boxDepthCentre = 0, m_boxDepth = 1;
};
