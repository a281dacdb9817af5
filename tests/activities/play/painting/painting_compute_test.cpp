/*
 * Checks the painting code that works on plain bytes in memory, four to a pixel. A stamp takes its
 * place from a fraction of the canvas, its size from the brush's texels and its strength from
 * their alpha, then blends the tint into the canvas in place. The tests compare bytes exactly, so
 * rounding is part of what they hold fixed. They also cover stamps at the edges, oversized or
 * empty brushes, and whole batches.
 */
#include <gtest/gtest.h>

#include <random>

#include "activities/play/painting/painting_compute.h"

namespace {

PaintingOperation Brush(int width, int height, std::vector<uint8_t> texels, Vec2 corner) {
    PaintingOperation operation;
    // The corner is a fraction of the canvas. The 0.1 by 0.1 beside it does not set the painted
    // area: a 13 by 9 brush covers 13 by 9 pixels.
    operation.stampRect = Vec4(corner.x, corner.y, 0.1f, 0.1f);
    operation.stampTextureSize = Vec2(width, height);
    operation.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(texels));
    return operation;
}

std::vector<uint8_t> Opaque(int width, int height) {
    std::vector<uint8_t> texels(size_t(width) * height * 4, 255);
    return texels;
}

// The blend as the painting's rule states it, one channel at a time.
uint8_t Reference(uint8_t alpha, uint8_t tint, uint8_t canvas) {
    // Alpha 255 gives a factor of 0.255, the strongest a single stamp can be. The result is cut
    // off, not rounded: black on 255 gives 189.975 and is stored as 189.
    const float f = 0.1f * float(alpha) * 0.01f;
    return uint8_t(int(f * float(int(tint) - int(canvas)) + float(canvas)));
}

TEST(PaintingCompute, EveryStampedByteFollowsTheBlendRule) {
    std::mt19937 random(5);
    const int W = 64, H = 48, bw = 13, bh = 9;
    std::vector<uint8_t> canvas(size_t(W) * H * 4), texels(size_t(bw) * bh * 4);
    for (auto& byte : canvas) byte = uint8_t(random());
    for (auto& byte : texels) byte = uint8_t(random());
    // The stamp writes in place, so the old bytes are kept to work out the expected blend.
    const std::vector<uint8_t> before = canvas;
    const uint8_t tint[4] = {200, 17, 90, 255};
    const int px = 20, py = 11;
    // The small nudge keeps the corner inside the intended pixel: 11 / 48 * 48 may come out just
    // under 11 in floats and drop to row 10.
    PaintingComputeFallback::Stamp(canvas, W, H,
                                   Brush(bw, bh, texels, Vec2(float(px) / W + 1e-4f, float(py) / H + 1e-4f)), tint);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const bool covered = x >= px && x < px + bw && y >= py && y < py + bh;
            for (int c = 0; c < 4; ++c) {
                const size_t at = (size_t(y) * W + x) * 4 + c;
                // Only the texel's alpha counts; its random colour bytes must leave no trace. The
                // canvas's own alpha channel is blended like the other three.
                const uint8_t alpha = covered ? texels[((size_t(y - py) * bw) + x - px) * 4 + 3] : 0;
                ASSERT_EQ(canvas[at], covered ? Reference(alpha, tint[c], before[at]) : before[at])
                    << "x " << x << " y " << y << " channel " << c;
            }
        }
    }
}

TEST(PaintingCompute, AnOpaqueTexelMovesAByteAQuarterOfTheWayAndAClearOneNothing) {
    const uint8_t white[4] = {255, 255, 255, 255}, black[4] = {0, 0, 0, 0};
    struct Case {
        uint8_t alpha, canvas;
        const uint8_t* tint;
        uint8_t expected;
    };
    // White on 0 is 65.025, stored as 65. Clear texels must give the byte back unchanged, whatever
    // the tint.
    for (const Case& c :
         {Case{255, 0, white, 65}, Case{255, 255, black, 189}, Case{0, 0, white, 0}, Case{0, 123, black, 123}}) {
        std::vector<uint8_t> canvas(size_t(8) * 8 * 4, c.canvas);
        std::vector<uint8_t> texel{9, 9, 9, c.alpha};
        PaintingComputeFallback::Stamp(canvas, 8, 8, Brush(1, 1, texel, Vec2(0.5f)), c.tint);
        EXPECT_EQ(canvas[(4 * 8 + 4) * 4], c.expected) << int(c.alpha) << " on " << int(c.canvas);
    }
}

