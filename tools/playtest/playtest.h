#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/options.h"

class Runtime;

/// The game with no window, driven by one command a line; each answer is one line of JSON.
class Playtest {
public:
    explicit Playtest(const Options& options);
    ~Playtest();

    /// Answers one command. `quit` is answered too, and then `finished` holds.
    std::string Handle(const std::string& line);
    bool finished() const { return m_finished; }

    /// Commands that the game adds, such as `records` and `launch`: the rest of the line in, a JSON object's members
    /// out (without braces), or a thrown `std::runtime_error` for an error answer.
    using Command = std::function<std::string(const std::string& arguments)>;
    static void AddCommand(const std::string& name, Command command);

private:
    void Frames(float seconds);
    std::string State();

    std::unique_ptr<Runtime> m_runtime;
    Vec2i m_size;
    /// Seconds of game time a frame; `frame` changes it.
    float m_frame = 1.0f / 60;
    bool m_finished = false;
};
