/*
 * Builds and edits the tree of game objects, in which a parent owns its children and an object
 * owns its components. Creation and reparenting put the object in the new parent's list,
 * invalidate its transform and then call RefreshActive, which carries the activity change down the
 * subtree and wakes and reconciles the components concerned. An object given no parent goes under
 * the scene root, itself a GameObject that parent() hides. Destruction by request is handed to
 * World, and the end of the file maps layer names to 32 slots.
 */
#include "engine/scene/game_object.h"

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {
uint64_t g_created = 0;
}

uint64_t World::objectsCreated() { return g_created; }

// A null component gives an empty Node, which Create and SetParent take to mean the scene root.
Node::Node(const Component* component) : m_object(component ? &component->gameObject() : nullptr) {}

// The transform goes in directly instead of through Add, so it is the first component and, as the
// destructor pops from the back, the last to go. The object starts inactive in the hierarchy;
// Attach settles that.
GameObject::GameObject(std::string objectName, bool withRect) : name(std::move(objectName)) {
    std::unique_ptr<Transform> transform =
        withRect ? std::unique_ptr<Transform>(std::make_unique<RectTransform>()) : std::make_unique<Transform>();
    transform->m_object = this;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
    ++g_created;
}

GameObject::~GameObject() {
    // Expiring first makes each Ref to this object read empty while its children and components
    // are torn down.
    Expire();
    while (!m_children.empty()) m_children.pop_back();
    while (!m_components.empty()) {
        World::Remove(*m_components.back());
        m_components.pop_back();
    }
}

GameObject& GameObject::Create(std::string name, Node parent) {
    GameObject& under = parent.get() ? *parent.get() : World::sceneRoot();
    return Attach(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)), under);
}

GameObject& GameObject::CreateRect(std::string name, Node parent) {
    GameObject& under = parent.get() ? *parent.get() : World::sceneRoot();
    return Attach(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), under);
}

// The object arrives with m_activeInHierarchy false, so under an active parent RefreshActive sees
// a change and wakes its components, while under an inactive one nothing runs.
GameObject& GameObject::Attach(std::unique_ptr<GameObject> object, GameObject& parent) {
    GameObject& attached = *object;
    attached.m_parent = &parent;
    parent.m_children.push_back(std::move(object));
    attached.m_transform->Invalidate();
    attached.RefreshActive();
    return attached;
}

// Hands ownership to the caller, and dropping the result destroys the object. Activity and
// transform are left as they were, so whoever reattaches it must refresh both, as MoveUnder does.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (!m_parent) return nullptr;
    auto& siblings = m_parent->m_children;
    const auto found = std::ranges::find_if(siblings, [this](const auto& each) { return each.get() == this; });
    if (found == siblings.end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    m_parent = nullptr;
    return self;
}

Ref<RectTransform> GameObject::rect() const { return dynamic_cast<RectTransform*>(m_transform); }

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // Wake and Reconcile can run code that destroys components further along the list, so it holds
    // weak references and both loops skip the empty ones.
    std::vector<Ref<Component>> changed;
    MarkActive(changed);
    if (changed.empty()) return;
    // Everything that became active together wakes before any of it is enabled.
    for (const auto& each : changed) {
        Component* component = each.get();
        // The activity is read again here because an earlier Wake may have switched this object
        // off.
        if (component && !component->m_woken && component->m_object->m_activeInHierarchy) component->Wake();
    }
    for (const auto& each : changed) {
        if (Component* component = each.get()) component->Reconcile();
    }
}

void GameObject::MarkActive(std::vector<Ref<Component>>& changed) {
    const bool should = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    // An unchanged object ends the walk, since what lies below depends on this value and the
    // children's own switches. With a parent turning on and a child whose m_activeSelf is false,
    // should is false as before, and the child's subtree stays untouched.
    if (should == m_activeInHierarchy) return;
    m_activeInHierarchy = should;
    for (const auto& component : m_components) changed.push_back(component.get());
    for (const auto& child : m_children) child->MarkActive(changed);
}

// An object directly under a root gets null, which keeps the roots out of Path and out of reach of
// ".." in Find.
GameObject* GameObject::parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }

std::vector<Ref<GameObject>> GameObject::children() const {
    std::vector<Ref<GameObject>> all;
    all.reserve(m_children.size());
    for (const auto& child : m_children) all.push_back(child.get());
    return all;
}

Ref<GameObject> GameObject::Child(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return m_children[size_t(index)].get();
}

