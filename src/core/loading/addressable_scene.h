#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"

class Component;

/// A scene named by a content reference rather than by its name. It either takes the place of the open scene, as a
/// scene change does, or is added beside it and later taken away again; either way it may wait to be let in.
class AddressableSceneHandle {
public:
    enum class Mode { Single, Additive };

    AddressableSceneHandle() = default;
    /// An added scene that is let in after `owner` has gone never appears.
    static AddressableSceneHandle Load(Component& owner, const AssetReference& scene, Mode mode, bool activateOnLoad);

    /// Started and not unloaded.
    bool valid() const;
    /// In memory and ready to be let in, or failed.
    bool done() const;
    bool succeeded() const;
    /// 0..1.
    float percentComplete() const;
    /// The scene's name, the last piece of its address.
    std::string sceneName() const;
    /// The added scene's own root, once it is in; empty otherwise.
    Ref<GameObject> root() const;

    /// Lets a held scene in, now or as soon as it is loaded.
    void Activate() const;
    /// Takes an added scene's objects away and lets go of it. Twice is harmless.
    void Unload() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
