#include "bake/sound/score.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "bake/bakery.h"

namespace {

// Two bars at 120 crotchets a minute: 4 seconds, with the last chord ringing over the bar line.
constexpr const char* kLoop = R"(X:1
T:Two Bars
M:4/4
L:1/4
Q:1/4=120
K:C
%%MIDI program 12
C E G c | [CEG]4 |
)";

}  // namespace

TEST(RenderScore, ALoopLastsExactlyItsBarsAndRunsOnAcrossTheSeam) {
    const auto folder = std::filesystem::temp_directory_path() / ("tallycubes-score-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const Sound loop = RenderScore(kLoop, folder, true);
    EXPECT_EQ(loop.channels, 2);
    EXPECT_EQ(loop.frames(), 4 * 48000);
    EXPECT_GT(PeakDb(loop), -30);
    float largest = 0, seam = 0;
    for (size_t i = 2; i < loop.samples.size(); ++i)
        largest = std::max(largest, std::abs(loop.samples[i] - loop.samples[i - 2]));
    for (int c = 0; c < 2; ++c)
        seam = std::max(seam, std::abs(loop.samples[c] - loop.samples[loop.samples.size() - 2 + c]));
    EXPECT_LT(seam, largest * 0.25f);

    const Sound once = RenderScore(kLoop, folder, false);
    EXPECT_GT(once.seconds(), 2.2);  // the chord struck at 2 s rings on
    EXPECT_LT(once.seconds(), 8.0);  // and the silence after it is gone
    EXPECT_THROW(RenderScore("this is not a score", folder, true), std::runtime_error);
    std::filesystem::remove_all(folder);
}
