#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/content/pack.h"
#include "support/paths.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Plays the first seconds of the game in a process of its own from a fresh data folder; returns every answer and
/// the last picture's digest.
std::pair<std::string, uint64_t> Play(uint32_t seed) {
    // Unique to this process, since other test runs may share the machine; the same for both runs, whose answers name
    // it.
    const auto folder = std::filesystem::temp_directory_path() / ("tallycubes-replay-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    const auto commands = folder / "commands.txt", answers = folder / "answers.txt", picture = folder / "last.png";
    std::ofstream(commands) << "step 5\ntap 640 340\nstep 0.3\ndown 1 300 600\nmove 1 340 560\nup 1\nstep 0.5\n"
                            << "state\nshot " << picture.string() << "\nquit\n";
    const std::string line = "TALLYCUBES_PACK='" + PackFile().string() + "' '" + program.string() + "' --seed " +
                             std::to_string(seed) + " --data-dir '" + folder.string() + "' < '" + commands.string() +
                             "' > '" + answers.string() + "' 2>/dev/null";
    EXPECT_EQ(std::system(line.c_str()), 0);
    const auto result = std::make_pair(ReadAll(answers), Digest(ReadAll(picture)));
    std::filesystem::remove_all(folder);
    return result;
}

TEST(Replay, TheSameSeedAndTouchesGiveTheSameRunTwice) {
    const auto first = Play(7);
    const auto second = Play(7);
    EXPECT_NE(first.first.find("hub_main_menu"), std::string::npos) << "[" << first.first << "]";
    EXPECT_NE(first.second, Digest(""));
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second) << "the pictures differ";
}

}  // namespace
