/*
 * Bakes voice lines from sources held in memory and checks that faulty ones are reported and
 * nothing is produced. The fixture gives every locale a narrator voice, each test adds its menu
 * lines, and BakeVoices leaves its complaints in the bakery's problems.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "bake/bakery.h"
#include "bake/sound/lines.h"
#include "bake/sound/sound_steps.h"

namespace {

/// A bakery over a scratch project that holds only voice lines.
class VoiceStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once out of each other's folders.
        m_root = std::filesystem::temp_directory_path() / ("tallycubes-voices-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_root);
        m_bakery = std::make_unique<Bakery>(m_root, m_root / "cache");
        std::string voices = "narrator:\n";
        // Only the narrator gets a voice, so a line by any other speaker has none.
        for (const auto& locale : kLocales) voices += "  " + locale + ": {engine: espeak, voice: en}\n";
        m_bakery->AddSource({"lines/voices.yaml", voices});
    }
    void TearDown() override {
        // The bakery goes first because its cache lies inside the folder removed next.
        m_bakery.reset();
        std::filesystem::remove_all(m_root);
    }
    void Lines(const std::string& locale, const std::string& yaml) {
        m_bakery->AddSource({"lines/" + locale + "/menu.yaml", yaml});
    }

    std::filesystem::path m_root;
    std::unique_ptr<Bakery> m_bakery;
};

}  // namespace

TEST_F(VoiceStepTest, RefusesALineThatOneLanguageLacksOrThatNoVoiceSays) {
    for (const auto& locale : kLocales) {
        // French lacks menu_bye, while the other locales also have a line by the voiceless friend,
        // so one bake meets both faults.
        Lines(locale, locale == "fr" ? "narrator:\n  menu_hello: Bonjour\n"
                                     : "narrator:\n  menu_hello: Hi\n  menu_bye: Bye\nfriend:\n  menu_wave: Wave\n");
    }
    BakeVoices(*m_bakery);
    const auto& problems = m_bakery->problems();
    // Looks for a fragment in any problem, so neither their order nor their full wording matters.
    const auto mentions = [&](const std::string& words) {
        return std::ranges::any_of(problems,
                                   [&](const std::string& line) { return line.find(words) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("lines/fr: lacks 'menu_bye', which content/lines/")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(mentions("no voice for 'friend' in 'en'")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(m_bakery->items().empty());  // nothing is spoken once a line is refused
}
