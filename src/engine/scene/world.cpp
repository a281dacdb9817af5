/*
 * Drives the frame and the life of objects. Step advances the time, then runs systems, starts,
 * component steps, routines and drawing in a fixed order, and ends with EndFrame. Enabled
 * components sit in one list that the steps walk by index. Destruction is queued during the frame
 * and carried out at its end, where the whole group is marked, retired and only then freed. The
 * lists and both hidden roots live in one shared state.
 */
#include "engine/scene/world.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/scene/log.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

struct Frame {
    /// The running components, in order of enabling; holes are closed at the end of the frame.
    std::vector<Component*> listed;
    // Components waiting for OnStart. An entry may appear twice or outlive its component, and
    // RunStarts skips both.
    std::vector<Ref<Component>> starting;
    std::vector<Ref<GameObject>> doomed;
    // One list per phase, indexed by the phase's value.
    std::array<std::vector<std::function<void()>>, 6> systems;
    // Last, so that a program that ends without `World::Shutdown` destroys its objects while the lists that they
    // leave are still there.
    std::unique_ptr<GameObject> sceneRoot, keptRoot;
};

Frame& frame() {
    static Frame state;
    return state;
}

void RunSystems(World::Phase phase) {
    // Copied, so that a system may add another during the loop. The new one first runs the next
    // time the phase comes.
    const auto systems = frame().systems[size_t(phase)];
    for (const auto& system : systems) Log::Guarded(system);
}

}  // namespace

void World::AddSystem(Phase phase, std::function<void()> system) {
    frame().systems[size_t(phase)].push_back(std::move(system));
}

// Creates the root on first use. The address of the given pointer tells which of the two it is.
GameObject& World::Root(std::unique_ptr<GameObject>& root) {
    if (!root) {
        root.reset(new GameObject(&root == &frame().sceneRoot ? "(scene)" : "(kept)", false));
        root->RefreshActive();
    }
    return *root;
}

GameObject& World::sceneRoot() { return Root(frame().sceneRoot); }
GameObject& World::keptRoot() { return Root(frame().keptRoot); }

void World::List(Component& component) {
    auto& state = frame();
    // An index below zero means not listed, which keeps a component from being listed twice.
    if (component.m_listIndex < 0) {
        component.m_listIndex = int(state.listed.size());
        state.listed.push_back(&component);
    }
    if (!component.m_started) state.starting.push_back(&component);
}

void World::Unlist(Component& component) {
    auto& listed = frame().listed;
    if (component.m_listIndex >= 0 && size_t(component.m_listIndex) < listed.size()) {
        // Leaves a hole instead of erasing, so that a loop in Run keeps its place and the other
        // stored indexes stay right.
        listed[size_t(component.m_listIndex)] = nullptr;
    }
    component.m_listIndex = -1;
}

void World::Remove(Component& component) { Unlist(component); }

void World::RunStarts() {
    auto& starting = frame().starting;
    // Starts may enable more components, whose starts join the list.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].get();
        // A component switched off before its start is dropped here, and List queues it again when
        // it is next enabled.
        if (!component || component->m_started || !component->m_running) continue;
        // Set before the call, so that a second entry for the same component does not start it
        // again.
        component->m_started = true;
        Log::Guarded([component] { component->OnStart(); });
    }
    starting.clear();
}

void World::Run(void (Component::*step)()) {
    auto& listed = frame().listed;
    // The count is taken once, so components enabled during this step wait for the next one. The
    // loop uses indexes because adding to the list may move its storage.
    const size_t count = listed.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = listed[i];
        if (!component || !component->m_running || !component->m_started) continue;
        Log::Guarded([component, step] { (component->*step)(); });
    }
}

void World::Step(float seconds, const std::function<void()>& draw) {
    // Time moves first, since delayed calls and routines compare their due times and frame numbers
    // with it.
    const int fixedSteps = Time::Advance(seconds);
    Content::Deliver(false);
    Scenes::Update();
    RunSystems(Phase::Begin);
    RunSystems(Phase::Input);
    RunStarts();
    // This may run several times in a long frame and not at all in a short one. Starts follow each
    // pass, so that components enabled in it join the next.
    for (int i = 0; i < fixedSteps; ++i) {
        Run(&Component::OnFixedUpdate);
        Scheduler::Resume(Wait::Moment::FixedStep);
        RunSystems(Phase::Physics);
        RunStarts();
    }
    Run(&Component::OnUpdate);
    Scheduler::RunCalls();
    Scheduler::Resume(Wait::Moment::Update);
    Tweens::Update();
    Animator::UpdateAll();
    RunSystems(Phase::Animate);
    // Components enabled by updates, calls, routines or tweens start here, in time for this
    // frame's late update.
    RunStarts();
    Run(&Component::OnLateUpdate);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Output);
    if (draw) Log::Guarded(draw);
    Scheduler::Resume(Wait::Moment::EndOfFrame);
    EndFrame();
}

