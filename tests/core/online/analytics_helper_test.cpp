/*
 * Drives the analytics helper against the online fixture's local server and reads back what
 * reached the events route. Events are logged through static calls, pushed out with a flush, and
 * compared by name and parameters in the order of arrival. Further tests cover the conditions
 * under which nothing is sent, the play time measured on a fixed clock, and how a game is
 * summarised. A test that needs the server sets it up before launching the helper.
 */
#include "core/online/analytics_helper.h"

#include <gtest/gtest.h>

#include "core/profile/player_manager.h"
#include "engine/platform/settings.h"
#include "support/online_fixture.h"

using Hub::HubGlobals;

namespace {

class AnalyticsTest : public OnlineFixture {
protected:
    // Adds the component first and then runs the static Init. Initialisation may still be under
    // way on return, so a test that needs it finished steps the world until initialized() turns
    // true.
    AnalyticsHelper& Launch() {
        AnalyticsHelper& helper = GameObject::Create("Analytics").Add<AnalyticsHelper>();
        AnalyticsHelper::Init();
        return helper;
    }
    /// The events the server has been sent, in order.
    std::vector<nlohmann::json> Sent() const {
        // Events travel in batches, so the lists of all received request bodies are joined into
        // one. This lets the tests count and index events without depending on how they were split
        // into requests.
        std::vector<nlohmann::json> events;
        for (const auto& batch : m_server.received("/v1/events")) {
            for (const auto& each : batch.body["events"]) events.push_back(each);
        }
        return events;
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& each : Sent()) names.push_back(each["name"]);
        return names;
    }
};

TEST_F(AnalyticsTest, SendsTheEventsWithTheirParametersInBatches) {
    UseServer();
    // Puts the pathway of level 0 at index 3, which the pathway activity event later reports as
    // level "0" and index "3".
    GameObject::Create("Player").Add<Player::PlayerManager>().PathwaySetIndex(3, 0);
    AnalyticsHelper& helper = Launch();
    ASSERT_TRUE(StepUntil([] { return AnalyticsHelper::initialized(); }));

    // The current menu set here reappears as "TC_MenuType": "Games" in the game and video events.
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Games);
    AnalyticsHelper::LogMenuButton(HubGlobals::MenuType::Songs);
    AnalyticsHelper::LogMenuButton(HubGlobals::MenuType::Pathway);
    AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_filter_menu, "_songs");
    AnalyticsHelper::LogPathwayActivity(HubGlobals::ActivityType::Games);
    AnalyticsHelper::LogPathwayLevelCompleted();
    AnalyticsHelper::LogGameStarted({"Counting Bed", {3, 5, 12}});
    AnalyticsHelper::LogVideoFinished("Song of Seven", false);
    AnalyticsHelper::LogParentsMute(true);
    AnalyticsHelper::LogParentsSection(AnalyticsHelper::ParentsAction::Privacy);
    helper.Flush();
    // Nine calls give ten events, because the first menu button also produces TC_FirstClick. The
    // wait is needed because the batch has to reach the server before it can be read.
    ASSERT_TRUE(StepUntil([&] { return Sent().size() == 10; }));

    EXPECT_EQ(SentNames(),
              (std::vector<std::string>{"TC_MenuButton", "TC_FirstClick", "TC_MenuButton", "TC_PageView",
                                        "TC_PathwayActivityOpened", "TC_PathwayLevelComplete", "TC_GameStarted",
                                        "TC_VideoFinished", "TC_ParentsMute", "TC_ParentsSection"}));
    const auto events = Sent();
    const auto json = [](const char* text) { return nlohmann::json::parse(text); };
    EXPECT_EQ(events[0]["parameters"], json(R"({"TC_Id": "Songs"})"));
    EXPECT_EQ(events[1]["parameters"], json(R"({"TC_Id": "Songs"})"));
    // The "_songs" suffix given to LogPageView does not show up in the parameters, which carry the
    // scene name alone.
    EXPECT_EQ(events[3]["parameters"], json(R"({"TC_Id": "hub_filter_menu"})"));
    EXPECT_EQ(events[4]["parameters"], json(R"({"TC_Level": "0", "TC_Index": "3", "TC_Id": "Games"})"));
    // The index is a JSON number here, while the activity event above carries its level and index
    // as text.
    EXPECT_EQ(events[5]["parameters"], json(R"({"TC_Index": 0.0})"));
    // The space in the game's name becomes an underscore and the numbers are joined with commas,
    // so {3, 5, 12} arrives as "3,5,12". The video title in the next event keeps its spaces.
    EXPECT_EQ(events[6]["parameters"],
              json(R"({"TC_Id": "Counting_Bed", "TC_CustomString": "3,5,12", "TC_MenuType": "Games"})"));
    EXPECT_EQ(events[7]["parameters"],
              json(R"({"TC_Id": "Song of Seven", "TC_Completed": "False", "TC_MenuType": "Games"})"));
    EXPECT_EQ(events[8]["parameters"], json(R"({"TC_CustomBool": true})"));
    EXPECT_EQ(events[9]["parameters"], json(R"({"TC_Id": "Privacy"})"));

    const auto batch = m_server.received("/v1/events").front();
    EXPECT_EQ(batch.body["environment"], "production");
    EXPECT_EQ(batch.body["player_id"], "p-123");
    // The first click is remembered in the stored settings, and the event list above shows that
    // the second menu button brought no further TC_FirstClick.
    EXPECT_TRUE(StoredSettings::HasKey(AnalyticsHelper::FIRST_CLICK));
}

