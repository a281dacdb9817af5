/*
 * Runs the game in process and plays it as a finger would, sending text commands to the playtest
 * driver and reading JSON back. Commands go through Say; State also gathers errors and sounds, and
 * finding, tapping and waiting are built on those two. Above them sits a list of finishers keyed
 * by scene-name prefix, filled by global objects during static initialisation. FinishActivity
 * picks one by the active scene and lets it play in rounds of look, act and step; TakeReward then
 * leads out of that scene, so it must be called while the scene is still active.
 */
#include "support/robot.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_question_states.h"
#include "activities/learning/counting/counting_widgets.h"
#include "activities/learning/quiz/quiz_activity.h"
#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "core/utils/algebra.h"
#include "engine/content/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hub/activity_data/activity_config.h"
#include "hub/launch/load_game_manager.h"
#include "hub/widgets/quiz_answer_button.h"
#include "support/paths.h"

namespace {

std::string Pixel(Vec2 at) { return std::to_string(at.x) + " " + std::to_string(at.y); }

/// Log lines that say a line, picture or other content could not be had, though nothing was logged as an error.
bool SaysMissing(const std::string& line) {
    // Only warnings are searched, since errors reach `problems` through the driver's state
    // instead.
    if (!line.starts_with("warning:")) return false;
    for (const char* word : {"missing", "no content", "not found", "failed to load", "could not find", "cannot load"}) {
        std::string lower = line;
        // The words are matched in lower case, so "Could not find" counts too. Taking unsigned
        // char matters because tolower is undefined for negative values, which the bytes of UTF-8
        // text can be.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

// Gives "" for a null object, an object with no machine, or a machine with no current state, so
// callers can compare names without checking first.
std::string MachineState(const GameObject* object) {
    const auto machine = object ? object->Get<StateMachine>() : nullptr;
    const auto current = machine ? machine->currentState() : nullptr;
    return current ? current->name : "";
}

}  // namespace

// m_random is seeded from m_setup because `setup` has been moved from by then; this relies on
// m_setup being declared before m_random.
Robot::Robot(std::filesystem::path folder, Setup setup)
    : m_folder(std::move(folder)), m_setup(std::move(setup)), m_random(m_setup.seed) {
    std::filesystem::remove_all(m_folder);
    // The log outlives a single robot, so what was logged earlier is dropped here. This must come
    // before Start, or problems from the start itself would be lost.
    Log::TakeErrors();
    Log::TakeLines();
    Start();
}

Robot::~Robot() {
    // The game ends before its data folder is deleted, so it is not left running on a folder that
    // has gone.
    m_game.reset();
    std::filesystem::remove_all(m_folder);
}

// Everything comes from m_setup, so a restart reuses the same seed, locale and scene, and the size
// last given to Resize. m_random is not reseeded: the robot's own choices carry on from where they
// were.
void Robot::Start() {
    Options options;
    options.runtime.pack = PackFile();
    options.runtime.headless = true;
    options.runtime.seed = m_setup.seed;
    options.runtime.dataDir = m_folder;
    options.runtime.size = m_setup.size;
    options.runtime.locale = m_setup.locale;
    options.scene = m_setup.scene;
    m_game = std::make_unique<Playtest>(options);
}

// Also works after Leave, which does nothing when the game has already ended.
void Robot::Restart() {
    Leave();
    Start();
}

// Leave adds the clock of the start it ends to m_earlierSeconds, so only a running game's clock is
// added here: 30 s before a restart and 12 s since make 42.
double Robot::gameSeconds() const { return m_earlierSeconds + (m_game ? Time::now() : 0); }

void Robot::Leave() {
    // The last state is read before the game goes, or errors and sounds since the previous read
    // would be missed. The clock, too, is added while the game still exists.
    if (m_game) State();
    if (m_game) m_earlierSeconds += Time::now();
    m_game.reset();
}

// Needs a running game: m_game is null between Leave and Restart. A reply that is not JSON throws
// from parse.
nlohmann::json Robot::Say(const std::string& line) { return nlohmann::json::parse(m_game->Handle(line)); }

nlohmann::json Robot::State() {
    auto state = Say("state");
    // A linear search keeps `problems` in the order found, with a line that turns up in several
    // reads stored once.
    const auto keep = [this](const std::string& line) {
        if (std::ranges::find(problems, line) == problems.end()) problems.push_back(line);
    };
    for (const auto& line : state["errors"]) keep(line.get<std::string>());
    for (const auto& sound : state["sounds"]) heard.insert(sound.get<std::string>());
    for (const auto& line : Log::TakeLines()) {
        if (SaysMissing(line)) keep(line);
    }
    return state;
}

std::vector<Robot::Box> Robot::FindAll(const std::string& part) {
    std::vector<Box> found;
    const auto state = State();
    for (const auto& target : state["targets"]) {
        if (target["path"].get<std::string>().find(part) != std::string::npos) found.push_back(target["rect"]);
    }
    return found;
}

// With `ending`, "Tick" matches "Panel/Tick" but not "Tick/Icon"; without it, both match and the
// first in the driver's order wins.
std::optional<Robot::Box> Robot::Find(const std::string& part, bool ending) {
    const auto state = State();
    for (const auto& target : state["targets"]) {
        const auto path = target["path"].get<std::string>();
        if (ending ? path.ends_with(part) : path.find(part) != std::string::npos) return target["rect"].get<Box>();
    }
    return std::nullopt;
}

// Finds and taps with no step between, so the box is still current. When nothing matches, no touch
// is sent and the answer is false.
bool Robot::Tap(const std::string& part, bool ending) {
    const auto box = Find(part, ending);
    if (box) Tap(*box);
    return bool(box);
}

void Robot::Tap(Vec2 pixel) {
    Say("tap " + Pixel(pixel));
    // A tap is counted as two frames of time here, as it does not go through Step.
    m_time += 2.0f / 60;
}

// Takes moves + 2 frames: one after the press, one for each move and one after the lift. The
// default 8 moves thus last 10 frames, a sixth of a second. `moves` must be at least 1 for the
// finger to reach `to`.
void Robot::Drag(Vec2 from, Vec2 to, int moves, int finger) {
    const std::string id = std::to_string(finger);
    Say("down " + id + " " + Pixel(from));
    Step(1.0f / 60);
    for (int i = 1; i <= moves; ++i) {
        Say("move " + id + " " + Pixel(Lerp(from, to, float(i) / float(moves))));
        Step(1.0f / 60);
    }
    Say("up " + id);
    Step(1.0f / 60);
}

void Robot::Step(float seconds) {
    // The text has six decimals, so a frame of 1/60 s is sent as 0.016667, while m_time adds the
    // unrounded value.
    Say("step " + std::to_string(seconds));
    m_time += seconds;
}

bool Robot::Until(const std::function<bool()>& done, float seconds, const std::string& part) {
    // Ten seconds means 40 rounds of a quarter second; the two frames of each tap come on top and
    // are not counted in `waited`.
    for (float waited = 0; waited < seconds; waited += 0.25f) {
        if (done()) return true;
        if (!part.empty()) {
            Tap(part);
        } else {
            // Tap already reads the state by way of Find; without a part it is read here, so that
            // problems and sounds are gathered in each round either way.
            State();
        }
        Step(0.25f);
    }
    return done();
}

bool Robot::UntilOnTheClock(const std::function<bool()>& done, float seconds, float realSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(realSeconds * 1000));
    for (float waited = 0;; waited += 0.25f) {
        if (done()) return true;
        // Game time can run far faster than real time, so running out of it alone does not end the
        // wait. `done` is checked first, so a success in the last round still counts.
        const bool late = waited >= seconds;
        if (late && std::chrono::steady_clock::now() >= until) return false;
        State();
        Step(0.25f);
        // Past its game time the wait is for other threads: leave them the processor.
        if (late) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string Robot::Scene() { return Scenes::activeName(); }

Vec2 Robot::OnScreen(Vec3 world) const {
    const Vec3 pixel = Camera::main()->WorldToScreenPoint(world);
    // The camera's y runs up from the bottom and touches run down from the top: in a window 720
    // high, 700 becomes 20. Resize must therefore keep m_setup.size in step with the window.
    return {pixel.x, float(m_setup.size.y) - pixel.y};
}

void Robot::Shot(const std::string& name) {
    const char* folder = std::getenv("TALLYCUBES_SHOTS");
    if (folder) Say("shot " + (std::filesystem::path(folder) / (name + ".png")).string());
}

void Robot::Resize(Vec2i size) {
    Say("size " + std::to_string(size.x) + " " + std::to_string(size.y));
    m_setup.size = size;
}

// The finishers.

namespace {

// A static inside a function is built on first use, so a RobotFinisher in any source file can
// register during static initialisation, whichever file is initialised first.
std::vector<std::pair<std::string, Finisher>>& finishers() {
    static std::vector<std::pair<std::string, Finisher>> all;
    return all;
}

}  // namespace

RobotFinisher::RobotFinisher(const std::string& scenePrefix, Finisher finish) {
    finishers().emplace_back(scenePrefix, std::move(finish));
}

const Finisher* FinisherFor(const std::string& scene) {
    // The first match wins, so prefixes should not overlap: the order of registration across
    // source files is not fixed. The pointer is into the vector and holds only until another
    // finisher is added.
    for (const auto& [prefix, finish] : finishers()) {
        if (scene.starts_with(prefix)) return &finish;
    }
    return nullptr;
}

std::string FinishActivity(Robot& robot) {
    // The scene may still be on its way in behind the overlay.
    robot.Until([] { return FinisherFor(Robot::Scene()) != nullptr; }, 10);
    const Finisher* finish = FinisherFor(Robot::Scene());
    if (!finish) return "no finisher for the scene '" + Robot::Scene() + "'";
    return (*finish)(robot);
}

std::string TakeReward(Robot& robot) {
    const std::string scene = Robot::Scene();
    bool picked = false;
    for (float waited = 0; waited < 120; waited += 0.25f) {
        if (Robot::Scene() != scene) return "";
        const auto stickers = robot.FindAll("Stickers/Sticker");
        if (!stickers.empty() && !picked) {
            // One sticker is picked at most; later rounds press Continue even if stickers are
            // still on show.
            picked = true;
            robot.Tap(stickers[robot.random()() % stickers.size()]);
        } else {
            robot.Tap("Buttons/Continue");
        }
        robot.Step(0.25f);
    }
    robot.Shot("reward-stuck");
    return "the reward of '" + scene + "' never led on: " + robot.State()["targets"].dump();
}

// Meet-and-trace: the friend dragged onto the other character, and each numeral written with a wobbling finger.

namespace {

namespace Algebra = Games::Utils::Algebra;

std::string TracingState() {
    const auto activity = World::Find<TracingActivity>();
    const auto current = activity && activity->m_stateMachine ? activity->m_stateMachine->currentState() : nullptr;
    return current ? current->name : "";
}

void WriteNumeral(Robot& robot) {
    const auto activity = World::Find<TracingActivity>();
    const auto number = activity ? activity->m_numberContainer->currentNumber() : nullptr;
    if (!number) return;
    // The scene may change under the finger (a tap on Back a moment ago, say): the container is held weakly.
    const Ref<GameObject> container = activity->m_tracingContainer;
    if (!container) return;
    const float scale = container->transform().localScale().x;
    const auto pixel = [&](Vec2 row) {
        return robot.OnScreen(container->transform().position() + Vec3(row * scale, 0));
    };
    std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
    // The strokes are copied out before the first touch, so the number itself is not needed once
    // the game starts stepping.
    std::vector<std::vector<Vec2>> strokes;
    for (const TraceAction& action : number->traceActions()) {
        // An action with no start point of its own carries on the stroke before it, with the
        // finger still down.
        if (action.hasStartPoint || strokes.empty()) strokes.emplace_back();
        // Points lie about 0.05 units apart: a length of 0.42 gives 9 parts and so 10 points. At
        // least 2 parts keep a very short action from vanishing.
        const int count = std::max(2, int(std::ceil(action.Length() / 0.05f)));
        for (int i = 0; i <= count; ++i) {
            const float t = float(i) / count;
            strokes.back().push_back(action.isCurve
                                         ? Algebra::GetCubicBezierPosition(t, action.startPosition, action.endPosition,
                                                                           action.apexPositionA, action.apexPositionB)
                                         : Algebra::GetLinearPosition(t, action.startPosition, action.endPosition));
        }
    }
    for (const auto& stroke : strokes) {
        if (!container) break;
        robot.Say("down 0 " + Pixel(pixel(stroke.front())));
        robot.Step(1.0f / 60);
        for (size_t i = 0; i < stroke.size() && container; ++i) {
            // The direction runs from the previous point to the next, clamped at the ends of the
            // stroke. Equal neighbours give a zero length, which the next line must not divide by.
            const Vec2 along = stroke[std::min(i + 1, stroke.size() - 1)] - stroke[i > 0 ? i - 1 : 0];
            const Vec2 across = glm::length(along) > 0 ? Vec2(-along.y, along.x) / glm::length(along) : Vec2(0);
            // The sine sways the finger up to 0.2 units to either side, about once in ten points,
            // and the jitter adds up to 0.05 on each axis. At i = 3 the sway is 0.2 × sin 1.8,
            // about 0.19.
            const Vec2 at = stroke[i] + across * 0.2f * std::sin(float(i) * 0.6f) +
                            Vec2(jitter(robot.random()), jitter(robot.random()));
            robot.Say("move 0 " + Pixel(pixel(at)));
            robot.Step(1.0f / 60);
        }
        // Sent even when the container went mid-stroke, so the finger is not left down for
        // whatever follows.
        robot.Say("up 0");
        robot.Step(1.0f / 60);
    }
}

std::string FinishTracing(Robot& robot) {
    const auto waitFor = [&](const char* state, float seconds) {
        for (float t = 0; t < seconds && TracingState() != state; t += 1.0f / 15) robot.Step(1.0f / 15);
        return TracingState() == state;
    };
    // `t` counts rounds, 240 at most, not game time: the steps and waits inside a round are not
    // added to it.
    for (float t = 0; t < 60 && TracingState() != "StateReward"; t += 0.25f) {
        const std::string state = TracingState();
        const auto activity = World::Find<TracingActivity>();
        if (!activity) return "no meet-and-trace activity in the scene";
        if (state == "StateMeetLast" || state == "StateMeetCombine") {
            // The friend from before, dragged onto the new one once it can be.
            robot.Step(state == "StateMeetLast" ? 4.0f : 0.5f);
            // Looked up again because the step above may have changed the scene or its characters.
            // If something is not there yet, the next round tries again.
            const auto now = World::Find<TracingActivity>();
            if (!now || !now->m_draggableTallycube || !now->m_targetTallycube) continue;
            const auto fromCollider = now->m_draggableTallycube->collider();
            const auto toCollider = now->m_targetTallycube->collider();
            if (!fromCollider || !toCollider) continue;
            robot.Drag(robot.OnScreen(fromCollider->bounds().center()), robot.OnScreen(toCollider->bounds().center()),
                       20, 0);
            // The result is ignored on purpose: if the drag missed, the state is unchanged and the
            // next round drags again.
            waitFor("StateMeetNew", 10);
        } else if (state == "StateTraceTutorial") {
            // A press that stays in place, 4 pixels above the bottom edge: (640, 716) in a 1280 by
            // 720 window.
            robot.Drag(Vec2(float(robot.size().x) / 2, float(robot.size().y) - 4),
                       Vec2(float(robot.size().x) / 2, float(robot.size().y) - 4), 1, 0);
            if (!waitFor("StateTraceInteraction", 2)) return "the tutorial did not give way to a touch";
        } else if (state == "StateTraceInteraction") {
            const auto record = std::dynamic_pointer_cast<const ActivityData::ActivityConfigMeetTheTC>(
                Hub::LoadGameManager::Instance()->Config());
            // A config of another kind, or none, counts as a single numeral.
            const size_t numerals = record ? record->configs().size() : 1;
            for (size_t i = 0; i < numerals && TracingState() == "StateTraceInteraction"; ++i) WriteNumeral(robot);
            if (!waitFor("StateReward", 10))
                return "the numerals were written and no reward came: " + TracingState() + " in " + Robot::Scene();
        } else {
            robot.Step(0.25f);
        }
    }
    return TracingState() == "StateReward" ? "" : "meet-and-trace stalled in " + TracingState();
}

// Kept only for its constructor, which registers FinishTracing for scenes whose names start with
// "tracing".
const RobotFinisher tracing("tracing", FinishTracing);

// The quiz: answers tapped at random until every question is right.

std::string FinishQuiz(Robot& robot) {
    const auto state = [] {
        const auto activity = World::Find<QuizActivity>();
        return activity ? MachineState(&activity->gameObject()) : "";
    };
    for (float t = 0; t < 400 && state() != "Complete"; t += 0.25f) {
        const auto answers = robot.FindAll("Answers/");
        // The robot does not work out the right answer; it guesses again each round, for up to
        // 1600 rounds.
        if (!answers.empty()) robot.Tap(answers[robot.random()() % answers.size()]);
        robot.Step(0.25f);
    }
    if (state() == "Complete") return "";
    robot.Shot("quiz-stalled");
    std::string buttons;
    // The state of each button goes into the message, so that a stall can be understood from the
    // test's output alone.
    for (const auto& button : World::FindAll<QuizAnswerButton>()) {
        const Vec3 at = button->transform().localPosition(), scale = button->transform().localScale();
        buttons += " [" + std::to_string(button->value()) + (button->isShowing() ? " showing" : "") +
                   (button->clickable() ? " clickable" : "") + (button->forceHidden() ? " forced" : "") +
                   (button->selected() ? " selected" : "") + " at " + std::to_string(at.x) + "," +
                   std::to_string(at.y) + " scale " + std::to_string(scale.x) + "]";
    }
    return "the quiz stalled in " + state() + ";" + buttons;
}

const RobotFinisher quiz("quiz", FinishQuiz);

// Counting: groups dragged into the beds or seats up to the number, the tick, and the answer to the question.

std::string FinishCounting(Robot& robot) {
    const auto activity = [] { return World::Find<CountingActivity>(); };
    const auto state = [&] { return activity() ? MachineState(&activity()->gameObject()) : ""; };
    for (float t = 0; t < 900 && state() != "Complete"; t += 0.25f) {
        const auto machine = activity() ? activity()->gameObject().Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        const auto* question = current ? current->FindComponent<CountingStateQuestion>() : nullptr;
        std::vector<Robot::Box> answers, groups, beds;
        std::optional<Robot::Box> tick;
        // One reading serves the whole round, so the boxes sorted below all belong to the same
        // moment.
        const auto seen = robot.State();
        for (const auto& target : seen["targets"]) {
            const auto path = target["path"].get<std::string>();
            const Robot::Box box = target["rect"];
            if (path.starts_with("Popover/Panel/Answer")) answers.push_back(box);
            // Exactly two slashes picks one level of the tree: "Targets/Row/Seat" is taken,
            // "Targets/Row" and "Targets/Row/Seat/Icon" are not.
            if (path.starts_with("Targets/") && std::ranges::count(path, '/') == 2) beds.push_back(box);
            if (path == "Tick") tick = box;
            if (path.starts_with("Groups/") && question) {
                const std::string name = path.substr(path.rfind('/') + 1);
                // A group counts only while the question lists it as draggable and it is enabled.
                // They are matched by the last part of the path, so groups sharing a name can add
                // a box twice, which merely weights the random pick.
                for (const auto& group : question->activeDraggableObjects()) {
                    if (group && group->name() == name && group->isEnabled()) groups.push_back(box);
                }
            }
        }
        // Answers come before any dragging, so an open answer panel is dealt with first.
        if (!answers.empty()) {
            robot.Tap(answers[robot.random()() % answers.size()]);
        } else if (question && !question->judged() && !beds.empty()) {
            const int placed = question->currentCount();
            const int goal = activity()->currentQuestion().count();
            const Robot::Box& bed = beds[robot.random()() % beds.size()];
            // One action a round, with the count read afresh each time. For a goal of 5, having 3
            // placed drags another group, 5 presses the tick and 7 taps a bed. At 5 with no tick
            // reachable yet, the round only waits.
            if (placed > goal) {
                robot.Tap(bed);
            } else if (placed == goal && tick) {
                robot.Tap(*tick);
            } else if (placed < goal && !groups.empty()) {
                robot.Drag(Robot::Centre(groups[robot.random()() % groups.size()]), Robot::Centre(bed), 3);
            }
        }
        robot.Step(0.25f);
    }
    if (state() == "Complete") return "";
    robot.Shot("counting-stalled");
    std::string counts;
    const auto machine = activity() ? activity()->gameObject().Get<StateMachine>() : nullptr;
    const auto current = machine ? machine->currentState() : nullptr;
    // A question here implies that the activity was found, so activity() can be followed below
    // without another check.
    if (const auto* question = current ? current->FindComponent<CountingStateQuestion>() : nullptr) {
        for (const auto& button : World::FindAll<CountingButtonContinue>()) {
            const Vec2 at = robot.OnScreen(button->transform().position());
            counts += " continue at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " scale " +
                      std::to_string(button->transform().localScale().x) +
                      (button->gameObject().activeInHierarchy() ? " active" : "") + (button->shown() ? " shown" : "");
        }
        counts += " placed " + std::to_string(question->currentCount()) + " of " +
                  std::to_string(activity()->currentQuestion().count()) + (question->judged() ? ", judged" : "");
    }
    return "counting stalled in " + state() + counts + " among " + robot.State().dump();
}

const RobotFinisher counting("counting", FinishCounting);

}  // namespace
