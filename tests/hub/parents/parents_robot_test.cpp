/*
 * Plays the whole game headless and walks a grown-up through the parents' section by sending text
 * commands to a Playtest. Start builds a game on the test's own data folder, and calling it again
 * acts as a restart, so what was stored survives and what lived in memory does not. Tap finds its
 * target in the state reply, presses its centre and lets time run; EnterParents and Leave chain
 * such taps. Each state reply also feeds m_errors, while addresses sent to the system browser are
 * caught in m_opened, which lets the tests check both at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "bake/sound/signal.h"
#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/locale/localization.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/platform/settings.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "hub/gates/parent_gate.h"
#include "hub/parents/older/parents_manager_older.h"
#include "hub/parents/older/parents_tabs.h"
#include "hub/parents/parents_browser.h"
#include "hub/parents/parents_manager.h"
#include "hub/parents/rate_dialog.h"
#include "hub/parents/web_pages.h"
#include "playtest/playtest.h"
#include "support/form_server.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that the bytes of a recording arrive unchanged. A file that can't be
// opened gives an empty string.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A grown-up at the real game, from the main menu's lock into the grown-ups' section, acting by touch alone.
class ParentsRobot : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes running side by side out of each other's
        // folders. Numbers are reused in time, so whatever an earlier run left there is removed
        // first.
        m_folder = fs::temp_directory_path() / ("tallycubes-parents-robot-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
    }
    void TearDown() override {
        // The game goes before its folder, because it keeps its data there while it runs.
        m_game.reset();
        fs::remove_all(m_folder);
    }

    void Start(const fs::path& wav = {}, const fs::path& config = {}) {
        // The old game is destroyed before the new one is built, so the two don't share the data
        // folder at the same time.
        m_game.reset();
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        options.runtime.dataDir = m_folder;
        options.runtime.wav = wav;
        options.runtime.config = config;
        m_game = std::make_unique<Playtest>(options);
        // Takes the place of the system browser: the address is noted and true reports it as
        // opened. It is set again for each new game, and m_opened keeps growing across restarts
        // within a test.
        WebPages::SetOpener([this](const std::string& address) {
            m_opened.push_back(address);
            return true;
        });
        Step(13);
        // A failed ASSERT in a helper leaves that helper and not the test that called it, so the
        // test's next lines still run.
        ASSERT_EQ(Scene(), "hub_main_menu");
    }
    void Step(float seconds) { m_game->Handle("step " + std::to_string(seconds)); }
    // Reading the state has a side effect: the errors in the reply are added to m_errors. Scene,
    // CanTap and Tap go through here and so collect them too. An error logged after the last such
    // call isn't in m_errors yet when a test checks it.
    nlohmann::json State() {
        auto state = nlohmann::json::parse(m_game->Handle("state"));
        for (const auto& line : state["errors"]) m_errors.push_back(line.get<std::string>());
        return state;
    }
    std::string Scene() { return State()["scene"].get<std::string>(); }
    /// Whether a finger can reach something whose path ends so.
    bool CanTap(const std::string& path) {
        const auto state = State();
        for (const auto& target : state["targets"]) {
            // Matching the end of the path lets tests leave out the upper part of the tree. The
            // first match counts, so an ending has to be long enough to be unique, as with
            // Panel/Yes, which two dialogs have.
            if (target["path"].get<std::string>().ends_with(path)) return true;
        }
        return false;
    }
    void Tap(const std::string& path) {
        const auto state = State();
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with(path)) continue;
            const auto& rect = target["rect"];
            // The rect holds x, y, width and height, and the tap goes to its centre: 100, 40, 200,
            // 60 is pressed at 200, 70.
            m_game->Handle("tap " + std::to_string(rect[0].get<float>() + rect[2].get<float>() / 2) + " " +
                           std::to_string(rect[1].get<float>() + rect[3].get<float>() / 2));
            Step(0.2f);
            return;
        }
        // A target that isn't there marks the test as failed but lets it go on, and the full state
        // in the message shows what could have been tapped.
        ADD_FAILURE() << "nothing to tap at " << path << " in " << state.dump();
    }
    void TypeYear(int year) {
        // 1990 becomes taps on Key1, Key9, Key9 and Key0, each followed by Tap's 0.2 seconds.
        for (const char digit : std::to_string(year)) Tap(std::string("Keys/Key") + digit);
    }
    void EnterParents() {
        Tap("Menu/Grownups");
        Step(1);
        TypeYear(1990);
        Step(3);
        ASSERT_EQ(Scene(), "hub_parents");
    }
    void Leave() {
        Tap("Screen/Back");
        Step(3);
        ASSERT_EQ(Scene(), "hub_main_menu");
    }
    static std::string TextAt(const std::string& path) {
        for (const auto& text : World::FindAll<Text>()) {
            // The path is built from the text's own object up to the root, so Words inside Title
            // ends in Title/Words.
            std::string at = text->name();
            for (auto* parent = text->gameObject().parent(); parent; parent = parent->parent())
                at = parent->name + "/" + at;
            if (at.ends_with(path)) return text->text;
        }
        // The placeholder makes a failed comparison name the path that was looked for.
        return "<none at " + path + ">";
    }
    static Ref<Toggle> ToggleAt(const std::string& name) {
        for (const auto& toggle : World::FindAll<Toggle>()) {
            // The name has to match in full here, unlike the path endings above. With no such
            // toggle the result is null, and most callers use it without a check.
            if (toggle->name() == name) return toggle;
        }
        return nullptr;
    }
    // The instance is looked up at each call, so a test holds no reference across a Start that
    // destroys the game.
    static Player::PlayerManager& Profile() { return *Player::PlayerManager::Instance(); }

    fs::path m_folder;
    std::unique_ptr<Playtest> m_game;
    std::vector<std::string> m_opened, m_errors;
};

TEST_F(ParentsRobot, TheGateRefusesAChildsYearAndLetsAGrownUpIn) {
    Start();
    Tap("Menu/Grownups");
    Step(1);
    // Both years count back from today, so the ages stay five and forty whenever the test runs.
    TypeYear(Time::LocalNow().year - 5);
    Step(1);
    EXPECT_EQ(Scene(), "hub_main_menu");
    EXPECT_EQ(TextAt("Boxes/Box0/Digit"), "_") << "a wrong year is cleared";
    TypeYear(Time::LocalNow().year - 40);
    Step(3);
    EXPECT_EQ(Scene(), "hub_parents");
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

TEST_F(ParentsRobot, ChangingTheLanguageChangesTextAndVoiceAtOnceAndAfterARestart) {
    Start();
    EnterParents();
    EXPECT_EQ(TextAt("Title/Words"), "For grown-ups");
    Tap("Play/Rows/Language");
    Step(0.5f);
    Tap("Buttons/de");
    Step(0.1f);
    EXPECT_EQ(Localization::code(), "de");
    EXPECT_EQ(TextAt("Title/Words"), "Für Erwachsene");
    EXPECT_EQ(TextAt("Rows/Reset/Label"), "Fortschritt zurücksetzen");
    // The greeting among the playing sounds is the sign that the voice has reacted to the tap as
    // well as the text.
    const auto sounds = State()["sounds"];
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "parents_language_hello"), sounds.end()) << sounds.dump();

    // Going by way of Korean shows that a choice can be replaced from a language other than
    // English, and ends on the German that the restart has to bring back.
    Tap("Buttons/ko");
    Step(0.1f);
    EXPECT_EQ(TextAt("Title/Words"), "어른들을 위한 공간");
    Tap("Buttons/de");
    Step(0.1f);

    Start();
    EXPECT_EQ(Localization::code(), "de");
    EnterParents();
    EXPECT_EQ(TextAt("Title/Words"), "Für Erwachsene");
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

TEST_F(ParentsRobot, SoundOffIsStoredShownOnOpeningAndSilentEverywhere) {
    Start();
    EnterParents();
    ASSERT_TRUE(ToggleAt("Sound"));
    EXPECT_TRUE(ToggleAt("Sound")->isOn());
    Tap("Rows/Sound");
    // The fallback is 1, so a key that was not stored reads as 1 and fails the check. The test for
    // switching on again uses 0 for the same reason.
    for (const char* key : {"AudioMusicOn", "AudioSfxOn", "AudioVoOn"}) EXPECT_EQ(StoredSettings::GetInt(key, 1), 0);

    const fs::path wav = m_folder / "silent.wav";
    // The second run records from its first moment, so the start, the menus and the quiz are all
    // in the file.
    Start(wav);
    EnterParents();
    EXPECT_FALSE(ToggleAt("Sound")->isOn()) << "the switch shows the stored state";
    Leave();
    // The menu's buttons, the pathway, and a quiz played for a while.
    Tap("Menu/Play");
    Step(8);
    std::string quiz;
    const auto records = nlohmann::json::parse(m_game->Handle("records"));
    for (const auto& record : records["records"]) {
        // Takes the label of the first quiz among the records, so the test doesn't depend on a
        // particular one.
        if (quiz.empty() && record["kind"] == "Quiz") quiz = record["label"].get<std::string>();
    }
    ASSERT_FALSE(quiz.empty());
    m_game->Handle("launch " + quiz);
    // Forty rounds of half a second give 20 seconds of play, tapping one fixed spot whatever the
    // quiz shows there.
    for (int i = 0; i < 40; ++i) {
        m_game->Handle("tap 640 500");
        Step(0.5f);
    }
    // The recording is read after the game is gone, so that nothing is still writing to it.
    m_game.reset();
    const Sound heard = ReadWav(ReadAll(wav));
    // The length is checked first, because an empty or cut-off recording would also pass as
    // silent.
    ASSERT_GT(heard.seconds(), 20);
    EXPECT_LT(PeakDb(heard), -90);
}

TEST_F(ParentsRobot, SoundOnAgainIsStoredAndHeard) {
    Start();
    EnterParents();
    Tap("Rows/Sound");
    Tap("Rows/Sound");
    for (const char* key : {"AudioMusicOn", "AudioSfxOn", "AudioVoOn"}) EXPECT_EQ(StoredSettings::GetInt(key, 0), 1);
    EXPECT_TRUE(AudioManager::Instance()->musicOn() && AudioManager::Instance()->voOn());
}

TEST_F(ParentsRobot, ResetClearsProgressAtOnceKeepsTheEventFlagsAndNoKeepsEverything) {
    Start();
    // The progress is written straight into the profile, which saves playing for it.
    Profile().UnlockTallycube("3");
    Profile().UnlockSticker("3", "sticker_1");
    Profile().PathwaySetIndex(2, 0);
    Profile().SetXmas21();
    Profile().SetHalloween21();
    EnterParents();

    Tap("Rows/Reset");
    Step(0.5f);
    Tap("ResetConfirm/Panel/No");
    Step(0.5f);
    EXPECT_TRUE(Profile().IsNumberUnlocked("3"));
    EXPECT_FALSE(CanTap("ResetConfirm/Panel/Yes"));

    Tap("Rows/Reset");
    Step(0.5f);
    Tap("ResetConfirm/Panel/Yes");
    // These checks run with no wait beyond the 0.2 seconds inside Tap, which shows that the
    // progress goes at once while the busy indicator is still up.
    EXPECT_FALSE(Profile().IsNumberUnlocked("3"));
    EXPECT_FALSE(Profile().IsStickerUnlocked("3", "sticker_1"));
    EXPECT_TRUE(Profile().SpecialXmas21());
    EXPECT_TRUE(Profile().SpecialHalloween21());
    EXPECT_FALSE(CanTap("ResetConfirm/Panel/Yes")) << "the busy indicator covers the answers";
    Step(1.5f);
    EXPECT_FALSE(CanTap("ResetConfirm/Panel/No"));
    EXPECT_TRUE(CanTap("Rows/Reset"));

    // A restart on the same folder tells whether the cleared progress reached the store or just
    // the running game.
    Start();
    EXPECT_FALSE(Profile().IsNumberUnlocked("3")) << "the reset is saved";
    EXPECT_TRUE(Profile().SpecialXmas21());
}

TEST_F(ParentsRobot, ClearingTheCacheLeavesSavesAndPaintingsAlone) {
    Start();
    Profile().UnlockTallycube("4");
    // Both files are placed under the folder given as dataDir, where the game looks for its cache
    // and its pictures.
    const fs::path cached = m_folder / "cache" / "videos" / "clip.bin";
    const fs::path painting = m_folder / "pictures" / "rudoverizav" / "painting_20261229100000000_.png";
    for (const auto& file : {cached, painting}) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "bytes";
    }
    EnterParents();
    Tap("Rows/ClearCache");
    Step(0.5f);
    Tap("ClearConfirm/Panel/No");
    Step(0.5f);
    EXPECT_TRUE(fs::exists(cached));
    Tap("Rows/ClearCache");
    Step(0.5f);
    Tap("ClearConfirm/Panel/Yes");
    // As with the reset, the work is done by the time Tap returns; the wait further down is for
    // the dialog to close.
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_TRUE(fs::is_empty(m_folder / "cache"));
    EXPECT_TRUE(fs::exists(painting));
    Step(1.5f);
    EXPECT_TRUE(CanTap("Rows/ClearCache"));

    Start();
    EXPECT_TRUE(Profile().IsNumberUnlocked("4"));
    EXPECT_TRUE(fs::exists(painting));
}

TEST_F(ParentsRobot, UnlockEverythingLastsForTheRunAndTheSwitchShowsIt) {
    Start();
    EnterParents();
    EXPECT_FALSE(ToggleAt("UnlockAll")->isOn());
    Tap("Rows/UnlockAll");
    EXPECT_TRUE(*Hub::HubGlobals::IS_UNLOCKED_ALL);
    Leave();
    EnterParents();
    EXPECT_TRUE(ToggleAt("UnlockAll")->isOn());

    // The flag is held in memory, so a new game on the same folder starts with it off, unlike the
    // sound setting.
    Start();
    EXPECT_FALSE(*Hub::HubGlobals::IS_UNLOCKED_ALL);
    EnterParents();
    EXPECT_FALSE(ToggleAt("UnlockAll")->isOn());
}

TEST_F(ParentsRobot, BundledPagesOpenInTheBrowserAndUnconfiguredLinksAreDisabled) {
    Start();
    EnterParents();
    // This game was started without a config, so these entries have no address or service to go to
    // and offer no target.
    for (const char* link :
         {"Rows/Website", "Rows/MoreApps", "Rows/Rate", "Rows/SignUp", "Rows/Email", "Answers/Agree"})
        EXPECT_FALSE(CanTap(link)) << link << " has nothing behind it";
    const std::pair<const char*, const char*> pages[] = {{"Rows/About", "about"},
                                                         {"Rows/Credits", "credits"},
                                                         {"Pages/Rows/Privacy", "privacy"},
                                                         {"Rows/Terms", "terms"}};
    for (const auto& [button, page] : pages) {
        Tap(button);
        Step(0.5f);
        const auto browser = World::Find<ParentsBrowser>();
        ASSERT_TRUE(browser);
        EXPECT_EQ(browser->page(), page);
        // The title's key is made from the page name: about gives parents_page_about_title.
        EXPECT_EQ(TextAt("Window/Panel/Title"), Localization::Text(std::string("parents_page_") + page + "_title"));
        // A text that the game lacks shows as its key, which is far shorter than 200 bytes, so the
        // length tells a real page from a key.
        EXPECT_GT(TextAt("Content/Body").size(), 200u);
        Tap("Browser/Window/Panel/Close");
        Step(0.5f);
    }
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();

    // Only web addresses reach the system, and only pages that the game has open inside it.
    const auto browser = World::Find<ParentsBrowser>();
    // Plain http to an outside host is among the refused, yet the test of configured links opens
    // http addresses on 127.0.0.1.
    for (const char* refused : {"page:nothing", "javascript:alert(1)", "file:///etc/passwd", "--help",
                                "https://example.org/a b", "http://example.org/"}) {
        EXPECT_FALSE(browser->Open(refused)) << refused;
    }
    EXPECT_TRUE(m_opened.empty());
    EXPECT_TRUE(browser->Open("https://example.org/page?a=1"));
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/page?a=1"});
    // One error for each of the six refused addresses; the accepted one adds none.
    EXPECT_EQ(State()["errors"].size(), 6u);
}

TEST_F(ParentsRobot, ConfiguredLinksOpenInTheSystemBrowserAndTheRateDialogGoesToTheStore) {
    const fs::path config = m_folder / "config.yaml";
    fs::create_directories(m_folder);
    // The config has to be on disk before Start is given its path. The space in the app's id is
    // there on purpose and comes out as a plus sign in the store address below.
    std::ofstream(config)
        << "links:\n  website: \"http://127.0.0.1:9/site\"\n  more_apps: \"http://127.0.0.1:9/more\"\n"
           "  store_page: \"http://127.0.0.1:9/store\"\n  store_app_id: \"tally cubes\"\n";
    Start({}, config);
    EnterParents();
    Tap("Rows/Website");
    Tap("Rows/MoreApps");
    EXPECT_EQ(m_opened, (std::vector<std::string>{"http://127.0.0.1:9/site", "http://127.0.0.1:9/more"}));
    // A text that the game lacks shows as its key, here with the spaces around it that an author might leave.
    World::Find<Hub::ParentsManager>()->_rateNo = "  Never ask again \n";
    Tap("Rows/Rate");
    Step(0.5f);
    const auto dialog = World::Find<RateDialog>();
    ASSERT_TRUE(dialog && dialog->shown());
    EXPECT_EQ(dialog->texts().title, "Enjoying Tallycubes?");
    EXPECT_EQ(TextAt("Panel/RateNow/Label"), "Rate now");
    EXPECT_EQ(dialog->texts().reject, "Never ask again");
    Tap("Panel/RateNow");
    Step(0.5f);
    // The website and the other apps are still in the list, so the store's address is the last
    // entry.
    EXPECT_EQ(m_opened.back(), "http://127.0.0.1:9/store?id=tally+cubes");
    EXPECT_FALSE(dialog->shown());
}

TEST_F(ParentsRobot, TheNewsletterPostsWhatWasTypedAndLogsARefusalAsAFailure) {
    FormServer server;
    const fs::path config = m_folder / "config.yaml";
    fs::create_directories(m_folder);
    std::ofstream(config) << "mailing_list:\n  address: \"" << server.address() << "\"\n  list: news\n";
    Start({}, config);
    EnterParents();
    const auto field = World::Find<TextField>();
    ASSERT_TRUE(field);
    Tap("Rows/Email");
    field->SetText("ann@example.org");
    // Empties the log so that the check at the end covers the lines written from the sending
    // onwards.
    Log::TakeLines();
    Tap("Rows/SignUp");
    Tap("Rows/SignUp");
    // The post travels to a real local server, so each round moves game time by 0.05 seconds and
    // also sleeps 5 milliseconds. 200 rounds allow 10 seconds in the game and about one second of
    // sleep.
    for (int i = 0; i < 200 && server.posts().size() < 2; ++i) {
        Step(0.05f);
        usleep(5000);
    }
    ASSERT_EQ(server.posts().size(), 2u) << "two taps send twice";
    EXPECT_EQ(server.posts()[0].email, "ann@example.org");
    EXPECT_EQ(server.posts()[0].list, "news");
    Step(0.5f);

    server.SetStatus(500);
    Tap("Rows/SignUp");
    bool failed = false;
    for (int i = 0; i < 200 && !failed; ++i) {
        Step(0.05f);
        usleep(5000);
        // Called for its side effect: it brings new errors into m_errors, which the next line
        // searches.
        State();
        failed = std::ranges::any_of(m_errors, [](const std::string& line) {
            return line.find("[SubscribePopup] failed to subscribe to mailchimp.") != std::string::npos;
        });
    }
    EXPECT_TRUE(failed);
    // The address that was typed must not turn up in the log, whether the sending worked or
    // failed.
    for (const auto& line : Log::TakeLines()) EXPECT_EQ(line.find("ann@"), std::string::npos) << line;
}

TEST_F(ParentsRobot, ThePrivacyLinkOfTheConsentPanelOpensBehindTheGate) {
    Start();
    EnterParents();
    Tap("News/Rows/CrashPrivacy");
    Step(1);
    // A birth year in the future is refused like a child's, and no page opens.
    TypeYear(Time::LocalNow().year + 1);
    Step(1);
    EXPECT_EQ(World::Find<ParentsBrowser>()->page(), "");
    TypeYear(1980);
    Step(1.5f);
    EXPECT_EQ(World::Find<ParentsBrowser>()->page(), "privacy");

    // The gate went whole, its dimmed screen too: the page closes, and Back leads out.
    EXPECT_FALSE(World::sceneRoot().Find("ParentGate"));
    Tap("Browser/Window/Panel/Close");
    Step(1);
    EXPECT_TRUE(CanTap("Screen/Back"));
    Leave();
}

TEST_F(ParentsRobot, TheOlderPanelSwitchesTabsAndShowsTheWordGateOnRequest) {
    Start();
    // The panel is loaded as a template and stands over the main menu, which stays the current
    // scene throughout.
    const auto made = Instantiate(Content::LoadNow<Template>("hub/parents/OlderParentsPanel"));
    ASSERT_TRUE(made);
    Step(0.2f);
    const auto manager = made->Get<Parents::ParentsManager>();
    const auto section = World::Find<Parents::ParentSection>();
    ASSERT_TRUE(manager && section);
    std::vector<std::string> changed;
    int closed = 0;
    section->Action_SectionChanged.Add(manager.get(), [&](std::string title) { changed.push_back(title); });
    manager->Action_Closed.Add(manager.get(), [&] { ++closed; });
    const auto panel = [&](const char* name) { return made->Find(std::string("Window/Section/") + name); };
    EXPECT_TRUE(panel("Settings")->activeSelf());
    EXPECT_FALSE(panel("Info")->activeSelf());
    EXPECT_EQ(manager->currentSection()->name(), "SettingsTab");

    Tap("Tabs/InfoTab");
    EXPECT_FALSE(panel("Settings")->activeSelf());
    EXPECT_TRUE(panel("Info")->activeSelf());
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(manager->currentSection()->name(), "InfoTab");
    const auto info = made->Find("Window/Tabs/InfoTab")->Get<Button>();
    const auto settings = made->Find("Window/Tabs/SettingsTab")->Get<Button>();
    EXPECT_EQ(info->normalColor(), Color(1, 1, 1, 1));
    // The chosen tab is white, and the other one wears the colour that buttons use when disabled.
    EXPECT_EQ(settings->normalColor(), info->disabledColor());
    EXPECT_EQ(info->gameObject().siblingIndex(), 1) << "the chosen tab is drawn on top";
    Tap("Tabs/InfoTab");
    EXPECT_EQ(changed.size(), 1u) << "a selected tab cannot be chosen again";

    Tap("Window/Gate");
    Step(0.3f);
    ASSERT_TRUE(manager->parentGate());
    EXPECT_EQ(manager->parentGate()->code().size(), 4u);
    EXPECT_FALSE(manager->parentGate()->ModalBlock()->activeSelf());
    Tap("WordGate/Window/Close");
    Step(0.2f);
    EXPECT_FALSE(manager->parentGate());
    EXPECT_FALSE(made->Find("WordGate")) << "the gate's whole template goes when it closes";
    // Action_Closed is raised for the gate as well as for the panel, so the count is 1 here and 2
    // after the panel's own Close.
    EXPECT_EQ(closed, 1);
    Tap("Window/Close");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Scene(), "hub_main_menu") << "it goes nowhere unless told to";
}

}  // namespace
