#include "engine/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/content/scenes.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/damage.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/text.h"

namespace Renderer {
namespace {

constexpr int kSamples = 4;

struct Targets {
    GLuint multisampled = 0, color = 0, depth = 0;
    GLuint resolved = 0, resolvedColor = 0;
    Vec2i size{0};
    unsigned generation = 0;
    int samples = 0;
    bool whole = false;
    /// Drawn straight into the window's own buffer, which keeps what it holds, with nothing to copy it into it.
    bool window = false;
};

/// What the last frame drew, to tell what the next one changes. Never freed, so that a window that outlives the
/// program's other statics can still let go of its targets.
std::vector<Damage::Piece>& LastPieces() {
    static auto* pieces = new std::vector<Damage::Piece>();
    return *pieces;
}

Targets g_targets;
Stats g_stats;
/// What changed in each of the last few frames shown, the latest first, for a back buffer that holds an older one.
std::vector<std::vector<Damage::Box>> g_shown;
constexpr size_t kShownRemembered = 3;

/// Drawing on the processor, multisampling doubles the cost of every frame; the cubes' edges are smooth enough without.
bool SoftwareRasteriser() {
    static const bool software = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
               renderer.find("SwiftShader") != std::string::npos;
    }();
    return software;
}

/// Makes the targets for `size` when needed; true when what they hold has to be drawn whole.
bool MakeTargets(Vec2i size, bool intoWindow) {
    Targets& t = g_targets;
    if (t.size == size && t.generation == Gpu::Generation() && (t.multisampled || t.window) && t.window == intoWindow) {
        return std::exchange(t.whole, false);
    }
    if (t.generation == Gpu::Generation() && t.multisampled) {
        glDeleteFramebuffers(1, &t.multisampled);
        glDeleteRenderbuffers(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
        if (t.resolved != t.multisampled) {
            glDeleteFramebuffers(1, &t.resolved);
            glDeleteRenderbuffers(1, &t.resolvedColor);
        }
    }
    t = {};
    t.whole = false;
    t.size = size;
    t.generation = Gpu::Generation();
    if (intoWindow) {
        t.window = true;
        return true;
    }
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    t.samples = std::min(SoftwareRasteriser() ? 0 : kSamples, int(most));

    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, t.samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &t.multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, t.multisampled);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[Renderer] the {}x{} target with {} samples is incomplete", size.x, size.y, t.samples);
    }

    if (t.samples == 0) {
        // Nothing to resolve: the frame is drawn straight into the picture that is shown and read back.
        t.resolved = t.multisampled;
        t.resolvedColor = t.color;
        return true;
    }
    glGenRenderbuffers(1, &t.resolvedColor);
    glBindRenderbuffer(GL_RENDERBUFFER, t.resolvedColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &t.resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, t.resolved);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.resolvedColor);
    return true;
}

bool Sees(const Camera& camera, const GameObject& object) {
    return object.layer >= 0 && object.layer < 32 && (camera.cullingMask() >> object.layer & 1u);
}

/// A transform with no area on screen draws nothing, so its maths never meets a zero determinant.
bool Flat(const Transform& transform) {
    const Vec3 scale = transform.worldScale();
    return scale.x == 0 || scale.y == 0;
}

void ClearFor(const Camera& camera) {
    if (camera.clear() == Camera::Clear::Color) {
        const Color c = camera.backgroundColor();
        Gpu::Clear(&c, true, true);
    } else {
        Gpu::Clear(nullptr, camera.clear() == Camera::Clear::Depth, true);
    }
}

/// The instances of one mesh drawn together, kept from frame to frame so that their storage is not made again each
/// time.
struct MeshGroup {
    Shared<Mesh> mesh;
    bool seeThrough = false;
    std::vector<Gpu::MeshInstance> instances;
};

}  // namespace

float PixelsPerUnit(const Mat4& viewProjection, const Mat4& model, const Bounds& bounds, Vec2i window) {
    const auto pixel = [&](Vec3 at) {
        const Vec4 clip = viewProjection * model * Vec4(at, 1);
        return Vec2(clip) / clip.w * 0.5f * Vec2(window);
    };
    const Vec3 center = bounds.center(), size = glm::max(bounds.size(), Vec3(1e-6f));
    const Vec4 middle = viewProjection * model * Vec4(center, 1);
    if (!(middle.w > 1e-6f)) return std::numeric_limits<float>::infinity();
    const Vec2 from = pixel(center);
    float most = 0;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 to = center;
        // Half the box's size along each axis: near enough to its middle for a perspective camera, far enough that
        // the step is not lost in rounding.
        to[axis] += size[axis] * 0.5f;
        const Vec4 clip = viewProjection * model * Vec4(to, 1);
        if (!(clip.w > 1e-6f)) return std::numeric_limits<float>::infinity();
        most = std::max(most, glm::length(pixel(to) - from) / (size[axis] * 0.5f));
    }
    return std::isfinite(most) ? most : std::numeric_limits<float>::infinity();
}

