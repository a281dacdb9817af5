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
    m_pointerId = event.pointerId;
    m_mouseIsDown = true;
}

void PaintingBrushController::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == m_pointerId) m_mouseIsDown = false;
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
            PaintAt({touch.position});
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
    PaintingStroke::GetInterpolatedBlobs(m_previousBlobLookup, m_currentBlobLookup, m_interpolatedPaintBlobs,
                                         [this](const PaintingBlob& at) { return ConfigurationFor(at).size; });
    if (m_paintingCanvas) {
        const Color colour = m_paint ? m_paint->Color() : Color{0, 0, 0, 1};
        for (const PaintingBlob& blob : m_interpolatedPaintBlobs) {
            m_paintingCanvas->ApplyPaint(blob, ConfigurationFor(blob).WithSizeMultiplier(m_sizeMultiplier), colour);
        }
    }
    m_previousBlobLookup = m_currentBlobLookup;
}
