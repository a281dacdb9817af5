/*
 * Turns static calls into named events and hands them to a client owned by the service instance.
 * Init starts a routine that signs in, asks about consent and only at its end opens the gate that
 * LogEvent tests; an event logged before that is dropped, not queued. Games, sticker-book visits
 * and painting visits share a single start time, so a new start replaces the previous one and the
 * durations are right only when such activities do not overlap.
 */
#include "core/online/analytics_helper.h"

#include <cmath>

#include "core/profile/player_manager.h"
#include "engine/content/fields.h"
#include "engine/platform/settings.h"

namespace {

using Key = AnalyticsHelper::PARAMETER_KEYS;

std::string KeyName(Key key) { return std::string(EnumName(key)); }

std::string Menu() { return std::string(EnumName(Hub::HubGlobals::CurrentMenu())); }

// Works on a copy, so the caller's summary keeps its spaces: "Meet TCs" is sent as "Meet_TCs".
std::string GameName(const AnalyticsHelper::GameSummary& game) {
    std::string name = game.name;
    for (char& each : name) {
        if (each == ' ') each = '_';
    }
    return name;
}

/// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one month formula serve every year. 1970-01-01 is thus handled as day 306 of the year
    // 1969.
    year -= month <= 2;
    // An era is a block of 400 years, always 146097 days long. Taking 399 off a negative year
    // makes the division round down: year -1 gives era -1, where plain division would give 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Months are counted from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0
    // for March, 31 for April, 61 for May.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01. For 1970-01-01 the era is 4 and
    // the day of the era 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + dayOfEra - 719468;
}

// Including the full date keeps differences right across midnight: from 23:59 to 00:01 the next
// day is 120 seconds.
double Seconds(const DateTime& at) {
    return double(DaysFromCivil(at.year, at.month, at.day)) * 86400 + at.hour * 3600 + at.minute * 60 + at.second +
           at.millisecond / 1000.0;
}

}  // namespace

AnalyticsHelper::AnalyticsHelper() = default;
AnalyticsHelper::~AnalyticsHelper() = default;

void AnalyticsHelper::Bind(Fields& fields) { fields("_dontDestroyOnLoad", _dontDestroyOnLoad); }

void AnalyticsHelper::Init() {
    // The routine is run on the helper, since it works on that instance's members. Without an
    // instance nothing starts and events go on being dropped.
    if (AnalyticsHelper* helper = Instance()) RunTask(*helper, helper->Initialise());
}

Routine AnalyticsHelper::Initialise() {
    Log::Info("[AnalyticsHelper] Init.");
    OnlineSettings settings = Online::Settings();
    m_services = std::make_unique<GameServices>(settings);
    // The client is built on the services, so they must exist first. The header declares it after
    // them, which means it is destroyed before them.
    m_client = std::make_unique<AnalyticsClient>(*m_services);
    GameServices& services = *m_services;
    // Offline, only the sign-in is skipped. The consent check still runs, so an offline run can
    // also end up initialised.
    if (services.reachable()) {
        // The callback writes to this local by reference. That works because the local lives in
        // the routine's frame, which stays alive while the routine waits; the optional tells "no
        // answer yet" from "answered no".
        std::optional<bool> signedIn;
        services.SignIn([&signedIn](bool ok) { signedIn = ok; });
        co_await Until([&signedIn] { return signedIn.has_value(); });
        // The client already exists at this point and OnUpdate keeps driving it; events stay off
        // because m_initialized is never set.
        if (!*signedIn) {
            Log::Error("[AnalyticsHelper] The services could not be started; no event is sent in this run");
            co_return;
        }
    }
    std::optional<GameServices::Consent> consent;
    services.CheckConsent([&consent](GameServices::Consent answer) { consent = answer; });
    co_await Until([&consent] { return consent.has_value(); });
    // Consent that is still required ends the routine quietly with the gate shut, whereas a failed
    // check is also logged as an error.
    if (*consent == GameServices::Consent::Required) co_return;
    if (*consent == GameServices::Consent::Failed) {
        Log::Error("[AnalyticsHelper] The consent check failed; no event is sent in this run");
        co_return;
    }
    m_initialized = true;
    // The default of 1 leaves tracking on for a player who has never chosen. EnableTracking stores
    // its choice as well as setting the flag, so a choice made while this routine was waiting is
    // read back here and not overwritten.
    m_trackingEnabled = StoredSettings::GetInt(KEY_PLAYER_PREFS_ENABLED, 1) == 1;
}

void AnalyticsHelper::OnUpdate() {
    if (m_client) {
        m_client->Update(Time::delta());
    } else if (m_services) {
        m_services->Poll();
    }
}

