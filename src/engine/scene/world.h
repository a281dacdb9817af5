#pragma once

#include <functional>

#include "engine/scene/component.h"

/// The objects that exist, and the frame that runs them.
class World {
public:
    /// Where the engine's systems join the frame, in the frame's order.
    enum class Phase { Begin, Input, Physics, Animate, Layout, Output };

    /// A system lasts until the engine shuts down. `Physics` runs after each fixed step, `Animate` after the tweens,
    /// `Layout` and `Output` after the late update.
    static void AddSystem(Phase phase, std::function<void()> system);
    /// One frame: loads, input, fixed steps, update, timers and routines, tweens and animators, late update, `draw`,
    /// end of frame.
    static void Step(float seconds, const std::function<void()>& draw = {});

    /// The hidden parents of the current scene's objects and of those that outlive it.
    static GameObject& sceneRoot();
    static GameObject& keptRoot();

    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
        auto all = sceneRoot().GetAllInChildren<T>(includeInactive);
        for (const auto& kept : keptRoot().GetAllInChildren<T>(includeInactive)) all.push_back(kept);
        return all;
    }
    template <class T>
    static Ref<T> Find(bool includeInactive = false) {
        const auto all = FindAll<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// Destroys the scene's objects at once.
    static void ClearScene();
    /// Destroys everything and returns every `PerRun` value to its start.
    static void Shutdown();
    /// How many objects have been made since the process began.
    static uint64_t objectsCreated();

private:
    friend class Component;
    friend class GameObject;
    friend void Destroy(Node);
    friend void DestroyNow(Node);
    friend void DestroyComponent(Component&);

    static GameObject& Root(std::unique_ptr<GameObject>& root);
    static void List(Component& component);
    static void Unlist(Component& component);
    static void Run(void (Component::*step)());
    static void RunStarts();
    static void EndFrame();
    static void QueueDestroy(GameObject& object);
    static void DestroyTogether(const std::vector<Ref<GameObject>>& objects);
    static void DestroyComponentNow(Component& component);
    static void Retire(const std::vector<Ref<Component>>& components);
    static void Remove(Component& component);
};
