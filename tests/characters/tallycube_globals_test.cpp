/*
 * Checks the colour look-ups of TallycubeGlobals and its helpers for level grids. Colours are
 * compared as six hex digits through Hex, and each case also states whether its look-up logs an
 * error. The log outlives a single test, so both tests that read it empty it first.
 */
#include "characters/tallycube_globals.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"

namespace {

unsigned Hex(Color colour) {
    // Rounding matters: a channel of 157 / 255 may come back from the multiplication slightly
    // under 157 and would then be cut to 156. Alpha is left out of the result, so the test checks
    // it apart.
    const auto byte = [](float channel) { return unsigned(std::lround(channel * 255)); };
    return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

TEST(TallycubeColours, LookUpsFollowTheNumberTheNineRowAndTheRedTen) {
    struct Case {
        const char* what;
        // This is a function and not a colour, so that the look-up runs inside the loop, where its
        // log lines count for its own case.
        std::function<Color()> colour;
        unsigned hex;
        bool logs;
    };
    Log::TakeErrors();
    using G = TallycubeGlobals;
    // The expected limb colours of 32, 90 and 1 are looked up while this array is built, so an
    // error logged there would show up in the first case.
    const Case cases[] = {
        {"ten", [] { return G::GetColor(10, 0, false); }, 0xffffff, false},
        {"seventy's red ten", [] { return G::GetColor(10, 0, true); }, 0xff9d9f, false},
        {"the third nine-row", [] { return G::GetColor(9, 2, false); }, 0x767e82, false},
        {"ninety takes the first nine shade", [] { return G::GetColor(90, 0, false); }, 0xafb9c0, false},
        {"a nine-row past the shades", [] { return G::GetColor(9, 3, false); }, 0x808080, true},
        {"one hundred by parity", [] { return G::GetColor(100, 5, false); }, 0xff7e80, false},
        {"one hundred, even", [] { return G::GetColor(100, 4, false); }, 0xff6567, false},
        {"three", [] { return G::GetColor(3, 0); }, 0xd4c10f, false},
        {"seventy", [] { return G::GetColor(70, 0); }, 0xca97e4, false},
        {"no such number", [] { return G::GetColor(33, 0); }, 0x000000, true},
        {"zero logs and is then looked up", [] { return G::GetColor(0, 0); }, 0x000000, true},
        {"glow of ninety", [] { return G::GetColorGlow(90, 0); }, 0xf0cf8f, false},
        {"glow of a nine-row", [] { return G::GetColorGlow(9, 1); }, 0xafb8be, false},
        {"glow of two", [] { return G::GetColorGlow(2, 0); }, 0xffc036, false},
        {"cage of forty-five", [] { return G::GetColorCage(45, 1); }, 0x80fe6c, false},
        {"cage of one hundred", [] { return G::GetColorCage(100, 1); }, 0xb1050e, false},
        {"cage of seven", [] { return G::GetColorCage(7, 0); }, 0x8d3a93, false},
        {"limbs of eighty-one", [] { return G::GetColorLimb(81, 1); }, 0x283c6c, false},
        {"no limbs for thirty-three", [] { return G::GetColorLimb(33, 1); }, 0x000000, true},
        {"thirty-three dresses like thirty-two", [] { return G::LimbColourFor(33); }, Hex(G::GetColorLimb(32, 0)),
         false},
        {"ninety-nine dresses like ninety", [] { return G::LimbColourFor(99); }, Hex(G::GetColorLimb(90, 0)), false},
        {"one keeps its own limbs", [] { return G::LimbColourFor(1); }, Hex(G::GetColorLimb(1, 0)), false},
        {"hundred's glow", [] { return G::GetColorGlow100(1); }, 0xd63e47, false},
    };
    for (const auto& [what, lookUp, hex, logs] : cases) {
        const Color colour = lookUp();
        EXPECT_EQ(Hex(colour), hex) << what;
        EXPECT_EQ(colour.a, 1.0f) << what;
        EXPECT_EQ(!Log::TakeErrors().empty(), logs) << what;
    }
}

TEST(TallycubeColours, EveryTableHoldsItsEntries) {
    // Adding or removing a colour means changing the count here too.
    EXPECT_EQ(TallycubeGlobals::TallycubeColors.size(), 19u);
    EXPECT_EQ(TallycubeGlobals::TallycubeColorsGlow.size(), 19u);
    EXPECT_EQ(TallycubeGlobals::TallycubeColorsCage.size(), 10u);
    EXPECT_EQ(TallycubeGlobals::TallycubeLimbColors.size(), 46u);
}

TEST(TallycubeLevelData, ALevelHoldsUpToTenNumbersFromOneWithoutGaps) {
    Log::TakeErrors();
    // Zeros and repeats are allowed: the numbers in this grid are 1, 2 and 3. The refused grids
    // lack the 1, skip the 3, or hold eleven cells in one row.
    EXPECT_TRUE(TallycubeGlobals::CheckTallycubeData({{0, 1, 2}, {3, 3, 0}}));
    EXPECT_FALSE(TallycubeGlobals::CheckTallycubeData({{2, 3}}));
    EXPECT_FALSE(TallycubeGlobals::CheckTallycubeData({{1, 2, 4}}));
    EXPECT_FALSE(TallycubeGlobals::CheckTallycubeData({std::vector<int>(11, 1)}));
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
    const TallycubeGlobals::FlagGrid flags = {{true, false}, {true, true}};
    EXPECT_EQ(TallycubeGlobals::CountBlocks(flags), 3);
    // A set flag becomes the given number and an unset one 0. On the way back only numbers above 0
    // count as set, so -1 turns into false.
    EXPECT_EQ(TallycubeGlobals::ConvertBoolArrToInt(flags, 7), (TallycubeGlobals::IntGrid{{7, 0}, {7, 7}}));
    EXPECT_EQ(TallycubeGlobals::ConvertIntArrToBool({{0, 2}, {-1, 1}}),
              (TallycubeGlobals::FlagGrid{{false, true}, {false, true}}));
}

}  // namespace
