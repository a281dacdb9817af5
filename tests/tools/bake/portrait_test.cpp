#include "bake/portrait.h"

#include <gtest/gtest.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/tallycube_globals.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/pack.h"
#include "support/baked_picture.h"
#include "support/paths.h"

namespace {

TEST(PortraitWindow, HoldsTheWholeFaceAndTheWholeDigit) {
    constexpr float kUnits = 3;
    struct Case {
        const char* friendLike;
        float topY, faceY;
        bool fits;
    };
    // heights as the figures stand: a digit reaches 0.43 above its middle, and floats a cube over the face
    for (const auto& [friendLike, topY, faceY, fits] :
         {Case{"one", 2.45f, 1.0f, true}, Case{"three", 4.45f, 3.0f, true}, Case{"ten", 11.45f, 10.0f, true},
          Case{"twenty, its digit over its hat", 12.25f, 10.0f, false},
          Case{"a face far under the top", 11.45f, 8.0f, false}}) {
        SCOPED_TRACE(friendLike);
        EXPECT_EQ(Portrait::Fits(topY, faceY, kUnits), fits);
        const float drop = Portrait::DigitDrop(topY, faceY, kUnits);
        EXPECT_EQ(drop > 0, !fits) << "a digit that fits stays where it stands";
        const float digitTop = topY - drop;
        const float centre = Portrait::Centre(digitTop, faceY, kUnits);
        const float bottom = centre - kUnits / 2, top = centre + kUnits / 2;
        EXPECT_GE(faceY - 0.5f - bottom, 0.3f) << "the face stands clear of the lower edge";
        EXPECT_GE(top, faceY + 0.5f) << "the face is whole";
        EXPECT_GE(top, digitTop + 0.1f) << "the digit is whole, clear of the upper edge";
        EXPECT_GE(digitTop - 0.86f, faceY + 0.5f) << "the digit still stands over the face";
        if (topY < kUnits - 0.2f) {
            EXPECT_LE(bottom, 0.0f) << "a short friend is whole";
        }
    }
}

TEST(PortraitWindow, StandsOnALineBetweenTwoRowsOfCubesInATile) {
    constexpr float kUnits = 3.25f;
    // a column on legs 0.5 high, its face on the top cube, the digit's top 1.43 over the face's middle
    const auto column = [](int cubes) {
        std::vector<float> seams;
        for (int i = 0; i < cubes; ++i) seams.push_back(0.5f + float(i));
        return seams;
    };
    struct Case {
        const char* what;
        int cubes;
        float top;
        std::optional<float> bottom;
    };
    for (const auto& [what, cubes, top, bottom] :
         {Case{"one stands whole", 1, 2.43f, std::nullopt}, Case{"two, on legs, loses only its legs", 2, 3.43f, 0.5f},
          Case{"six shows its face and one cube whole", 6, 7.43f, 4.5f},
          Case{"a hat over the digit leaves room for the face alone", 6, 8.5f, 5.5f},
          Case{"a top on the line still fits", 3, 4.75f, 1.5f}}) {
        SCOPED_TRACE(what);
        const auto centre = Portrait::OnASeam(top, kUnits, column(cubes));
        ASSERT_EQ(centre.has_value(), bottom.has_value());
        if (!centre) continue;
        EXPECT_NEAR(*centre - kUnits / 2, *bottom, 1e-4f);
        EXPECT_GE(*centre + kUnits / 2, top - 1e-4f) << "the digit is whole";
    }
    EXPECT_FALSE(Portrait::OnASeam(9, kUnits, {}).has_value()) << "no cubes: the window stays";
}

using Decoded = BakedPicture;

Decoded Decode(const Pack& pack, const std::string& address) { return BakedPicture::Read(pack, address); }

std::string PathwayPicture(const char* kind, int n) {
    return fmt::format("{}/{}/{:03}.png", Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, kind, n);
}

TEST(PortraitPictures, StayInsideTheRoundTheyAreShownIn) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // friends wide, tall and in hats, whose arms, cubes or hats reach the corners of their window
    for (const int n : {2, 4, 8, 9, 20, 49, 70, 100}) {
        for (const char* kind : {"Default", "Outlined", "Silhouette"}) {
            SCOPED_TRACE(fmt::format("{} {}", n, kind));
            const Decoded picture = Decode(pack, PathwayPicture(kind, n));
            ASSERT_GT(picture.width, 0);
            ASSERT_EQ(picture.width, picture.height);
            int outside = 0, inside = 0;
            const float middle = float(picture.width) / 2;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const float reach = std::hypot(float(x) + 0.5f - middle, float(y) + 0.5f - middle) / middle;
                    const uint8_t alpha = picture.At(x, y)[3];
                    if (reach > 1.0f) outside += alpha > 0;
                    if (reach < 0.5f) inside += alpha > 128;
                }
            }
            EXPECT_EQ(outside, 0) << "pixels in the corners, past the round";
            EXPECT_GT(inside, picture.width * picture.height / 200) << "the friend itself is there";
        }
    }
}

