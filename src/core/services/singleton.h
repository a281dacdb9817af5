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
    void Bind(Fields& fields) override { fields("m_dontDestroyOnLoad", m_dontDestroyOnLoad); }

    /// Waking the made object asks for the instance again on the same thread, hence the recursive lock.
    static T* Instance() {
        if (*s_quitting) {
            Log::Warning(
                "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName(typeid(T)));
            return nullptr;
        }
        std::scoped_lock hold(s_lock);
        if (!s_instance->get()) {
            const auto all = World::FindAll<T>(true);
            *s_instance = all.empty() ? Ref<T>() : all.front();
            if (all.size() > 1) {
                Log::Error(
                    "[Singleton] Something went really wrong - there should never be more than 1 singleton! Reopening "
                    "the scene might fix it.");
            } else if (all.empty()) {
                const std::string name = "(singleton) " + TypeName(typeid(T));
                GameObject& object = GameObject::Create(name);
                *s_instance = Ref<T>(object.Add<T>());
                Log::Info(
                    "[Singleton] An instance of {} is needed in the scene, so '{}' was created to persist across "
                    "scene loads.",
                    TypeName(typeid(T)), name);
            }
        }
        return s_instance->get();
    }
    /// Never makes one.
    static bool HasInstance() { return bool(*s_instance); }

protected:
    void OnWake() override {
        if (World::FindAll<T>(true).size() > 1) {
            Log::Warning(
                "[Singleton] More than one singleton exists in this Scene. Destroying the newer one called '{}'. You "
                "may wish to set up a Bootstrapper Scene so this does not occur.",
                gameObject().name);
            DestroyNow(gameObject());
            *s_instance = World::Find<T>(true);
            return;
        }
        if (m_dontDestroyOnLoad) {
            if (T* instance = Instance()) instance->gameObject().KeepAcrossScenes();
        }
    }
    void OnDestroy() override { *s_quitting = true; }

    bool m_dontDestroyOnLoad = true;

private:
    static inline PerRun<Ref<T>> s_instance;
    static inline PerRun<bool> s_quitting{false};
    static inline std::recursive_mutex s_lock;
};

}  // namespace Fernwick
