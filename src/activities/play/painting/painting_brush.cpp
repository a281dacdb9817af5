#include "activities/play/painting/painting_brush.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

bool PaintingBlob::Valid() const { return UV.x * UV.x + UV.y * UV.y >= 9.99999944e-11f; }

PaintingBlob PaintingBlob::Lerp(const PaintingBlob& a, const PaintingBlob& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.UV + (b.UV - a.UV) * t};
}

PaintingBrushConfigurationInfo PaintingBrushConfigurationInfo::DEFAULT() { return {}; }

PaintingBrushConfigurationInfo PaintingBrushConfigurationInfo::WithSizeMultiplier(float multiplier) const {
    PaintingBrushConfigurationInfo copy = *this;
    copy.size *= multiplier;
    return copy;
}

std::string PaintingOperation::ToString() const {
    return fmt::format(
        "Paint Operation. StampRect: ({}, {}, {}, {}), StampTint: ({}, {}, {}, {}), StampRotation:{}, "
        "Blend: {}, TextureSize: ({}, {})",
        stampRect.x, stampRect.y, stampRect.z, stampRect.w, stampTint.x, stampTint.y, stampTint.z, stampTint.w,
        stampRotation, int(blendMode), stampTextureSize.x, stampTextureSize.y);
}

namespace PaintingStroke {

namespace {
float Spacing(float size) { return std::max(UV_SAMPLE_MIN_THRESHOLD_MUL * size, UV_SAMPLE_MIN_THRESHOLD); }
float Distance(Vec2 a, Vec2 b, float aspect = 1) {
    const float across = (a.x - b.x) * aspect, up = a.y - b.y;
    return std::sqrt(across * across + up * up);
}
}  // namespace

PaintingBlob Walk(const PaintingBlob& from, const PaintingBlob& to, std::vector<PaintingBlob>& output,
                  const std::function<float(const PaintingBlob&)>& sizeAt, float aspect) {
    const float distance = Distance(from.UV, to.UV, aspect);
    PaintingBlob at = from;
    float walked = 0;
    for (int count = MAX_LOOP_COUNT; --count != 0;) {
        const float spacing = Spacing(sizeAt(at));
        if (walked + spacing > distance) return at;
        walked += spacing;
        at = PaintingBlob::Lerp(from, to, walked / distance);
        output.push_back(at);
    }
    return to;  // a fling longer than the cap's worth of steps goes on from where the finger is
}

std::optional<Vec2> OnCanvas(Vec2 from, Vec2 to) {
    // The way is cut by each edge of the unit square in turn, keeping the part on the canvas's side of it.
    float enter = 0, leave = 1;
    const Vec2 way = to - from;
    for (int axis = 0; axis < 2; ++axis) {
        const float start = from[axis], step = way[axis];
        if (step == 0) {
            if (start < 0 || start > 1) return std::nullopt;
            continue;
        }
        float a = (0 - start) / step, b = (1 - start) / step;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (enter > leave) return std::nullopt;
    return Vec2(enter, leave);
}

int EndStamps(float size) {
    // The missing stamps, laid on the one place, would reach its rim at their full weight and ring the end with a
    // darker disc; two fifths of them fill the end in as far as the brush's soft edge.
    constexpr float kShare = 0.4f;
    const float behind = 0.5f * size / Spacing(size);
    return std::max(1, int(std::lround(kShare * behind)));
}

void GetInterpolatedBlobs(const std::vector<PaintingBlob>& previous, const std::vector<PaintingBlob>& current,
                          std::vector<PaintingBlob>& output, const std::function<float(const PaintingBlob&)>& sizeAt) {
    output.clear();
    if (previous.empty()) {
        if (!current.empty()) output.push_back(current.front());
        return;
    }
    const PaintingBlob last = previous.back();
    for (const PaintingBlob& next : current) {
        float spacing = Spacing(sizeAt(last));
        const float distance = Distance(last.UV, next.UV);
        if (distance >= spacing) {
            PaintingBlob at = last;
            int count = MAX_LOOP_COUNT;
            while (--count != 0) {
                const float walked = Distance(at.UV, last.UV);
                const float t = std::clamp((spacing + walked) / distance, 0.0f, 1.0f);
                const PaintingBlob point = PaintingBlob::Lerp(last, next, t);
                output.push_back(point);
                spacing = Spacing(sizeAt(point));
                if (distance - walked < spacing) break;
                at = point;
            }
        }
        output.push_back(next);
    }
}

}  // namespace PaintingStroke