TEST(PaintingCompute, AStampOverAnEdgeIsMovedInsideTheCanvas) {
    const int W = 32, H = 32, side = 4;
    const uint8_t tint[4] = {255, 255, 255, 255};
    struct Case {
        Vec2 corner;
        int firstColumn, firstRow;
    };
    // On 32 pixels 0.5 is pixel 16, and 0.95 would start at 30.4, so it is pulled back to 28 for
    // the 4 pixels to fit. A corner off the low side goes to column 0, but to row 1.
    for (const Case& c : {Case{Vec2(-0.2f, 0.5f), 0, 16}, Case{Vec2(0.95f, 0.5f), W - side, 16},
                          Case{Vec2(0.5f, -0.3f), 16, 1}, Case{Vec2(0.5f, 0.99f), 16, H - side}}) {
        std::vector<uint8_t> canvas(size_t(W) * H * 4, 0);
        PaintingComputeFallback::Stamp(canvas, W, H, Brush(side, side, Opaque(side, side), c.corner), tint);
        int minX = W, minY = H, count = 0;
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                if (canvas[(size_t(y) * W + x) * 4] == 0) continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                ++count;
            }
        }
        // All 16 pixels are there, so the stamp was moved whole and not cropped.
        EXPECT_EQ(count, side * side);
        EXPECT_EQ(minX, c.firstColumn);
        EXPECT_EQ(minY, c.firstRow);
    }
}

TEST(PaintingCompute, ABrushLargerThanTheCanvasIsClippedAndOneWithoutTexelsIsSkipped) {
    const int W = 10, H = 6;
    const uint8_t tint[4] = {255, 255, 255, 255};
    std::vector<uint8_t> canvas(size_t(W) * H * 4, 0);
    PaintingComputeFallback::Stamp(canvas, W, H, Brush(25, 17, Opaque(25, 17), Vec2(0.3f)), tint);
    EXPECT_EQ(canvas.size(), size_t(W) * H * 4);
    // A value of 65 also shows that the pixel was blended only once.
    EXPECT_EQ(canvas[((size_t(2) * W) + 2) * 4], 65);  // painted, and nothing written beyond the canvas

    std::vector<uint8_t> untouched(size_t(W) * H * 4, 7);
    // A brush of 3 by 3 would need 36 bytes. An empty list and a null pointer must both be
    // skipped; a stamp that painted would turn the 7s into 70.
    PaintingOperation empty = Brush(3, 3, {}, Vec2(0.5f));
    PaintingComputeFallback::Stamp(untouched, W, H, empty, tint);
    empty.bytes = nullptr;
    PaintingComputeFallback::Stamp(untouched, W, H, empty, tint);
    EXPECT_EQ(untouched, std::vector<uint8_t>(size_t(W) * H * 4, 7));
}

TEST(PaintingCompute, ABatchTakesItsTintFromTheFirstStampAndAFillIsOpaqueWhite) {
    PaintingComputeFallback canvas(16, 16);
    EXPECT_EQ(canvas.pixels(), std::vector<uint8_t>(16 * 16 * 4, 0));
    PaintingOperation red = Brush(2, 2, Opaque(2, 2), Vec2(0.25f));
    red.stampTint = Vec4(1, 0, 0, 1);
    PaintingOperation blue = Brush(2, 2, Opaque(2, 2), Vec2(0.75f));
    blue.stampTint = Vec4(0, 0, 1, 1);
    // The whole batch is painted in one tint, so strokes of different colours have to go in
    // separate batches.
    canvas.ApplyPaintBuffer({red, blue});
    const auto& pixels = canvas.pixels();
    EXPECT_EQ(pixels[(12 * 16 + 12) * 4 + 0], 65);  // the second stamp is painted red too
    EXPECT_EQ(pixels[(12 * 16 + 12) * 4 + 2], 0);
    // The texture already holds the new pixels when the call returns, with no separate upload step
    // for the caller.
    EXPECT_EQ(canvas.canvasTexture()->GetPixels(), pixels);

    canvas.FillCanvas(nullptr);
    EXPECT_EQ(canvas.pixels(), std::vector<uint8_t>(16 * 16 * 4, 255));
}

}  // namespace