// From an object under P, "../B//C" steps to P, takes its first child named B, skips the empty
// part and looks for C. Among equal names the first sibling wins, and inactive children count too.
// An empty path gives this object; ".." at the top gives an empty result.
Ref<GameObject> GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent();
            continue;
        }
        const GameObject* next = nullptr;
        for (const auto& child : at->m_children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const GameObject* at = parent(); at; at = at->parent()) path = at->name + "/" + path;
    return path;
}

bool GameObject::IsAtOrUnder(const GameObject& ancestor) const {
    for (const GameObject* at = this; at; at = at->m_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

GameObject* GameObject::TemplateRoot() const {
    for (const GameObject* at = this; at; at = at->m_parent) {
        if (at->templateRoot) return const_cast<GameObject*>(at);
    }
    return nullptr;
}

void GameObject::SetParent(Node parent, bool keepWorld) {
    GameObject& under = parent.get() ? *parent.get() : World::sceneRoot();
    MoveUnder(under, keepWorld);
}

void GameObject::MoveUnder(GameObject& newParent, bool keepWorld) {
    if (m_parent == &newParent) return;
    // Moving an object into its own subtree would make a cycle of owners cut off from the root.
    if (newParent.IsAtOrUnder(*this)) {
        Log::Error("[GameObject] Cannot put '{}' under itself", name);
        return;
    }
    // The world placing depends on the old ancestors, so it must be read before Detach.
    const Vec3 position = m_transform->position();
    const Quat rotation = m_transform->rotation();
    const Vec3 scale = m_transform->worldScale();
    std::unique_ptr<GameObject> self = Detach();
    // An object without a parent, such as a root, stays where it is.
    if (!self) return;
    m_parent = &newParent;
    newParent.m_children.push_back(std::move(self));
    m_transform->Invalidate();
    if (keepWorld) {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        const Transform* above = m_transform->parent();
        const Vec3 parentScale = above ? above->worldScale() : Vec3(1);
        Vec3 local = scale;
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. An axis on which the
        // parent's scale is 0 takes the world value, which avoids dividing by zero.
        for (int i = 0; i < 3; ++i) local[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        m_transform->SetLocalScale(local);
    }
    // Comes last, so that components woken by the move find the object already placed.
    RefreshActive();
}

int GameObject::siblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return int(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const int last = int(siblings.size()) - 1;
    // The list holds at least this object, so last is 0 or more. Since the object is erased before
    // it is inserted, this is its final index in both directions: moving B to 3 in A, B, C, D
    // gives A, C, D, B.
    const int to = index < 0 ? last : std::min(index, last);
    const int from = siblingIndex();
    if (from == to) return;
    std::unique_ptr<GameObject> self = std::move(siblings[size_t(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void GameObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (const auto& child : m_children) child->SetLayerRecursively(newLayer);
}

void GameObject::KeepAcrossScenes() { MoveUnder(World::keptRoot(), true); }

// On an inactive object the component just waits in the list, and RefreshActive wakes it when the
// object becomes active.
Component& GameObject::Add(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.m_object = this;
    m_components.push_back(std::move(component));
    if (m_activeInHierarchy) {
        // Wake may destroy the very component being added, in which case Reconcile must not be
        // called on it.
        Ref<Component> alive = &added;
        added.Wake();
        if (alive) added.Reconcile();
    }
    return added;
}

void Destroy(Node object) {
    if (GameObject* target = object.get()) World::QueueDestroy(*target);
}

void DestroyNow(Node object) {
    if (GameObject* target = object.get()) World::DestroyTogether({target});
}

void DestroyComponent(Component& component) { World::DestroyComponentNow(component); }

namespace Layers {
namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return table;
}
}  // namespace

// Looking up an unknown name also registers it, in the first empty slot from 8 up: the first new
// name gets 8, the next 9. A misspelt name therefore uses up a slot. Once 8 to 31 are taken, the
// error is logged and the result is 0, the default layer.
int Index(std::string_view name) {
    auto& table = names();
    for (int i = 0; i < 32; ++i) {
        if (table[size_t(i)] == name) return i;
    }
    for (int i = 8; i < 32; ++i) {
        if (table[size_t(i)].empty()) {
            table[size_t(i)] = std::string(name);
            return i;
        }
    }
    Log::Error("[Layers] No room for the layer '{}'", name);
    return 0;
}
}  // namespace Layers