void World::QueueDestroy(GameObject& object) {
    // The hidden roots have no parent and so cannot be queued.
    if (object.m_dying || !object.m_parent) return;
    auto& doomed = frame().doomed;
    if (std::ranges::find(doomed, Ref<GameObject>(object)) == doomed.end()) doomed.push_back(&object);
}

void World::EndFrame() {
    auto& state = frame();
    // What OnDestroy destroys goes in the same frame.
    for (int round = 0; round < 16 && !state.doomed.empty(); ++round) DestroyTogether(std::exchange(state.doomed, {}));
    std::erase(state.listed, nullptr);
    // Closing the holes shifts the entries, so each stored index must be renewed before Unlist
    // uses it again.
    for (size_t i = 0; i < state.listed.size(); ++i) state.listed[i]->m_listIndex = int(i);
}

// Marks all objects and their children first, then retires the components, then frees the objects.
// During OnDestroy the rest of the group therefore still exists. If a parent and its child are
// both given, parent first, the child is already marked when its turn comes and goes with the
// parent.
void World::DestroyTogether(const std::vector<Ref<GameObject>>& objects) {
    std::vector<Ref<GameObject>> dying;
    std::vector<Ref<Component>> components;
    const auto collect = [&](auto& self, GameObject& object) -> void {
        object.m_dying = true;
        dying.push_back(&object);
        for (const auto& component : object.m_components) {
            component->m_dying = true;
            components.push_back(component.get());
        }
        for (const auto& child : object.m_children) {
            if (!child->m_dying) self(self, *child);
        }
    };
    std::vector<Ref<GameObject>> tops;
    for (const auto& each : objects) {
        GameObject* object = each.get();
        // The hidden roots and objects already on their way out are left alone.
        if (!object || object->m_dying || !object->m_parent) continue;
        collect(collect, *object);
        tops.push_back(object);
    }
    Retire(components);
    for (const auto& each : tops) {
        if (GameObject* object = each.get()) {
            // Detach hands over ownership, and the reset destroys the object with what it still
            // holds.
            auto owned = object->Detach();
            owned.reset();
        }
    }
}

// Every component is reconciled before the first OnDestroy runs. The references are checked again
// in each pass, because the code called in between may destroy a component. One that never woke
// gets no OnDestroy.
void World::Retire(const std::vector<Ref<Component>>& components) {
    for (const auto& each : components) {
        if (Component* component = each.get()) component->Reconcile();
    }
    for (const auto& each : components) {
        Component* component = each.get();
        if (component && component->m_woken) Log::Guarded([component] { component->OnDestroy(); });
    }
}

void World::DestroyComponentNow(Component& component) {
    if (&component == &component.transform()) {
        Log::Error("[GameObject] A transform goes only with its object");
        return;
    }
    if (component.m_dying) return;
    Ref<Component> alive = &component;
    component.m_dying = true;
    Retire({alive});
    // OnDestroy may have destroyed the component by another way, and then the reference to it must
    // not be used.
    if (!alive) return;
    GameObject& object = component.gameObject();
    // Unlisted before it is freed, because the list holds plain pointers.
    Remove(component);
    std::erase_if(object.m_components, [&](const auto& each) { return each.get() == &component; });
}

void World::ClearScene() {
    auto& state = frame();
    // Returns without creating a root when there was no scene. The root itself stays and only its
    // children go.
    if (!state.sceneRoot) return;
    DestroyTogether(state.sceneRoot->children());
}

// Objects go first, while the scheduler, the tweens and the lists that their OnDestroy may use
// still exist. The roots follow, then the lists they leave, and the shutdown steps run last.
void World::Shutdown() {
    auto& state = frame();
    ClearScene();
    if (state.keptRoot) DestroyTogether(state.keptRoot->children());
    state.doomed.clear();
    Scheduler::Clear();
    Tweens::CancelAll();
    Tweens::Update();
    state.sceneRoot.reset();
    state.keptRoot.reset();
    state.listed.clear();
    state.starting.clear();
    for (auto& systems : state.systems) systems.clear();
    RunShutdownSteps();
}
