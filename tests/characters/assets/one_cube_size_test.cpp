#include "characters/assets/one_cube_size.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(OneCubeSize, TheLargestSizeAtWhichEveryPictureFitsItsPlace) {
    struct Case {
        std::vector<Vec2> cubes;
        Vec2 box;
        float units;
    };
    for (const Case& c : {
             Case{{{2, 3}}, {184, 184}, 184 / 3.0f},                     // one picture fills its place
             Case{{{2, 3}, {4, 12}, {6, 11}}, {184, 184}, 184 / 12.0f},  // the tallest decides for all
             Case{{{2, 3}, {16, 4}}, {184, 184}, 184 / 16.0f},           // and so does the widest
             Case{{{2, 3}, {2, 3}}, {100, 300}, 50},                     // a narrow place
             Case{{{0, 3}, {2, 4}}, {184, 184}, 46},                     // a picture with no size is passed over
             Case{{}, {184, 184}, 0},
         }) {
        EXPECT_FLOAT_EQ(OneCubeSize::UnitsPerCube(c.cubes, c.box), c.units) << c.cubes.size() << " pictures";
    }
}

}  // namespace
