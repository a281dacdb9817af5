/*
 * Answers colour questions for numbered cubes from constant tables, and holds small helpers for
 * block grids and object tags. The colour getters look a number up, in some cases after picking a
 * shade by row or reducing the number to a smaller key, and fall back to opaque black when nothing
 * matches. The grid helpers treat a value above zero as a block and build new grids instead of
 * changing their input. Nothing here alters shared state, so the calls need no particular order
 * once the tables have been built.
 */
#include "characters/tallycube_globals.h"

#include <set>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"

namespace {

// The answer of every getter whose lookup fails, so a missing entry shows up as a black part
// instead of stopping the program.
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kTenGlow{0.94f, 0.81f, 0.56f, 1};

// Returns a pointer into the table, or null for a missing key. The tables are constant, so the
// pointer stays valid while they exist, and a failed lookup adds no entry.
const Color* Find(const std::map<int, Color>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

// These maps are filled at run time during static initialisation, so a static initialiser in
// another source file must not count on them being ready.
const std::map<int, Color> TallycubeGlobals::TallycubeColors = {
    {1, {0.8301f, 0.0822f, 0.1287f}},
    {2, {0.88679f, 0.48376f, 0.05437f}},
    {3, {0.83018f, 0.7569f, 0.05873f}},
    {4, {0.2403f, 0.76415f, 0.0036f}},
    {5, {0.10453f, 0.69867f, 0.82745f}},
    {6, {0.32761f, 0.14925f, 0.73585f}},
    {7, {0.68257f, 0.40948f, 0.81132f}},
    {8, {0.83962f, 0.14654f, 0.66731f}},
    {9, {0.5f, 0.5f, 0.5f}},
    {10, {1, 1, 1}},
    {20, {0.9764706f, 0.9019608f, 0.62352943f}},
    {30, {0.99607843f, 1, 0.69411767f}},
    {40, {0.7921569f, 1, 0.78039217f}},
    {50, {0.62352943f, 0.94509804f, 1}},
    {60, {0.5921569f, 0.4392157f, 1}},
    {70, {0.7921569f, 0.5921569f, 0.89411765f}},
    {80, {0.9411765f, 0.54901963f, 0.83137256f}},
    {90, {0.8392157f, 0.8509804f, 0.8509804f}},
    {100, {1, 0.7372549f, 0.7372549f}},
};

// Needs the same keys as the body colours if both getters are to succeed for a number. The tens
// from 30 up share one glow, so changing that constant changes eight entries.
const std::map<int, Color> TallycubeGlobals::TallycubeColorsGlow = {
    {1, {0.8396226f, 0.2415895f, 0.278773f}},
    {2, {1, 0.7513546f, 0.2122642f}},
    {3, {0.9674816f, 1, 0.1839623f}},
    {4, {0.5562701f, 0.9433962f, 0.3782485f}},
    {5, {0.1839623f, 0.8944778f, 1}},
    {6, {0.5910612f, 0.2783019f, 1}},
    {7, {0.8382946f, 0.495283f, 1}},
    {8, {1, 0.2971698f, 0.9119223f}},
    {9, {0.5f, 0.5f, 0.5f}},
    {10, {1, 0, 0}},
    {20, {0.9f, 0.87f, 0.74f}},
    {30, kTenGlow},
    {40, kTenGlow},
    {50, kTenGlow},
    {60, kTenGlow},
    {70, kTenGlow},
    {80, kTenGlow},
    {90, kTenGlow},
    {100, kTenGlow},
};

// Keyed by 1 to 10 only; GetColorCage reduces larger numbers to these keys before the lookup.
const std::map<int, Color> TallycubeGlobals::TallycubeColorsCage = {
    {1, {0.8396226f, 0.2415895f, 0.278773f}},     {2, {0.9843137f, 0.6156863f, 0.24705882f}},
    {3, {0.96862745f, 0.91764706f, 0.06666667f}}, {4, {0.5019608f, 0.99607843f, 0.42352942f}},
    {5, {0.1882353f, 0.5803922f, 0.654902f}},     {6, {0.47058824f, 0.11372549f, 0.972549f}},
    {7, {0.5529412f, 0.22745098f, 0.5764706f}},   {8, {0.7137255f, 0.003921569f, 0.58431375f}},
    {9, {0.3529412f, 0.3529412f, 0.3529412f}},    {10, {0.69411767f, 0.019607844f, 0.05490196f}},
};

const Color TallycubeGlobals::ZivavevuvIpecialTen = {1, 0.6156863f, 0.62352943f};

// The key here is the row shade, 0 to 2, and not a cube number.
const std::map<int, Color> TallycubeGlobals::TallycubeNineColors = {
    {0, {0.6870773f, 0.7239717f, 0.754717f}},
    {1, {0.5754272f, 0.6077976f, 0.6320754f}},
    {2, {0.4637772f, 0.4942151f, 0.509434f}},
};

const std::map<int, Color> TallycubeGlobals::TallycubeNinetyColors = {
    {0, {0.8784314f, 0.8627451f, 0.8235294f}},
    {1, {0.69411767f, 0.7058824f, 0.6666667f}},
    {2, {0.5686275f, 0.5803922f, 0.54901963f}},
};

const std::map<int, Color> TallycubeGlobals::TallycubeNineColorsGlow = {
    {0, {0.8962264f, 0.8962264f, 0.8962264f}},
    {1, {0.6855198f, 0.7196702f, 0.745283f}},
    {2, {0.5873531f, 0.6171679f, 0.6320754f}},
};

// GetColor reaches this table with the lowest bit of the row, so keys 0 and 1 must both stay
// present.
const std::map<int, Color> TallycubeGlobals::TallycubeOneHundredColors = {
    {0, {1, 0.39607844f, 0.40392157f}},
    {1, {1, 0.49411765f, 0.5019608f}},
};

const std::map<int, Color> TallycubeGlobals::TallycubeOneHundredGlowColors = {
    {0, {0.8396226f, 0.2415895f, 0.278773f}},
    {1, {0.8396226f, 0.2415895f, 0.278773f}},
};

// The keys have gaps, for example at 33 and 34. GetColorLimb needs an exact key, while
// LimbColourFor fills a gap from the nearest lower key, so adding an entry also changes the colour
// of the unlisted numbers just above it.
const std::map<int, Color> TallycubeGlobals::TallycubeLimbColors = {
    {1, {0.50980395f, 0.05882353f, 0.05882353f}},
    {2, {0.54901963f, 0.25882354f, 0.42352942f}},
    {3, {0.7058824f, 0.25882354f, 0.3137255f}},
    {4, {0.11764706f, 0.33333334f, 0.11764706f}},
    {5, {0.15686275f, 0.23529412f, 0.42352942f}},
    {6, {0.64705884f, 0.17254902f, 0.33333334f}},
    {7, {0.40784314f, 0, 0.5882353f}},
    {8, {0.37254903f, 0.15686275f, 0.23529412f}},
    {9, {0.3137255f, 0.37254903f, 0.47058824f}},
    {10, {0.47058824f, 0.078431375f, 0.078431375f}},
    {11, {0.5686275f, 0.7411765f, 0.31764707f}},
    {12, {0.47f, 0.07f, 0.29f}},
    {13, {0.44f, 0.28f, 0.41f}},
    {14, {0.11764706f, 0.33333334f, 0.11764706f}},
    {15, {0.14117648f, 0.18431373f, 0.3254902f}},
    {16, {0.23f, 0.18f, 0.36f}},
    {17, {0.40784314f, 0, 0.5882353f}},
    {18, {0.37254903f, 0.15686275f, 0.23529412f}},
    {19, {0.3137255f, 0.37254903f, 0.47058824f}},
    {20, {0.8784314f, 0.3372549f, 0.13725491f}},
    {21, {0.50980395f, 0.05882353f, 0.05882353f}},
    {22, {0.50980395f, 0.05882353f, 0.05882353f}},
    {23, {0.50980395f, 0.05882353f, 0.05882353f}},
    {24, {0.3372549f, 0.3019608f, 0.7490196f}},
    {25, {0.15294118f, 0.40392157f, 0.49411765f}},
    {26, {0.3254902f, 0.17254902f, 0.62352943f}},
    {27, {0.5529412f, 0.22745098f, 0.5764706f}},
    {28, {0.9647059f, 0.16470589f, 0.7254902f}},
    {29, {0.3882353f, 0.40392157f, 0.4745098f}},
    {30, {0.96862745f, 0.91764706f, 0.06666667f}},
    {31, {0.50980395f, 0.05882353f, 0.05882353f}},
    {32, {0.8784314f, 0.3372549f, 0.13725491f}},
    {35, {0.10453f, 0.69867f, 0.82745f}},
    {36, {0.7176471f, 0.60784316f, 0.94509804f}},
    {40, {0.22352941f, 0.6901961f, 0.25490198f}},
    {45, {0.15294118f, 0.8901961f, 0.9882353f}},
    {49, {0.22352941f, 0.6901961f, 0.25490198f}},
    {50, {0.14117648f, 0.42352942f, 0.5921569f}},
    {55, {0.14117648f, 0.42352942f, 0.5921569f}},
    {60, {0.38431373f, 0.25882354f, 0.654902f}},
    {64, {0.38431373f, 0.25882354f, 0.654902f}},
    {70, {0.9647059f, 0.16470589f, 0.7254902f}},
    {80, {0.37254903f, 0.15686275f, 0.23529412f}},
    {81, {0.15686275f, 0.23529412f, 0.42352942f}},
    {90, {0.3137255f, 0.37254903f, 0.47058824f}},
    {100, {0.50980395f, 0.05882353f, 0.05882353f}},
};

// Special cases come first and the plain table last. Zero is logged but not returned early: it has
// no table entry, so it is logged a second time and ends as black.
Color TallycubeGlobals::GetColor(int tallycubeNum, int nineRow, bool tenAsRed) {
    if (tallycubeNum == 0)
        Log::Error("[Globals] GetColor: tallycubeId is 0, it should be 1-10. tallycubeId={}", tallycubeNum);
    // Applies to exactly 10; without the flag, 10 takes its white table entry, and 20 or 100
    // ignore the flag.
    if (tallycubeNum == 10 && tenAsRed) return ZivavevuvIpecialTen;
    if (tallycubeNum == 9 || tallycubeNum == 90) {
        // Both 9 and 90 take their shade from this one table. A row outside 0 to 2 is logged and
        // then falls through to the single colour listed for the number.
        if (const Color* shade = Find(TallycubeNineColors, nineRow)) return *shade;
        Log::Error("[Globals.GetColor] The color for the tallycubeId does not exist, TallycubeId ={}, ninerow={}",
                   tallycubeNum, nineRow);
    }
    // Rows alternate between two colours: rows 0 and 2 give key 0, row 1 gives key 1. The mask
    // keeps the key within the table for any row.
    if (tallycubeNum == 100) return GetColor100(nineRow & 1);
    if (const Color* colour = Find(TallycubeColors, tallycubeNum)) return *colour;
    Log::Error("[Globals.GetColor] The color for the tallycubeId does not exist, index ={}", tallycubeNum);
    return kBlack;
}

// Here only 9 is shaded by row; 90 and 100 take their single entry from the glow table whatever
// the row. A bad row for 9 is logged and falls back to the plain glow of 9.
Color TallycubeGlobals::GetColorGlow(int tallycubeNum, int nineRow) {
    if (tallycubeNum == 0)
        Log::Error("[Globals] GetColor: tallycubeId is 0, it should be 1-10. tallycubeId={}", tallycubeNum);
    if (tallycubeNum == 9) {
        if (const Color* shade = Find(TallycubeNineColorsGlow, nineRow)) return *shade;
        Log::Error("[Globals.GetColorGlow] The color for the tallycubeId does not exist, TallycubeId ={}, ninerow={}",
                   tallycubeNum, nineRow);
    }
    if (const Color* colour = Find(TallycubeColorsGlow, tallycubeNum)) return *colour;
    Log::Error("[Globals.GetColor] The color for the tallycubeId does not exist, index ={}", tallycubeNum);
    return kBlack;
}

// Takes the table key directly, so a value other than 0 or 1 gives black, without a log.
Color TallycubeGlobals::GetColor100(int value) {
    const Color* colour = Find(TallycubeOneHundredColors, value);
    return colour ? *colour : kBlack;
}

Color TallycubeGlobals::GetColorGlow100(int value) {
    const Color* colour = Find(TallycubeOneHundredGlowColors, value);
    return colour ? *colour : kBlack;
}

Color TallycubeGlobals::GetColorCage(int tallycubeNum, [[maybe_unused]] int nineRow) {
    // Numbers from 10 up are divided by ten, rounding down: 20 uses the colour of 2, 100 uses
    // entry 10, and 10 itself uses entry 1. The log below reports this reduced key, not the number
    // passed in.
    const int key = tallycubeNum < 10 ? tallycubeNum : tallycubeNum / 10;
    if (const Color* colour = Find(TallycubeColorsCage, key)) return *colour;
    Log::Error("[Globals.GetColorCage] The color for the tallycubeId does not exist. tallycubeId={}", key);
    return kBlack;
}

// Exact lookup: an unlisted number such as 33 is logged and gives black. Zero is logged twice, as
// in GetColor.
Color TallycubeGlobals::GetColorLimb(int tallycubeId, [[maybe_unused]] int nineRow) {
    if (tallycubeId == 0) {
        Log::Error("[Globals] GetColorLimb: tallycubeId is 0, it should be 1-10. tallycubeId={}", tallycubeId);
    }
    if (const Color* colour = Find(TallycubeLimbColors, tallycubeId)) return *colour;
    Log::Error("[Globals.GetColorLimb] The color for the tallycubeId does not exist, tallycubeId ={}", tallycubeId);
    return kBlack;
}

// Takes the entry with the greatest key not above the number, so 33 gets the colour of 32, 47 that
// of 45, and 150 that of 100.
Color TallycubeGlobals::LimbColourFor(int tallycubeId) {
    const auto after = TallycubeLimbColors.upper_bound(tallycubeId);
    // Numbers below 1 have no lower entry and go to the exact lookup, which logs and gives black.
    // The test against the first entry also keeps the step back below from leaving the map.
    if (tallycubeId < 1 || after == TallycubeLimbColors.begin()) return GetColorLimb(tallycubeId, 0);
    return std::prev(after)->second;
}

// Accepts a grid whose positive values, duplicates allowed, run from 1 without a gap and number at
// most ten. Each refusal logs its reason.
bool TallycubeGlobals::CheckTallycubeData(const IntGrid& data) {
    std::vector<int> values;
    for (const auto& row : data) {
        for (const int value : row) {
            // Zeros and negative values count as empty cells and play no part in the checks.
            if (value > 0) values.push_back(value);
        }
    }
    if (values.size() > 10) {
        Log::Error("[Globals] Level Data is invalid. There are more than 10 blocks.");
        return false;
    }
    // Also refuses a grid with no blocks. As only positive values were kept, finding a 1 proves
    // that the sorted list starts with it.
    if (std::ranges::count(values, 1) == 0) {
        Log::Error("[Globals] Level Data is invalid. It does not start with 1.");
        return false;
    }
    // The gap test compares neighbours, so it works only on sorted values; cell order in the grid
    // does not matter.
    std::ranges::sort(values);
    for (size_t i = 1; i < values.size(); ++i) {
        // A difference of 0 is a repeat and passes: 1, 1, 2 is accepted, while 1, 2, 4 fails at 2
        // and 4.
        if (values[i] - values[i - 1] >= 2) {
            Log::Error("[Globals] Level Data is invalid. The number sequence is not sequential. {}:{}", values[i - 1],
                       values[i]);
            return false;
        }
    }
    return true;
}

int TallycubeGlobals::CountBlocks(const FlagGrid& data) {
    int count = 0;
    for (const auto& row : data) count += int(std::ranges::count(row, true));
    return count;
}

// Rows keep their own lengths, so an uneven grid stays uneven. With a positive id,
// ConvertIntArrToBool gives the same flags back.
TallycubeGlobals::IntGrid TallycubeGlobals::ConvertBoolArrToInt(const FlagGrid& boolArr, int id) {
    IntGrid grid;
    for (const auto& row : boolArr) {
        auto& out = grid.emplace_back();
        for (const bool flag : row) out.push_back(flag ? id : 0);
    }
    return grid;
}

// Drops the numbers and keeps only where blocks are; negative values become false just like zero.
TallycubeGlobals::FlagGrid TallycubeGlobals::ConvertIntArrToBool(const IntGrid& intArr) {
    FlagGrid grid;
    for (const auto& row : intArr) {
        auto& out = grid.emplace_back();
        for (const int value : row) out.push_back(value > 0);
    }
    return grid;
}

// Overwrites the tag of the object and of everything beneath it, parent before children. The
// recursion goes as deep as the hierarchy and ends only because objects without children make no
// further call.
void TallycubeGlobals::AddTagRecursively(GameObject& object, std::string_view tag) {
    object.tag = std::string(tag);
    for (const auto& child : object.childList()) AddTagRecursively(*child, tag);
}
