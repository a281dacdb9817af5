/*
 * Checks how the language is chosen at start and that stored settings survive a restart. A code
 * passed to Initialise comes first, then the stored choice, then the system's locale variables,
 * and English when none of these gives a language the game has. The environment and StoredSettings
 * are shared by the whole process, so the fixture clears the variables and opens a settings file
 * of its own for each test.
 */
#include "core/locale/localization.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/settings.h"

namespace {

/// Sets the locale variables for one test and puts them back after.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // A variable that was not set is remembered as such, which is not the same as one set
            // to an empty string.
            m_saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        // The process id keeps test processes that run side by side out of each other's file.
        m_file = std::filesystem::temp_directory_path() / ("tallycubes-settings-" + std::to_string(getpid()));
        std::filesystem::remove(m_file);
        StoredSettings::Open(m_file);
    }
    void TearDown() override {
        for (const auto& [name, value] : m_saved) {
            if (value) setenv(name, value->c_str(), 1);
        }
        StoredSettings::Close();
        std::filesystem::remove(m_file);
    }
    /// A new run: what was stored is read again from the file.
    void Restart() {
        StoredSettings::Close();
        StoredSettings::Open(m_file);
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
    std::filesystem::path m_file;
};

}  // namespace

TEST_F(LocalizationTest, TheFirstRunTakesTheSystemLanguageWhenTheGameSpeaksIt) {
    // A null leaves the variable unset. Region and encoding are ignored, so pt_BR.UTF-8 gives pt,
    // and LC_ALL goes before LANG, so ko_KR wins over fr_FR. Japanese, the C locale and no locale
    // at all end in English.
    const struct {
        const char* lcAll;
        const char* lang;
        const char* chosen;
    } cases[] = {
        {nullptr, "de_DE.UTF-8", "de"}, {nullptr, "pt_BR.UTF-8", "pt"}, {"ko_KR.UTF-8", "fr_FR", "ko"},
        {nullptr, "ja_JP.UTF-8", "en"}, {nullptr, "C", "en"},           {nullptr, nullptr, "en"},
    };
    for (const auto& each : cases) {
        // A stored choice would win over the variables, so each case starts without one.
        StoredSettings::Remove(Localization::kStoredKey);
        if (each.lcAll)
            setenv("LC_ALL", each.lcAll, 1);
        else
            unsetenv("LC_ALL");
        if (each.lang)
            setenv("LANG", each.lang, 1);
        else
            unsetenv("LANG");
        Localization::Initialise();
        EXPECT_EQ(Localization::code(), each.chosen) << (each.lang ? each.lang : "no LANG");
    }
}

TEST_F(LocalizationTest, TheChosenLanguageIsKeptAcrossRuns) {
    setenv("LANG", "es_ES.UTF-8", 1);
    Localization::Initialise();
    EXPECT_EQ(Localization::code(), "es");
    int heard = 0;
    struct Listener : Object {
    } listener;
    // Added after the first Initialise, so it hears only the selection that follows. The callback
    // holds a reference to a local variable, which is why it has to be removed before the test
    // ends.
    Localization::localeChanged().Add(&listener, [&heard](const Locale&) { ++heard; });
    Localization::SelectLocale(Localization::FindLocale("ko"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Localization::FontAddress(), "font/nanum");
    EXPECT_EQ(Localization::AudioAddress("menu_welcome"), "voice/ko/menu_welcome");

    Localization::SelectLocale(nullptr);  // selecting none leaves the choice alone
    EXPECT_EQ(Localization::code(), "ko");

    Restart();
    // The system now asks for French, so Korean can only come from the stored choice.
    setenv("LANG", "fr_FR.UTF-8", 1);
    Localization::Initialise();
    EXPECT_EQ(Localization::code(), "ko");  // the stored choice, not the system's
    EXPECT_EQ(Localization::FontAddress(), "font/nanum");
    Localization::Initialise("de");  // a command-line choice wins for the run
    EXPECT_EQ(Localization::code(), "de");
    EXPECT_EQ(Localization::FontAddress(), "font/andika");
    Localization::localeChanged().RemoveAll(&listener);
}

TEST_F(LocalizationTest, StoredSettingsSurviveARestartWhateverTheirKeys) {
    // Stores 0 and reads it back with a fallback of 1, so a lost value would show.
    StoredSettings::SetInt("AudioMusicOn", 0);
    StoredSettings::SetString("Name", "Pip = the best");
    // The key and the value above both contain an equals sign, so neither may be cut there when
    // the file is read. A key cut short would turn up as bad.
    StoredSettings::SetString("bad=key", "x");
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("AudioMusicOn", 1), 0);
    EXPECT_EQ(StoredSettings::GetString("Name"), "Pip = the best");
    EXPECT_EQ(StoredSettings::GetString("bad=key"), "x");
    EXPECT_FALSE(StoredSettings::Has("bad"));
    EXPECT_EQ(StoredSettings::GetInt("Name", 7), 7);  // not a number: the fallback
}
