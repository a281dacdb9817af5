/*
 * Plays the game by text commands. The constructor registers the types and commands and starts the
 * runtime; Handle then takes one line at a time and answers with JSON whose "ok" tells success
 * from refusal. Its own commands are tried first, then those in the shared table. The screen size
 * and frame length are kept between commands, and later ones depend on them.
 */
#include "playtest.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/start.h"
#include "app/types.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "hub/hub_types.h"
#include "probe.h"

namespace {

std::map<std::string, Playtest::Command>& commands() {
    // Made on first use, so commands can be added at any time, even before main. All Playtest
    // objects share it.
    static std::map<std::string, Playtest::Command> all;
    return all;
}

std::string Answer(nlohmann::json answer) {
    // Also turns the null value of `Answer({})` into an object, giving `{"ok":true}`.
    answer["ok"] = true;
    return answer.dump();
}

std::string Refusal(const std::string& error) { return nlohmann::json{{"ok", false}, {"error", error}}.dump(); }

}  // namespace

// Adding a name again replaces its command. A name that Handle knows itself is never looked up
// here.
void Playtest::AddCommand(const std::string& name, Command command) { commands()[name] = std::move(command); }

Playtest::Playtest(const Options& options) : m_size(options.runtime.size) {
    RegisterTypes();
    for (auto& [name, command] : HubPlaytestCommands()) AddCommand(name, command);
    m_runtime = std::make_unique<Runtime>(options.runtime);
    PrepareGame(options.runtime.locale);
    m_runtime->Start(options.scene, true);
}

// Stands here, where Runtime is a complete type, as the unique_ptr needs that to delete it.
Playtest::~Playtest() = default;

void Playtest::Frames(float seconds) {
    // Rounds up to whole frames: with frames of 0.1 s, 0.25 s takes 3. The small margin keeps a
    // rounding error from adding a frame when the division comes out just above a whole number.
    // Zero seconds still runs one frame.
    const int frames = std::max(1, int(std::ceil(seconds / m_frame - 1e-4f)));
    for (int i = 0; i < frames; ++i) m_runtime->Frame(m_frame, false);
}

std::string Playtest::Handle(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    // Commands count y from the top and the game from the bottom: on a screen 600 high, y 100
    // becomes 500.
    const auto pixel = [this](float x, float y) { return Vec2(x, float(m_size.y) - y); };
    try {
        if (command.empty()) return Refusal("empty command");
        if (command == "quit") {
            m_finished = true;
            return Answer({});
        }
        if (command == "step") {
            float seconds = -1;
            if (!(words >> seconds) || seconds < 0 || seconds > 3600)
                return Refusal("step wants SECONDS from 0 to 3600");
            Frames(seconds);
            return Answer({{"time", Time::now()}});
        }
        if (command == "frame") {
            float seconds = -1;
            // The lower bound also keeps m_frame above zero, since Frames divides by it.
            if (!(words >> seconds) || seconds < 0.001f || seconds > 1)
                return Refusal("frame wants SECONDS from 0.001 to 1");
            m_frame = seconds;
            return Answer({});
        }
        if (command == "size") {
            Vec2i size{0};
            if (!(words >> size.x >> size.y) || size.x < 64 || size.y < 64 || size.x > 8192 || size.y > 8192)
                return Refusal("size wants WIDTH HEIGHT from 64 to 8192");
            if (Window* window = Window::current()) window->SetSize(size);
            // Kept even without a window, because pixel and State flip y by this height.
            m_size = size;
            return Answer({});
        }
        // No frame is run here, unlike for a tap; a later step moves the game on.
        if (command == "down" || command == "move") {
            int id = 0;
            float x = 0, y = 0;
            if (!(words >> id >> x >> y)) return Refusal(command + " wants ID X Y");
            command == "down" ? Input::InjectDown(id, pixel(x, y)) : Input::InjectMove(id, pixel(x, y));
            return Answer({});
        }
        if (command == "up") {
            int id = 0;
            if (!(words >> id)) return Refusal("up wants ID");
            Input::InjectUp(id);
            return Answer({});
        }
        if (command == "tap") {
            float x = 0, y = 0;
            if (!(words >> x >> y)) return Refusal("tap wants X Y");
            Input::InjectDown(0, pixel(x, y));
            // A frame between down and up lets the game meet the press before the release, and the
            // frame after lets it meet the release.
            m_runtime->Frame(m_frame, false);
            Input::InjectUp(0);
            m_runtime->Frame(m_frame, false);
            return Answer({});
        }
        if (command == "shot") {
            std::string file;
            if (!(words >> file)) return Refusal("shot wants FILE");
            m_runtime->SaveScreenshot(file);
            return Answer({{"file", file}});
        }
        if (command == "state") return State();
        if (const auto found = commands().find(command); found != commands().end()) {
            std::string rest;
            // The command gets the rest of the line whole, inner spaces included, without the
            // leading ones.
            std::getline(words >> std::ws, rest);
            // The result is pasted in as it is, so a command must return at least one JSON member
            // without the outer braces, such as `"count":3`.
            return "{\"ok\":true," + found->second(rest) + "}";
        }
        return Refusal("unknown command '" + command + "'");
    } catch (const RuntimeEnded&) {
        // Goes on to the caller, while other exceptions become refusals and the next line can
        // still be handled.
        throw;
    } catch (const std::exception& error) {
        return Refusal(error.what());
    }
}

std::string Playtest::State() {
    nlohmann::json states = nlohmann::json::array(), targets = nlohmann::json::array();
    for (const auto& machine : World::FindAll<StateMachine>()) {
        if (const auto current = machine->currentState()) states.push_back(current->name);
    }
    for (const auto& target : Probe::Targets()) {
        // The top edge counted from the top of the screen, as tap wants it: with a height of 600,
        // a rect from y 100 to 150 has its top at 450.
        const float top = float(m_size.y) - target.rect.max.y;
        targets.push_back(
            {{"path", target.path}, {"rect", {target.rect.min.x, top, target.rect.size().x, target.rect.size().y}}});
    }
    return Answer({{"scene", Scenes::activeName()},
                   {"states", states},
                   {"targets", targets},
                   {"sounds", Probe::Sounds()},
                   {"errors", Log::TakeErrors()}});
}
