/*
 * Turns a list of points into flat geometry for the batcher: a disc at each point and a quad along
 * each span, both facing along z. Emit first brings the points into world space, then measures the
 * distance along them for the gradient, and only then builds vertices. Quads go to the batcher as
 * they are made, while the discs are gathered and handed over together at the end.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace {
// Triangles in a disc: 16 make 22.5 degrees each, and 48 vertices a point.
constexpr int kCapSteps = 16;
}

void LineRenderer::Bind(Fields& fields) {
    Drawable::Bind(fields);
    FIELDS(points, width, useLocalSpace, startColor, endColor);
}

void LineRenderer::Emit(Batcher& batcher, const Camera&) {
    if (points.empty() || width <= 0) return;
    const Mat4 matrix = useLocalSpace ? transform().localToWorld() : Mat4(1);
    std::vector<Vec3> world;
    for (const Vec3& point : points) world.push_back(Vec3(matrix * Vec4(point, 1)));
    // Only the x scale widens a local line, and its sign is dropped so that mirroring keeps the
    // width positive: width 0.1 at scale -2 gives a half of 0.1.
    const float half = width * 0.5f * (useLocalSpace ? std::abs(transform().worldScale().x) : 1.0f);
    if (half <= 0) return;

    // Both must be complete before colorAt is called. Points at x 0, 1 and 4 give 0, 1, 4, so the
    // middle one is a quarter of the way to endColor.
    float total = 0;
    std::vector<float> along{0};
    for (size_t i = 1; i < world.size(); ++i) along.push_back(total += glm::length(world[i] - world[i - 1]));
    const auto colorAt = [&](size_t i) {
        return PackColor(Lerp(startColor, endColor, total > 0 ? along[i] / total : 0));
    };
    batcher.SetTexture(nullptr);
    batcher.SetVariant(SpriteVariant::Picture);
    const Vec4 params(0);
    const uint32_t none = 0;
    std::vector<SpriteVertex> triangles;
    // Each point is a disc and each span a band, which together give round caps and joins.
    for (size_t i = 0; i < world.size(); ++i) {
        const uint32_t color = colorAt(i);
        for (int step = 0; step < kCapSteps; ++step) {
            const float a = float(step) / kCapSteps * 2 * kPi, b = float(step + 1) / kCapSteps * 2 * kPi;
            triangles.push_back({world[i], Vec2(0.5f), color, none, params});
            triangles.push_back({world[i] + Vec3(std::cos(b), std::sin(b), 0) * half, Vec2(0.5f), color, none, params});
            triangles.push_back({world[i] + Vec3(std::cos(a), std::sin(a), 0) * half, Vec2(0.5f), color, none, params});
        }
        if (i == 0) continue;
        const Vec3 span = world[i] - world[i - 1];
        // A span with no length in x and y would normalize to NaN, so it takes an arbitrary
        // direction.
        const Vec2 direction = glm::length(Vec2(span)) > 1e-6f ? glm::normalize(Vec2(span)) : Vec2(1, 0);
        const Vec3 side(Vec2(-direction.y, direction.x) * half, 0);
        const uint32_t from = colorAt(i - 1);
        const SpriteVertex quad[4] = {{world[i - 1] - side, Vec2(0.5f), from, none, params},
                                      {world[i] - side, Vec2(0.5f), color, none, params},
                                      {world[i] + side, Vec2(0.5f), color, none, params},
                                      {world[i - 1] + side, Vec2(0.5f), from, none, params}};
        batcher.Quad(quad);
    }
    batcher.Triangles(triangles.data(), triangles.size());
}
