#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"

/// A scene on its way in. While it is held it stops at 90 %.
class SceneLoad {
public:
    struct State;

    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool valid() const { return m_state != nullptr; }
    float progress() const;
    /// In memory, whether or not it has taken over.
    bool loaded() const;
    /// It has taken over, has failed, or was replaced by a newer load.
    bool done() const;
    bool failed() const;
    void AllowActivation(bool allow) const;

private:
    std::shared_ptr<State> m_state;
};

/// Changes the scene. The old scene's objects are destroyed at the start of the frame in which the new ones wake.
namespace Scenes {

/// By name, or by the address "scene/<name>"; case is ignored. A newer load replaces one that has not taken over.
SceneLoad Load(const std::string& name, bool allowActivation = true);
bool Exists(const std::string& name);
const std::string& activeName();
/// Counts the scenes that have taken over.
int generation();
/// Lets a scene that is ready take over; the engine calls it at the start of each frame.
void Update();

/// Until the scene named `home` has taken over once, a scene that cannot be loaded is one that the game cannot do
/// without: `stranded` then tells which, and the run ends. Empty waits for nothing.
void SetHome(const std::string& home);
/// The scene that failed on the way home, or empty.
const std::string& stranded();

}  // namespace Scenes
