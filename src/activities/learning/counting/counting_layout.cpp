/*
 * Sizes and places a question's targets and groups by trying one split of the camera's view after
 * another. Arrange stores the lists and Place does the work: it measures one cell and one blob of
 * each kind, has FitCells size both grids for each split, and keeps the split whose smaller blob
 * is biggest. Grid's centres then become positions, and the number card is fitted into the room
 * the chosen split leaves. The lists stay stored because OnUpdate runs Place again when the
 * screen's size changes.
 */
#include "activities/learning/counting/counting_layout.h"

#include <algorithm>
#include <cmath>

#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_target.h"
#include "characters/blobs/dotling.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace {

struct Box {
    Vec2 min, max;
    // An inverted box counts as empty, so a split that leaves no room gets no scale above zero
    // from FitCells.
    Vec2 size() const { return glm::max(max - min, Vec2(0)); }
    Vec2 centre() const { return (min + max) / 2.0f; }
};

/// A cell's size in its own units: its collider, which is where it is grabbed or dropped on.
Vec2 CellOf(const GameObject& object) {
    const auto box = object.Get<BoxCollider>();
    return box ? Vec2(box->size) : Vec2(1);
}

/// How big a blob stands in its own units, under the cell that holds it.
float BlobOf(const Ref<Dotling>& dotling, const GameObject& cell) {
    if (!dotling) return 1;
    float size = 1;
    // Multiplies the scales from the blob up to the cell but leaves out the cell's own, which
    // Place is about to set: a blob at 0.5 under a holder at 0.8 counts as 0.4.
    for (const Transform* at = &dotling->transform(); at && &at->gameObject() != &cell; at = at->parent()) {
        size *= at->localScale().x;
    }
    return size;
}

}  // namespace

void CountingLayout::Bind(Fields& fields) {
    FIELDS(m_edge, m_cornerSize, m_gap, m_biggestBlob, m_continueWidth, m_numberCard);
}

// Tries each number of rows from one to `count`; a scale of 0 in the result means that nothing
// fits. Five 1 by 1 cells in a 6 by 2 box, with no gap and a cap of 3, get min(6/5, 2) = 1.2 in
// one row and min(6/3, 2/2) = 1 in two, so one row wins.
CountingLayout::Fit CountingLayout::FitCells(int count, Vec2 cell, Vec2 box, float gap, float biggest) {
    Fit best{0, 1};
    if (count < 1 || cell.x <= 0 || cell.y <= 0) return best;
    for (int rows = 1; rows <= count; ++rows) {
        // Rounded up, so that the last row may be short but no cell is left over: 7 cells in 2
        // rows need 4 columns.
        const int columns = (count + rows - 1) / rows;
        const float across = (box.x - float(columns - 1) * gap) / (float(columns) * cell.x);
        const float down = (box.y - float(rows - 1) * gap) / (float(rows) * cell.y);
        const float scale = std::min({across, down, biggest});
        if (scale > best.scale) best = {scale, rows};
    }
    return best;
}

std::vector<Vec2> CountingLayout::Grid(int count, int rows, Vec2 step) {
    std::vector<Vec2> places;
    rows = std::max(1, rows);
    const int columns = (count + rows - 1) / rows;
    for (int i = 0; i < count; ++i) {
        // Five cells in 2 rows make 3 columns: the first row lies at -1, 0 and 1 steps across, the
        // last at -0.5 and 0.5, half a step above and below the centre.
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, count - row * columns);
        places.emplace_back((float(column) - float(inRow - 1) / 2) * step.x,
                            (float(rows - 1) / 2 - float(row)) * step.y);
    }
    return places;
}

void CountingLayout::Arrange(const std::vector<Ref<CountingDraggableTarget>>& targets,
                             const std::vector<Ref<CountingDraggableObject>>& groups,
                             const Ref<GameObject>& continueButton) {
    m_targets = targets;
    m_groups = groups;
    m_continueButton = continueButton;
    Place();
}

void CountingLayout::OnUpdate() {
    if (m_targets.empty() || Screen::size() == m_placedFor) return;
    Place();
    // The targets are out already: they take their new size at once rather than when they next pop in.
    for (const auto& target : m_targets) {
        if (target && target->transform().localScale().x > 0) target->transform().SetLocalScale(target->defaultScale());
    }
}

