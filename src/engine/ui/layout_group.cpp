/*
 * Implements the line and grid groups, which both measure themselves for a parent group and place
 * their own children. Measuring asks nested groups in turn, so sizes come up from the children,
 * while placing runs later from the parents down. Both work in distances from the top left edge,
 * which Layout::PlaceAlong turns into anchored positions. A group joins the controllers while it
 * is enabled.
 */
#include "engine/ui/layout_group.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void LayoutGroup::Bind(Fields& fields) { FIELDS(padding, childAlignment); }

void LayoutGroup::OnEnable() { Layout::Join(*this); }
void LayoutGroup::OnDisable() { Layout::Leave(*this); }

// Gathered afresh for each pass. Inactive children take up neither room nor a gap, and children
// without a rectangle are passed over.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().childList()) {
        if (!child->activeSelf()) continue;
        if (const Ref<RectTransform> rect = child->rect()) children.push_back(rect.get());
    }
    return children;
}

void HorizontalOrVerticalLayoutGroup::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    FIELDS(spacing, childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight,
           reverseArrangement);
}

// Sums the children along the line and takes the largest across it. Children 50x20 and 30x40 in a
// row with spacing 10 measure 90x40 before padding.
LayoutSize HorizontalOrVerticalLayoutGroup::Measure() const {
    const int along = m_axis;
    const bool control[2] = {childControlWidth, childControlHeight};
    LayoutSize size;
    const auto children = Children();
    for (const RectTransform* child : children) {
        const LayoutSize wanted = Layout::MeasureOf(child->gameObject());
        for (int axis = 0; axis < 2; ++axis) {
            // A child whose size the group does not control is placed at its present size, so that
            // size counts as both its minimum and its preferred one.
            const float min = control[axis] ? wanted.min[axis] : child->size()[axis];
            const float preferred = control[axis] ? wanted.preferred[axis] : child->size()[axis];
            if (axis == along) {
                size.min[axis] += min;
                size.preferred[axis] += preferred;
            } else {
                size.min[axis] = std::max(size.min[axis], min);
                size.preferred[axis] = std::max(size.preferred[axis], preferred);
            }
        }
    }
    // The empty case is kept apart because size() is unsigned, and taking one from zero would wrap
    // to a huge number.
    const float gaps = children.empty() ? 0 : spacing * float(children.size() - 1);
    size.min[along] += gaps;
    size.preferred[along] += gaps;
    size.min += padding.total();
    size.preferred += padding.total();
    return size;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const Ref<RectTransform> own = rect();
    if (!own) return;
    auto children = Children();
    if (children.empty()) return;
    if (reverseArrangement) std::ranges::reverse(children);
    const int along = m_axis, across = 1 - m_axis;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vec2 room = own->size() - padding.total();
    const Vec2 start{padding.left, padding.top};
    const Vec2 align = Layout::AlignmentFraction(childAlignment);

    std::vector<float> sizes;
    float used = spacing * float(children.size() - 1);
    for (const RectTransform* child : children) {
        const float size =
            control[along] ? Layout::MeasureOf(child->gameObject()).preferred[along] : child->size()[along];
        sizes.push_back(size);
        used += size;
    }
    // May be negative when the children overflow. The line then starts at the padding whatever the
    // alignment, and runs out past the far edge.
    float spare = room[along] - used;
    if (control[along] && expand[along] && spare > 0) {
        // Equal shares on top of the preferred sizes: 60 spare among three children adds 20 to
        // each.
        for (float& size : sizes) size += spare / float(sizes.size());
        // The room is used up, so the alignment must not shift the line by it as well.
        spare = 0;
    }
    // Along y, positions run down from the top edge, so an upper alignment puts the spare room last.
    float position = start[along] + std::max(0.0f, spare) * align[along];
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        float crossSize = child.size()[across];
        if (control[across]) {
            crossSize = expand[across]
                            ? room[across]
                            : std::min(Layout::MeasureOf(child.gameObject()).preferred[across], room[across]);
        }
        // For a child larger than the room this is negative, so a centred child overhangs both
        // sides equally.
        const float crossPosition = start[across] + (room[across] - crossSize) * align[across];
        Layout::PlaceAlong(child, along, position, sizes[i]);
        Layout::PlaceAlong(child, across, crossPosition, crossSize);
        position += sizes[i] + spacing;
    }
}

