/*
 * Checks where PersistentData points as the environment changes and once the app has set a folder
 * of its own.
 */
#include "core/utils/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets an environment variable for the length of a test, and puts the old value back.
class ScopedEnvironment {
public:
    // A null value removes the variable. The old value is copied first, because setenv may
    // overwrite what getenv points to.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty.
    ~ScopedEnvironment() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Paths, PersistentDataFollowsTheXdgDataHomeUntilTheAppChoosesAFolder) {
    const ScopedEnvironment home("HOME", "/home/ana");
    {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", "/data/ana");
        EXPECT_EQ(Paths::PersistentData(), "/data/ana/tallycubes");
    }
    const ScopedEnvironment dataHome("XDG_DATA_HOME", "");
    EXPECT_EQ(Paths::PersistentData(), "/home/ana/.local/share/tallycubes");
    Paths::SetPersistentData("/tmp/run/");
    EXPECT_EQ(Paths::PersistentData(), "/tmp/run");
    // This also takes back the app's choice, which later tests in the process would otherwise see.
    Paths::SetPersistentData("");
    EXPECT_EQ(Paths::PersistentData(), "/home/ana/.local/share/tallycubes");
}

}  // namespace
