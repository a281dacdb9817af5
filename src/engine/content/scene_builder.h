#pragma once

#include <deque>
#include <unordered_map>

#include "engine/content/asset.h"
#include "engine/content/data.h"
#include "engine/scene/game_object.h"

/// Makes objects from authored data. They are all built and bound before `Wake` lets any of them run.
class SceneBuilder {
public:
    /// `data` is one object or a list of them; it must outlive the builder.
    SceneBuilder(const Data& data, GameObject& parent);

    /// Puts the objects under their parent, wakes them, and returns the first.
    Ref<GameObject> Wake();

    /// The object that a path names, as seen from `from`. "." is `from`, ".." its parent, and a leading "/" the top of
    /// the file. Any other first name means the nearest object of that name that `fits`: under `from`, else under its
    /// parent, and so on up. `why` tells of a failure.
    GameObject* Resolve(GameObject& from, std::string_view path, bool (*fits)(const GameObject&),
                        std::string& why) const;

private:
    void Create(const Data& data, GameObject& parent);
    void Bind(const Data& data, Component& component, GameObject& object) const;
    /// The entry with its template's tree beneath it, or the entry itself when it names none.
    const Data& Expand(const Data& entry, int depth);
    GameObject* Nearest(GameObject& scope, std::string_view name, bool (*fits)(const GameObject&)) const;

    GameObject& m_parent;
    /// Holds the objects, asleep, until they wake.
    std::unique_ptr<GameObject> m_nursery;
    std::vector<std::pair<const Data*, GameObject*>> m_objects;
    std::vector<std::pair<const Data*, Component*>> m_components;
    /// Entries merged with their templates, which the objects' data points into.
    std::deque<Data> m_expanded;
    std::vector<Shared<Template>> m_templates;
};
