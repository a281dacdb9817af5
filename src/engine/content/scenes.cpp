#include "engine/content/scenes.h"

#include <cctype>

#include "engine/content/content.h"
#include "engine/content/scene_builder.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

struct SceneLoad::State {
    std::string name, address;
    Shared<Template> scene;
    bool allow = true, loaded = false, done = false, failed = false;
};

namespace {

/// Held while loading shows 90 %, as the loading overlay expects.
constexpr float kHeldProgress = 0.9f;

struct Stage {
    std::shared_ptr<SceneLoad::State> coming;
    /// Kept so that what the scene's fields name stays in memory while it runs.
    Shared<Template> active;
    std::string activeName;
    int generation = 0;
    std::string home, stranded;
};

PerRun<Stage> stage;

/// "scene/<name>", lower case, which the bake adds beside each scene's own address.
std::string AddressOf(const std::string& name) {
    std::string lower = name;
    for (char& each : lower) each = char(std::tolower(uint8_t(each)));
    if (lower.starts_with("scene/")) return lower;
    return "scene/" + lower;
}

void Strand(const std::string& name) {
    if (!stage->home.empty() && stage->stranded.empty()) stage->stranded = name;
}

}  // namespace

float SceneLoad::progress() const {
    if (!m_state) return 0;
    if (m_state->done && !m_state->failed && m_state->scene) return 1;
    return m_state->loaded ? kHeldProgress : 0;
}

bool SceneLoad::loaded() const { return m_state && m_state->loaded; }
bool SceneLoad::done() const { return m_state && m_state->done; }
bool SceneLoad::failed() const { return m_state && m_state->failed; }
void SceneLoad::AllowActivation(bool allow) const {
    if (m_state) m_state->allow = allow;
}

namespace Scenes {

SceneLoad Load(const std::string& name, bool allowActivation) {
    auto state = std::make_shared<SceneLoad::State>();
    state->name = name;
    state->address = AddressOf(name);
    state->allow = allowActivation;
    if (stage->coming) {
        // Replaced: it will never take over.
        stage->coming->done = true;
        stage->coming->scene.reset();
    }
    stage->coming = state;
    // What the running scene's loads left behind goes back to the system while the next one loads. Not as the next
    // one takes over: the old scene's objects, just freed, would be handed back only to be taken again at once, and
    // walking the heaps then holds up the new scene's every allocation for milliseconds.
    Content::HandBackFreed();
    if (!Content::Exists(state->address)) {
        Log::Error("[Scenes] there is no scene '{}'", name);
        Strand(name);
        state->failed = state->done = true;
        stage->coming.reset();
        return SceneLoad(state);
    }
    Content::Request({state->address}, [state](const std::vector<Shared<Asset>>& assets) {
        if (state->done) return;
        state->scene = Content::Cast<Template>(assets.front());
        if (!state->scene) {
            Log::Error("[Scenes] cannot load the scene '{}'", state->name);
            Strand(state->name);
            state->failed = state->done = true;
            return;
        }
        state->loaded = true;
    });
    return SceneLoad(state);
}

bool Exists(const std::string& name) { return Content::Exists(AddressOf(name)); }

const std::string& activeName() { return stage->activeName; }

int generation() { return stage->generation; }

void Update() {
    const auto state = stage->coming;
    if (!state) return;
    if (state->done) {
        stage->coming.reset();
        return;
    }
    if (!state->loaded || !state->allow) return;
    stage->coming.reset();
    World::ClearScene();
    Content::ReleaseSceneKeeps();
    stage->active = state->scene;
    stage->activeName = state->scene->name();
    ++stage->generation;
    if (AddressOf(stage->activeName) == AddressOf(stage->home)) stage->home.clear();
    SceneBuilder builder(stage->active->data, World::sceneRoot());
    builder.Wake();
    state->done = true;
}

void SetHome(const std::string& home) {
    stage->home = home;
    stage->stranded.clear();
}

const std::string& stranded() { return stage->stranded; }

}  // namespace Scenes