namespace {

void DrawMeshes(const Camera& camera, const Mat4& viewProjection) {
    static std::vector<MeshGroup> groups;
    size_t used = 0;
    const Vec2i window = glm::max(Vec2i(Screen::size()), Vec2i(1));
    for (const auto& renderer : World::FindAll<MeshRenderer>()) {
        if (!renderer->running() || !renderer->mesh || !Sees(camera, renderer->gameObject())) continue;
        if (renderer->color().a <= 0) continue;
        const bool unlit = renderer->material()->shader() == Material::Shader::Unlit;
        const Color c = renderer->color();
        const bool seeThrough = c.a < 1;
        const Mat4 model = renderer->transform().localToWorld();
        // A small figure draws a lighter level of its mesh, which looks the same at its size.
        const Shared<Mesh>& mesh =
            renderer->mesh->levels.empty()
                ? renderer->mesh
                : Mesh::ForScale(renderer->mesh,
                                 PixelsPerUnit(viewProjection, model, renderer->mesh->bounds(), window));
        auto group = std::find_if(groups.begin(), groups.begin() + ptrdiff_t(used),
                                  [&](const MeshGroup& g) { return g.mesh == mesh && g.seeThrough == seeThrough; });
        if (group == groups.begin() + ptrdiff_t(used)) {
            if (used == groups.size()) groups.emplace_back();
            group = groups.begin() + ptrdiff_t(used++);
            group->mesh = mesh;
            group->seeThrough = seeThrough;
            group->instances.clear();
        }
        group->instances.push_back(
            {model, Vec4(c.r, c.g, c.b, c.a), Vec4(unlit ? 1 : 0, renderer->rim, renderer->emission, 0)});
    }
    // The see-through ones after all the solid ones, so that a blush or a pane of glass is laid over what stands
    // behind it whichever mesh comes first; otherwise in the order the scene holds them, the same from run to run.
    const Vec3 eye = camera.transform().position();
    for (const bool seeThrough : {false, true}) {
        for (size_t i = 0; i < used; ++i) {
            if (groups[i].seeThrough == seeThrough) {
                Gpu::DrawMeshes(viewProjection, eye, *groups[i].mesh, groups[i].instances, {});
            }
        }
    }
    // A mesh that leaves the scene is not held here.
    for (size_t i = 0; i < used; ++i) groups[i].mesh.reset();
}

struct SortKey {
    int groupLayer, groupOrder;
    float groupDistance;
    int layer, order;
    float distance;
    size_t sequence;
};

void DrawSprites(const Camera& camera, Batcher& batcher) {
    const Mat4 view = camera.view();
    const auto axis = camera.transparencySortAxis();
    const auto distanceOf = [&](Vec3 point) { return axis ? glm::dot(point, *axis) : (view * Vec4(point, 1)).z; };

    bool anyMask = false;
    for (const auto& mask : World::FindAll<SpriteMask>()) {
        if (!mask->running() || !Sees(camera, mask->gameObject()) || Flat(mask->transform())) continue;
        batcher.SetStencil({StencilState::Op::Push, 0});
        mask->Emit(batcher);
        anyMask = true;
    }

    std::vector<std::pair<SortKey, Drawable*>> items;
    for (const auto& drawable : World::FindAll<Drawable>()) {
        if (!drawable->running() || !Sees(camera, drawable->gameObject())) continue;
        // Flat things are about to pop in: their pictures are decoded by then.
        drawable->Prefetch();
        if (Flat(drawable->transform())) continue;
        SortKey key{};
        key.layer = SortingLayers::Index(drawable->sortingLayerName);
        key.order = drawable->sortingOrder;
        key.distance = distanceOf(drawable->SortPoint());
        key.sequence = items.size();
        if (const auto group = drawable->gameObject().GetInParent<SortingGroup>()) {
            key.groupLayer = SortingLayers::Index(group->sortingLayerName);
            key.groupOrder = group->sortingOrder;
            key.groupDistance = distanceOf(group->transform().position());
        } else {
            key.groupLayer = key.layer;
            key.groupOrder = key.order;
            key.groupDistance = key.distance;
        }
        items.emplace_back(key, drawable.get());
    }
    // Farther first; among equals, in the order they stand in the scene.
    std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
        const SortKey &x = a.first, &y = b.first;
        if (x.groupLayer != y.groupLayer) return x.groupLayer < y.groupLayer;
        if (x.groupOrder != y.groupOrder) return x.groupOrder < y.groupOrder;
        if (x.groupDistance != y.groupDistance) return x.groupDistance > y.groupDistance;
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        if (x.distance != y.distance) return x.distance > y.distance;
        return x.sequence < y.sequence;
    });

    Gpu::SetDepthTest(true);
    for (const auto& [key, drawable] : items) {
        StencilState stencil;
        if (anyMask && drawable->maskInteraction == Drawable::MaskInteraction::VisibleInsideMask) {
            stencil = {StencilState::Op::Test, 1};
        } else if (anyMask && drawable->maskInteraction == Drawable::MaskInteraction::VisibleOutsideMask) {
            stencil = {StencilState::Op::TestNot, 1};
        } else if (drawable->maskInteraction == Drawable::MaskInteraction::VisibleInsideMask) {
            continue;
        }
        batcher.SetStencil(stencil);
        drawable->Emit(batcher, camera);
    }
    batcher.Flush();
    Gpu::SetDepthTest(false);
}

