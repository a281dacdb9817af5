#pragma once

#include "engine/engine.h"

class SideScrollingPlayer;
class SortingGroup;

/// What the two lane controls share: the lanes (depths of the road), the sorting order of each, and the move.
class SideScrollingLaneControl : public Component {
public:
    void Bind(Fields& fields) override;

    void MoveUp();
    void MoveDown();
    void DoMove();
    int positionIndex() const { return m_positionIndex; }

    std::vector<Ref<GameObject>> m_positions;
    std::vector<int> m_depths;
    AssetReference m_sfxLaneChange;

protected:
    void OnWake() override;
    /// Whether input may steer this frame: the vehicle rides, no move is under way, and a finger is not on the UI.
    bool Steering() const;
    void ResetMove() { m_isMoving = false; }

    Ref<SideScrollingPlayer> m_player;
    Ref<SortingGroup> m_sortingGroup;
    float m_halfScreenHeight = 0;
    int m_positionIndex = 1, m_lastPositionIndex = 1;
    bool m_isMoving = false;
};

/// Changes lane with a vertical swipe: up goes further back along the road, down comes nearer.
class SideScrollingPlayerControlSwipe : public SideScrollingLaneControl {
public:
    void Swipe(float dy);
    void Move(float y);

private:
    void OnUpdate() override;

    bool m_swiping = false;
    Vec2 m_touchStartPosition{0};
};

/// Changes lane to the one nearest where the finger touches the ground; a held finger follows the lanes.
class SideScrollingPlayerControlTapMove : public SideScrollingLaneControl {
public:
    void Move(Vec2 screenPoint);
    void Move(float y);
    void ResetPosition();

private:
    void OnUpdate() override;
};

/// Lifts or lowers the flying vehicle to the height where the finger is, between two bounds.
class SideScrollingPlayerControlTapFly : public Component {
public:
    void Bind(Fields& fields) override;
    void ResetPosition(float yPos);
    /// The height that a touch at that screen point asks for; none when the ray misses the plane.
    std::optional<float> TargetHeight(Vec2 screenPoint) const;

    Ref<GameObject> m_topBounds, m_btmBounds;

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<SideScrollingPlayer> m_player;
};
