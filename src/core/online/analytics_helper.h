#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hub_globals/hub_globals.h"
#include "core/service.h"
#include "engine/online/analytics_client.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"

/// Reports what children and grown-ups do (menus, pages, the pathway, games, videos, the sticker book, painting, the
/// grown-ups' section) as named events with a few parameters. Nothing is sent until `Init` has finished, nor while
/// tracking is switched off.
class AnalyticsHelper : public Service<AnalyticsHelper> {
public:
    enum class EVENT_KEYS {
        TC_FirstClick,
        TC_PageView,
        TC_MenuButton,
        TC_StickerbookDuration,
        TC_PaintingDuration,
        TC_PathwayActivityOpened,
        TC_PathwayComplete,
        TC_PathwayLevelComplete,
        TC_VideoStarted,
        TC_VideoFinished,
        TC_GameStarted,
        TC_GameFinished,
        TC_ParentsSection,
        TC_ParentsReset,
        TC_ParentsMute,
        TC_ParentsUnlockAll,
        TC_StickerbookPage
    };
    enum class PARAMETER_KEYS {
        TC_Id,
        TC_Index,
        TC_Level,
        TC_Time,
        TC_Completed,
        TC_MenuType,
        TC_CustomString,
        TC_CustomBool
    };
    enum class GameIds {
        Meet_TCs,
        Quiz,
        Sidescroller_Car,
        Sidescroller_Boat,
        Sidescroller_Ufo,
        Counting_Bed,
        Counting_Bus
    };
    enum class ParentsAction { About, MoreApps, RateApp, Reset, TermsService, TermsConditions, Privacy };
    using MenuType = Hub::HubGlobals::MenuType;
    using SceneNames = Hub::HubGlobals::SceneNames;
    using Parameters = AnalyticsClient::Parameters;

    /// What the two game events say of a game: its name (empty for none) and its featured numbers.
    struct GameSummary {
        std::string name;
        std::vector<int> numbers;
    };
    /// The summary of a game record, from its kind's and theme's names as declared: counting in bed or on the bus,
    /// meeting a character, the quiz, and the car, boat and spaceship rides have names; the featured numbers are sent
    /// for those four kinds alone.
    static GameSummary Summarise(std::string_view kind, std::string_view theme, std::vector<int> numbers);

    static inline const std::string KEY_PLAYER_PREFS_ENABLED = "analytics_enabled";
    static inline const std::string FIRST_CLICK = "FIRST_CLICK";

    AnalyticsHelper();
    ~AnalyticsHelper() override;
    void Bind(Fields& fields) override;

    /// Runs on by itself; events before its end are dropped.
    static void Init();
    static bool initialized() { return m_initialized; }
    static bool trackingEnabled() { return m_trackingEnabled; }

    static void LogMenuButton(MenuType menuType);
    static void LogFirstClick(MenuType menuType);
    /// The extension is not part of the page's name.
    static void LogPageView(SceneNames screenName, const std::string& opt_extension = "");
    /// Takes the activity kind of any enumeration, sent by its name.
    template <class Kind>
    requires std::is_enum_v<Kind>
    static void LogPathwayActivity(Kind activityType) { LogPathwayActivity(std::string(EnumName(activityType))); }
    static void LogPathwayActivity(const std::string& activityType);
    static void LogPathwayLevelCompleted();
    static void LogPathwayAllCompleted();
    static void LogGameStarted(const GameSummary& game);
    static void LogGameFinished(const GameSummary& game, bool complete);
    static void LogVideoStarted(const std::string& videoName);
    static void LogVideoFinished(const std::string& videoName, bool complete);
    static void LogParentsSection(ParentsAction actionTab);
    static void LogParentsReset();
    static void LogParentsMute(bool isMuted);
    static void LogParentsUnlockAll(bool unlockall);
    static void LogStickerbookEnter();
    static void LogStickerbookDuration();
    static void LogStickerbookLetter(const std::string& letterOrNumber);
    static void LogPaintingEnter();
    static void LogPaintingDuration();
    static void EnableTracking(bool enabled);

    static void LogEvent(EVENT_KEYS name, Parameters parameters);
    /// Minutes since the last start of a game, sticker-book or painting visit, rounded half to even.
    static double MinutesSinceStart();
    /// Numbers as "1,2,3".
    static std::string JoinNumbers(const std::vector<int>& numbers);

    /// Sends what is queued now, rather than at the next batch.
    void Flush();

protected:
    void OnUpdate() override;

private:
    Routine Initialise();
    static void NoteStart();

    std::unique_ptr<GameServices> m_services;
    std::unique_ptr<AnalyticsClient> m_client;

    static inline PerRun<bool> m_initialized{false};
    static inline PerRun<bool> m_trackingEnabled{true};
    static inline PerRun<std::optional<DateTime>> m_activityStartTime;
};
