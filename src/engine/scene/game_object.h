#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

class Component;
class GameObject;
class RectTransform;
class Transform;

/// A parameter that takes an object, or any component standing for its object, by reference, pointer or `Ref`.
class Node {
public:
    Node() = default;
    Node(std::nullptr_t) {}
    Node(GameObject* object) : m_object(object) {}
    Node(GameObject& object) : m_object(&object) {}
    Node(const Component* component);
    Node(const Component& component) : Node(&component) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(ref.get()) {}

    GameObject* get() const { return m_object; }

private:
    GameObject* m_object = nullptr;
};

/// A named thing in a scene. It owns its components and its children.
class GameObject final : public Object {
public:
    /// An active, empty object under `parent`, or at the root of the current scene.
    static GameObject& Create(std::string name, Node parent = {});
    /// The same with a `RectTransform`.
    static GameObject& CreateRect(std::string name, Node parent = {});
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    /// The layer that cameras pick it by; see `Layers`.
    int layer = 0;
    /// Set on the top object of each template made: by `Instantiate`, or named by an entry of a scene or template.
    bool templateRoot = false;

    Transform& transform() const { return *m_transform; }
    /// Empty unless the object was made with a rectangle.
    Ref<RectTransform> rect() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    /// Null for an object at the root.
    GameObject* parent() const;
    /// A copy, so that it can be walked while children come and go.
    std::vector<Ref<GameObject>> children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<GameObject>>& childList() const { return m_children; }
    int childCount() const { return int(m_children.size()); }
    Ref<GameObject> Child(int index) const;
    /// A descendant by its path of names, "Holder/Icon".
    Ref<GameObject> Find(std::string_view path) const;
    std::string Path() const;
    bool IsAtOrUnder(const GameObject& ancestor) const;
    /// The top object of the nearest template made at or above this one; null when there is none. A dialog made from
    /// a template takes all of it away with this.
    GameObject* TemplateRoot() const;

    /// Keeps the local placing, or with `keepWorld` the place in the world. No parent is the scene's root.
    void SetParent(Node parent, bool keepWorld = false);
    int siblingIndex() const;
    /// Clamped to the list; -1 is the end.
    void SetSiblingIndex(int index);
    void SetLayerRecursively(int newLayer);
    /// Moves the object to the root, where it outlives scene changes.
    void KeepAcrossScenes();

    /// The new component wakes inside the call when the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    template <class T>
    Ref<T> Get() const {
        return FindComponent<T>();
    }
    /// Like `Get`, and also finds interfaces, which have no `Ref`.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = FindComponent<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetInParent() const {
        for (const GameObject* at = this; at; at = at->parent()) {
            if (T* found = at->FindComponent<T>()) return found;
        }
        return {};
    }
    /// On this object and under it, depth first. Children that are switched off count only when asked for.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        Collect(all, includeInactive);
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }

private:
    friend class World;
    friend class SceneBuilder;

    GameObject(std::string objectName, bool withRect);
    static GameObject& Attach(std::unique_ptr<GameObject> object, GameObject& parent);
    std::unique_ptr<GameObject> Detach();
    void MoveUnder(GameObject& newParent, bool keepWorld);
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& changed);

    template <class T>
    void Collect(std::vector<Ref<T>>& all, bool includeInactive) const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const auto& child : m_children) {
            if (includeInactive || child->m_activeSelf) child->Collect(all, includeInactive);
        }
    }

    GameObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    bool m_activeSelf = true, m_activeInHierarchy = false, m_dying = false;
};

/// Destroys the object and all under it at the end of the frame.
void Destroy(Node object);
void DestroyNow(Node object);
/// Destroys one component at once, and leaves its object.
void DestroyComponent(Component& component);

/// Render layers by name; there is room for 32, and "Default" is 0.
namespace Layers {
int Index(std::string_view name);
inline uint32_t Bit(std::string_view name) { return 1u << Index(name); }
}  // namespace Layers
