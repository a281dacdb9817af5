/*
 * Launches activity records through the game launcher and checks where it leads: the scenes asked
 * for, the progress kept in HubGlobals and the analytics events sent. The first fixture watches
 * scene requests, with records whose scenes cannot be loaded, so the requests count and not their
 * success. The second talks to a local server and compares the events that arrive there. A launch
 * is ended by Exit or by Finished, and much of what is checked turns on which of the two was
 * called.
 */
#include "hub/launch/load_game_manager.h"

#include <gtest/gtest.h>

#include "core/online/analytics_helper.h"
#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "support/hub_fixture.h"
#include "support/online_fixture.h"

using Hub::HubGlobals;
using Hub::LoadGameManager;
using Menu = HubGlobals::MenuType;

namespace {

class LoadGameManagerTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // The records name scenes that this test has no pack for; the loads' complaints are expected.
        expectErrors = true;
        // Completion is kept in static state that outlives a test, so a star earned in one would
        // show up in the next.
        HubGlobals::ResetActivityCompleted();
        m_launcher = &GameObject::Create("Launcher").Add<LoadGameManager>();
    }
    // Fills a record from a line of YAML: ("apples", 2, "AppleCounting") gives {m_label: apples,
    // m_level: 2, m_sceneName: AppleCounting}. The doubled braces are how fmt writes a single one.
    // The values go in unquoted, so they must be plain words.
    static Shared<ActivityData::ActivityConfigBase> Record(const std::string& label, int level, const char* scene) {
        auto record = std::make_shared<ActivityData::ActivityConfigCounting>();
        Fields::Fill(*record,
                     Data::ParseYaml(fmt::format("{{m_label: {}, m_level: {}, m_sceneName: {}}}", label, level, scene),
                                     "test.assets.yaml"));
        return record;
    }

    LoadGameManager* m_launcher = nullptr;
};

TEST_F(LoadGameManagerTest, LeavingAPathwayGameMovesOnWithoutAStar) {
    const auto apples = Record("apples", 2, "AppleCounting");
    m_launcher->LoadGame(apples, Menu::Pathway, false);
    // The mark is set by the launch itself, before the game is left or finished.
    EXPECT_TRUE(apples->Viewed());
    EXPECT_EQ(m_launcher->Level(), 2);
    EXPECT_EQ(HubGlobals::CurrentMenu(), Menu::Pathway);
    // Exit moves the pathway on but leaves the activity incomplete; Finished, in the next test,
    // sets both.
    m_launcher->Exit();
    EXPECT_TRUE(HubGlobals::ProceedToNextActivity());
    EXPECT_FALSE(HubGlobals::IsActivityComplete());
    EXPECT_EQ(m_watcher->requested, (std::vector<std::string>{"AppleCounting", "hub_pathway_menu_01"}));
}

TEST_F(LoadGameManagerTest, FinishingAGamesMenuGameEarnsTheStarAndGoesBackToTheFilterMenu) {
    m_launcher->LoadGame(Record("apples", 1, "AppleCounting"), Menu::Games, false);
    m_launcher->Finished();
    EXPECT_TRUE(HubGlobals::ProceedToNextActivity());
    EXPECT_TRUE(HubGlobals::IsActivityComplete());
    EXPECT_EQ(m_watcher->requested.back(), "hub_filter_menu");
}

TEST_F(LoadGameManagerTest, ADebugLaunchReturnsToTheListWithoutTheOverlay) {
    // The last argument makes it a debug launch, which changes the way back and not the way in.
    m_launcher->LoadGame(Record("apples", 1, "AppleCounting"), Menu::Games, true);
    m_launcher->Finished();
    // Only the launch went through the overlay; the way back is a direct load.
    EXPECT_EQ(m_watcher->requested, (std::vector<std::string>{"AppleCounting"}));
    // The direct load leaves no trace in the watcher, so its target is read from the error that
    // the failed load logs. The list must hold something before back() may be called.
    const auto errors = Log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Debug_ActivityMenu"), std::string::npos);
    EXPECT_TRUE(m_launcher->Debugging());
}

