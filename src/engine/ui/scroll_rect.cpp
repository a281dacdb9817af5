/*
 * Scrolls by changing the content's anchored position. A drag sets it straight from the pointer;
 * once let go, the late update springs, flings or clamps it, then reports any movement and
 * refreshes the bars. Edges are compared in the viewport's space, where Offset gives the
 * correction that the drag and the late update both rely on. Bars and callers scroll through
 * SetNormalizedPosition, which stops any fling. m_previous holds the last reported place and also
 * serves to measure the drag's speed.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_space.h"
#include "engine/ui/scrollbar.h"

namespace {

/// Below this, in viewport units a second, a flung content has stopped.
constexpr float kRestingSpeed = 1;

/// How far a content pulled `overStretch` past its edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches `viewSize` without reaching it: in a view of 100, a pull of 100 shows as about 35
    // and a pull of 200 as about 52.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

/// Eases towards a target like a critically damped spring that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

}  // namespace

void ScrollRect::Bind(Fields& fields) {
    FIELDS(m_content, m_viewport, m_horizontal, m_vertical, m_movementType, m_elasticity, m_inertia, m_decelerationRate,
           onValueChanged, m_horizontalScrollbar, m_verticalScrollbar);
}

void ScrollRect::SetScrollbars(Ref<Scrollbar> horizontal, Ref<Scrollbar> vertical) {
    // The old bars must be let go before they are replaced, or they would go on scrolling this
    // content. While disabled there is nothing to undo, and OnEnable will listen to the new ones.
    if (enabled()) ListenToScrollbars(false);
    m_horizontalScrollbar = horizontal;
    m_verticalScrollbar = vertical;
    if (enabled()) ListenToScrollbars(true);
    UpdateScrollbars();
}

void ScrollRect::OnEnable() { ListenToScrollbars(true); }

void ScrollRect::ListenToScrollbars(bool listen) {
    if (m_horizontalScrollbar) {
        // Removed even when about to listen, so that listening twice does not leave two handlers.
        m_horizontalScrollbar->onValueChanged.Remove(this, &ScrollRect::HorizontalBarMoved);
        if (listen) m_horizontalScrollbar->onValueChanged.Add(this, &ScrollRect::HorizontalBarMoved);
    }
    if (m_verticalScrollbar) {
        m_verticalScrollbar->onValueChanged.Remove(this, &ScrollRect::VerticalBarMoved);
        if (listen) m_verticalScrollbar->onValueChanged.Add(this, &ScrollRect::VerticalBarMoved);
    }
}

// A bar speaks for one axis, so the other is handed back its present position.
void ScrollRect::HorizontalBarMoved(float value) { SetNormalizedPosition({value, normalizedPosition().y}); }
void ScrollRect::VerticalBarMoved(float value) { SetNormalizedPosition({normalizedPosition().x, value}); }

void ScrollRect::UpdateScrollbars() {
    if (!m_content || (!m_horizontalScrollbar && !m_verticalScrollbar)) return;
    const Vec2 view = ViewBounds().size(), content = ContentBounds().size(), position = normalizedPosition();
    const Ref<Scrollbar> bars[2] = {m_horizontalScrollbar, m_verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        // the share of the content in view
        bars[axis]->SetSize(content[axis] > 0 ? Clamp01(view[axis] / content[axis]) : 1);
        // A notifying change would come back through SetNormalizedPosition, which stops the fling
        // and updates the bars again.
        bars[axis]->SetValueWithoutNotify(position[axis]);
    }
}

RectTransform* ScrollRect::viewport() const { return m_viewport ? m_viewport.get() : rect().get(); }

void ScrollRect::OnWake() {
    if (!viewport()) Log::Error("[ScrollRect] {}: has no rectangle to show its content in", gameObject().Path());
    // Starting from the present place keeps the first late update from reporting a move that did
    // not happen.
    if (m_content) m_previous = m_content->anchoredPosition();
}

void ScrollRect::SetContent(Ref<RectTransform> content, bool horizontal, bool vertical) {
    m_content = content;
    m_horizontal = horizontal;
    m_vertical = vertical;
    m_velocity = Vec2(0);
    // Without this, the change of content would be reported as a scroll.
    if (m_content) m_previous = m_content->anchoredPosition();
}

// Forgets the drag and the fling, so that neither resumes when the object is enabled again.
void ScrollRect::OnDisable() {
    ListenToScrollbars(false);
    m_dragging = false;
    m_velocity = Vec2(0);
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = viewport();
    return view ? view->localRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = viewport();
    if (!m_content || !view) return {};
    const Rect local = m_content->localRect();
    // Starts inside out, so the first corner sets both ends. All four corners are taken because
    // the content may be turned or scaled relative to the view.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 at = Vec2(view->InverseTransformPoint(m_content->TransformPoint(Vec3(corner, 0))));
        bounds.min = glm::min(bounds.min, at);
        bounds.max = glm::max(bounds.max, at);
    }
    // Content smaller than the view sits in it by its pivot.
    const Vec2 viewSize = ViewBounds().size(), pivot = m_content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewSize[axis] - bounds.size()[axis];
        if (excess <= 0) continue;
        // Growing the bounds to the view leaves no room to scroll. Content 60 tall in a view of
        // 100 with its pivot at the top has all 40 added below, so it rests against the top edge.
        bounds.min[axis] -= excess * pivot[axis];
        bounds.max[axis] += excess * (1 - pivot[axis]);
    }
    return bounds;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset{0};
    if (m_movementType == Movement::Unrestricted) return offset;
    const Rect view = ViewBounds();
    Rect content = ContentBounds();
    // The delta is a change of anchored position, used here as viewport units.
    content.min += delta;
    content.max += delta;
    const bool moves[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        // A gap at the low edge gives a negative offset and one at the high edge a positive one.
        // For a view of 0 to 100 and content of -150 to 50, the offset is 50.
        if (content.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - content.min[axis];
        } else if (content.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - content.max[axis];
        }
    }
    return offset;
}

// All scrolling by this class ends here, which is what holds a locked axis still.
void ScrollRect::MoveContent(Vec2 anchored) {
    if (!m_content) return;
    const Vec2 now = m_content->anchoredPosition();
    if (!m_horizontal) anchored.x = now.x;
    if (!m_vertical) anchored.y = now.y;
    if (anchored != now) m_content->SetAnchoredPosition(anchored);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const RectTransform* view = viewport();
    if (!m_content || !view) return;
    m_velocity = Vec2(0);
    m_dragging = true;
    // The drag is measured from these two starting points rather than step by step, so errors do
    // not build up.
    m_pointerStart = PointerSpace::ToLocal(*view, event.position);
    m_contentStart = m_content->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const RectTransform* view = viewport();
    if (!m_dragging || !m_content || !view) return;
    Vec2 position = m_contentStart + PointerSpace::ToLocal(*view, event.position) - m_pointerStart;
    const Vec2 offset = Offset(position - m_content->anchoredPosition());
    // This puts the content exactly at its edge, which is where a clamped drag stays.
    position += offset;
    if (m_movementType == Movement::Elastic) {
        const Vec2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            // Lets part of the pull show again. Content pulled 100 past the left edge of a view of
            // 100 has an offset of -100, and ends about 35 past the edge.
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { m_dragging = false; }

void ScrollRect::OnLateUpdate() {
    if (!m_content) return;
    const float dt = Time::delta();
    const Vec2 offset = Offset(Vec2(0));
    if (!m_dragging && dt > 0 && (offset != Vec2(0) || m_velocity != Vec2(0))) {
        Vec2 position = m_content->anchoredPosition();
        const bool moves[2] = {m_horizontal, m_vertical};
        for (int axis = 0; axis < 2; ++axis) {
            if (!moves[axis]) {
                m_velocity[axis] = 0;
            } else if (m_movementType == Movement::Elastic && offset[axis] != 0) {
                float speed = m_velocity[axis];
                // The target is where the edge meets the view. The fling's speed is carried into
                // the spring, so content can run past the edge before it comes back.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity, dt);
                m_velocity[axis] = std::abs(speed) < kRestingSpeed ? 0 : speed;
            } else if (m_inertia) {
                // Raising the rate to the frame's time makes the slowing independent of the frame
                // rate: at 0.135, a speed of 1000 falls to 135 after a second, whether in one step
                // or many.
                m_velocity[axis] *= std::pow(std::clamp(m_decelerationRate, 0.0f, 1.0f), dt);
                if (std::abs(m_velocity[axis]) < kRestingSpeed) m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        // Checked again after the move, since a fling can cross the edge within this frame.
        if (m_movementType == Movement::Clamped) position += Offset(position - m_content->anchoredPosition());
        MoveContent(position);
    }
    if (m_dragging && m_inertia && dt > 0) {
        // Must come before Report, which overwrites m_previous.
        const Vec2 speed = (m_content->anchoredPosition() - m_previous) / dt;
        // Blends in a fifth of the new speed in a frame of 0.02 seconds, so one jerky frame does
        // not decide the fling, while a finger held still lets the speed die away before release.
        m_velocity = Lerp(m_velocity, speed, std::min(1.0f, dt * 10));
    }
    Report();
    UpdateScrollbars();
}

void ScrollRect::Report() {
    if (!m_content) return;
    const Vec2 now = m_content->anchoredPosition();
    if (now == m_previous) return;
    // Stored before the handlers are told, so one that scrolls again is compared with this place
    // rather than the old one.
    m_previous = now;
    onValueChanged(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    const Rect view = ViewBounds(), content = ContentBounds();
    Vec2 position{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.size()[axis] - view.size()[axis];
        // How far the content's low edge lies before the view's, as a share of the spare length. A
        // view of 0 to 100 over content of -50 to 150 gives 50 / 100, or 0.5. Next to no room
        // counts as fitting whole, which avoids dividing by almost nothing.
        if (room > 0.001f) position[axis] = (view.min[axis] - content.min[axis]) / room;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    if (!m_content) return;
    const Rect view = ViewBounds(), content = ContentBounds();
    Vec2 anchored = m_content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.size()[axis] - view.size()[axis];
        if (room <= 0) continue;
        // The reverse of normalizedPosition: 0.5 with 100 of room wants the content's low edge 50
        // before the view's. Positions outside 0 to 1 stop at the edges.
        const float wantedMin = view.min[axis] - Clamp01(position[axis]) * room;
        anchored[axis] += wantedMin - content.min[axis];
    }
    MoveContent(anchored);
    m_velocity = Vec2(0);
    // Reported at once, so that the handlers hear of it now and the late update does not repeat
    // it.
    Report();
    UpdateScrollbars();
}
