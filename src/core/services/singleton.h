#pragma once

#include <mutex>

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

namespace Fernwick {

/// A scene singleton that finds its object, or makes one, the first time it is asked for. Once any object of it has
/// been destroyed it is never found or made again in this run.
template <class T>
class Singleton : public Component {
public:
    void Bind(Fields& fields) override { fields("_dontDestroyOnLoad", _dontDestroyOnLoad); }

    /// Waking the made object asks for the instance again on the same thread, hence the recursive lock.
    static T* Instance() {
        if (*applicationIsQuitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName(typeid(T)));
            return nullptr;
        }
        std::scoped_lock hold(_lock);
        if (!_instance->get()) {
            const auto all = World::FindAll<T>(true);
            *_instance = all.empty() ? Ref<T>() : all.front();
            if (all.size() > 1) {
                Log::Error(
                    "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopening "
                    "the scene might fix it.");
            } else if (all.empty()) {
                const std::string name = "(singleton) " + TypeName(typeid(T));
                GameObject& object = GameObject::Create(name);
                *_instance = Ref<T>(object.Add<T>());
                Log::Info(
                    "[Singleton] An instance of {} is needed in the scene, so '{}' was created to persist across "
                    "scene loads.",
                    TypeName(typeid(T)), name);
            }
        }
        return _instance->get();
    }
    /// Never makes one.
    static bool HasInstance() { return bool(*_instance); }

protected:
    void OnWake() override {
        if (World::FindAll<T>(true).size() > 1) {
            Log::Warning(
                "[Singleton] More than one singleton exists in this Scene. Destroying the newer one called '{}'. You "
                "may wish to set up a Bootstrapper Scene so this does not occur.",
                gameObject().name);
            DestroyNow(gameObject());
            *_instance = World::Find<T>(true);
            return;
        }
        if (_dontDestroyOnLoad) {
            if (T* instance = Instance()) instance->gameObject().KeepAcrossScenes();
        }
    }
    void OnDestroy() override { *applicationIsQuitting = true; }

    bool _dontDestroyOnLoad = true;

private:
    static inline PerRun<Ref<T>> _instance;
    static inline PerRun<bool> applicationIsQuitting{false};
    static inline std::recursive_mutex _lock;
};

}  // namespace Fernwick