/// Words that are hidden, shrunk to nothing or not yet built in when their scene comes: their glyphs are drawn now,
/// in the frame that waits for all the scene's pictures, rather than in the one that first shows them, where a title
/// of a dozen letters costs most of a frame.
void ReadyGlyphsOfScene() {
    for (const Ref<Text>& text : World::FindAll<Text>(true)) ReadyGlyphs(text->text, text->style);
    for (const Ref<TextRenderer>& text : World::FindAll<TextRenderer>(true)) ReadyGlyphs(text->text, text->style);
}

/// The atlas of some word of the scene, shown or not, to ready the drawing of words with.
Texture* AtlasOfScene() {
    for (const Ref<Text>& text : World::FindAll<Text>(true)) {
        if (text->style.font) return &text->style.font->atlas();
    }
    for (const Ref<TextRenderer>& text : World::FindAll<TextRenderer>(true)) {
        if (text->style.font) return &text->style.font->atlas();
    }
    return nullptr;
}

}  // namespace

Color Frame::Pixel(int x, int yFromTop) const {
    if (x < 0 || yFromTop < 0 || x >= width || yFromTop >= height) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(yFromTop) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Draw() {
    // Without a window there is no context to draw with; headless runs that want pictures open an offscreen one.
    if (!Window::current()) return;
    const auto began = std::chrono::steady_clock::now();
    const Vec2i size = glm::max(Vec2i(Screen::size()), Vec2i(1));
    Window* window = Window::current();
    // A window shown in parts keeps all that is drawn into it, so the frame is drawn there and copied nowhere.
    const bool intoWindow =
        !window->headless() && window->showsParts() && SoftwareRasteriser() && window->drawableSize() == size;
    const bool fresh = MakeTargets(size, intoWindow);
    // A scene's first frame shows all of it at once, as the load overlay lifts, and waits for its pictures.
    static PerRun<int> shownScene(-1);
    const int shownBefore = std::exchange(*shownScene, Scenes::generation());
    const bool sceneComes = shownBefore != Scenes::generation();
    Texture::BeginFrame(sceneComes);
    if (sceneComes) {
        Gpu::SceneComes();
        ReadyGlyphsOfScene();
    }
    UiDrawing::FitCanvases();
    Gpu::TakeDrawCalls();
    Gpu::TakeClears();
    Gpu::TakeMeshTriangles();

    glBindFramebuffer(GL_FRAMEBUFFER, g_targets.multisampled);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);

    // The frame is gathered first, and then drawn only where it differs from the one before: the target keeps the
    // rest, so that a still window with a blinking eye costs the eye.
    Gpu::BeginRecording(size);
    const Color black{0, 0, 0, 1};
    Gpu::Clear(&black, true, true);
    // A graphics card blends two levels at no cost; a software rasteriser pays for it in every pixel.
    Batcher::PickLevels(SoftwareRasteriser());
    Batcher batcher;
    for (const auto& camera : Camera::All()) {
        ClearFor(*camera);
        const Mat4 viewProjection = camera->projection() * camera->view();
        DrawMeshes(*camera, viewProjection);
        batcher.Begin(viewProjection);
        DrawSprites(*camera, batcher);
    }
    Gpu::Clear(nullptr, false, true);
    UiDrawing::DrawCanvases(batcher, size);
    std::vector<Damage::Piece> pieces = Gpu::EndRecording();
    const std::vector<Damage::Box> changed =
        fresh ? std::vector<Damage::Box>{{{0, 0}, size}} : Damage::Changed(LastPieces(), pieces, size);
    LastPieces() = std::move(pieces);
    // A copy of a picture cannot be spread over samples, and a graphics card draws still layers quickly anyway.
    // Ahead of the first layers kept, in a scene's second frame, but not in its first, which holds all its pictures at
    // once, nor in the game's very first, which should come as soon as it can. Once it is made, this costs nothing.
    if (!sceneComes && g_targets.samples == 0) Gpu::ReadyStillLayers(size);
    // Words readied in a scene's first frame, but not in the game's very first.
    if (sceneComes && shownBefore >= 0 && g_targets.samples == 0) {
        if (Texture* atlas = AtlasOfScene()) Gpu::ReadyWords(*atlas, size);
    }
    g_stats.stillLayers = g_targets.samples == 0 && !changed.empty() ? Gpu::PrepareStillLayers(size) : 0;
    Gpu::Replay(changed);
    g_stats.redrawn = 0;
    for (const Damage::Box& box : changed) g_stats.redrawn += double(box.area()) / (double(size.x) * size.y);

    std::vector<Damage::Box> sent;
    if (!changed.empty()) {
        if (g_targets.resolved != g_targets.multisampled) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g_targets.multisampled);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g_targets.resolved);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        if (!window->headless()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, g_targets.resolved);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            const Vec2i shown = window->drawableSize();
            // Where the window's own buffer keeps what it was last sent, only what changed since goes to it: on a
            // software rasteriser a copy of the whole window costs as much as the rest of a still menu's frame.
            const int age = window->backBufferAge();
            if (g_targets.window) {
                sent = ToShow(changed, g_shown, age, size);
            } else if (shown == size) {
                sent = ToShow(changed, g_shown, age, size);
                for (const Damage::Box& box : sent) {
                    glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x,
                                      box.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
                }
            } else {
                sent = {{{0, 0}, shown}};
                glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, shown.x, shown.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
            }
            g_shown.insert(g_shown.begin(), shown == size ? changed : sent);
            if (g_shown.size() > kShownRemembered) g_shown.pop_back();
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g_stats.drawCalls = Gpu::TakeDrawCalls();
    g_stats.meshTriangles = Gpu::TakeMeshTriangles();
    g_stats.clears = Gpu::TakeClears();
    g_stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Nothing changed: what the window shows is still right.
    if (!changed.empty()) window->Present(sent);
}