TEST_F(LoadGameManagerTest, ASecondLaunchReplacesTheRecordAndTheFirstStaysViewed) {
    const auto first = Record("first", 1, "A");
    const auto second = Record("second", 4, "B");
    m_launcher->LoadGame(first, Menu::Games, false);
    m_launcher->LoadGame(second, Menu::Games, false);
    EXPECT_EQ(m_launcher->Config(), second);
    EXPECT_EQ(m_launcher->Level(), 4);
    EXPECT_TRUE(first->Viewed());
    // Empties the errors of the two failed loads, so that the one counted next belongs to the null
    // record alone.
    Log::TakeErrors();
    // A null record is refused with one error, and the record of the launch before stays in place.
    m_launcher->LoadGame(nullptr, Menu::Games, false);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(m_launcher->Config(), second);
}

}  // namespace

namespace {

using LaunchReports = OnlineFixture;

TEST_F(LaunchReports, GameEventsNameTheGameByItsKindAndThemeNotByItsLabel) {
    UseServer();
    // the records name scenes that this test has no pack for
    expectErrors = true;
    AnalyticsHelper& analytics = GameObject::Create("Analytics").Add<AnalyticsHelper>();
    AnalyticsHelper::Init();
    // Analytics starts up over the network, so the launches wait until it reports ready.
    ASSERT_TRUE(StepUntil([] { return AnalyticsHelper::initialized(); }));
    auto& launcher = GameObject::Create("Launcher").Add<LoadGameManager>();

    // A record's own fields with the game name and the numbers that its events must carry.
    struct Case {
        Shared<ActivityData::ActivityConfigBase> record;
        const char* fields;
        const char* name;
        const char* numbers;
    };
    // The name comes from kind and theme, and not each pair has one: counting with Bus gives
    // Counting_Bus, with Boat an empty name, though its number 2 is still sent. Space is reported
    // as Ufo. Several questions are joined by commas, 4 and 7 as "4,7", and a song has neither
    // name nor number.
    const std::vector<Case> cases = {
        {std::make_shared<ActivityData::ActivityConfigCounting>(),
         "{m_theme: Bus, m_questions: [{m_count: 4}, {m_count: 7}]}", "Counting_Bus", "4,7"},
        {std::make_shared<ActivityData::ActivityConfigCounting>(), "{m_theme: Boat, m_questions: [{m_count: 2}]}", "",
         "2"},
        {std::make_shared<ActivityData::ActivityConfigSideScroller>(),
         "{m_theme: Space, m_questions: [{m_tallycube: 5}]}", "Sidescroller_Ufo", "5"},
        {std::make_shared<ActivityData::ActivityConfigMeetTheTC>(), "{m_tallycubeID: 12}", "Meet_TCs", "12"},
        {std::make_shared<ActivityData::ActivityConfigSong>(), "{}", "", ""},
    };
    for (const Case& each : cases) {
        Fields::Fill(*each.record, Data::ParseYaml(each.fields, "test.assets.yaml"));
        // A second fill on the same record adds the label and the scene and leaves the fields of
        // the first as they were. The label is there to show that it does not reach the events.
        Fields::Fill(*each.record,
                     Data::ParseYaml("{m_label: Bus trip to the seaside, m_sceneName: Nowhere}", "test.assets.yaml"));
        launcher.LoadGame(each.record, Menu::Games, false);
        launcher.Exit();
    }
    analytics.Flush();
    std::vector<nlohmann::json> sent;
    ASSERT_TRUE(StepUntil([&] {
        // Each poll reads every batch received so far from the start, so without this an event
        // would be counted again on each round.
        sent.clear();
        for (const auto& batch : m_server.received("/v1/events")) {
            for (const auto& event : batch.body["events"]) {
                if (event["name"] == "TC_GameStarted" || event["name"] == "TC_GameFinished") sent.push_back(event);
            }
        }
        // A launch and its exit give one started and one finished event, so five cases make ten.
        return sent.size() == 2 * cases.size();
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        // Events are expected in the order of the launches, two to a case: the third case owns
        // sent[4] and sent[5].
        for (const auto& event : {sent[2 * i], sent[2 * i + 1]}) {
            EXPECT_EQ(event["parameters"]["TC_Id"], std::string(cases[i].name))
                << cases[i].fields << " " << event["name"];
            EXPECT_EQ(event["parameters"]["TC_CustomString"], std::string(cases[i].numbers)) << cases[i].fields;
        }
    }
}

}  // namespace