void GridLayoutGroup::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    FIELDS(cellSize, spacing, startCorner, startAxis, constraint, constraintCount);
}

Vec2i GridLayoutGroup::Cells(int count, float width) const {
    if (count <= 0) return {0, 0};
    // At least one, since it is a divisor below.
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need 3 columns.
            columns = (count + fixed - 1) / fixed;
            break;
        case Constraint::Flexible: {
            const float step = cellSize.x + spacing.x;
            // A row of n cells has only n - 1 gaps, so one spacing is added to the width before
            // dividing. Cells of 100 with gaps of 10 in a width of 320 give 330 / 110, or 3
            // columns, and the small addition keeps rounding from losing the last one. A step of
            // zero or less cannot be divided by, so everything goes in one row.
            columns = step > 0 ? int(std::floor((width - padding.total().x + spacing.x + 0.001f) / step)) : count;
            break;
        }
    }
    // At least one column even when no cell fits, which also keeps the next division from being by
    // zero.
    columns = std::clamp(columns, 1, count);
    int rows = (count + columns - 1) / columns;
    // The fixed number of rows stands even if fewer would do: 5 children in 4 rows give 2 columns,
    // from which the rounding above would make only 3 rows.
    if (constraint == Constraint::FixedRowCount) rows = std::min(fixed, count);
    return {columns, rows};
}

// The cells have a set size, so the minimum and the preferred size are the same; the children's
// own wishes are not asked.
LayoutSize GridLayoutGroup::Measure() const {
    const int count = int(Children().size());
    Vec2i cells{0, 0};
    if (count > 0) {
        const int fixed = std::max(1, constraintCount);
        switch (constraint) {
            case Constraint::FixedColumnCount:
                cells = {std::min(fixed, count), (count + fixed - 1) / fixed};
                break;
            case Constraint::FixedRowCount:
                cells = {(count + fixed - 1) / fixed, std::min(fixed, count)};
                break;
            case Constraint::Flexible: {
                // As many columns as the present width holds, so that the rows it asks for are the rows it lays out;
                // a square before it has a width.
                const auto own = rect();
                if (own && own->size().x > 0) {
                    cells = Cells(count, own->size().x);
                    cells.x = std::min(cells.x, count);
                } else {
                    // The smallest square that holds them all, less any empty rows: 5 children
                    // give 3 columns and 2 rows.
                    const int side = int(std::ceil(std::sqrt(float(count))));
                    cells = {side, (count + side - 1) / side};
                }
                break;
            }
        }
    }
    // The maximum keeps an empty grid from counting a negative gap, leaving just the padding.
    const Vec2 size = Vec2(cells) * cellSize + glm::max(Vec2(cells) - 1.0f, Vec2(0)) * spacing + padding.total();
    return {size, size};
}

void GridLayoutGroup::ApplyLayout() {
    const Ref<RectTransform> own = rect();
    if (!own) return;
    const auto children = Children();
    const int count = int(children.size());
    if (count == 0) return;
    Vec2i cells = Cells(count, own->size().x);
    const int perLine = startAxis == StartAxis::Horizontal ? cells.x : cells.y;
    // Filling column by column can need fewer columns than fit. With 5 children and room for 4
    // columns there are 2 rows, so only 3 columns are used, and the alignment must go by those.
    if (startAxis == StartAxis::Vertical) cells.x = (count + cells.y - 1) / cells.y;
    const Vec2 needed = Vec2(cells) * cellSize + glm::max(Vec2(cells) - 1.0f, Vec2(0)) * spacing;
    const Vec2 room = own->size() - padding.total();
    const Vec2 start = Vec2(padding.left, padding.top) + (room - needed) * Layout::AlignmentFraction(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        Vec2i cell =
            startAxis == StartAxis::Horizontal ? Vec2i(i % perLine, i / perLine) : Vec2i(i / perLine, i % perLine);
        // Mirrors the index, so that filling begins at the far side: column 0 of 3 becomes column
        // 2.
        if (fromRight) cell.x = cells.x - 1 - cell.x;
        if (fromBottom) cell.y = cells.y - 1 - cell.y;
        const Vec2 at = start + Vec2(cell) * (cellSize + spacing);
        Layout::PlaceAlong(*children[size_t(i)], 0, at.x, cellSize.x);
        Layout::PlaceAlong(*children[size_t(i)], 1, at.y, cellSize.y);
    }
}
