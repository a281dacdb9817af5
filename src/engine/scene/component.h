#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/maths.h"
#include "engine/scene/routine.h"

class Fields;

/// A piece of behaviour on an object. Its steps are `OnWake` (once, when the object is first active), `OnEnable`,
/// `OnStart` (once, before the first update), the updates, `OnDisable` and `OnDestroy` (only if it woke). Of the
/// objects that become active together, all wake before any is enabled.
class Component : public Object {
public:
    /// Declares the fields that content sets and the actions that it can wire to events.
    virtual void Bind(Fields&) {}

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const { return m_object->transform(); }
    Ref<RectTransform> rect() const;
    const std::string& name() const { return m_object->name; }
    void SetActive(bool active) const { m_object->SetActive(active); }

    bool enabled() const { return m_enabled; }
    /// Enabled, on an active object.
    bool running() const { return m_running; }
    void SetEnabled(bool enabled);

    template <class T>
    Ref<T> Get() const {
        return m_object->Get<T>();
    }

    /// Runs at once up to its first wait; stops when the object is deactivated or destroyed.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { Scheduler::StopRoutines(*this); }

    /// A delayed call. It survives deactivation, and ends only by cancelling or destruction.
    template <class T>
    void Invoke(void (T::*method)(), float seconds, float repeatEvery = 0) {
        Scheduler::CallLater({static_cast<T*>(this), method}, seconds, repeatEvery);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        const MethodId id = IdOfMethod(method);
        Scheduler::CancelCalls(*this, &id);
    }
    void CancelInvoke() { Scheduler::CancelCalls(*this, nullptr); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return Scheduler::HasCall(*this, IdOfMethod(method));
    }

protected:
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class SceneBuilder;

    void Wake();
    void Reconcile();

    GameObject* m_object = nullptr;
    int m_listIndex = -1;
    bool m_enabled = true, m_woken = false, m_running = false, m_started = false, m_dying = false;
};

/// A component with a colour that tweens and animators can drive.
class ITintable {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;
    void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }
    /// Whether its alpha already fades everything under its object, as a canvas group's does.
    virtual bool FadesChildren() const { return false; }

protected:
    ~ITintable() = default;
};
