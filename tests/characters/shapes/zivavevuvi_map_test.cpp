/*
 * Checks how the text of a shape becomes a ZivavevuviMap, with its cubes, cages, glass, limbs,
 * faces, marks and offsets, and how the loader orders several maps. Layers are flat lists of tile
 * codes that run row by row from the top left; ShapeText turns them into text, and MustParse reads
 * that back. The error log is shared state: the fixture empties it before a test and fails the
 * test on any line left afterwards, so a test that provokes errors has to take them itself.
 */
#include "characters/shapes/zivavevuvi_map.h"

#include <gtest/gtest.h>

#include "characters/shapes/shape_text.h"
#include "characters/shapes/tallycube_loader.h"
#include "characters/shapes/zivavevuvi_map_special_tiles.h"
#include "engine/scene/log.h"

namespace {

class ShapeMaps : public ::testing::Test {
protected:
    void SetUp() override { Log::TakeErrors(); }
    void TearDown() override {
        for (const auto& line : Log::TakeErrors()) ADD_FAILURE() << "error logged: " << line;
    }
};

/// Two cubes on a bottom row of four, a face on the left one and legs under both: the least that parses cleanly.
std::map<std::string, std::vector<int>> Plain() {
    // On the 4 x 2 grid used with these layers, indices 4 and 5 are the cells (0, 0) and (1, 0).
    // There is no Special layer, and its absence is not an error.
    return {{"Body", {0, 0, 0, 0, 1, 1, 0, 0}},
            {"Cages", std::vector<int>(8, 0)},
            {"Empty", std::vector<int>(8, 0)},
            {"FaceLimbsPipling", {0, 0, 0, 0, 24, 0, 0, 0}}};
}

ZivavevuviMap MustParse(const std::string& text, int number = 0) {
    auto map = ZivavevuviMap::Parse(text, number, 0);
    EXPECT_TRUE(map.has_value()) << text;
    // A failed parse is reported above and answered with a default map, so the checks that follow
    // still have an object to read.
    return map ? std::move(*map) : ZivavevuviMap();
}

TEST_F(ShapeMaps, TileCodesGiveColourNumbersCageTagsAndMarks) {
    struct Case {
        int code, number, nineRow;
    };
    // Codes 9, 10 and 11 all give the number 9, with rows 0, 1 and 2. From 12 on come the tens:
    // code 13 gives (13 - 11) * 10 = 20, and 21 gives 100. The codes tried outside 1 to 21 give
    // -1.
    for (const auto& [code, number, nineRow] : {Case{0, -1, 0},
                                                {1, 1, 0},
                                                {8, 8, 0},
                                                {9, 9, 0},
                                                {10, 9, 1},
                                                {11, 9, 2},
                                                {12, 10, 0},
                                                {13, 20, 0},
                                                {20, 90, 0},
                                                {21, 100, 0},
                                                {22, -1, 0},
                                                {43, -1, 0},
                                                {-5, -1, 0}}) {
        // Starting from a value that is not expected anywhere shows that the row is written even
        // when the code has no number.
        int row = -7;
        EXPECT_EQ(ZivavevuviMap::GetBlockIdFromTileCode(code, row), number) << code;
        EXPECT_EQ(row, nineRow) << code;
    }
    EXPECT_EQ(ZivavevuviMap::CheckForCagesCode(29), "Cage_B");
    EXPECT_EQ(ZivavevuviMap::CheckForCagesCode(39), "Cage_TBR");
    EXPECT_EQ(ZivavevuviMap::CheckForCagesCode(42), "Cage_TL");
    EXPECT_EQ(ZivavevuviMap::CheckForCagesCode(28), "");
    EXPECT_EQ(ZivavevuviMap::CheckForCagesCode(43), "");
    // A mark's id is its code less 43, for 44 up to 52; the neighbours on both sides give -1.
    EXPECT_EQ(ZivavevuviMapSpecialTiles::CheckForSpecialCode(44), 1);
    EXPECT_EQ(ZivavevuviMapSpecialTiles::CheckForSpecialCode(52), 9);
    EXPECT_EQ(ZivavevuviMapSpecialTiles::CheckForSpecialCode(53), -1);
    EXPECT_EQ(ZivavevuviMapSpecialTiles::CheckForSpecialCode(43), -1);
}

TEST_F(ShapeMaps, CellsCountRowsFromTheBottomAndTheBodyDecidesTheNumber) {
    // Index 0 is the top-left of a 3 x 2 grid, index 5 the bottom-right; a limb code in the body is no cube.
    const auto map = MustParse(ShapeText(3, 2,
                                         {{"Body", {10, 0, 22, 0, 0, 13}},
                                          {"Cages", {0, 0, 0, 0, 0, 29}},
                                          {"Empty", {0, 43, 0, 0, 0, 0}},
                                          {"FaceLimbsPipling", {24, 0, 0, 0, 0, 0}}}),
                               23);
    // Two of the body codes are cubes, so the number is 2, although 23 was passed in.
    EXPECT_EQ(map.TallycubeNumber, 2);
    // Index i lies at x = i % 3 and y = 1 - i / 3. Index 0 is therefore cell (0, 1) and index 5 is
    // (2, 0), where the cage code 29 falls on the cube of code 13.
    ASSERT_NE(map.BlockAt({0, 1}), nullptr);
    EXPECT_EQ(map.BlockAt({0, 1})->Number, 9);
    EXPECT_EQ(map.BlockAt({0, 1})->NineRow, 1);
    ASSERT_NE(map.BlockAt({2, 0}), nullptr);
    EXPECT_EQ(map.BlockAt({2, 0})->Number, 20);
    EXPECT_EQ(map.BlockAt({2, 0})->Cell, Vec2i(2, 0));
    EXPECT_EQ(map.BlockAt({2, 0})->CageTag, "Cage_B");
    EXPECT_FALSE(map.BlockAt({0, 1})->HasCage());
    EXPECT_EQ(map.BlockAt({2, 1}), nullptr);
    EXPECT_EQ(map.BlockAt({7, -3}), nullptr);
    ASSERT_NE(map.GlassAt({1, 1}), nullptr);
    EXPECT_EQ(map.GlassAt({1, 1})->Number, -1);
}

TEST_F(ShapeMaps, LegsSetTheCentreAndOneCubeOfLegsTakesBoth) {
    // Row 0 of a 7 x 2 grid holds the legs; the cubes are above them.
    std::vector<int> body(14, 0), limbs(14, 0);
    for (int x : {2, 3, 4, 5}) body[x] = 1;
    limbs[2] = 24;
    limbs[7 + 2] = 25;  // read into the right leg
    limbs[7 + 5] = 26;  // read into the left leg
    std::map<std::string, std::vector<int>> layers = {
        {"Body", body}, {"Cages", std::vector<int>(14, 0)}, {"Empty", {}}, {"FaceLimbsPipling", limbs}};
    const auto apart = MustParse(ShapeText(7, 2, layers));
    // The legs stand at x = 2 and x = 5, so the centre is (2 + 5) / 2 = 3.5. The CubeCell of a leg
    // is the cube right above it.
    EXPECT_FLOAT_EQ(apart.CenterX(), 3.5f);
    EXPECT_EQ(apart.LegRCell.Cell, Vec2i(2, 0));
    EXPECT_EQ(apart.LegRCell.CubeCell, Vec2i(2, 1));
    EXPECT_EQ(apart.LegLCell.CubeCell, Vec2i(5, 1));

    // Code 27 sets both legs at once. The 25 and 26 are still in the layer, so it has to win over
    // them, even over the 26 that comes later in the list.
    limbs[7 + 4] = 27;
    layers["FaceLimbsPipling"] = limbs;
    const auto together = MustParse(ShapeText(7, 2, layers));
    EXPECT_FLOAT_EQ(together.CenterX(), 4.0f);
    EXPECT_EQ(together.LegRCell.CubeCell, Vec2i(4, 1));
    EXPECT_EQ(together.LegLCell.CubeCell, Vec2i(4, 1));
}

TEST_F(ShapeMaps, EightAndEightyGatherTheirLimbsInLists) {
    // Eight cubes in a 4 x 2 block on rows 1 and 2 of a 6 x 3 grid; two arms a side and a leg under each cube.
    std::vector<int> body(18, 0), limbs(18, 0);
    for (int x = 1; x <= 4; ++x) body[x] = body[6 + x] = 1;
    limbs[6 + 2] = 24;
    limbs[0] = limbs[6] = 22;
    limbs[5] = limbs[11] = 23;
    limbs[12 + 1] = limbs[12 + 2] = 25;
    limbs[12 + 3] = limbs[12 + 4] = 26;
    const auto map =
        MustParse(ShapeText(6, 3, {{"Body", body}, {"Cages", {}}, {"Empty", {}}, {"FaceLimbsPipling", limbs}}));
    EXPECT_EQ(map.TallycubeNumber, 8);
    EXPECT_EQ(map.ArmRCellsTC8.size(), 2u);
    EXPECT_EQ(map.ArmLCellsTC8.size(), 2u);
    EXPECT_EQ(map.LegRCellsTC8.size(), 2u);
    EXPECT_EQ(map.LegLCellsTC8.size(), 2u);
    // With eight cubes the arms go into the lists, and the single ArmRCell stays at zero. The
    // first entry comes from limbs[0] in the top row: an arm at (0, 2) belongs to the cube at (1,
    // 2).
    EXPECT_EQ(map.ArmRCell.CubeCell, Vec2i(0, 0));
    EXPECT_EQ(map.ArmRCellsTC8[0].CubeCell, Vec2i(1, 2));
    EXPECT_FLOAT_EQ(map.CenterX(), 2.5f);  // between the inner legs
}

TEST_F(ShapeMaps, FacesTakeTheirCentreAndSizeFromTheirCells) {
    const auto single = MustParse(ShapeText(4, 2, Plain()));
    EXPECT_EQ(single.FaceId, 0);
    EXPECT_EQ(single.FaceCell, Vec2(0, 0));
    // A face of one cell reports this size, not (1, 1).
    EXPECT_EQ(single.FaceSize, Vec2(-1, -1));

    auto wide = Plain();
    wide["FaceLimbsPipling"] = {0, 0, 0, 0, 24, 24, 0, 0};
    const auto pair = MustParse(ShapeText(4, 2, wide));
    // The cells (0, 0) and (1, 0) make a face two wide and one high, centred at x = (0 + 1) / 2 =
    // 0.5.
    EXPECT_EQ(pair.FaceSize, Vec2(2, 1));
    EXPECT_EQ(pair.FaceId, 1);
    EXPECT_EQ(pair.FaceCell, Vec2(0.5f, 0));
}

TEST_F(ShapeMaps, GlassAboveTheCubesReachesDownOverThem) {
    // Three cubes at the foot of one column, seven glass cells above them.
    std::vector<int> body(10, 0), glass(10, 0), limbs(10, 0);
    for (int row = 0; row < 7; ++row) glass[row] = 43;
    for (int row = 7; row < 10; ++row) body[row] = 3;
    limbs[8] = 24;
    const auto map =
        MustParse(ShapeText(1, 10, {{"Body", body}, {"Cages", {}}, {"Empty", glass}, {"FaceLimbsPipling", limbs}}));
    // The cubes fill rows 0 to 2 and the glass rows 3 to 9. Width and Height measure the cubes
    // alone, whereas the glass is counted from row 0, which gives 10 and not its own 7.
    EXPECT_EQ(map.Width(), 1);
    EXPECT_EQ(map.Height(), 3);
    EXPECT_EQ(map.EmptyWidth(), 1);
    EXPECT_EQ(map.EmptyHeight(), 10);
}

TEST_F(ShapeMaps, PropertiesAreReadInAnyCaseAsBooleansTextOrNumbers) {
    const auto map = MustParse(ShapeText(4, 2, Plain(),
                                         R"([{"name": "HERO", "value": "True"}, {"name": "\"default\"", "value": false},
                                             {"name": "OffsetHatY", "value": 0.5}, {"name": "offsetarmx", "value": "-0.25"},
                                             {"name": "Unknown", "value": [1, 2]}])"));
    // Names match in any case, and a flag or a number may also be given as text, as "True" and
    // "-0.25" are here. A property such as OffsetHatY sets one axis and leaves the others at 0.
    // The unknown name passes without a log line, even with a list as its value, or TearDown would
    // fail the test.
    EXPECT_TRUE(map.IsHero());
    EXPECT_FALSE(map.IsDefault());
    EXPECT_EQ(map.OffsetHat, Vec3(0, 0.5f, 0));
    EXPECT_EQ(map.OffsetArm, Vec3(-0.25f, 0, 0));
}

