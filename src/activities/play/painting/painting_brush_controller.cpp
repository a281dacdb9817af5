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
    // A second finger on the paper takes the brush over, from where it lands rather than from the first finger.
    if (m_mouseIsDown && event.pointerId != m_pointerId) EndStroke();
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
}

PaintingBrushConfigurationInfo PaintingBrushController::ConfigurationFor(const PaintingBlob& blob) {
    if (m_brushConfigurationProvider) return m_brushConfigurationProvider->GetConfiguration(blob);
    Log::Warning(
        "Painting without a configuration. Have you added a BrushConfiguration component, or called "
        "AssignCofigurationProvider from a script?");
    return PaintingBrushConfigurationInfo::DEFAULT();
}

void PaintingBrushController::PaintAt(const std::vector<Vec2>& pixels) {
    m_currentBlobLookup.clear();
    for (const Vec2 pixel : pixels) {
        const EventSystem::Hit hit = EventSystem::Raycast(pixel);
        GameObject* object = hit.object.get();
        if (!object || !object->Get<PaintingCanvasRenderer>()) continue;
        const Ref<RectTransform> rect = object->rect();
        PaintingBlob blob;
        if (rect) {
            const Rect local = rect->localRect();
            const Vec2 point = PointerSpace::ToLocal(*rect, pixel);
            const Vec2 size = local.size();
            if (size.x > 0 && size.y > 0) blob.UV = (point - local.min) / size;
        }
        if (blob.Valid()) m_currentBlobLookup.push_back(blob);
    }
    if (m_previousBlobLookup.empty()) {
        // The first sample of a stroke.
        if (!m_currentBlobLookup.empty()) {
            m_lastStamp = m_currentBlobLookup.front();
            Stamp(m_lastStamp, true);
        }
    } else {
        const auto sizeAt = [this](const PaintingBlob& at) { return ConfigurationFor(at).size; };
        const float aspect = m_paintingCanvas ? m_paintingCanvas->aspect() : 1.0f;
        for (const PaintingBlob& blob : m_currentBlobLookup) {
            m_interpolatedPaintBlobs.clear();
            m_lastStamp = PaintingStroke::Walk(m_lastStamp, blob, m_interpolatedPaintBlobs, sizeAt, aspect);
            for (const PaintingBlob& each : m_interpolatedPaintBlobs) Stamp(each, false);
        }
    }
    m_previousBlobLookup = m_currentBlobLookup;
}

void PaintingBrushController::PaintStill(Vec2 pixel) {
    PaintAt({pixel});
    // Paint soaks in where the finger rests, once a frame, without moving on the stroke's own spacing.
    if (m_currentBlobLookup.empty()) return;
    m_lastStamp = m_currentBlobLookup.front();
    Stamp(m_lastStamp, false);
}

void PaintingBrushController::EndStroke() {
    if (!m_previousBlobLookup.empty()) Stamp(m_previousBlobLookup.back(), true);
    m_previousBlobLookup.clear();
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
    for (const Vec2 pixel : path) PaintAt({pixel});
}