TEST(PortraitPictures, FillTheSquareTilesTheyAreShownInToTheirRoundedCorners) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // wide and tall friends, whose cubes fill the lower part of their window from side to side
    for (const int n : {4, 9, 20, 31, 100}) {
        for (const char* kind : {"portrait", "portrait_silhouette"}) {
            SCOPED_TRACE(fmt::format("{} {}", n, kind));
            const Decoded picture = Decode(pack, fmt::format("characters/pictures/{:03}/{}", n, kind));
            ASSERT_GT(picture.width, 0);
            ASSERT_EQ(picture.width, picture.height);
            const int w = picture.width, low = w * 9 / 10;
            // the lower edge is straight: the cubes reach as low at the sides as in the middle, not in a bowl
            EXPECT_GT(picture.At(w / 5, low)[3], 128) << "the lower left is cut away";
            EXPECT_GT(picture.At(w - 1 - w / 5, low)[3], 128) << "the lower right is cut away";
            EXPECT_GT(picture.At(w / 2, low)[3], 128);
            for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, w - 1}, {w - 1, w - 1}, {w / 2, w - 1}}) {
                EXPECT_EQ(picture.At(x, y)[3], 0) << "past the tile's edge at " << x << ", " << y;
            }
        }
    }
}

TEST(PortraitPictures, ShowTheNumeralThatNamesTheFriend) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // short, tall and wide friends, and those in tall hats, over which the digit has least room
    for (const int n : {2, 11, 20, 21, 26, 30, 31, 49, 70, 90, 100}) {
        SCOPED_TRACE(n);
        const Decoded picture = Decode(pack, PathwayPicture("Default", n));
        ASSERT_GT(picture.width, 0);
        // the digit's dark ink round its white strokes, in the upper part where it stands over the face
        int ink = 0;
        for (int y = 0; y < picture.height * 2 / 5; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint8_t* p = picture.At(x, y);
                ink += p[3] > 200 && std::abs(p[0] - 0x2b) < 24 && std::abs(p[1] - 0x23) < 24 &&
                       std::abs(p[2] - 0x50) < 24;
            }
        }
        EXPECT_GT(ink, picture.width * picture.height / 25) << "no numeral over the face";
    }
}

TEST(PortraitPictures, FillTheNumeralWhiteAsTheFigureWearsIt) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // a friend's numeral looks the same on its stop, its tile and its own figure: white strokes in a dark rim, and no
    // digit in another colour, whether the friend has tens, ones or both
    for (const int n : {3, 11, 12, 16, 20, 21, 26, 35, 100}) {
        SCOPED_TRACE(n);
        const Color ones = TallycubeGlobals::GetColor(n % 10 ? n % 10 : 1, 0);
        const Color tinted{ones.r + (1 - ones.r) * 0.3f, ones.g + (1 - ones.g) * 0.3f, ones.b + (1 - ones.b) * 0.3f, 1};
        for (const std::string& address :
             {PathwayPicture("Default", n), fmt::format("characters/pictures/{:03}/portrait", n)}) {
            const Decoded picture = Decode(pack, address);
            ASSERT_GT(picture.width, 0) << address;
            const auto near = [](const uint8_t* p, Color c) {
                return p[3] > 200 &&
                       std::abs(p[0] - c.r * 255) + std::abs(p[1] - c.g * 255) + std::abs(p[2] - c.b * 255) < 40;
            };
            int white = 0, tint = 0;
            for (int y = 0; y < picture.height / 4; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    white += near(picture.At(x, y), Color{1, 1, 1, 1});
                    tint += near(picture.At(x, y), tinted);
                }
            }
            EXPECT_GT(white, picture.width * picture.height / 150) << address << ": the digits are not white";
            EXPECT_LT(tint, picture.width * picture.height / 600) << address << ": the digits are tinted";
        }
    }
}

