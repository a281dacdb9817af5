#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"

/// Which services have a live instance, by their type's name without namespace, for whoever knows a service only
/// by the name that content gives it.
namespace Services {

void Note(const std::type_info& type, Ref<Component> instance);
bool HasInstance(const std::string& typeName);

}  // namespace Services

/// A game service: one registered instance per class, reached through `Instance`. It registers itself when its
/// object wakes; with `_dontDestroyOnLoad` it moves to the kept root, outlives scenes, and a later copy of it
/// destroys itself so that the first stays.
template <class T>
class Service : public Component {
public:
    /// Never finds or makes one: before registration it logs an error and yields none.
    static T* Instance() {
        T* instance = s_instance->get();
        if (!instance) Log::Error("[Service] {} has no instance yet", TypeName(typeid(T)));
        return instance;
    }
    static bool HasInstance() { return s_instance->get() != nullptr; }

    bool _dontDestroyOnLoad = true;

protected:
    /// Runs once the instance is registered.
    virtual void OnRegister() {}

    void OnWake() override {
        if (_dontDestroyOnLoad && HasInstance() && s_instance->get() != this) {
            Destroy(gameObject());
            return;
        }
        if (_dontDestroyOnLoad) gameObject().KeepAcrossScenes();
        *s_instance = Ref<T>(static_cast<T*>(this));
        Services::Note(typeid(T), Ref<Component>(this));
        OnRegister();
    }

private:
    static inline PerRun<Ref<T>> s_instance;
};
