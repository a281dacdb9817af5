#pragma once

#include "engine/ui/layout.h"

/// Places the active children of its rectangle, inside its padding, by its child alignment.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    void Bind(Fields& fields) override;
    int layoutOrder() const override { return 1; }

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<RectTransform*> Children() const;
};

/// Lines children up along one axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    void Bind(Fields& fields) override;
    LayoutSize Measure() const override;
    void ApplyLayout() override;

    float spacing = 0;
    /// Sets the children's sizes to what they would like to measure.
    bool childControlWidth = false, childControlHeight = false;
    /// Shares out the spare room among the children, along the line, or fills it across the line.
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : m_axis(axis) {}

private:
    int m_axis;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

/// Sets children out in cells of one size, row by row or column by column.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Bind(Fields& fields) override;
    LayoutSize Measure() const override;
    void ApplyLayout() override;

    Vec2 cellSize{100}, spacing{0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    /// Columns and rows for `count` children in `width` of room.
    Vec2i Cells(int count, float width) const;
};