std::vector<Damage::Box> ToShow(const std::vector<Damage::Box>& changed,
                                const std::vector<std::vector<Damage::Box>>& shownBefore, int age, Vec2i size) {
    const Damage::Box whole{{0, 0}, size};
    if (age < 1 || size_t(age - 1) > shownBefore.size()) return {whole};
    std::vector<Damage::Box> boxes = changed;
    for (int i = 0; i < age - 1; ++i)
        boxes.insert(boxes.end(), shownBefore[size_t(i)].begin(), shownBefore[size_t(i)].end());
    // Copies may overlap, since each only puts back the same pixels; past most of the window, one is cheaper.
    int64_t area = 0;
    for (const Damage::Box& box : boxes) area += box.area();
    if (area * 10 > whole.area() * 6) return {whole};
    return boxes;
}

void Invalidate() {
    LastPieces().clear();
    g_targets.whole = true;
}

Frame ReadPixels() {
    Frame frame;
    if ((!g_targets.resolved && !g_targets.window) || g_targets.generation != Gpu::Generation()) return frame;
    frame.width = g_targets.size.x;
    frame.height = g_targets.size.y;
    std::vector<uint8_t> bottomUp(size_t(frame.width) * frame.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g_targets.resolved);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    frame.rgba.resize(bottomUp.size());
    const size_t row = size_t(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&bottomUp[size_t(frame.height - 1 - y) * row], row, &frame.rgba[size_t(y) * row]);
    }
    return frame;
}

bool SavePng(const std::string& path) {
    const Frame frame = ReadPixels();
    if (frame.rgba.empty()) {
        Log::Error("[Renderer] no frame to save to '{}'", path);
        return false;
    }
    return WritePng(path, frame.width, frame.height, frame.rgba);
}

Stats lastFrame() { return g_stats; }

void Shutdown() {
    g_targets = {};
    Gpu::ReleaseContext();
}

}  // namespace Renderer
