#include "bake/portrait.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cmath>

#include "core/hub_globals/hub_globals.h"
#include "engine/content/pack.h"
#include "support/paths.h"

namespace {

TEST(PortraitWindow, HoldsTheWholeFaceAndTheDigitWhereBothFit) {
    constexpr float kUnits = 3;
    struct Case {
        const char* friendLike;
        float topY, faceY;
        bool fits;
    };
    // heights as the figures stand: a digit reaches 0.43 above its middle, and floats a cube over the face
    for (const auto& [friendLike, topY, faceY, fits] :
         {Case{"one", 2.45f, 1.0f, true}, Case{"three", 4.45f, 3.0f, true}, Case{"ten", 11.45f, 10.0f, true},
          Case{"twenty's digit over its hat", 12.25f, 10.0f, false}, Case{"twenty's hat", 11.29f, 10.0f, true},
          Case{"a face far under the top", 11.45f, 8.0f, false}}) {
        SCOPED_TRACE(friendLike);
        EXPECT_EQ(Portrait::Fits(topY, faceY, kUnits), fits);
        const float centre = Portrait::Centre(topY, faceY, kUnits);
        const float bottom = centre - kUnits / 2, top = centre + kUnits / 2;
        EXPECT_GE(faceY - 0.5f - bottom, 0.3f) << "the face stands clear of the lower edge";
        EXPECT_GE(top, faceY + 0.5f) << "the face is whole";
        if (fits) {
            EXPECT_GE(top, topY) << "the digit is whole";
        }
        if (topY < kUnits - 0.2f) {
            EXPECT_LE(bottom, 0.0f) << "a short friend is whole";
        }
    }
}

TEST(PortraitPictures, StayInsideTheRoundTheyAreShownIn) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // friends wide, tall and in hats, whose arms, cubes or hats reach the corners of their window
    for (const int n : {2, 4, 8, 9, 20, 49, 70, 100}) {
        for (const char* kind : {"Default", "Outlined", "Silhouette"}) {
            SCOPED_TRACE(fmt::format("{} {}", n, kind));
            const auto* entry =
                pack.Find(fmt::format("{}/{}/{:03}.png", Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, kind, n));
            ASSERT_TRUE(entry);
            const std::string bytes = pack.Read(*entry);
            const size_t start = bytes.find('\n') + 1;
            int width = 0, height = 0;
            uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data() + start), bytes.size() - start,
                                           &width, &height);
            ASSERT_TRUE(rgba);
            ASSERT_EQ(width, height);
            int outside = 0, inside = 0;
            const float middle = float(width) / 2;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const float reach = std::hypot(float(x) + 0.5f - middle, float(y) + 0.5f - middle) / middle;
                    const uint8_t alpha = rgba[size_t(y * width + x) * 4 + 3];
                    if (reach > 1.0f) outside += alpha > 0;
                    if (reach < 0.5f) inside += alpha > 128;
                }
            }
            WebPFree(rgba);
            EXPECT_EQ(outside, 0) << "pixels in the corners, past the round";
            EXPECT_GT(inside, width * height / 200) << "the friend itself is there";
        }
    }
}

// A friend still waiting on its locked stop is drawn in grey, and its numeral stays light enough to be read there.
TEST(PortraitPictures, AFriendWaitingToBeMetIsGreyWithItsNumeralStillLight) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    for (const int n : {2, 5, 12, 47}) {
        SCOPED_TRACE(n);
        const auto* entry =
            pack.Find(fmt::format("{}/Silhouette/{:03}.png", Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, n));
        ASSERT_TRUE(entry);
        const std::string bytes = pack.Read(*entry);
        const size_t start = bytes.find('\n') + 1;
        int width = 0, height = 0;
        uint8_t* rgba =
            WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data() + start), bytes.size() - start, &width, &height);
        ASSERT_TRUE(rgba);
        int shown = 0, light = 0, middle = 0, coloured = 0;
        for (size_t i = 0; i < size_t(width) * height * 4; i += 4) {
            if (rgba[i + 3] < 250) continue;
            ++shown;
            const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > 24;
            const int value = (r + g + b) / 3;
            light += value > 215;
            middle += value > 90 && value < 190;
        }
        WebPFree(rgba);
        ASSERT_GT(shown, 0);
        EXPECT_EQ(coloured, 0) << "a waiting friend shows no colour";
        EXPECT_GT(light, shown / 50) << "the numeral's light fill";
        EXPECT_GT(middle, shown / 3) << "the body, in a grey between the numeral and its dark edge";
    }
}

}  // namespace
