/*
 * Hands out objects from one flat list of entries, each tied to the template it was made from and
 * marked idle or in use. Fill makes objects ahead of time, Spawn marks an idle one as used or
 * falls back on Make, and Despawn restores the recorded placement and marks it idle again.
 */
#include "engine/content/object_pool.h"

#include "engine/content/content.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

ObjectPool::Entry* ObjectPool::Make(const Shared<Template>& source, Node parent) {
    if (!source) return nullptr;
    const Ref<GameObject> made = Instantiate(source, parent);
    if (!made) return nullptr;
    ++m_made;
    Transform& at = made->transform();
    // The template's own placement is recorded here, before any taker can move the object. The
    // returned pointer lasts only until the next entry is added, as the vector may then move.
    Entry& entry = m_entries.emplace_back(
        Entry{source.get(), made, at.localPosition(), at.localScale(), at.localRotation(), false});
    made->SetActive(false);
    return &entry;
}

void ObjectPool::Fill(const Shared<Template>& source, int count, Node parent) {
    if (!source) return;
    // Entries whose object is gone would otherwise be counted as idle below.
    std::erase_if(m_entries, [](const Entry& e) { return !e.object; });
    int idle = 0;
    for (const auto& entry : m_entries) idle += entry.source == source.get() && !entry.inUse;
    // With 3 idle and a count of 5, two are made; objects in use do not count.
    for (; idle < count; ++idle) {
        if (!Make(source, parent)) return;
    }
}

Ref<GameObject> ObjectPool::Spawn(const Shared<Template>& source, Node parent) {
    if (!source) return {};
    for (auto& entry : m_entries) {
        if (entry.source != source.get() || entry.inUse || !entry.object) continue;
        // A null parent leaves the object where it already hangs.
        if (parent.get() && entry.object->parent() != parent.get()) entry.object->SetParent(parent);
        entry.inUse = true;
        return entry.object;
    }
    Log::Warning("[ObjectPool] made one more of {} while running; fill the pool further ahead", source->address());
    Entry* entry = Make(source, parent);
    if (!entry) return {};
    entry->inUse = true;
    return entry->object;
}

void ObjectPool::PutAway(Entry& entry) {
    // Cleared even when the object is gone, so the entry never stays marked as used.
    entry.inUse = false;
    if (!entry.object) return;
    entry.object->SetActive(false);
    Transform& at = entry.object->transform();
    at.SetLocalPosition(entry.position);
    at.SetLocalRotation(entry.rotation);
    at.SetLocalScale(entry.scale);
}

void ObjectPool::Despawn(GameObject& object) {
    for (auto& entry : m_entries) {
        if (entry.object.get() == &object) {
            PutAway(entry);
            return;
        }
    }
}

void ObjectPool::DespawnAll() {
    for (auto& entry : m_entries) {
        if (entry.inUse) PutAway(entry);
    }
}

int ObjectPool::idle() const {
    int count = 0;
    for (const auto& entry : m_entries) count += entry.object && !entry.inUse;
    return count;
}

int ObjectPool::inUse() const {
    int count = 0;
    for (const auto& entry : m_entries) count += entry.object && entry.inUse;
    return count;
}
