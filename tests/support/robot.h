#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/maths.h"
#include "playtest/playtest.h"

/// The robot child: the whole game with no window, on a data folder of its own, played by touch through the
/// playtest driver. It keeps every error logged and every line or picture that the game could not find.
class Robot {
public:
    using Box = std::array<float, 4>;  // left, top, width, height in window pixels from the top left

    struct Setup {
        std::string locale;
        Vec2i size{1280, 720};
        uint32_t seed = 11;
        /// Opened at once in place of the start-up scene, when given.
        std::string scene;
    };

    /// Starts the game on `folder`, which is emptied first.
    Robot(std::filesystem::path folder, Setup setup);
    explicit Robot(std::filesystem::path folder) : Robot(std::move(folder), Setup{}) {}
    ~Robot();

    /// Ends the game and starts it again on the same folder, as a new process would.
    void Restart();
    /// Ends the game where it stands, as a child closing it would; `Restart` brings it back.
    void Leave();

    nlohmann::json Say(const std::string& line);
    /// The driver's state, with its errors and the log's missing content taken into `problems`.
    nlohmann::json State();
    /// The first reachable thing whose path holds `part` (or, with `ending`, ends with it).
    std::optional<Box> Find(const std::string& part, bool ending = false);
    std::vector<Box> FindAll(const std::string& part);
    bool Tap(const std::string& part, bool ending = false);
    void Tap(const Box& box) { Tap(Centre(box)); }
    void Tap(Vec2 pixel);
    /// A finger pressed, moved in `moves` steps of a frame and lifted.
    void Drag(Vec2 from, Vec2 to, int moves = 8, int finger = 1);
    void Step(float seconds);
    /// Steps until `done` holds, tapping `part` whenever it can be reached; false after `seconds` of game time.
    bool Until(const std::function<bool()>& done, float seconds, const std::string& part = "");
    /// As `Until`, for what also waits on the loader and streaming threads (a song, a video, the loads after them): it
    /// gives up only once `seconds` of game time and `realSeconds` of real time have both gone by.
    bool UntilOnTheClock(const std::function<bool()>& done, float seconds, float realSeconds);

    static Vec2 Centre(const Box& box) { return {box[0] + box[2] / 2, box[1] + box[3] / 2}; }
    static std::string Scene();
    /// Window pixels from the top left of a point of the world as the main camera shows it.
    Vec2 OnScreen(Vec3 world) const;
    /// Keeps a picture of the screen when TALLYCUBES_SHOTS names a folder, to look at by eye.
    void Shot(const std::string& name);

    Vec2i size() const { return m_setup.size; }
    void Resize(Vec2i size);
    float time() const { return m_time; }
    /// Game time played over every start so far.
    double gameSeconds() const;
    std::mt19937& random() { return m_random; }
    const std::filesystem::path& folder() const { return m_folder; }

    /// Errors logged and content missing, each once, in order.
    std::vector<std::string> problems;
    /// Every sound heard playing when the state was read.
    std::set<std::string> heard;

private:
    void Start();

    std::filesystem::path m_folder;
    Setup m_setup;
    std::unique_ptr<Playtest> m_game;
    std::mt19937 m_random;
    float m_time = 0;
    double m_earlierSeconds = 0;
};

/// Plays the open activity by touch until it shows its reward; answers "" then, or why it could not. Each kind of
/// activity has its own, found by the start of its scene's name; activities add theirs with `RobotFinisher`.
using Finisher = std::function<std::string(Robot&)>;

struct RobotFinisher {
    RobotFinisher(const std::string& scenePrefix, Finisher finish);
};

/// The finisher for a scene, or null when no activity kind claims it.
const Finisher* FinisherFor(const std::string& scene);
/// Finishes the open activity with its scene's finisher.
std::string FinishActivity(Robot& robot);
/// On the reward: picks a sticker when offered and goes on, until the activity's scene has closed.
std::string TakeReward(Robot& robot);
