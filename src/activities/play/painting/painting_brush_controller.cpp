#include "activities/play/painting/painting_brush_controller.h"

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_canvas_renderer.h"
#include "activities/play/painting/painting_events.h"
#include "activities/play/painting/painting_main_menu.h"
#include "activities/play/painting/painting_menu_button.h"
#include "engine/content/fields.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_space.h"

void PaintingBrushController::Bind(Fields& fields) { FIELDS(m_paintingActivity, m_paintingCanvas); }

void PaintingBrushController::OnPointerDown(const PointerEvent& event) {
    if (m_paintingActivity) {
        if (auto menu = m_paintingActivity->mainMenu()) {
            menu->CloseOpenMenu();
            if (m_paintingActivity->state() != PaintingActivityStates::Painting) menu->ResetToPainting();
        }
    }
    // The brush follows one finger, the first on the paper, until it lifts: another finger put down meanwhile neither
    // paints nor ends its line.
    if (m_mouseIsDown && event.pointerId != m_pointerId) return;
    m_pointerId = event.pointerId;
    m_mouseIsDown = true;
    m_stillFor = 0;
}

void PaintingBrushController::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId != m_pointerId) return;
    // The frame that sees the finger lift may also be the first to see where it went before it lifted (a quick
    // stroke made between two frames), and the paint goes there too.
    if (m_mouseIsDown) {
        for (const Touch& touch : Input::touches()) {
            if (touch.id == m_pointerId) PaintAlong(touch.path);
        }
        EndStroke();
    }
    m_mouseIsDown = false;
}

void PaintingBrushController::AssignPaint(Ref<PaintingPaint> paint) {
    m_paint = paint;
    PaintingEvents::PaintChange(paint);
}

void PaintingBrushController::OnUpdate() {
    if (!m_mouseIsDown) {
        m_previousBlobLookup.clear();
        m_offPaper.reset();
        return;
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.id == m_pointerId) {
            // A finger that moved paints through every place it was seen at. One that rests stamps its place again
            // each frame; but a screen reports a finger at its own pace, so a frame or two without news of a quick
            // finger is not a rest, and stamping then would lay a bead along the stroke.
            if (touch.path.empty()) {
                m_stillFor += Time::delta();
                if (m_stillFor >= kRestSeconds) PaintStill(touch.position);
            } else {
                m_stillFor = 0;
                PaintAlong(touch.path);
            }
            return;
        }
    }
    m_mouseIsDown = false;  // the finger went without a release reaching us (the window lost focus)
    m_previousBlobLookup.clear();
    m_offPaper.reset();
}

PaintingBrushConfigurationInfo PaintingBrushController::ConfigurationFor(const PaintingBlob& blob) {
    if (m_brushConfigurationProvider) return m_brushConfigurationProvider->GetConfiguration(blob);
    Log::Warning(
        "Painting without a configuration. Have you added a BrushConfiguration component, or called "
        "AssignCofigurationProvider from a script?");
    return PaintingBrushConfigurationInfo::DEFAULT();
}

std::optional<Vec2> PaintingBrushController::CanvasUV(Vec2 pixel) const {
    if (!m_paintingCanvas) return std::nullopt;
    const Ref<RectTransform> rect = m_paintingCanvas->gameObject().rect();
    if (!rect) return std::nullopt;
    const Rect local = rect->localRect();
    const Vec2 size = local.size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return (PointerSpace::ToLocal(*rect, pixel) - local.min) / size;
}

void PaintingBrushController::WalkTo(const PaintingBlob& to) {
    const auto sizeAt = [this](const PaintingBlob& at) { return ConfigurationFor(at).size; };
    const float aspect = m_paintingCanvas ? m_paintingCanvas->aspect() : 1.0f;
    m_interpolatedPaintBlobs.clear();
    m_lastStamp = PaintingStroke::Walk(m_lastStamp, to, m_interpolatedPaintBlobs, sizeAt, aspect);
    for (const PaintingBlob& each : m_interpolatedPaintBlobs) Stamp(each, false);
}