TEST_F(ShapeMaps, MarksLandOnTheirCubesForTheCharactersThatWearThem) {
    // Six cubes (character 6) read their dots by code; an unmarked number ignores a stray mark layer.
    std::vector<int> body(12, 0), marks(12, 0), limbs(12, 0);
    for (int x = 0; x < 6; ++x) body[6 + x] = 6;
    marks[6] = 45;
    marks[7] = 44;
    limbs[6] = 24;
    const auto map = MustParse(ShapeText(
        6, 2, {{"Body", body}, {"Cages", {}}, {"Empty", {}}, {"Special", marks}, {"FaceLimbsPipling", limbs}}));
    EXPECT_EQ(map.BlockAt({0, 0})->SpecialId, 2);
    EXPECT_EQ(map.BlockAt({1, 0})->SpecialId, 1);
    EXPECT_EQ(map.BlockAt({2, 0})->SpecialId, 0);
    EXPECT_EQ(map.BlockAt({0, 0})->SpecialHatId, 0);
}

TEST_F(ShapeMaps, SmallFaultsAreLoggedAndTheShapeIsStillUsed) {
    auto layers = Plain();
    layers["Cages"] = {29, 0, 0, 0, 0, 0, 0, 0};  // over a cell without a cube
    layers.erase("Empty");
    layers.erase("FaceLimbsPipling");
    const auto map = MustParse(ShapeText(4, 2, layers));
    EXPECT_EQ(map.TallycubeNumber, 2);
    const auto errors = Log::TakeErrors();
    // The lines come in a fixed order: the cage without a cube, then the missing Empty layer, then
    // the missing face.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("blocktile is null. Code=Cage_B"), std::string::npos);
    EXPECT_NE(errors[1].find("Did not find EMPTY layer"), std::string::npos);
    EXPECT_NE(errors[2].find("Did not find FACE"), std::string::npos);

    // The editor's object layers carry no data and pass unread.
    const std::string withObjects = R"({"width": 1, "height": 1, "layers": [{"name": "Notes", "type": "objectgroup",
        "objects": []}, {"name": "Body", "data": [1]}, {"name": "Cages", "data": [0]}, {"name": "Empty"},
        {"name": "FaceLimbsPipling", "data": [24]}], "properties": [{"name": "Hero", "value": true}]})";
    EXPECT_EQ(MustParse(withObjects).TallycubeNumber, 1);
}