void CountingLayout::Place() {
    // Set before the early returns, so OnUpdate does not retry a layout that cannot be made in
    // every frame, only after the next change of size.
    m_placedFor = Screen::size();
    const auto& targets = m_targets;
    const auto& groups = m_groups;
    const Ref<GameObject>& continueButton = m_continueButton;
    const Ref<Camera> camera = Camera::main();
    if (!camera || targets.empty() || groups.empty() || !targets.front() || !groups.front()) return;
    const Vec2 half(camera->orthographicSize() * camera->aspect(), camera->orthographicSize());
    const Vec2 eye(camera->transform().position());
    const Box view{eye - half + m_edge, eye + half - m_edge};

    // The first target and the first group are measured for all the others, so the cells of one
    // kind must be equal in size.
    const GameObject& target = targets.front()->gameObject();
    const GameObject& group = groups.front()->gameObject();
    const Vec2 targetCell = CellOf(target), groupCell = CellOf(group);
    const auto& slots = targets.front()->children();
    const float targetBlob = BlobOf(slots.empty() || !slots.front() ? nullptr : slots.front()->m_dotling, target);
    const float groupBlob =
        BlobOf(groups.front()->m_dotlings.empty() ? nullptr : groups.front()->m_dotlings.front(), group);
    const float groupsRight = view.max.x - (continueButton ? m_continueWidth : 0);

    // The targets go above the groups; the line between them, and whether the targets reach between the corner
    // buttons or stay under them, are tried in turn, and the one with the biggest blobs in both wins.
    struct Choice {
        float blob = -1;
        Box targets, groups;
        Fit targetFit, groupFit;
        bool between = true;
    } best;
    for (const bool between : {true, false}) {
        // The view already has the edge taken off, while the corner size counts from the screen's
        // border, so the edge is given back: with 1.9 and 0.25 the inset is 1.65.
        const float top = between ? view.max.y : view.max.y - m_cornerSize.y + m_edge;
        const float inset = between ? m_cornerSize.x - m_edge : 0;
        for (float split = view.min.y + 1; split < top - 1; split += 0.05f) {
            const Box above{{view.min.x + inset, split + m_gap / 2}, {view.max.x - inset, top}};
            const Box below{{view.min.x, view.min.y}, {groupsRight, split - m_gap / 2}};
            // The cap is on the blob, so it is divided by the blob's size in its cell: a blob of
            // 0.5 may be scaled by 2 to stand 1 unit big.
            const Fit t = FitCells(int(targets.size()), targetCell, above.size(), m_gap, m_biggestBlob / targetBlob);
            const Fit g = FitCells(int(groups.size()), groupCell, below.size(), m_gap, m_biggestBlob / groupBlob);
            const float blob = std::min(t.scale * targetBlob, g.scale * groupBlob);
            // The margin keeps rounding from swapping equal choices; on a tie the earlier one
            // stays, which favours reaching between the corner buttons.
            if (blob > best.blob + 1e-4f) best = {blob, above, below, t, g, between};
        }
    }
    if (best.blob <= 0) return;
    m_between = best.between;
    PlaceNumberCard(*camera, best.targets.min, best.targets.max);

    // Only the parent's position is taken off, which holds while the parent has no turn or scale
    // of its own.
    auto localOf = [](const GameObject& object, Vec2 world) {
        Vec3 at = object.transform().localPosition();
        const Transform* parent = object.transform().parent();
        const Vec2 origin = parent ? Vec2(parent->position()) : Vec2(0);
        at.x = world.x - origin.x;
        at.y = world.y - origin.y;
        return at;
    };
    const float ts = best.targetFit.scale, gs = best.groupFit.scale;
    const auto targetPlaces = Grid(int(targets.size()), best.targetFit.rows, targetCell * ts + m_gap);
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) continue;
        targets[i]->Place(localOf(targets[i]->gameObject(), best.targets.centre() + targetPlaces[i]), ts);
    }
    const auto groupPlaces = Grid(int(groups.size()), best.groupFit.rows, groupCell * gs + m_gap);
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i]) continue;
        groups[i]->Place(localOf(groups[i]->gameObject(), best.groups.centre() + groupPlaces[i]), gs);
    }
    if (continueButton) {
        const Vec2 at((groupsRight + view.max.x) / 2, best.groups.centre().y);
        continueButton->transform().SetLocalPosition(localOf(*continueButton, at));
    }
}

void CountingLayout::PlaceNumberCard(const Camera& camera, Vec2 targetsMin, Vec2 targetsMax) {
    const auto rect = m_numberCard ? m_numberCard->rect() : nullptr;
    const auto canvas = m_numberCard ? m_numberCard->GetInParent<Canvas>() : nullptr;
    if (!rect || !canvas || canvas->scaleFactor() <= 0) return;
    // Canvas units. The corner buttons reach about 122 down from the top; the card keeps a little air from them,
    // from the window's edge and from the beds' box, and is never drawn bigger than its text was made for.
    constexpr float kAir = 10, kBelowCorner = 134;
    constexpr Vec2 kLargest{150, 124};
    const float scale = canvas->scaleFactor();
    const Vec2 screen = Screen::size() / scale;
    const Vec2 low = Vec2(camera.WorldToScreenPoint(Vec3(targetsMin, 0))) / scale;
    const Vec2 high = Vec2(camera.WorldToScreenPoint(Vec3(targetsMax, 0))) / scale;
    if (m_between) {
        // In the column left of the beds, under the back button.
        const float column = std::min(low.x, high.x);
        // A column of 100 units gives a card 80 wide, centred at 50; from 170 up the width stays
        // at 150.
        const Vec2 size(std::clamp(column - 2 * kAir, 0.f, kLargest.x), kLargest.y);
        rect->SetAnchors(Vec2(0, 1), Vec2(0, 1));
        rect->SetPivot(Vec2(0.5f, 1));
        rect->SetSize(size);
        rect->SetAnchoredPosition(Vec2(column / 2, -kBelowCorner));
    } else {
        // In the band above the beds, between the corner buttons.
        const float band = screen.y - std::max(low.y, high.y);
        const Vec2 size(kLargest.x, std::clamp(band - 2 * kAir, 0.f, kLargest.y));
        rect->SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
        rect->SetPivot(Vec2(0.5f, 1));
        rect->SetSize(size);
        rect->SetAnchoredPosition(Vec2(0, -kAir));
    }
}
