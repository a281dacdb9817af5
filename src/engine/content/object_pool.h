#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"
#include "engine/scene/maths.h"

/// Keeps made objects of templates to hand out again, so that nothing is made or destroyed while a game runs. An
/// object is handed out switched off, placed as its template had it; the taker places it and switches it on.
class ObjectPool {
public:
    /// Makes objects of the template under `parent` until `count` of them are idle.
    void Fill(const Shared<Template>& source, int count, Node parent);
    /// An idle object of the template, made (with a warning) when none is idle.
    Ref<GameObject> Spawn(const Shared<Template>& source, Node parent);
    /// Switches it off and puts it back as its template had it; an object the pool did not make is left alone.
    void Despawn(GameObject& object);
    void DespawnAll();

    int made() const { return m_made; }
    int idle() const;
    int inUse() const;

private:
    struct Entry {
        const Template* source = nullptr;
        Ref<GameObject> object;
        Vec3 position{0}, scale{1};
        Quat rotation{1, 0, 0, 0};
        bool inUse = false;
    };
    Entry* Make(const Shared<Template>& source, Node parent);
    void PutAway(Entry& entry);

    std::vector<Entry> m_entries;
    int m_made = 0;
};
