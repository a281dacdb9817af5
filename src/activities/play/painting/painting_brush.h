#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/maths.h"

/// How a stamp meets the canvas: paint moves it toward the paint's colour, the eraser toward white paper.
enum class PaintingBlendModes { Additive = 0, Subtractive = 1 };
/// How a brush tool picks among its textures for each stamp.
enum class BrushTextureStyles { Single = 0, Sequential = 1, Random = 2 };

/// One sample of the finger on the canvas, 0..1 across and up; (0, 0) stands for no sample.
struct PaintingBlob {
    Vec2 UV{0};

    bool Valid() const;
    static PaintingBlob Lerp(const PaintingBlob& a, const PaintingBlob& b, float t);
};

/// The brush of one stamp. `size` is the stamp's height as a fraction of the canvas height; `bytes` are the brush
/// texture's texels, RGBA rows from the bottom.
struct PaintingBrushConfigurationInfo {
    float size = 1;
    float rotation = 0;
    float alpha = 1;
    Shared<Texture> texture;
    PaintingBlendModes blendMode = PaintingBlendModes::Additive;
    /// Shared with the brush tool, so that a stamp copies no texels.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    /// Texels across and up of `bytes`.
    int width = 0, height = 0;

    static PaintingBrushConfigurationInfo DEFAULT();
    PaintingBrushConfigurationInfo WithSizeMultiplier(float multiplier) const;
};

/// What gives a brush for each stamp: the brush tool chosen in the toolbar.
class IPaintingBrushConfigProvider {
public:
    virtual PaintingBrushConfigurationInfo GetConfiguration(const PaintingBlob& blob) = 0;
    virtual float GetBrushSize() const = 0;

protected:
    ~IPaintingBrushConfigProvider() = default;
};

/// One queued stamp: where (left, bottom, width, height in canvas UV), in what colour and with which brush.
struct PaintingOperation {
    Vec4 stampRect{0};
    Vec4 stampTint{0};
    float stampRotation = 0;
    PaintingBlendModes blendMode = PaintingBlendModes::Additive;
    Shared<Texture> stampTexture;
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    Vec2 stampTextureSize{0};

    std::string ToString() const;
};

namespace PaintingStroke {

/// Spacing between stamps: a tenth of the brush, never under 0.001 UV.
inline constexpr float UV_SAMPLE_MIN_THRESHOLD_MUL = 0.1f;
inline constexpr float UV_SAMPLE_MIN_THRESHOLD = 0.001f;
inline constexpr int MAX_LOOP_COUNT = 1024;

/// Fills the gap from the last blob of `previous` to each blob of `current` with evenly spaced samples. `sizeAt`
/// gives the brush size at a point, and is asked once per spacing step. Each frame's gap is filled afresh from where
/// the finger was and ends on where it is now, so a stroke built of these gaps has a knot of stamps at every frame's
/// end; the brush controller lays its strokes with `Walk` instead.
void GetInterpolatedBlobs(const std::vector<PaintingBlob>& previous, const std::vector<PaintingBlob>& current,
                          std::vector<PaintingBlob>& output, const std::function<float(const PaintingBlob&)>& sizeAt);

/// Lays samples one spacing after another from `from`, the stroke's last sample, towards the finger at `to`, and
/// appends them to `output`; returns the last sample laid, or `from` when the finger is less than a spacing from it.
/// The rest of the way is walked on from there when the finger moves on, so the samples of a whole stroke are evenly
/// spaced however the frames cut it up. Brush sizes are fractions of the canvas's height and distances are measured
/// in heights too: `aspect` is the canvas's width over its height, so that a step across is as long as a step up of
/// as many texels. `sizeAt` gives the brush size at a point and is asked once per step.
PaintingBlob Walk(const PaintingBlob& from, const PaintingBlob& to, std::vector<PaintingBlob>& output,
                  const std::function<float(const PaintingBlob&)>& sizeAt, float aspect);

/// The part of the straight way from `from` to `to` (canvas UV, either end may lie off the canvas) that crosses the
/// canvas, as the fractions of the way where it comes onto it and where it leaves it; none when the way misses it.
std::optional<Vec2> OnCanvas(Vec2 from, Vec2 to);

/// How many stamps the place where a stroke starts, and the place where it is let go, each take so that the stroke's
/// ends are not paler than its middle: a place along a stroke lies under the stamps of half a brush's length on either
/// side of it, and an end lacks one of those halves.
int EndStamps(float size);

}  // namespace PaintingStroke
