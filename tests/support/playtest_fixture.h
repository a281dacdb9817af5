#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

/// The whole game, headless, on a fresh profile of its own, driven a command at a time as `playtest` is: the ground
/// the robot children of each activity stand on.
class PlaytestGame {
public:
    /// `name` tells this test's profile folder from the others'.
    void StartGame(const std::string& name, uint32_t seed, float settle = 4, Vec2i size = {1280, 720}) {
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-" + name + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = seed;
        options.runtime.dataDir = m_folder;
        options.runtime.size = size;
        m_game = std::make_unique<Playtest>(options);
        m_game->Handle("step " + std::to_string(settle));
    }
    void EndGame() {
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    /// The current state of the state machine on the activity's object, or "".
    template <class Activity>
    static std::string StateOf() {
        const auto activity = World::Find<Activity>();
        const auto machine = activity ? activity->gameObject().template Get<StateMachine>() : nullptr;
        const auto current = machine ? machine->currentState() : nullptr;
        return current ? current->name : "";
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};