TEST_F(ShapeMaps, DamagedMapsAreRefusedWithALogLine) {
    const auto plain = Plain();
    auto shortLayer = plain;
    shortLayer["Body"].pop_back();
    auto offMark = plain;
    offMark["Body"] = {0, 0, 0, 0, 1, 1, 1, 0};
    // The three cubes end at (2, 0), while this mark lies on (3, 0), where there is none.
    offMark["Special"] = {0, 0, 0, 0, 0, 0, 0, 44};
    // A size of 100000 x 100000 is more cells than a 32-bit int can count, and 2.5 is no whole
    // number. Layer data must be a list of numbers. A flag has to say true or false, so neither
    // "yes" nor 1 will do.
    const std::string cases[] = {
        "",
        "not json at all",
        "[1, 2, 3]",
        R"({"width": 2})",
        R"({"width": -3, "height": 2, "layers": []})",
        R"({"width": 100000, "height": 100000, "layers": []})",
        R"({"width": 2.5, "height": 2, "layers": []})",
        ShapeText(4, 2, shortLayer),
        ShapeText(4, 2, offMark),
        R"({"width": 1, "height": 1, "layers": [{"name": "Body", "data": ["one"]}]})",
        R"({"width": 1, "height": 1, "layers": [{"name": "Body", "data": "AQAAAA=="}]})",
        ShapeText(4, 2, plain, R"([{"name": "Hero", "value": "yes"}])"),
        ShapeText(4, 2, plain, R"([{"name": "Default", "value": 1}])"),
    };
    for (const auto& text : cases) {
        EXPECT_FALSE(ZivavevuviMap::Parse(text, 3, 1).has_value()) << text;
        // Taking the lines in each round keeps one case from passing on the log of another.
        EXPECT_FALSE(Log::TakeErrors().empty()) << text;
    }
}

