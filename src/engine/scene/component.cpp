/*
 * Keeps a component's running state in step with its enabled flag, its object's activity and
 * whether it has woken, calling the enable and disable hooks only when that state flips.
 */
#include "engine/scene/component.h"

#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

Ref<RectTransform> Component::rect() const { return m_object->rect(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_woken) Reconcile();
}

RoutineHandle Component::Start(Routine routine) {
    if (!m_running) {
        Log::Error("[{}] Cannot start a routine on '{}' while it is inactive", TypeName(typeid(*this)), name());
        return {};
    }
    return Scheduler::Run(*this, std::move(routine), Scheduler::Lasts::WhileActive);
}

void Component::Wake() {
    if (m_woken) return;
    m_woken = true;
    Log::Guarded([this] { OnWake(); });
}

void Component::Reconcile() {
    const bool should = m_enabled && m_woken && !m_dying && m_object->activeInHierarchy();
    if (should == m_running) return;
    // Set before the hook runs, so that a nested call from OnEnable finds nothing to change and
    // returns.
    m_running = should;
    if (should) {
        World::List(*this);
        Log::Guarded([this] { OnEnable(); });
    } else {
        World::Unlist(*this);
        // OnDisable may destroy this component, so its routines are stopped only if it is still
        // there.
        Ref<Component> alive = this;
        Log::Guarded([this] { OnDisable(); });
        if (alive) Scheduler::StopRoutines(*this);
    }
}
