/*
 * Checks where the program keeps its files, by pointing the XDG variables and HOME at chosen
 * values and reading the folders back. Env changes a variable for the whole process and puts it
 * back when it goes out of scope, while the fixture gives each test an empty home and clears the
 * data folder override afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/paths.h"
#include "support/world_fixture.h"

namespace {

namespace fs = std::filesystem;

/// Sets an environment variable for the length of a test.
class Env {
public:
    Env(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, since an empty value is not the same as
    // none.
    ~Env() { m_old ? (void)setenv(m_name, m_old->c_str(), 1) : (void)unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class PlatformPaths : public WorldFixture {
protected:
    // A folder of its own, since the tests may run side by side in separate processes.
    fs::path home = fs::temp_directory_path() /
                    ("tallycubes-home-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        WorldFixture::SetUp();
        fs::remove_all(home);
        fs::create_directories(home / ".config");
    }
    void TearDown() override {
        // The override outlives a single test, so it is cleared here even if the test stopped
        // early.
        Paths::SetDataDir({});
        fs::remove_all(home);
        WorldFixture::TearDown();
    }
};

TEST_F(PlatformPaths, FollowTheXdgFoldersAndFallBackUnderHome) {
    Env homeVar("HOME", home.string());
    Env data("XDG_DATA_HOME", "/srv/data");
    // Two ways to fall back: a relative path here and an empty value below both count as unset, so
    // the folder under HOME is used.
    Env cache("XDG_CACHE_HOME", "relative/is/ignored");
    Env config("XDG_CONFIG_HOME", "");
    Env state("XDG_STATE_HOME", "/srv/state");
    EXPECT_EQ(Paths::Data(), fs::path("/srv/data/tallycubes"));
    EXPECT_EQ(Paths::Cache(), home / ".cache/tallycubes");
    EXPECT_EQ(Paths::Config(), home / ".config/tallycubes");
    EXPECT_EQ(Paths::State(), fs::path("/srv/state/tallycubes"));
    EXPECT_EQ(Paths::Pictures(), home / "Pictures/Tallycubes");
}

TEST_F(PlatformPaths, PicturesComeFromTheUserDirsFile) {
    Env homeVar("HOME", home.string());
    Env config("XDG_CONFIG_HOME", "");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Pictures reads it.
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by hand\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(Paths::Pictures(), home / "Bilder/Tallycubes");
}

TEST_F(PlatformPaths, ADataFolderHoldsEverything) {
    Paths::SetDataDir(home / "run");
    for (const fs::path& each : {Paths::Data(), Paths::Cache(), Paths::Config(), Paths::State(), Paths::Pictures()}) {
        EXPECT_EQ(each.parent_path(), home / "run") << each;
    }
    Paths::SetDataDir({});
    EXPECT_NE(Paths::Data().parent_path(), home / "run");
}

}  // namespace