TEST_F(AnalyticsTest, NothingLeavesWithoutConsentWithTrackingOffOrWithNothingConfigured) {
    struct Case {
        const char* what;
        bool server;
        bool consentRequired;
        bool trackingOff;
    };
    // Each case has one reason for silence: no server configured, consent required but not given,
    // or tracking switched off in the stored settings.
    for (const Case& each : {Case{"no service", false, false, false}, Case{"consent needed", true, true, false},
                             Case{"tracking off", true, false, true}}) {
        SCOPED_TRACE(each.what);
        // Every case starts from an empty world and blank online settings, so that neither the
        // helper nor the server setup of the previous case carries over.
        World::Shutdown();
        Online::Configure(OnlineSettings{});
        if (each.server) UseServer();
        m_server.Answer("/v1/consent", LoopbackServer::Json(each.consentRequired ? R"({"consent_required": true})"
                                                                                 : R"({"consent_required": false})"));
        StoredSettings::SetInt(AnalyticsHelper::KEY_PLAYER_PREFS_ENABLED, each.trackingOff ? 0 : 1);
        AnalyticsHelper& helper = Launch();
        // With no server configured a consent request cannot arrive, so the second condition ends
        // the wait at once.
        StepUntil([&] { return !m_server.received("/v1/consent").empty() || !each.server; });
        Step(0.2f);
        AnalyticsHelper::LogParentsReset();
        AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_main_menu);
        helper.Flush();
        // Keeps the world running after the flush, so that an event sent by mistake has time to
        // arrive before the final check.
        Step(1.5f);
    }
    // One check serves the three cases, since Sent() reads all that the server has received during
    // the test.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsTest, DurationsAreWholeMinutesRoundedHalfToEvenFromTheLatestStart) {
    const DateTime start{2026, 12, 31, 23, 58, 0, 0};
    struct Case {
        int seconds;
        double minutes;
    };
    // Ties go to the even minute: 150 s is 2.5 and gives 2, 210 s is 3.5 and gives 4, and 30 s is
    // 0.5 and gives 0. The 89 s case, about 1.48, rounds down in the ordinary way.
    for (const Case& each : {Case{89, 1}, Case{150, 2}, Case{210, 4}, Case{30, 0}}) {
        Time::SetLocalNow(start);
        AnalyticsHelper::LogGameStarted({});
        DateTime later = start;
        later.second = each.seconds % 60;
        later.minute += each.seconds / 60;
        // Carries past midnight by hand, as the start is 23:58 on the last day of the year. For
        // 150 s the minute becomes 60 and the second 30, which turns into 00:00:30 on 1 January
        // 2027.
        if (later.minute >= 60) {
            later = {2027, 1, 1, 0, later.minute - 60, later.second, 0};
        }
        Time::SetLocalNow(later);
        EXPECT_EQ(AnalyticsHelper::MinutesSinceStart(), each.minutes) << each.seconds << " s";
    }
    Time::SetLocalNow(start);
    AnalyticsHelper::LogGameStarted({});
    Time::SetLocalNow(DateTime{2026, 12, 31, 23, 59, 0, 0});
    // Entering the sticker book restarts the measurement at 23:59, so 00:01 gives 2 minutes and
    // not the 3 since the game began.
    AnalyticsHelper::LogStickerbookEnter();
    Time::SetLocalNow(DateTime{2027, 1, 1, 0, 1, 0, 0});
    EXPECT_EQ(AnalyticsHelper::MinutesSinceStart(), 2) << "measured from the sticker book's entry";
    // Clears the fixed time so that it does not carry over into later tests.
    Time::SetLocalNow(std::nullopt);
}

TEST(AnalyticsGameSummaryTest, NamesTheGameByKindAndThemeAndSendsNumbersOnlyForGamesThatHaveThem) {
    struct Case {
        const char* kind;
        const char* theme;
        const char* name;
        bool keepsNumbers;
    };
    // A known kind with an unlisted theme, such as Counting with Boat, gets an empty name but
    // keeps its numbers. FruitSalad, Song and Video lose both, so the joined text is empty instead
    // of "4,9".
    for (const Case& each :
         {Case{"Counting", "Bed", "Counting_Bed", true}, Case{"Counting", "Bus", "Counting_Bus", true},
          Case{"Counting", "Boat", "", true}, Case{"MeetTheTC", "", "Meet_TCs", true}, Case{"Quiz", "", "Quiz", true},
          Case{"SideScroller", "Racing", "Sidescroller_Car", true},
          Case{"SideScroller", "Sailing", "Sidescroller_Boat", true},
          Case{"SideScroller", "Space", "Sidescroller_Ufo", true}, Case{"SideScroller", "Park", "", true},
          Case{"FruitSalad", "", "", false}, Case{"Song", "", "", false}, Case{"Video", "", "", false}}) {
        const auto summary = AnalyticsHelper::Summarise(each.kind, each.theme, {4, 9});
        EXPECT_EQ(summary.name, each.name) << each.kind << " " << each.theme;
        EXPECT_EQ(AnalyticsHelper::JoinNumbers(summary.numbers), each.keepsNumbers ? "4,9" : "")
            << each.kind << " " << each.theme;
    }
}

}  // namespace
