/*
 * Checks how JSON text is read from and saved to the persistent-data folder, and how it is read
 * from a mounted pack. The fixture points Paths at a temporary folder before each test, and the
 * tests write raw bytes there or read them back to see what is really on disk. Errors collect in
 * Log, and teardown fails the test for each one still there, so a test that provokes an error must
 * take it. A source that is missing gives no value, while one that is blank gives an empty string,
 * and both are logged.
 */
#include "core/extensions/json_file_utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/utils/paths.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/scene/log.h"

namespace {

using namespace Fernwick;

/// A persistent-data folder of its own, and a pack of two texts.
class JsonFiles : public ::testing::Test {
protected:
    // The folder carries the name of the running test, so different tests do not meet in it. It is
    // deleted first in case an earlier run left files behind, and old errors are dropped so that
    // they do not fail this test.
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("tallycubes-json-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Paths::SetPersistentData(m_folder.string());
        Log::TakeErrors();
    }
    void TearDown() override {
        // The pack file lies in the folder, so it is unmounted before the folder is deleted.
        Content::Unmount();
        Paths::SetPersistentData("");
        std::filesystem::remove_all(m_folder);
        for (const auto& line : Log::TakeErrors()) ADD_FAILURE() << "error logged: " << line;
    }

    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps line breaks as given, and the temporary stream closes at the end of
        // the statement, so the bytes are on disk before the next call reads them.
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(m_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void MountTexts() const {
        // The texts are stored under addresses without a .json suffix, which is why the loader has
        // to remove it from the path.
        Pack::Write(m_folder / "test.pack",
                    {{"records/levels", "text", R"({"Items":[1]})", {}}, {"records/blank", "text", "", {}}});
        Content::Mount(std::make_shared<Pack>(m_folder / "test.pack"), true);
    }

    std::filesystem::path m_folder;
};

TEST_F(JsonFiles, ExternalLinesAreJoinedWithoutTheirBreaks) {
    // A carriage return, a line feed and the pair of them all count as breaks, and a leading UTF-8
    // byte order mark is dropped. Spaces inside a line stay.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\n}\n", "{}"},
        {"{\r\n\"a\": 1\r\n}", "{\"a\": 1}"},
        {"\xEF\xBB\xBF[1,\r2]", "[1,2]"},
    };
    for (const auto& [bytes, expected] : cases) {
        Write("save.json", bytes);
        EXPECT_EQ(JsonFileUtility::LoadJsonFromExternalFile("save.json"), expected);
    }
}

TEST_F(JsonFiles, AMissingOrEmptyExternalFileLogsWhy) {
    EXPECT_EQ(JsonFileUtility::LoadJsonFromExternalFile("nothing.json"), std::nullopt);
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"[JsonFileUtility] LoadJsonFromExternalFile: File does not "
                                                          "exist. Path=" +
                                                          m_folder.string() + "/nothing.json"});
    // Two line breaks join to nothing, so a file that has bytes can still count as empty.
    Write("empty.json", "\n\n");
    EXPECT_EQ(JsonFileUtility::LoadJsonFromExternalFile("empty.json"), "");
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{
                                     "[JsonFileReader] LoadJsonFromExternalFile: Response does not contain any text"});
}

TEST_F(JsonFiles, SavingReplacesTheWholeFile) {
    JsonFileUtility::SaveJsonToExternalFile(R"({"stars": 12, "name": "Ana"})", "profile.json");
    // The second text is shorter than the first, so a file that was not truncated would show the
    // tail of the old one.
    JsonFileUtility::SaveJsonToExternalFile(R"({"stars":3})", "profile.json");
    EXPECT_EQ(Read("profile.json"), R"({"stars":3})");
    // Nothing here creates the folder named deeper, so saving has to make it.
    JsonFileUtility::SaveJsonToExternalFile("[\"ñ\"]", "deeper/letters.json");
    EXPECT_EQ(JsonFileUtility::LoadJsonFromExternalFile("deeper/letters.json"), "[\"ñ\"]");
}

TEST_F(JsonFiles, SavingNothingLogsAndLeavesTheOldFile) {
    Write("profile.json", "[1]");
    JsonFileUtility::SaveJsonToExternalFile("", "profile.json");
    JsonFileUtility::SaveJsonToExternalFile("", "never.json");
    EXPECT_EQ(Read("profile.json"), "[1]");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "never.json"));
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>(2,
                                                          "[JsonFileUtility] SaveJsonToExternalFile: json file is "
                                                          "empty."));
}

TEST_F(JsonFiles, ResourcesAreFoundWithEveryJsonSuffixTakenOut) {
    MountTexts();
    EXPECT_EQ(JsonFileUtility::LoadJsonFromResources("records/levels.json"), R"({"Items":[1]})");
    // The suffix is removed wherever it stands: records/lev.jsonels becomes records/levels.
    EXPECT_EQ(JsonFileUtility::LoadJsonFromResources("records/lev.jsonels"), R"({"Items":[1]})");
    EXPECT_TRUE(Log::TakeErrors().empty());

    EXPECT_EQ(JsonFileUtility::LoadJsonFromResources("records/blank.json"), "");
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"[JsonFileReader] Failed to load file correctly. "
                                                          "resourcePath=records/blank.json, final path=records/blank"});
    EXPECT_EQ(JsonFileUtility::LoadJsonFromResources("records/gone.json"), std::nullopt);
    const auto errors = Log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    // Only the last error is compared, which leaves room for others logged before it.
    EXPECT_EQ(errors.back(),
              "[JsonFileReader] Failed to load file correctly. resourcePath=records/gone.json, final "
              "path=records/gone");
}

}  // namespace