/// The first and last opaque columns of a row of a picture; {-1, -1} on a clear row.
std::pair<int, int> Span(const Decoded& picture, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y)[3] < 128) continue;
        if (first < 0) first = x;
        last = x;
    }
    return {first, last};
}

TEST(PortraitPictures, ShowTheFaceLargeAndNoSliverOfTheOnesUnderIt) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // the top row of a friend two cubes wide, where its face is, spans most of the round: cubes as large as the
    // digit over them allows
    const Decoded twentyTwo = Decode(pack, PathwayPicture("Default", 22));
    ASSERT_GT(twentyTwo.width, 0);
    const auto [left, right] = Span(twentyTwo, twentyTwo.height * 11 / 20);
    EXPECT_GT(right - left + 1, twentyTwo.width * 7 / 10) << "the face's row of two cubes";

    // the top of a column of ones that would only peek over the window's lower edge, cut again by the round, is left
    // out; the column under the face goes on out of the window
    struct Case {
        int n;
        float clearFrom;  // part of the width right of which the lower third is clear; 1 where the ones may show
    };
    for (const auto& [n, clearFrom] : {Case{19, 0.72f}, Case{29, 0.89f}, Case{3, 1}, Case{13, 1}}) {
        SCOPED_TRACE(n);
        for (const char* kind : {"Default", "Silhouette"}) {
            const Decoded picture = Decode(pack, PathwayPicture(kind, n));
            ASSERT_GT(picture.width, 0);
            EXPECT_GT(picture.At(picture.width / 2, picture.height * 22 / 25)[3], 128)
                << kind << ": the column goes on";
            int beside = 0;
            for (int y = picture.height * 2 / 3; y < picture.height; ++y) {
                for (int x = int(float(picture.width) * clearFrom); x < picture.width; ++x)
                    beside += picture.At(x, y)[3] > 64;
            }
            EXPECT_EQ(beside, 0) << kind << ": a block of the ones beside the ten";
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
        uint8_t* rgba = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data() + start), bytes.size() - start,
                                       &width, &height);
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

// Every friend not met yet looks like every other, on its stop and in the book: one grey, however dark or light its
// own colours, and the same light numeral.
TEST(PortraitPictures, EveryFriendWaitingToBeMetIsTheSameGrey) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    const Pack pack(PackFile());
    // red, violet, white, cream and pale friends, with and without ones
    for (const std::string kind : {"stop", "tile"}) {
        SCOPED_TRACE(kind);
        std::vector<float> bodies;
        for (const int n : {1, 6, 10, 11, 20, 30, 36, 49, 50}) {
            SCOPED_TRACE(n);
            const Decoded picture =
                Decode(pack, kind == "stop" ? PathwayPicture("Silhouette", n)
                                            : fmt::format("characters/pictures/{:03}/portrait_locked", n));
            ASSERT_GT(picture.width, 0);
            std::vector<int> values;
            int light = 0;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const uint8_t* p = picture.At(x, y);
                    if (p[3] < 250) continue;
                    values.push_back((p[0] + p[1] + p[2]) / 3);
                    light += y < picture.height * 2 / 5 && values.back() > 215;
                }
            }
            ASSERT_FALSE(values.empty());
            std::ranges::nth_element(values, values.begin() + std::ptrdiff_t(values.size() / 2));
            bodies.push_back(float(values[values.size() / 2]));
            EXPECT_GT(light, picture.width * picture.height / 200) << "the numeral's light strokes";
        }
        const auto [least, most] = std::ranges::minmax(bodies);
        EXPECT_LT(most - least, 20) << "one locked friend is much lighter or darker than another";
        EXPECT_GT(least, 140) << "a locked friend reads as a dark hole";
    }
}

}  // namespace
