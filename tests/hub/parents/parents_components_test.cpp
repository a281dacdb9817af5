/*
 * Covers the consent panel and the clearing of downloaded content. The panel is given its switches
 * before it wakes, then checked for its gate, its test error and its answer event. The cache tests
 * point the game's folders at a temporary one and check that clearing removes cached files,
 * reports how many, and refuses when the saves share the cache's place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/paths.h"
#include "engine/platform/store.h"
#include "hub/parents/crashlytics_manager.h"
#include "hub/parents/downloaded_content.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

class ConsentPanel : public WorldFixture {
protected:
    Hub::CrashlyticsManager& Make(bool autoOn, bool testMode) {
        GameObject& object = GameObject::Create("Consent");
        // The switches are set while the object is inactive, so that they are in place when
        // activation starts the panel.
        object.SetActive(false);
        auto& panel = object.Add<Hub::CrashlyticsManager>();
        panel._autoOn = autoOn;
        panel._testMode = testMode;
        object.SetActive(true);
        Step();
        return panel;
    }
};

// Both switches are on here, and _autoOn wins over _testMode.
TEST_F(ConsentPanel, OnByItselfItNeitherListensToTheGateNorRaisesTheTestError) {
    auto& panel = Make(true, true);
    Step(0.5f);
    EXPECT_FALSE(panel.listeningToGate());
    panel.UE_OpenPrivacy();
    Step(0.5f);
    EXPECT_FALSE(panel.gate());
    EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST_F(ConsentPanel, InTestModeItRaisesTheTestErrorAfterAFrame) {
    auto& panel = Make(false, true);
    EXPECT_TRUE(panel.listeningToGate());
    Step(0.1f);
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("TEST ERROR. Just testing."), std::string::npos);
}

TEST_F(ConsentPanel, TheAnswersReachOnlyThoseWhoListen) {
    auto& panel = Make(true, false);
    // An answer given before anyone listens passes quietly and is not replayed: three calls leave
    // two entries.
    panel.UE_Agree();
    std::vector<bool> heard;
    panel.Event_UserInteraction.Add(&panel, [&](bool agreed) { heard.push_back(agreed); });
    panel.UE_Agree();
    panel.UE_Decline();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

/// Points the user's folders somewhere of the test's own.
class CacheFolders : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so values that were set are kept for TearDown
    // and all four are removed.
    void SetUp() override {
        Paths::SetDataDir({});
        for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
            if (const char* value = std::getenv(name)) m_saved.emplace_back(name, value);
            unsetenv(name);
        }
    }
    void TearDown() override {
        // A variable that was unset before the test has no entry in m_saved, so all four are
        // cleared first and the saved ones put back after.
        for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            unsetenv(name);
        for (const auto& [name, value] : m_saved) setenv(name.c_str(), value.c_str(), 1);
        Paths::SetDataDir({});
    }
    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    TempFolder m_folder;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_F(CacheFolders, ClearingEmptiesTheCacheAndNothingElse) {
    Paths::SetDataDir(m_folder.path());
    Touch(Paths::Cache() / "videos" / "a.bin");
    Touch(Paths::Cache() / "b.bin");
    Touch(Paths::Data() / "save.db");
    Touch(Paths::Pictures() / "rudoverizav" / "painting.png");
    // The count is of files: a.bin and b.bin make 2, and the videos folder goes uncounted. The
    // cache folder itself stays, since is_empty would throw on a path that doesn't exist.
    EXPECT_EQ(DownloadedContent::Clear(), 2);
    EXPECT_TRUE(fs::is_empty(Paths::Cache()));
    EXPECT_TRUE(fs::exists(Paths::Data() / "save.db"));
    EXPECT_TRUE(fs::exists(Paths::Pictures() / "rudoverizav" / "painting.png"));
    EXPECT_EQ(DownloadedContent::Clear(), 0) << "an empty cache is no fault";
}

TEST_F(CacheFolders, ACacheThatHoldsTheSavesIsLeftAlone) {
    // The user's folders put the cache and the saves in one place.
    setenv("XDG_CACHE_HOME", m_folder.path().c_str(), 1);
    setenv("XDG_DATA_HOME", m_folder.path().c_str(), 1);
    ASSERT_EQ(Paths::Cache(), Paths::Data());
    Touch(Paths::Data() / "save.db");
    // Drops earlier errors, so that the single one counted below comes from this Clear.
    Log::TakeErrors();
    EXPECT_EQ(DownloadedContent::Clear(), 0);
    EXPECT_TRUE(fs::exists(Paths::Data() / "save.db"));
    EXPECT_EQ(Log::TakeErrors().size(), 1u);

    // The saves inside the cache, one folder down.
    setenv("XDG_DATA_HOME", (m_folder.path() / "tallycubes" / "inner").c_str(), 1);
    // Nesting is refused just as an equal path is: Clear returns 0 although clip.bin is an
    // ordinary cached file.
    Touch(Paths::Data() / "save.db");
    Touch(Paths::Cache() / "clip.bin");
    EXPECT_EQ(DownloadedContent::Clear(), 0);
    EXPECT_TRUE(fs::exists(Paths::Data() / "save.db"));
    Log::TakeErrors();
}

}  // namespace