TEST_F(ShapeMaps, TheDefaultComesFirstThenTheHeroThenTheRest) {
    // The cube count doubles as a name for the map, since TallycubeNumber is counted from the
    // body. The row has four cells, so the count can go up to 4.
    const auto make = [](std::string flags, int cubes) {
        std::vector<int> body(4, 0);
        for (int i = 0; i < cubes; ++i) body[i] = 1;
        auto map = ZivavevuviMap::Parse(
            ShapeText(4, 1, {{"Body", body}, {"Cages", {}}, {"Empty", {}}, {"FaceLimbsPipling", {24, 0, 0, 0}}}, flags),
            cubes, 0);
        return std::move(*map);
    };
    const auto hero = R"([{"name": "Hero", "value": true}])";
    const auto both = R"([{"name": "Hero", "value": true}, {"name": "Default", "value": true}])";
    const auto none = R"([])";
    const auto numbers = [](const std::vector<ZivavevuviMap>& maps) {
        std::vector<int> out;
        for (const auto& map : maps) out.push_back(map.TallycubeNumber);
        return out;
    };
    EXPECT_EQ(numbers(TallycubeLoader::Order({make(hero, 1), make(none, 2), make(both, 3)})), (std::vector{3, 1, 2}));
    EXPECT_EQ(numbers(TallycubeLoader::Order({make(none, 1), make(none, 2)})), (std::vector{1, 2}));
    // A map flagged both is the default; the next map flagged hero is the hero, whatever else it is flagged.
    EXPECT_EQ(numbers(TallycubeLoader::Order({make(both, 1), make(both, 2), make(hero, 3)})), (std::vector{1, 2, 3}));
    // Map 2 takes the place of the default and map 3 that of the hero. Map 4 is then left among
    // the rest, which keep their given order: 1, then 4.
    EXPECT_EQ(numbers(TallycubeLoader::Order({make(none, 1), make(both, 2), make(both, 3), make(hero, 4)})),
              (std::vector{2, 3, 1, 4}));
    EXPECT_TRUE(TallycubeLoader::Order({}).empty());
}

}  // namespace