void AnalyticsHelper::Flush() {
    if (m_client) m_client->Flush();
}

void AnalyticsHelper::LogEvent(EVENT_KEYS name, Parameters parameters) {
    // This is the common gate for events. It also covers calls made when no instance exists, so
    // callers need not check for one.
    if (!m_initialized || !m_trackingEnabled || !HasInstance()) return;
    AnalyticsHelper* helper = Instance();
    if (helper->m_client) helper->m_client->Record(std::string(EnumName(name)), std::move(parameters));
}

void AnalyticsHelper::LogMenuButton(MenuType menuType) {
    LogEvent(EVENT_KEYS::TC_MenuButton, {{KeyName(Key::TC_Id), std::string(EnumName(menuType))}});
    LogFirstClick(menuType);
}

void AnalyticsHelper::LogFirstClick(MenuType menuType) {
    if (StoredSettings::HasKey(FIRST_CLICK)) return;
    // The mark is stored before the event is logged and whatever becomes of it. The first click is
    // therefore reported at most once across runs, and one dropped by the gate is not tried again.
    StoredSettings::SetInt(FIRST_CLICK, 1);
    LogEvent(EVENT_KEYS::TC_FirstClick, {{KeyName(Key::TC_Id), std::string(EnumName(menuType))}});
}

void AnalyticsHelper::LogPageView(SceneNames screenName, const std::string&) {
    LogEvent(EVENT_KEYS::TC_PageView, {{KeyName(Key::TC_Id), std::string(EnumName(screenName))}});
}

void AnalyticsHelper::LogPathwayActivity(const std::string& activityType) {
    const auto* player = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
    // Without a player manager both level and index are sent as -1. They go as text here, while
    // the level-completed event sends the level as a number under TC_Index.
    const int level = player ? player->PathwayLevel() : -1;
    const int index = player ? player->GetPathwayIndex(level) : -1;
    LogEvent(EVENT_KEYS::TC_PathwayActivityOpened, {{KeyName(Key::TC_Level), std::to_string(level)},
                                                    {KeyName(Key::TC_Index), std::to_string(index)},
                                                    {KeyName(Key::TC_Id), activityType}});
}

void AnalyticsHelper::LogPathwayLevelCompleted() {
    // LogEvent tests this too; testing it here as well avoids asking the player manager when the
    // event would be dropped anyway.
    if (!m_initialized) return;
    const auto* player = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
    LogEvent(EVENT_KEYS::TC_PathwayLevelComplete,
             {{KeyName(Key::TC_Index), double(player ? player->PathwayLevel() : -1)}});
}

void AnalyticsHelper::LogPathwayAllCompleted() {
    if (!m_initialized) return;
    LogEvent(EVENT_KEYS::TC_PathwayComplete, {});
}

void AnalyticsHelper::LogGameStarted(const GameSummary& game) {
    // The start is noted even when the event itself is dropped, so a game begun before Init has
    // finished can still report a correct time at its end.
    NoteStart();
    LogEvent(EVENT_KEYS::TC_GameStarted, {{KeyName(Key::TC_Id), GameName(game)},
                                          {KeyName(Key::TC_CustomString), JoinNumbers(game.numbers)},
                                          {KeyName(Key::TC_MenuType), Menu()}});
}

void AnalyticsHelper::LogGameFinished(const GameSummary& game, bool complete) {
    // Completion is sent as the text "True" or "False", unlike the mute and unlock events, which
    // send a real boolean. The time is read but not cleared, so a second finish would measure from
    // the same start.
    LogEvent(EVENT_KEYS::TC_GameFinished, {{KeyName(Key::TC_Id), GameName(game)},
                                           {KeyName(Key::TC_Completed), std::string(complete ? "True" : "False")},
                                           {KeyName(Key::TC_CustomString), JoinNumbers(game.numbers)},
                                           {KeyName(Key::TC_Time), MinutesSinceStart()}});
}

void AnalyticsHelper::LogVideoStarted(const std::string& videoName) {
    LogEvent(EVENT_KEYS::TC_VideoStarted, {{KeyName(Key::TC_Id), videoName}, {KeyName(Key::TC_MenuType), Menu()}});
}

void AnalyticsHelper::LogVideoFinished(const std::string& videoName, bool complete) {
    LogEvent(EVENT_KEYS::TC_VideoFinished, {{KeyName(Key::TC_Id), videoName},
                                            {KeyName(Key::TC_Completed), std::string(complete ? "True" : "False")},
                                            {KeyName(Key::TC_MenuType), Menu()}});
}

