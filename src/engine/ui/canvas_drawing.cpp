#include "engine/ui/canvas_drawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace UiDrawing {
namespace {

struct Walk {
    Batcher& batcher;
    int depth = 0;
    /// On a screen canvas, the part of the window that the masks above leave open; a picture wholly outside it is
    /// not drawn, so that a menu parked off screen costs nothing and its pictures never go to the GPU.
    bool culls = false;
    Rect open;
    /// Masks entered whose shape is not in the stencil yet: a mask with nothing drawn inside it costs two passes
    /// over its area for nothing, so its shape goes in only before the first picture under it.
    std::vector<GameObject*> unpushed;
};

/// Whether a picture on this rectangle may show. Generous, for pictures that reach a little past their rectangle.
bool MayShow(const Walk& walk, const RectTransform& rectangle) {
    const Bounds bounds = rectangle.worldBounds();
    const Vec2 margin = glm::max(Vec2(bounds.size()) * 0.25f, Vec2(8));
    const Rect reach{Vec2(bounds.min) - margin, Vec2(bounds.max) + margin};
    return reach.max.x > walk.open.min.x && reach.min.x < walk.open.max.x && reach.max.y > walk.open.min.y &&
           reach.min.y < walk.open.max.y;
}

StencilState Inside(int depth) { return depth > 0 ? StencilState{StencilState::Op::Test, depth} : StencilState{}; }

/// The shape that a mask on this object cuts, drawn into the stencil.
void Shape(Walk& walk, GameObject& object, StencilState stencil) {
    walk.batcher.SetStencil(stencil);
    if (object.FindComponent<RectMask2D>()) {
        if (const auto rectangle = object.rect()) {
            walk.batcher.SetTexture(nullptr);
            walk.batcher.Picture(rectangle->localToWorld(), rectangle->localRect(), {Vec2(0), Vec2(1)}, Color{});
        }
    } else if (Graphic* graphic = object.FindComponent<Graphic>(); graphic && graphic->enabled()) {
        graphic->Emit(walk.batcher, 1);
    }
}

void PushWaitingMasks(Walk& walk) {
    const int first = walk.depth - int(walk.unpushed.size());
    for (size_t i = 0; i < walk.unpushed.size(); ++i) {
        Shape(walk, *walk.unpushed[i], {StencilState::Op::Push, first + int(i)});
    }
    walk.unpushed.clear();
}

/// What is flat or see-through now is about to pop or fade in: its pictures start decoding, unless it is out of view.
void Prefetch(const Walk& walk, GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (const auto rectangle = object.rect(); walk.culls && rectangle && !MayShow(walk, *rectangle)) return;
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled()) graphic->Prefetch();
    }
    for (const auto& child : object.childList()) Prefetch(walk, *child);
}

void Visit(Walk& walk, GameObject& object, float alpha) {
    if (!object.activeInHierarchy()) return;
    const auto rectangle = object.rect();
    if (rectangle) {
        const Vec3 scale = rectangle->worldScale();
        // Nothing under a flattened rectangle can show.
        if (scale.x == 0 || scale.y == 0) return Prefetch(walk, object);
    }
    for (const auto& component : object.components()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->enabled()) {
            alpha *= group->alpha;
        }
    }
    if (alpha <= 0) return Prefetch(walk, object);

    const Mask* mask = object.FindComponent<Mask>();
    const bool clips = (mask && mask->enabled()) || object.FindComponent<RectMask2D>();
    // Text may spill past its rectangle, so only other pictures are left out.
    const bool hidden = walk.culls && rectangle && !MayShow(walk, *rectangle);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        if (clips && mask && !mask->showMaskGraphic) continue;
        if (hidden && !dynamic_cast<Text*>(graphic)) continue;
        PushWaitingMasks(walk);
        walk.batcher.SetStencil(Inside(walk.depth));
        graphic->Emit(walk.batcher, alpha);
    }
    const Rect open = walk.open;
    if (clips) {
        if (walk.culls && rectangle) {
            const Bounds bounds = rectangle->worldBounds();
            walk.open = walk.open.Intersection({Vec2(bounds.min), Vec2(bounds.max)});
        }
        walk.unpushed.push_back(&object);
        ++walk.depth;
    }
    for (const auto& child : object.childList()) Visit(walk, *child, alpha);
    if (clips) {
        if (!walk.unpushed.empty() && walk.unpushed.back() == &object) {
            walk.unpushed.pop_back();
        } else {
            Shape(walk, object, {StencilState::Op::Pop, walk.depth});
        }
        --walk.depth;
        walk.open = open;
    }
}

}  // namespace

void FitCanvases() {
    for (const auto& canvas : Canvas::All()) canvas->Fit();
}

void DrawCanvases(Batcher& batcher, Vec2i screen) {
    const Mat4 screenSpace = glm::orthoLH_NO(0.0f, float(screen.x), 0.0f, float(screen.y), -100000.0f, 100000.0f);
    for (const auto& canvas : Canvas::All()) {
        // A canvas inside another is drawn as part of it.
        const GameObject* parent = canvas->gameObject().parent();
        if (parent && parent->GetInParent<Canvas>()) continue;
        Mat4 viewProjection = screenSpace;
        if (canvas->mode() == Canvas::Mode::World) {
            const Ref<Camera> viewer = canvas->camera() ? canvas->camera() : Camera::main();
            if (!viewer) continue;
            viewProjection = viewer->projection() * viewer->view();
        }
        batcher.Begin(viewProjection);
        Walk walk{batcher};
        walk.culls = canvas->mode() == Canvas::Mode::Screen;
        walk.open = {Vec2(0), Vec2(screen)};
        Visit(walk, canvas->gameObject(), parent ? CanvasGroup::AlphaAt(*parent) : 1.0f);
        batcher.Flush();
    }
}

}  // namespace UiDrawing
