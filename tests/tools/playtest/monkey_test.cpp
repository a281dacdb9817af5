#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

/// The error lines of a state answer.
std::vector<std::string> Errors(const std::string& state) {
    return nlohmann::json::parse(state).value("errors", std::vector<std::string>{});
}

/// A toddler's hands: taps, drags, holds and several fingers at once, anywhere, from a fixed seed.
class Monkey {
public:
    explicit Monkey(uint32_t seed) : m_random(seed) {}

    std::string NextCommand() {
        const int x = Pick(0, 1279), y = Pick(0, 719);
        switch (Pick(0, 9)) {
            case 0:
            case 1:
            case 2:
                return "tap " + std::to_string(x) + " " + std::to_string(y);
            case 3:
                return "down " + std::to_string(Pick(0, 3)) + " " + std::to_string(x) + " " + std::to_string(y);
            case 4:
                return "move " + std::to_string(Pick(0, 3)) + " " + std::to_string(x) + " " + std::to_string(y);
            case 5:
                return "up " + std::to_string(Pick(0, 3));
            case 6:
                return "step " + std::to_string(Pick(1, 40) / 60.0f);
            default:
                return "step 0.016";
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
};

TEST(Monkey, HammeringTheFirstScreensNeitherCrashesNorLogsAnError) {
    const auto folder = std::filesystem::temp_directory_path() / ("tallycubes-monkey-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Options options;
    options.runtime.pack = PackFile();
    options.runtime.dataDir = folder;
    options.runtime.headless = true;
    options.runtime.seed = 3;
    {
        Playtest playtest(options);
        Monkey monkey(11);
        for (int i = 0; i < 1500; ++i) {
            const std::string command = monkey.NextCommand();
            const std::string answer = playtest.Handle(command);
            ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << command << " -> " << answer;
            if (i % 100 == 99) {
                EXPECT_EQ(Errors(playtest.Handle("state")), std::vector<std::string>{});
            }
        }
        for (int id = 0; id < 4; ++id) playtest.Handle("up " + std::to_string(id));
        playtest.Handle("step 1");
        const std::string state = playtest.Handle("state");
        EXPECT_EQ(Errors(state), std::vector<std::string>{});
        EXPECT_EQ(state.find("\"scene\":\"\""), std::string::npos) << "some scene is open: " << state;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// The toddler in every scene, and the robot child after it.

#include <set>

#include "activities/play/stickerbook/stickerbook_activity.h"
#include "activities/play/stickerbook/stickerbook_pages.h"
#include "core/hub_globals/hub_globals.h"
#include "core/loading/loading_screen.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hub/activity_data/activity_catalogue.h"
#include "hub/activity_data/activity_config.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/pathway_state_manager.h"
#include "support/robot.h"

namespace {

namespace fs = std::filesystem;

/// A toddler's hands on the robot's game: taps, drags and long holds with up to four fingers, the window resized,
/// and now and then the game closed in the middle of it all. It leaves the ways out of a scene alone (back and home
/// buttons), since what it tests is that the scene itself never traps the child.
class Toddler {
public:
    explicit Toddler(uint32_t seed) : m_random(seed) {}

    /// About `seconds` of game time of hands at frames of `frame` seconds. Returns how often the game was left.
    int Burst(Robot& robot, float seconds, float frame, bool mayLeave) {
        int left = 0;
        robot.Say("frame " + std::to_string(frame));
        for (float spent = 0; spent < seconds;) {
            // Looked at again often: a scene's ways out may not be reachable yet when it comes in behind the overlay.
            if (m_ways.empty() || m_generation != Scenes::generation() || robot.gameSeconds() - m_lookedAt > 0.5)
                Look(robot);
            const Vec2 at = Anywhere(robot.size());
            switch (Pick(0, 19)) {
                case 0:
                case 1:
                case 2:
                case 3:
                case 4:
                    if (!OnAWayOut(at)) robot.Say("tap " + Pixel(at));
                    break;
                case 5:
                case 6: {
                    // A drag, quick or slow.
                    const int finger = Pick(0, 3);
                    if (OnAWayOut(at)) break;
                    robot.Say("down " + std::to_string(finger) + " " + Pixel(at));
                    const Vec2 to = Anywhere(robot.size());
                    const int moves = Pick(1, 12);
                    for (int i = 1; i <= moves; ++i) {
                        robot.Say("move " + std::to_string(finger) + " " + Pixel(Lerp(at, to, float(i) / moves)));
                        robot.Say("step " + std::to_string(frame));
                        spent += frame;
                    }
                    if (Pick(0, 3)) robot.Say("up " + std::to_string(finger));
                    break;
                }
                case 7:
                case 8:
                    // Another finger comes down, or one lifts, or wanders.
                    if (!OnAWayOut(at)) robot.Say("down " + std::to_string(Pick(0, 3)) + " " + Pixel(at));
                    break;
                case 9:
                    robot.Say("up " + std::to_string(Pick(0, 3)));
                    break;
                case 10:
                    robot.Say("move " + std::to_string(Pick(0, 3)) + " " + Pixel(at));
                    break;
                case 11: {
                    // A long hold.
                    if (OnAWayOut(at)) break;
                    const std::string finger = std::to_string(Pick(0, 3));
                    robot.Say("down " + finger + " " + Pixel(at));
                    const float hold = float(Pick(5, 30)) / 10;
                    robot.Say("step " + std::to_string(hold));
                    spent += hold;
                    robot.Say("up " + finger);
                    break;
                }
                case 12:
                    if (Pick(0, 5) == 0) {
                        static const Vec2i sizes[] = {{1280, 720}, {1024, 768}, {2400, 1080}, {800, 1280}, {640, 360}};
                        Release(robot);
                        robot.Resize(sizes[Pick(0, 4)]);
                        m_ways.clear();
                    }
                    break;
                case 13:
                    if (mayLeave && Pick(0, 40) == 0) {
                        robot.Leave();
                        robot.Restart();
                        robot.Say("frame " + std::to_string(frame));
                        m_ways.clear();
                        ++left;
                    }
                    break;
                default: {
                    const float wait = frame * float(Pick(1, 30));
                    robot.Say("step " + std::to_string(wait));
                    spent += wait;
                    break;
                }
            }
            robot.Say("step " + std::to_string(frame));
            spent += frame;
        }
        Release(robot);
        robot.Say("frame " + std::to_string(1.0f / 60));
        return left;
    }

    static void Release(Robot& robot) {
        for (int finger = 0; finger < 4; ++finger) robot.Say("up " + std::to_string(finger));
        robot.Step(0.1f);
    }

private:
    static std::string Pixel(Vec2 at) { return std::to_string(int(at.x)) + " " + std::to_string(int(at.y)); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    Vec2 Anywhere(Vec2i size) { return Vec2(float(Pick(0, size.x - 1)), float(Pick(0, size.y - 1))); }

    /// Where the ways out are now.
    void Look(Robot& robot) {
        m_ways.clear();
        m_generation = Scenes::generation();
        m_lookedAt = robot.gameSeconds();
        const auto state = robot.State();
        for (const auto& target : state["targets"]) {
            const auto path = target["path"].get<std::string>();
            for (const char* way : {"/Back", "/Home", "Back", "Grownups"}) {
                if (path.ends_with(way)) m_ways.push_back(target["rect"].get<Robot::Box>());
            }
        }
        m_ways.push_back({0, 0, 0, 0});  // looked, and found none
    }
    bool OnAWayOut(Vec2 at) const {
        return std::ranges::any_of(m_ways, [&](const Robot::Box& box) {
            return at.x >= box[0] - 8 && at.x <= box[0] + box[2] + 8 && at.y >= box[1] - 8 &&
                   at.y <= box[1] + box[3] + 8;
        });
    }

    std::mt19937 m_random;
    std::vector<Robot::Box> m_ways;
    int m_generation = -1;
    double m_lookedAt = 0;
};

std::string PathwayState() {
    const auto manager = World::Find<Hub::PathwayStateManager>();
    const auto machine = manager ? manager->gameObject().Get<StateMachine>() : nullptr;
    const auto current = machine ? machine->currentState() : nullptr;
    return current ? current->name : "";
}

bool AtMenu() { return Robot::Scene() == "hub_main_menu"; }

/// No scene is on its way in behind the loading overlay.
bool Settled() { return !LoadingScreen::HasInstance() || !LoadingScreen::Instance()->isLoading(); }

/// A record whose game opens in the scene.
std::string LabelFor(const std::string& scene) {
    for (const auto& entry : ActivityCatalogue::All()) {
        const auto record = Content::LoadNow<ActivityData::ActivityConfigBase>(entry.address);
        if (record && record->scene() == scene) return entry.label;
    }
    return "";
}

/// The robot child gets to the main menu from wherever the game stands: from the start, or from wherever a toddler's
/// hands took it after opening the game again, by the home, back and close buttons.
bool ToMenu(Robot& robot, float seconds) {
    // A scene that a last tap sent for may still be on its way in behind the overlay.
    const auto there = [] { return AtMenu() && Settled(); };
    for (float waited = 0; waited < seconds && !there(); waited += 0.25f) {
        if (Robot::Scene() != "hub_boot" && Settled()) {
            for (const char* way : {"/Home", "/Back", "/Close", "Panel/No", "UI/Dimmer"}) {
                if (robot.Tap(way, true)) break;
            }
        }
        robot.Step(0.25f);
    }
    return there();
}

/// The robot child gets to a scene from the start of the game, by touch where a child could.
std::string Reach(Robot& robot, const std::string& scene) {
    if (scene == "hub_boot") return "";
    if (!ToMenu(robot, 30)) return "the menu never came, in " + Robot::Scene() + " " + robot.State().dump();
    robot.Step(1);
    if (scene == "hub_main_menu" || scene == "events_menu") return "";
    if (scene.starts_with("hub_pathway_menu_0")) {
        if (!robot.Until([] { return PathwayState() == "User_Control"; }, 20, "Menu/Play")) {
            robot.Shot("no-pathway");
            return "no pathway, in " + Robot::Scene() + " " + PathwayState() + " " + robot.State().dump();
        }
        const std::string level = scene.substr(scene.size() - 1);
        if (scene == "hub_pathway_menu_01") return "";
        robot.Tap("UI/Map", true);
        robot.Step(0.6f);
        robot.Tap("BigMap/Stops/Stop" + level, true);
        return robot.Until([&] { return Robot::Scene() == scene && PathwayState() == "User_Control"; }, 20)
                   ? ""
                   : "the map did not open " + scene;
    }
    const std::map<std::string, std::string> buttons = {{"hub_filter_menu", "Menu/Buttons/Games"},
                                                        {"StickerBookActivity", "Menu/Buttons/StickerBook"},
                                                        {"PaintingActivity", "Menu/Buttons/Painting"},
                                                        {"events_christmas", "Seasonal/Christmas"},
                                                        {"events_halloween", "Seasonal/Halloween"}};
    if (const auto button = buttons.find(scene); button != buttons.end()) {
        return robot.Until([&] { return Robot::Scene() == scene; }, 15, button->second) ? "" : "no way to " + scene;
    }
    if (scene == "hub_parents") {
        if (!robot.Until([&] { return robot.Find("Keys/Key1").has_value(); }, 10, "Menu/Grownups")) return "no gate";
        for (const char digit : std::string("1985")) robot.Tap(std::string("Keys/Key") + digit);
        return robot.Until([&] { return Robot::Scene() == scene; }, 10) ? "" : "the gate did not open";
    }
    const std::string label = LabelFor(scene);
    if (label.empty()) return "no way to reach the scene '" + scene + "'";
    robot.Say("launch " + label);
    return robot.Until([&] { return Robot::Scene() == scene; }, 15) ? "" : "the launch did not open " + scene;
}

/// After the toddler: the robot child carries on in whatever scene it finds, and must get somewhere.
std::string CarryOn(Robot& robot) {
    // The toddler's last tap may have sent the game elsewhere: the robot goes on from where that leads.
    robot.Until([] { return !Robot::Scene().empty() && Settled(); }, 10);
    const std::string scene = Robot::Scene();
    if (FinisherFor(scene) && scene.starts_with("events_")) {
        // A seasonal event ends in its own way, and is left by its home button.
        const std::string why = FinishActivity(robot);
        if (!why.empty()) return why;
        return robot.Until(AtMenu, 15, "Screen/Home") ? "" : "no way home from " + scene + " once it was done";
    }
    if (FinisherFor(scene)) {
        const std::string why = FinishActivity(robot);
        return why.empty() ? TakeReward(robot) : why;
    }
    if (scene == "hub_boot" || scene == "hub_main_menu") {
        // A gate that the toddler opened is closed first.
        robot.Tap("Window/Close", true);
        robot.Step(0.5f);
        return robot.Until([] { return PathwayState() == "User_Control"; }, 30, "Menu/Play") ? "" : "no way to play";
    }
    if (scene.starts_with("hub_pathway_menu")) {
        if (!robot.Until([] { return PathwayState() == "User_Control"; }, 60))
            return "the pathway kept the child waiting";
        robot.Tap("UI/Dimmer", true);  // a big map left open
        robot.Step(0.5f);
        const auto manager = World::Find<Hub::PathwayStateManager>();
        if (!manager || Robot::Scene() != scene) return "";  // the dimmer's tap chose another land
        const auto button = manager->GetCurrentButton();
        if (!button) return "no current stop";
        const std::string holder = "Zone/Buttons/" + button->gameObject().name + "/Holder";
        // The toddler may have dragged the land far along: it is dragged back until the stop shows.
        for (int drag = 0; drag < 12 && button && Robot::Scene() == scene && !robot.Find(holder); ++drag) {
            const float x = robot.OnScreen(button->transform().position()).x, middle = 640;
            const float shift = std::clamp(middle - x, -500.0f, 500.0f);
            robot.Drag(Vec2(middle - shift / 2, 650), Vec2(middle + shift / 2, 650), 10);
            robot.Step(1);
        }
        if (Robot::Scene() != scene || PathwayState() != "User_Control") return "";
        return robot.Until([&] { return Robot::Scene() != scene || PathwayState() != "User_Control"; }, 10, holder)
                   ? ""
                   : "the current stop did not launch";
    }
    if (scene == "hub_filter_menu") {
        // The toddler may have chosen the videos, songs or new things, and left one playing: the robot closes it and
        // goes back for the games.
        if (Hub::HubGlobals::CurrentMenu() != Hub::HubGlobals::MenuType::Games) {
            robot.Tap("Media/Panel/Close", true);
            robot.Step(0.5f);
            if (!ToMenu(robot, 20)) return "no way home from the " + robot.State()["states"].dump() + " menu";
            if (!robot.Until([] { return Robot::Scene() == "hub_filter_menu"; }, 15, "Menu/Buttons/Games"))
                return "no way to the games";
        }
        if (!robot.Until([] { return FinisherFor(Robot::Scene()) != nullptr; }, 20, "Holder/Thumbnail")) {
            robot.Shot("filter-stuck");
            return "no game opened from the menu, among " + robot.State().dump();
        }
        const std::string why = FinishActivity(robot);
        return why.empty() ? TakeReward(robot) : why;
    }
    if (scene == "StickerBookActivity") {
        const auto page = [] {
            const auto book = World::Find<StickerbookActivity>();
            return book && book->currentPage() && !book->loading() ? book->currentPage()->gameObject().name : "";
        };
        robot.Until([&] { return !page().empty(); }, 10);
        const std::string first = page();
        const std::string wanted = first == "Level2" ? "Level3" : "Level2";
        if (robot.Until([&] { return page() == wanted; }, 15, wanted == "Level2" ? "Tabs/Tab2" : "Tabs/Tab3"))
            return "";
        return "the book would not turn from " + first + " to " + wanted + " in " + Robot::Scene() + " among " +
               robot.State()["targets"].dump();
    }
    if (scene == "PaintingActivity") {
        const auto files = [&] {
            // The save writes and syncs on a thread of its own, at the disk's pace rather than the game's.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            int count = 0;
            std::error_code ignored;
            for (const auto& entry : fs::recursive_directory_iterator(robot.folder(), ignored))
                count += entry.path().filename().string().starts_with("painting_");
            return count;
        };
        const int before = files();
        robot.Tap("Pictures/Panel/Grid/House", true);
        robot.Step(1);
        if (const auto paper = robot.Find("Area/Paper/Canvas")) {
            const Vec2 middle = Robot::Centre(*paper);
            robot.Drag(middle - Vec2((*paper)[2] / 4, 0), middle + Vec2((*paper)[2] / 4, 0), 20, 0);
        }
        const bool saved = robot.Until([&] { return files() > before; }, 15,
                                       robot.Find("Authorise/Panel/Ok", true) ? "Authorise/Panel/Ok" : "Screen/Save");
        if (!saved) {
            robot.Tap("Authorise/Panel/Ok", true);
            robot.Step(1);
            if (!robot.Until([&] { return files() > before; }, 15, "Screen/Save")) return "the painting was not saved";
        }
        return "";
    }
    if (scene == "hub_parents") {
        // Whatever the toddler opened is closed first, as a grown-up would, including a question still on its way in.
        for (float waited = 0; waited < 15 && !AtMenu(); waited += 0.5f) {
            robot.Tap("/Close", true) || robot.Tap("Confirm/Panel/No", true) || robot.Tap("Screen/Back", true);
            robot.Step(0.5f);
        }
        if (AtMenu()) return "";
        return "no way home from " + scene + " among " + robot.State()["targets"].dump();
    }
    // The debug scenes have no way on of their own; that they still answer is enough.
    return robot.State()["ok"] == true ? "" : "the game stopped answering";
}

struct MonkeyCase {
    std::string scene;
    float frame = 1.0f / 60;
};

void PrintTo(const MonkeyCase& each, std::ostream* out) {
    *out << each.scene << " at frames of " << each.frame << " s";
}

std::string Name(const ::testing::TestParamInfo<MonkeyCase>& info) {
    std::string name = info.param.scene;
    if (info.param.frame > 0.1f) name += "_slow";
    if (info.param.frame < 0.01f) name += "_fast";
    return name;
}

const char* const kScenes[] = {"hub_boot",
                               "hub_main_menu",
                               "events_menu",
                               "hub_pathway_menu_01",
                               "hub_pathway_menu_02",
                               "hub_pathway_menu_03",
                               "hub_pathway_menu_04",
                               "hub_pathway_menu_05",
                               "hub_filter_menu",
                               "StickerBookActivity",
                               "PaintingActivity",
                               "hub_parents",
                               "events_christmas",
                               "events_halloween",
                               "tracing",
                               "quiz",
                               "counting_bed",
                               "counting_bus",
                               "rides_car",
                               "rides_boat",
                               "rides_saucer",
                               "Debug_ActivityMenu",
                               "Debug_Help",
                               "Debug_Reward"};

std::vector<MonkeyCase> Cases() {
    std::vector<MonkeyCase> all;
    for (const char* scene : kScenes) all.push_back({scene});
    for (const char* scene :
         {"tracing", "quiz", "counting_bed", "rides_saucer", "hub_pathway_menu_01", "PaintingActivity"}) {
        all.push_back({scene, 1.0f / 120});
        all.push_back({scene, 0.2f});
    }
    return all;
}

class MonkeyInEveryScene : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyInEveryScene, AfterEachBurstTheRobotStillGetsOnWithoutTheBackButton) {
    const auto& [scene, frame] = GetParam();
    // TALLYCUBES_MONKEY_SEED and TALLYCUBES_MONKEY_BURSTS make a longer, different run by hand.
    const char* extra = std::getenv("TALLYCUBES_MONKEY_SEED");
    const uint32_t seed = uint32_t(std::hash<std::string>{}(scene) % 1000 + int(frame * 1000)) +
                          (extra ? uint32_t(std::atoi(extra)) * 7919u : 0u);
    const bool debug = scene.starts_with("Debug_");
    Robot robot(
        fs::temp_directory_path() / ("tallycubes-monkey-" + std::to_string(getpid()) + "-" + Name({GetParam(), 0})),
        Robot::Setup{.seed = seed, .scene = debug ? scene : ""});
    Toddler toddler(seed);
    // Kept however the run ends, so that a long run by hand can add up the hours played.
    struct Played {
        Robot& robot;
        ~Played() { ::testing::Test::RecordProperty("game_seconds", std::to_string(int(robot.gameSeconds()))); }
    } played{robot};
    const int bursts = std::getenv("TALLYCUBES_MONKEY_BURSTS") ? std::atoi(std::getenv("TALLYCUBES_MONKEY_BURSTS")) : 3;
    for (int burst = 0; burst < bursts; ++burst) {
        SCOPED_TRACE("burst " + std::to_string(burst));
        if (!debug) {
            ASSERT_EQ(Reach(robot, scene), "");
        }
        const int left = toddler.Burst(robot, 12, frame, burst == bursts - 1);
        robot.Resize({1280, 720});
        if (left > 0 && !debug) {
            ASSERT_EQ(Reach(robot, scene), "") << "after the toddler closed the game";
        }
        EXPECT_EQ(CarryOn(robot), "") << "in " << Robot::Scene() << " after the toddler in " << scene;
        const auto state = robot.State();
        EXPECT_FALSE(state["scene"].get<std::string>().empty());
        robot.Resize({1280, 720});
        robot.Restart();
    }
    for (const auto& line : robot.problems) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Toddler, MonkeyInEveryScene, ::testing::ValuesIn(Cases()), Name);

// A toddler who closes the game mid-burst goes on tapping once it is back, and may open any scene from the menu; the
// robot must find its own way from there before it carries on.
TEST(Monkey, TheRobotFindsTheMenuFromWhereverTheToddlerTookTheGame) {
    Robot robot(fs::temp_directory_path() / ("tallycubes-monkey-home-" + std::to_string(getpid())));
    for (const char* elsewhere : {"events_halloween", "tracing", "PaintingActivity"}) {
        SCOPED_TRACE(elsewhere);
        ASSERT_EQ(Reach(robot, elsewhere), "");
        robot.Step(2);
        EXPECT_EQ(Reach(robot, "hub_pathway_menu_01"), "");
        robot.Restart();
    }
}

TEST(Monkey, EverySceneOfThePackHasAToddlerOfItsOwn) {
    Robot robot(fs::temp_directory_path() / ("tallycubes-monkey-scenes-" + std::to_string(getpid())));
    const auto lower = [](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return name;
    };
    std::set<std::string> known, missing;
    for (const char* scene : kScenes) known.insert(lower(scene));
    int scenes = 0;
    for (const auto& [address, entry] : Content::pack().entries()) {
        if (entry.kind != "scene") continue;
        ++scenes;
        const std::string name = lower(address.substr(address.rfind('/') + 1));
        if (!known.contains(name)) missing.insert(name);
    }
    EXPECT_GT(scenes, 10);
    for (const auto& name : missing) ADD_FAILURE() << "no toddler plays the scene " << name;
}

}  // namespace
