#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

/// The error lines of a state answer.
std::vector<std::string> Errors(const std::string& state) {
    return nlohmann::json::parse(state).value("errors", std::vector<std::string>{});
}

/// A toddler's hands: taps, drags, holds and several fingers at once, anywhere, from a fixed seed.
class Monkey {
public:
    explicit Monkey(uint32_t seed) : m_random(seed) {}

    std::string NextCommand() {
        const int x = Pick(0, 1279), y = Pick(0, 719);
        switch (Pick(0, 9)) {
            case 0:
            case 1:
            case 2:
                return "tap " + std::to_string(x) + " " + std::to_string(y);
            case 3:
                return "down " + std::to_string(Pick(0, 3)) + " " + std::to_string(x) + " " + std::to_string(y);
            case 4:
                return "move " + std::to_string(Pick(0, 3)) + " " + std::to_string(x) + " " + std::to_string(y);
            case 5:
                return "up " + std::to_string(Pick(0, 3));
            case 6:
                return "step " + std::to_string(Pick(1, 40) / 60.0f);
            default:
                return "step 0.016";
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
};

TEST(Monkey, HammeringTheFirstScreensNeitherCrashesNorLogsAnError) {
    const auto folder = std::filesystem::temp_directory_path() / ("tallycubes-monkey-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Options options;
    options.runtime.pack = PackFile();
    options.runtime.dataDir = folder;
    options.runtime.headless = true;
    options.runtime.seed = 3;
    {
        Playtest playtest(options);
        Monkey monkey(11);
        for (int i = 0; i < 1500; ++i) {
            const std::string command = monkey.NextCommand();
            const std::string answer = playtest.Handle(command);
            ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << command << " -> " << answer;
            if (i % 100 == 99) {
                EXPECT_EQ(Errors(playtest.Handle("state")), std::vector<std::string>{});
            }
        }
        for (int id = 0; id < 4; ++id) playtest.Handle("up " + std::to_string(id));
        playtest.Handle("step 1");
        const std::string state = playtest.Handle("state");
        EXPECT_EQ(Errors(state), std::vector<std::string>{});
        EXPECT_EQ(state.find("\"scene\":\"\""), std::string::npos) << "some scene is open: " << state;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
