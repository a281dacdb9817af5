#pragma once

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"

/// The base of the game's services: one registered instance per class, reached through `Instance`, which never makes
/// one. A service registers when its object wakes; a persisting one moves to the kept root and outlives scenes.
class ServiceBase : public Component {
public:
    void Bind(Fields& fields) override;

    bool persists() const { return m_dontDestroyOnLoad; }
    /// A second copy of a persisting service that is on its way out.
    bool duplicate() const { return m_duplicate; }

protected:
    /// Runs each time this service registers: once for a persisting one.
    virtual void OnRegister() {}
    /// The service's own wake step, after registration. A duplicate never reaches it.
    virtual void OnServiceWake() {}

    bool m_dontDestroyOnLoad = true;

private:
    void OnWake() final;
    virtual bool AnotherRegistered() const = 0;
    virtual void BecomeInstance() = 0;

    bool m_duplicate = false;
};

template <class T>
class Service : public ServiceBase {
public:
    /// The registered instance; null, with an error logged, before one has registered or after it is gone.
    static T* Instance() {
        T* found = s_instance->get();
        if (!found) Log::Error("[Service] No {} has been registered", TypeName(typeid(T)));
        return found;
    }
    static bool HasInstance() { return bool(*s_instance); }

private:
    bool AnotherRegistered() const override {
        const T* registered = s_instance->get();
        return registered && registered != this;
    }
    void BecomeInstance() override { *s_instance = Ref<T>(static_cast<T*>(this)); }

    static inline PerRun<Ref<T>> s_instance;
};