void AnalyticsHelper::LogParentsSection(ParentsAction actionTab) {
    LogEvent(EVENT_KEYS::TC_ParentsSection, {{KeyName(Key::TC_Id), std::string(EnumName(actionTab))}});
}

void AnalyticsHelper::LogParentsReset() { LogEvent(EVENT_KEYS::TC_ParentsReset, {}); }

void AnalyticsHelper::LogParentsMute(bool isMuted) {
    LogEvent(EVENT_KEYS::TC_ParentsMute, {{KeyName(Key::TC_CustomBool), isMuted}});
}

void AnalyticsHelper::LogParentsUnlockAll(bool unlockall) {
    LogEvent(EVENT_KEYS::TC_ParentsUnlockAll, {{KeyName(Key::TC_CustomBool), unlockall}});
}

// Sends nothing by itself; LogStickerbookDuration measures from this moment, so it needs this call
// first.
void AnalyticsHelper::LogStickerbookEnter() { NoteStart(); }

void AnalyticsHelper::LogStickerbookDuration() {
    LogEvent(EVENT_KEYS::TC_StickerbookDuration, {{KeyName(Key::TC_Time), MinutesSinceStart()}});
}

void AnalyticsHelper::LogStickerbookLetter(const std::string& letterOrNumber) {
    LogEvent(EVENT_KEYS::TC_StickerbookPage, {{KeyName(Key::TC_Id), letterOrNumber}});
}

// Replaces a start noted by a game or the sticker book, so LogPaintingDuration counts the painting
// visit alone.
void AnalyticsHelper::LogPaintingEnter() { NoteStart(); }

void AnalyticsHelper::LogPaintingDuration() {
    LogEvent(EVENT_KEYS::TC_PaintingDuration, {{KeyName(Key::TC_Time), MinutesSinceStart()}});
}

// Takes effect at once for this run, and the stored value is what Initialise reads in the next
// one.
void AnalyticsHelper::EnableTracking(bool enabled) {
    m_trackingEnabled = enabled;
    StoredSettings::SetInt(KEY_PLAYER_PREFS_ENABLED, enabled ? 1 : 0);
}

void AnalyticsHelper::NoteStart() { *m_activityStartTime = Time::LocalNow(); }

double AnalyticsHelper::MinutesSinceStart() {
    // With no start noted in this run, a duration event reports 0 minutes.
    if (!m_activityStartTime->has_value()) return 0;
    // The first star opens the per-run holder and the second the optional inside it, which the
    // check above has shown to be filled. A visit of 90 seconds is 1.5 and gives 2, 150 seconds is
    // 2.5 and also gives 2, and 20 seconds gives 0.
    const double minutes = (Seconds(Time::LocalNow()) - Seconds(**m_activityStartTime)) / 60;
    // The default rounding of the floating-point environment takes halves to the even neighbour.
    return std::nearbyint(minutes);
}

AnalyticsHelper::GameSummary AnalyticsHelper::Summarise(std::string_view kind, std::string_view theme,
                                                        std::vector<int> numbers) {
    struct Row {
        std::string_view kind, theme;  // an empty theme stands for any
        std::optional<GameIds> id;
    };
    // The first matching row wins, so a row with an empty theme must stay below the named themes
    // of its kind, or it would hide them.
    static constexpr Row kRows[] = {
        {"Counting", "Bed", GameIds::Counting_Bed},
        {"Counting", "Bus", GameIds::Counting_Bus},
        {"Counting", "", std::nullopt},
        {"MeetTheTC", "", GameIds::Meet_TCs},
        {"Quiz", "", GameIds::Quiz},
        {"SideScroller", "Racing", GameIds::Sidescroller_Car},
        {"SideScroller", "Sailing", GameIds::Sidescroller_Boat},
        {"SideScroller", "Space", GameIds::Sidescroller_Ufo},
        {"SideScroller", "", std::nullopt},
    };
    for (const Row& row : kRows) {
        if (row.kind != kind || (!row.theme.empty() && row.theme != theme)) continue;
        // "Counting" with "Bus" stops at the second row. "Counting" with a theme not listed falls
        // to the third, which has no id: the name is empty but the numbers are kept. Moving the
        // numbers inside the loop is fine because the function returns at once.
        return {row.id ? std::string(EnumName(*row.id)) : "", std::move(numbers)};
    }
    // Fruit salad, songs, videos and anything unknown.
    return {};
}

std::string AnalyticsHelper::JoinNumbers(const std::vector<int>& numbers) {
    std::string joined;
    // The comma is added only once there is text before it, so {4, 7} gives "4,7" and an empty
    // list gives empty text.
    for (const int number : numbers) joined += (joined.empty() ? "" : ",") + std::to_string(number);
    return joined;
}
