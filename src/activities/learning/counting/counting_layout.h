#pragma once

#include <vector>

#include "engine/engine.h"

class CountingDraggableObject;
class CountingDraggableTarget;
class Camera;

/// Lays out a question's beds or buses across the top of the screen and its groups along the bottom, at the size
/// that gives the biggest blobs the screen's shape allows: more rows on a tall screen, longer rows on a wide one.
class CountingLayout : public Component {
public:
    void Bind(Fields& fields) override;

    /// One grid of equal cells in a box: the scale of a cell and its rows.
    struct Fit {
        float scale = 0;
        int rows = 1;
    };
    /// The largest scale, capped at `biggest`, at which `count` cells fit a box in rows of equal length.
    static Fit FitCells(int count, Vec2 cell, Vec2 box, float gap, float biggest);
    /// Centres of `count` cells in rows from the top, about the box's centre; a short last row is centred too.
    static std::vector<Vec2> Grid(int count, int rows, Vec2 step);

    /// Places the targets and the groups in view of the main camera; with a continue button, it gets a place at
    /// the right of the groups. Targets and groups keep their depth. They are placed again whenever the window
    /// changes shape, so that nothing is left beyond its edge.
    void Arrange(const std::vector<Ref<CountingDraggableTarget>>& targets,
                 const std::vector<Ref<CountingDraggableObject>>& groups, const Ref<GameObject>& continueButton);

    /// Kept clear at every edge of the screen, world units.
    float m_edge = 0.25f;
    /// The back and loudspeaker buttons in the top corners, world units.
    Vec2 m_cornerSize{1.9f, 1.9f};
    /// Between two beds, two groups, and the targets and the groups.
    float m_gap = 0.15f;
    /// The biggest a blob is drawn, world units, so that a few blobs do not fill the screen.
    float m_biggestBlob = 1.0f;
    /// Room at the right of the groups for the continue button.
    float m_continueWidth = 1.9f;
    /// The card with the number to reach, on the screen's canvas: under the back button while the beds reach up
    /// between the corner buttons, and at the top's middle, between them, while the beds stay under them.
    Ref<GameObject> m_numberCard;

private:
    void OnUpdate() override;
    void Place();

    std::vector<Ref<CountingDraggableTarget>> m_targets;
    std::vector<Ref<CountingDraggableObject>> m_groups;
    Ref<GameObject> m_continueButton;
    /// `targets` is the box the beds were laid in, world units.
    void PlaceNumberCard(const Camera& camera, Vec2 targetsMin, Vec2 targetsMax);

    /// The window's size when they were last placed.
    Vec2 m_placedFor{0};
    bool m_between = true;
};
