/*
 * Runs the shape generator once into a temporary folder, then loads the maps of characters 1 to
 * 100 through the real loader and checks their cubes, colours, faces, limbs and accessories.
 * Shapes returns the default map first and the hero map second, and the tests rely on that order.
 * The last test damages some of the map texts at random and feeds them straight to the parser.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "characters/shapes/tallycube_loader.h"
#include "characters/tallycube_globals.h"
#include "engine/scene/log.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

/// The hundred characters' shape maps, written by their generator once for all the tests here.
class ShippedShapes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process number keeps test runs that go on at the same time out of each other's
        // folders.
        s_folder = fs::temp_directory_path() / fmt::format("tallycube_shapes_{}", ::getpid());
        fs::create_directories(s_folder);
        const auto root = ProjectFolder();
        // The script is started inside the temporary folder, where Read later looks for its
        // "shapes" output. The variables let it import modules from tools/art and stop Python from
        // writing bytecode files into the source tree.
        const std::string command =
            fmt::format("cd '{}' && PYTHONPATH='{}' PYTHONDONTWRITEBYTECODE=1 python3 '{}'", s_folder.string(),
                        (root / "tools/art").string(), (root / "content/characters/shapes.gen.py").string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static void TearDownTestSuite() { fs::remove_all(s_folder); }
    // Empties the error log, so that a test which checks it sees only errors of its own.
    void SetUp() override { Log::TakeErrors(); }

    static std::string Read(int number, const std::string& name) {
        // The number is padded to three digits: 8 is read from TC_Map_008. A file that can't be
        // opened gives an empty text.
        std::ifstream file(s_folder / "shapes" / fmt::format("TC_Map_{:03}", number) / (name + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    /// Both shapes of a character, as the loader hands them over.
    static std::vector<ZivavevuviMap> Shapes(int number) {
        const std::string hero = Read(number, "hero"), plain = Read(number, "default");
        auto maps = TallycubeLoader::ParseAll({hero, plain}, number);
        // A failed parse becomes an empty list, which the callers notice by its size or through
        // at().
        return maps ? TallycubeLoader::Order(std::move(*maps)) : std::vector<ZivavevuviMap>();
    }

    static inline fs::path s_folder;
};

// Collects the filled cells only. The pointers lead into the map, so it has to outlive them and
// stay unchanged.
std::vector<const MapTileBlock*> Cubes(const ZivavevuviMap& map) {
    std::vector<const MapTileBlock*> cubes;
    for (const auto& cell : map.BlockCells) {
        if (cell) cubes.push_back(&*cell);
    }
    return cubes;
}

TEST_F(ShippedShapes, EveryCharacterHasItsCubesInPlaceValue) {
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(fmt::format("character {}", n));
        const auto maps = Shapes(n);
        ASSERT_EQ(maps.size(), 2u);
        EXPECT_TRUE(maps[0].IsDefault());
        EXPECT_TRUE(maps[1].IsHero());
        // 47 splits into 4 tens and 7 ones, 100 into 10 tens and no ones.
        const int tens = n / 10, ones = n % 10;
        for (const auto& map : maps) {
            EXPECT_EQ(map.TallycubeNumber, n);
            int tenCubes = 0, nineRows = 0, minColumn = INT_MAX;
            // Needs a pass of its own: the leftmost column must be known before any column is
            // numbered from it.
            for (const MapTileBlock* cube : Cubes(map)) minColumn = std::min(minColumn, cube->Cell.x);
            for (const MapTileBlock* cube : Cubes(map)) {
                if (cube->Number >= 10) {
                    // a ten: in its ten's colour, and caged unless it lies inside its ten
                    ++tenCubes;
                    // seventy's tens go from ten to seventy, left to right
                    const int column = cube->Cell.x - minColumn;
                    // In 70 the third column, number 2, holds cubes of 30. In 47 each ten cube has
                    // the number 40.
                    EXPECT_EQ(cube->Number, n == 70 ? 10 * (column + 1) : 10 * tens) << column;
                    const auto inside = [&](Vec2i step) {
                        const MapTileBlock* next = map.BlockAt(cube->Cell + step);
                        return next && next->Number == cube->Number;
                    };
                    // A cube is enclosed when all four neighbours carry its own number. One at the
                    // rim of its ten has a gap or another number beside it, and so needs a cage.
                    const bool enclosed = inside({1, 0}) && inside({-1, 0}) && inside({0, 1}) && inside({0, -1});
                    EXPECT_TRUE(cube->HasCage() || enclosed) << cube->Cell.x << "," << cube->Cell.y;
                } else {
                    EXPECT_EQ(cube->Number, ones);
                    EXPECT_FALSE(cube->HasCage());
                }
                // Sets one bit for each shade met: rows 0, 1 and 2 give 1, 2 and 4, together
                // 0b111. Repeated rows change nothing.
                if (cube->Number == 9) nineRows |= 1 << cube->NineRow;
                // The colours themselves are not used. The lookups are made so that any error they
                // log is found by the check after both shapes.
                TallycubeGlobals::GetColor(cube->Number, cube->NineRow);
                TallycubeGlobals::GetColorGlow(cube->Number, cube->NineRow);
                if (cube->HasCage()) TallycubeGlobals::GetColorCage(cube->Number, cube->NineRow);
            }
            // Each ten cube is one unit of the number, so 47 has forty of them.
            EXPECT_EQ(tenCubes, 10 * tens);
            if (ones == 9) {
                EXPECT_EQ(nineRows, 0b111) << "a nine shows all three shades";
            }
        }
        EXPECT_TRUE(Log::TakeErrors().empty());
    }
}

/// The cubes of a shape as a picture, one letter a cell from the top row: '.' for none, else the cube's colour
/// number's last digit (a ten as 'T'), so that two shapes compare and a failure shows both.
std::string Drawing(const ZivavevuviMap& map) {
    std::string rows;
    for (int y = map.HeightTotal() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < map.WidthTotal(); ++x) {
            const MapTileBlock* cube = map.BlockAt({x, y});
            row += !cube ? '.' : cube->Number >= 10 ? 'T' : char('0' + cube->Number);
        }
        // Rows without cubes are left out, so shapes at different heights in their maps still
        // compare equal. Empty columns stay, so a sideways shift counts as a difference.
        if (row.find_first_not_of('.') != std::string::npos) rows += row + "\n";
    }
    return rows;
}

TEST_F(ShippedShapes, EachFriendHasOneArrangementWithOneFace) {
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(fmt::format("character {}", n));
        const auto maps = Shapes(n);
        ASSERT_EQ(maps.size(), 2u);
        EXPECT_EQ(Drawing(maps[0]), Drawing(maps[1])) << "the default and hero shapes differ";
        for (const auto& map : maps) {
            // a face of more than one cell would put its eyes and mouth on different cubes
            EXPECT_EQ(map.FaceSize, Vec2(-1, -1));
        }
    }
}

TEST_F(ShippedShapes, TensStandAsColumnsOfTenAndTheOnesAsOneColumnBeside) {
    // the friends below ten that are not one column, as (width, height)
    const std::map<int, Vec2i> boxes{{4, {2, 2}}, {8, {2, 4}}, {9, {3, 3}}};
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(fmt::format("character {}", n));
        // This copies the map, which keeps it alive after the temporary list from Shapes is gone.
        const ZivavevuviMap map = Shapes(n).at(1);
        const int tens = n / 10, ones = n % 10;
        // Looked up by the whole number, so 14 is checked as a ten and a column of four, not as
        // the two by two square of 4.
        const auto box = boxes.find(n);
        if (box != boxes.end()) {
            EXPECT_EQ(Vec2i(map.Width(), map.Height()), box->second);
            continue;
        }
        // 47 is five columns wide and ten high; 7 is one column wide and seven high.
        EXPECT_EQ(map.Width(), tens + (ones > 0 ? 1 : 0));
        EXPECT_EQ(map.Height(), tens > 0 ? 10 : ones);
        // Sized by the total width and not the body's width, because a cube's cell is counted from
        // the edge of the whole map.
        std::vector<int> column(size_t(map.WidthTotal()), 0);
        int left = map.WidthTotal();
        for (const MapTileBlock* cube : Cubes(map)) {
            ++column[size_t(cube->Cell.x)];
            left = std::min(left, cube->Cell.x);
        }
        // For 47, four columns from the left one on hold ten cubes each, and the fifth holds the
        // seven ones.
        for (int t = 0; t < tens; ++t) {
            EXPECT_EQ(column[size_t(left + t)], 10) << "ten " << t;
        }
        if (ones) {
            EXPECT_EQ(column[size_t(left + tens)], ones);
        }
    }
}

TEST_F(ShippedShapes, FacesLimbsAndDigitsSitOnTheBody) {
    for (int n = 1; n <= 100; ++n) {
        for (const auto& map : Shapes(n)) {
            SCOPED_TRACE(fmt::format("character {}, {}", n, map.IsHero() ? "hero" : "default"));
            // Rounds down before the cast, since a cast alone goes towards zero: -0.5 would become
            // cell 0 and not -1.
            const Vec2i face(int(std::floor(map.FaceCell.x)), int(std::floor(map.FaceCell.y)));
            EXPECT_NE(map.BlockAt(face), nullptr);
            int top = 0;
            for (const MapTileBlock* cube : Cubes(map)) top = std::max(top, cube->Cell.y);
            EXPECT_GT(map.PiplingCell.y, float(top)) << "the digit stands above the body";
            // These two have several arms and legs a side, kept in lists, so the checks on single
            // limbs are passed over.
            if (n == 8 || n == 80) {
                EXPECT_FALSE(map.ArmLCellsTC8.empty());
                EXPECT_FALSE(map.ArmRCellsTC8.empty());
                EXPECT_FALSE(map.LegLCellsTC8.empty());
                EXPECT_FALSE(map.LegRCellsTC8.empty());
                continue;
            }
            for (const auto* limb : {&map.ArmLCell, &map.ArmRCell, &map.LegLCell, &map.LegRCell}) {
                // CubeCell is the cube that a limb hangs on, while Cell, compared below, is the
                // limb's own place.
                EXPECT_NE(map.BlockAt(limb->CubeCell), nullptr);
            }
            EXPECT_LT(map.ArmRCell.Cell.x, map.ArmLCell.Cell.x) << "the right arm is on the viewer's left";
            const auto bottom = map.BlockAt(map.LegLCell.CubeCell);
            // The body's bottom row is at y 1. A missing cube gives -1, so the check fails with a
            // number and no null pointer is read.
            EXPECT_EQ(bottom ? bottom->Cell.y : -1, 1) << "legs hang from the bottom row";
        }
    }
}

TEST_F(ShippedShapes, AccessoryMarksGoToTheCharactersThatWearThem) {
    struct Case {
        int number;
        int specials, hats;
    };
    // The fields are number, marked cubes and hats. A -1 stands for more than one marked cube
    // without fixing how many: 90 must have exactly one mark and one hat, 6 at least two marks.
    for (const auto& [number, specials, hats] :
         {Case{3, 1, 0}, Case{6, -1, 0}, Case{17, 7, 0}, Case{29, 4, 0}, Case{35, -1, 0}, Case{90, 1, 1},
          Case{20, 0, 1}, Case{49, 0, 1}, Case{31, 0, 1}, Case{4, 0, 0}}) {
        for (const auto& map : Shapes(number)) {
            SCOPED_TRACE(fmt::format("character {}, {}", number, map.IsHero() ? "hero" : "default"));
            int marked = 0, hatted = 0, top = 0;
            // The top row is found first, as the loop that checks the hats needs it.
            for (const MapTileBlock* cube : Cubes(map)) top = std::max(top, cube->Cell.y);
            for (const MapTileBlock* cube : Cubes(map)) {
                marked += cube->SpecialId > 0;
                if (cube->SpecialHatId > 0) {
                    ++hatted;
                    EXPECT_EQ(cube->Cell.y, top) << "a hat sits on the top row";
                }
            }
            if (specials < 0) {
                EXPECT_GT(marked, 1);
            } else {
                EXPECT_EQ(marked, specials);
            }
            EXPECT_EQ(hatted, hats);
        }
    }
}

TEST_F(ShippedShapes, DamagedCopiesOfTheMapsNeverBreakTheParser) {
    // The seed is fixed, so each run makes the same damage and a failing round can be repeated.
    std::mt19937 random(7);
    const std::string seeds[] = {Read(8, "default"), Read(23, "hero"), Read(100, "default")};
    const std::string noise[] = {"", "0", "-1", "4294967295", "1e308", "null", "\"", "{", "]", "[[[[", "\"data\""};
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        std::string text = seeds[round % std::size(seeds)];
        for (int edits = 1 + int(random() % 4); edits > 0; --edits) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = char(random() % 128);
                    break;
                case 1:
                    // The position is always inside the text, and erase stops at its end when
                    // fewer characters are left than asked for.
                    text.erase(at, random() % 64);
                    break;
                default:
                    text.insert(at, noise[random() % std::size(noise)]);
                    break;
            }
            // Keeps the text from running empty, as the next edit takes a remainder by its length
            // and that must not be zero.
            if (text.empty()) text = "{";
        }
        // Either result is fine for a single round, as some damage leaves the map readable. What
        // counts is that the parser returns.
        refused += !ZivavevuviMap::Parse(text, 0, round).has_value();
        Log::TakeErrors();
    }
    // At least one refusal shows that the damage was enough to make the parser turn a text down.
    EXPECT_GT(refused, 0);
}

}  // namespace