void PaintingBrushController::PaintAt(Vec2 pixel) {
    m_currentBlobLookup.clear();
    const EventSystem::Hit hit = EventSystem::Raycast(pixel);
    GameObject* object = hit.object.get();
    if (object && object->Get<PaintingCanvasRenderer>()) {
        PaintingBlob blob;
        if (const Ref<RectTransform> rect = object->rect()) {
            const Rect local = rect->localRect();
            const Vec2 point = PointerSpace::ToLocal(*rect, pixel);
            const Vec2 size = local.size();
            if (size.x > 0 && size.y > 0) blob.UV = (point - local.min) / size;
        }
        if (blob.Valid()) m_currentBlobLookup.push_back(blob);
    }

    if (m_currentBlobLookup.empty()) {
        // Off the paper. A finger that went off between two looks went over the edge on the way, and the stroke
        // runs on to it; one that crossed a corner of the paper from off to off paints the piece it crossed.
        const std::optional<Vec2> uv = CanvasUV(pixel);
        const bool beyond = uv && (uv->x < 0 || uv->x > 1 || uv->y < 0 || uv->y > 1);
        if (!beyond) {
            m_offPaper.reset();  // under something lying on the paper, which takes the paint instead
        } else if (!m_previousBlobLookup.empty()) {
            const Vec2 from = m_previousBlobLookup.back().UV;
            if (const auto on = PaintingStroke::OnCanvas(from, *uv)) WalkTo({glm::mix(from, *uv, on->y)});
            m_offPaper = uv;
        } else if (m_offPaper) {
            const Vec2 from = *m_offPaper;
            if (const auto on = PaintingStroke::OnCanvas(from, *uv)) {
                m_lastStamp = {glm::mix(from, *uv, on->x)};
                Stamp(m_lastStamp, false);
                WalkTo({glm::mix(from, *uv, on->y)});
            }
            m_offPaper = uv;
        }
    } else if (m_previousBlobLookup.empty()) {
        const PaintingBlob& at = m_currentBlobLookup.front();
        const std::optional<Vec2> on = m_offPaper ? PaintingStroke::OnCanvas(*m_offPaper, at.UV) : std::nullopt;
        if (on) {
            // Back onto the paper: the stroke comes in over the edge where the finger crossed it, and the edge is
            // no end of it.
            m_lastStamp = {glm::mix(*m_offPaper, at.UV, on->x)};
            Stamp(m_lastStamp, false);
            WalkTo(at);
        } else {
            // The first sample of a stroke.
            m_lastStamp = at;
            Stamp(m_lastStamp, true);
        }
        m_offPaper.reset();
    } else {
        for (const PaintingBlob& blob : m_currentBlobLookup) WalkTo(blob);
    }
    m_previousBlobLookup = m_currentBlobLookup;
}

void PaintingBrushController::PaintStill(Vec2 pixel) {
    PaintAt(pixel);
    // Paint soaks in where the finger rests, once a frame, without moving on the stroke's own spacing.
    if (m_currentBlobLookup.empty()) return;
    m_lastStamp = m_currentBlobLookup.front();
    Stamp(m_lastStamp, false);
}

void PaintingBrushController::EndStroke() {
    if (!m_previousBlobLookup.empty()) Stamp(m_previousBlobLookup.back(), true);
    m_previousBlobLookup.clear();
    m_offPaper.reset();
}

void PaintingBrushController::Stamp(const PaintingBlob& blob, bool strokeEnd) {
    if (!m_paintingCanvas) return;
    const Color colour = m_paint ? m_paint->Color() : Color{0, 0, 0, 1};
    PaintingBrushConfigurationInfo configuration = ConfigurationFor(blob);
    // Every place along a stroke lies under the stamps of a whole brush's length of it, but the stroke's two ends only
    // under those on one side, so the paint there is made up where the stroke starts and where it is let go.
    const int stamps = strokeEnd ? PaintingStroke::EndStamps(configuration.size) : 1;
    for (int i = 0; i < stamps; ++i) {
        if (i > 0) configuration = ConfigurationFor(blob);
        m_paintingCanvas->ApplyPaint(blob, configuration.WithSizeMultiplier(m_sizeMultiplier), colour);
    }
}

void PaintingBrushController::PaintAlong(const std::vector<Vec2>& path) {
    for (const Vec2 pixel : path) PaintAt(pixel);
}
