/*
 * Loads a scene by reference and keeps the progress in a `State` that all copies of a handle
 * share, so unloading through one copy makes the others invalid too. A Single load is passed to
 * the engine's scene loader, while an Additive one loads a template and instantiates it under a
 * root of its own. `Activate` and the end of the load may come in either order, and the later of
 * the two puts an added scene in.
 */
#include "core/loading/addressable_scene.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

struct AddressableSceneHandle::State {
    Mode mode = Mode::Single;
    std::string address;
    bool allow = false, unloaded = false;
    SceneLoad single;
    Handle<Template> added;
    Ref<GameObject> root;

    void PutIn() {
        // Either caller may come too early, too late or twice; these checks make sure the scene is
        // put in at most once, and never after an unload.
        if (unloaded || root || !added.succeeded()) return;
        GameObject& made = GameObject::Create(added.result()->name());
        root = made;
        Instantiate(added.result(), made);
    }
};

AddressableSceneHandle AddressableSceneHandle::Load(Component& owner, const AssetReference& scene, Mode mode,
                                                    bool activateOnLoad) {
    AddressableSceneHandle handle;
    handle.m_state = std::make_shared<State>();
    State& state = *handle.m_state;
    state.mode = mode;
    state.address = scene.address;
    state.allow = activateOnLoad;
    if (mode == Mode::Single) {
        state.single = Scenes::Load(handle.sceneName(), activateOnLoad);
        return handle;
    }
    state.added = Content::Load<Template>(scene);
    // The state owns the load, so a strong pointer in its callback could keep both alive. Once
    // every handle copy is gone, the callback does nothing.
    state.added.Then(&owner, [weak = std::weak_ptr<State>(handle.m_state)](const Shared<Template>&) {
        if (const auto held = weak.lock(); held && held->allow) held->PutIn();
    });
    return handle;
}

bool AddressableSceneHandle::valid() const { return m_state && !m_state->unloaded; }

bool AddressableSceneHandle::done() const {
    if (!valid()) return false;
    // A held load never gets past `loaded()`, so waiting for `done()` alone would stall a caller
    // that activates only afterwards.
    if (m_state->mode == Mode::Single) return m_state->single.loaded() || m_state->single.done();
    return m_state->added.done();
}

bool AddressableSceneHandle::succeeded() const {
    if (!valid()) return false;
    if (m_state->mode == Mode::Single) return done() && !m_state->single.failed();
    return m_state->added.succeeded();
}

float AddressableSceneHandle::percentComplete() const {
    if (!valid()) return 0;
    if (m_state->mode == Mode::Additive) return done() ? 1.0f : 0.0f;
    // An engine load waits at 90 % while it is held; here that already counts as loaded.
    return done() ? 1.0f : std::clamp(m_state->single.progress() / 0.9f, 0.0f, 1.0f);
}

std::string AddressableSceneHandle::sceneName() const {
    if (!m_state) return "";
    // With no slash, `rfind` gives npos and adding 1 wraps to 0, so the whole address is the name.
    return m_state->address.substr(m_state->address.rfind('/') + 1);
}

Ref<GameObject> AddressableSceneHandle::root() const { return m_state ? m_state->root : Ref<GameObject>(); }

void AddressableSceneHandle::Activate() const {
    if (!valid()) return;
    // Remembered for a load still under way, whose callback checks it.
    m_state->allow = true;
    if (m_state->mode == Mode::Single) {
        m_state->single.AllowActivation(true);
    } else {
        m_state->PutIn();
    }
}

void AddressableSceneHandle::Unload() const {
    if (!valid()) return;
    // Set first, so that a load finishing later cannot put the scene in. A Single scene is only
    // marked here; the engine's scene stays open.
    m_state->unloaded = true;
    if (m_state->root) Destroy(m_state->root);
    m_state->root = {};
    m_state->added.Release();
}
