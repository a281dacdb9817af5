/*
 * Builds game objects from authored data in stages that must keep their order. The constructor
 * first runs Create over the whole tree, which merges entries with their templates and hangs the
 * new objects under an inactive nursery, noting each component beside its data. Only then does
 * Bind fill the components' fields. Wake moves the nursery's children to the real parent and
 * starts them as one group. Resolve looks names up in the nursery before that move and under the
 * real parent after it. The notes are raw pointers into the caller's data and m_expanded, so
 * neither may shift while the builder works.
 */
#include "engine/content/scene_builder.h"

#include <deque>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/nearest.h"
#include "engine/content/registry.h"
#include "engine/scene/transform.h"

namespace {

/// Templates may build on templates, but a loop among them must end.
constexpr int kDeepestTemplate = 8;

Data* ChildNamed(Data& children, const std::string& name) {
    for (Data& child : children.items) {
        if (child["name"].text == name) return &child;
    }
    return nullptr;
}

/// The entry replaces the map's entry of the same name, or joins the map.
void Put(Data& map, const Data& entry) {
    // Replacing in place keeps the map's order, and with it the order in which Create adds
    // components.
    if (Data* same = map.Find(entry.key)) {
        *same = entry;
    } else {
        map.items.push_back(entry);
    }
}

// Goes one level deep: {b: 3, c: 4} over {a: 1, b: 2} gives {a: 1, b: 3, c: 4}, and a nested map
// is replaced whole.
void Overlay(Data& mine, const Data& over) {
    for (const Data& entry : over.items) Put(mine, entry);
}

/// `over` laid on `base`: its settings replace the base's, its components' fields and its rectangle's values replace
/// theirs one by one, and a child that has the name of one of the base's children (and no template of its own) is
/// laid on that child.
Data Merge(const Data& base, const Data& over) {
    Data merged = base;
    merged.key = over.key;
    merged.file = over.file;
    merged.line = over.line;
    std::erase_if(merged.items, [](const Data& entry) { return entry.key == "template"; });
    if (!over.isMap() || !merged.isMap()) return merged;
    for (const Data& entry : over.items) {
        if (entry.key == "template") continue;
        Data* mine = merged.Find(entry.key);
        // A value of another kind replaces the base's outright. So `rect: null` over a template's
        // rectangle removes it, since Create treats null as absent.
        if (!mine || mine->kind != entry.kind) {
            Put(merged, entry);
        } else if (entry.key == "components") {
            for (const Data& component : entry.items) {
                Data* fields = mine->Find(component.key);
                if (fields && fields->isMap() && component.isMap()) {
                    Overlay(*fields, component);
                } else {
                    Put(*mine, component);
                }
            }
        } else if (entry.key == "rect" && entry.isMap()) {
            Overlay(*mine, entry);
        } else if (entry.key == "children" && entry.isList()) {
            for (const Data& child : entry.items) {
                // Children A and B overlaid with B and C give A, the merged B, then C. A child
                // with its own template is appended even when the name matches, and so is a
                // nameless one, which must not be laid on some other nameless child.
                Data* same = child.Find("template") ? nullptr : ChildNamed(*mine, child["name"].text);
                if (same && !child["name"].text.empty()) {
                    *same = Merge(*same, child);
                } else {
                    mine->items.push_back(child);
                }
            }
        } else {
            *mine = entry;
        }
    }
    return merged;
}

// Serves as `fits` for the first step of a longer path, where only the last object has to fit.
bool AnyObject(const GameObject&) { return true; }

}  // namespace

SceneBuilder::SceneBuilder(const Data& data, GameObject& parent)
    : m_parent(parent), m_nursery(new GameObject("Nursery", false)) {
    m_nursery->m_activeSelf = false;
    Create(data, *m_nursery);
    // Every object and component exists before any is bound, so that references may point forwards.
    for (const auto& [fields, component] : m_components) Bind(*fields, *component, component->gameObject());
}

const Data& SceneBuilder::Expand(const Data& entry, int depth) {
    const Data* name = entry.Find("template");
    if (!name || name->isNull()) return entry;
    // Create starts at depth 0, so depths 0 to 8 may each load a template and the tenth in a chain
    // is refused. After a refusal the entry is used as it stands, so its object is still made.
    if (depth > kDeepestTemplate) {
        Fields::Refuse(*name, "templates nest too deeply; does '" + name->text + "' include itself?");
        return entry;
    }
    if (!name->isScalar() || !Content::Exists(name->text)) {
        Fields::Refuse(*name, "there is no template at '" + name->text + "'");
        return entry;
    }
    const auto source = Content::LoadNow<Template>(name->text);
    if (!source || !source->data.isMap()) {
        Fields::Refuse(*name, "'" + name->text + "' is not a template of one object");
        return entry;
    }
    m_templates.push_back(source);
    // The deepest template is expanded first, so layers nearer the entry win: if E names A and A
    // names B, the result is Merge(Merge(B, A), E).
    const Data& base = Expand(source->data, depth + 1);
    // Growing a deque at its end leaves its elements where they are. A vector here would break the
    // references already returned and the pointers in m_components.
    return m_expanded.emplace_back(Merge(base, entry));
}

void SceneBuilder::Create(const Data& data, GameObject& parent) {
    if (data.isList()) {
        for (const Data& item : data.items) Create(item, parent);
        return;
    }
    if (!data.isMap()) return Fields::Refuse(data, "expected an object, with at least its name");
    const Data& entry = Expand(data, 0);

    Fields settings(entry, this, nullptr);
    std::string name = "Object", tag = "Untagged", layer, address;
    bool active = true;
    settings("name", name);
    // Read only so that the key counts as taken; it is still present when Expand returned the
    // entry unmerged.
    settings("template", address);
    settings("tag", tag);
    settings("layer", layer);
    settings("active", active);
    // Looked at where they stand: a copy of the children would copy the whole tree under each object.
    static const Data kNone;
    // Gives one shared null value for a missing key, so the code below can hold references and
    // treat absent and null alike.
    const auto take = [&](std::string_view key) -> const Data& {
        const Data* found = settings.Take(key);
        return found ? *found : kNone;
    };
    const Data* placing[3] = {&take("position"), &take("rotation"), &take("scale")};
    const Data& rect = take("rect");
    const Data& components = take("components");
    const Data& children = take("children");
    // A new setting has to be read above this call, or it is refused as a leftover.
    settings.RefuseLeftovers();

    auto made = std::unique_ptr<GameObject>(new GameObject(name, !rect.isNull()));
    GameObject& object = GameObject::Attach(std::move(made), parent);
    // Expand returns the very same entry unless it merged a template, so differing addresses mean
    // that a template was applied.
    object.templateRoot = &entry != &data;
    object.tag = tag;
    if (!layer.empty()) object.layer = Layers::Index(layer);
    if (!active) object.SetActive(false);

    Vec3 position{0}, rotation{0}, scale{1};
    if (!placing[0]->isNull()) {
        Fields::Fill(position, *placing[0]);
        object.transform().SetLocalPosition(position);
    }
    if (placing[1]->isScalar()) {
        // One angle turns about z, as flat things do.
        Fields::Fill(rotation.z, *placing[1]);
        object.transform().SetLocalEuler(rotation);
    } else if (!placing[1]->isNull()) {
        Fields::Fill(rotation, *placing[1]);
        object.transform().SetLocalEuler(rotation);
    }
    if (!placing[2]->isNull()) {
        Fields::Fill(scale, *placing[2]);
        object.transform().SetLocalScale(scale);
    }

    if (!rect.isNull()) {
        const Ref<RectTransform> shape = object.rect();
        // Starts from the new rectangle's own values, so a field left out of the data keeps its
        // default.
        Vec2 anchorMin = shape->anchorMin(), anchorMax = shape->anchorMax(), pivot = shape->pivot();
        Vec2 anchored = shape->anchoredPosition(), sizeDelta = shape->sizeDelta();
        std::optional<Vec2> size;
        Fields fields(rect, this, &object);
        fields("anchorMin", anchorMin);
        fields("anchorMax", anchorMax);
        fields("pivot", pivot);
        fields("anchoredPosition", anchored);
        fields("sizeDelta", sizeDelta);
        fields("size", size);
        fields.RefuseLeftovers();
        // The setters run in this fixed order, whatever the order in the data. `size` comes last
        // and so prevails over `sizeDelta` when both are given.
        shape->SetAnchors(anchorMin, anchorMax);
        shape->SetPivot(pivot);
        shape->SetAnchoredPosition(anchored);
        shape->SetSizeDelta(sizeDelta);
        if (size) shape->SetSize(*size);
    }

    if (components.isMap()) {
        for (const Data& each : components.items) {
            auto component = Registry::MakeComponent(each.key);
            if (!component) {
                const auto names = Registry::ComponentNames();
                const std::vector<std::string_view> choices(names.begin(), names.end());
                Fields::Refuse(each, "there is no component '" + each.key + "'" + DidYouMean(each.key, choices));
                continue;
            }
            // Parents are noted before their children and components in data order, which is also
            // the order of binding.
            m_components.emplace_back(&each, &object.Add(std::move(component)));
        }
    } else if (!components.isNull()) {
        Fields::Refuse(components, "'components': expected a map from component to its fields");
    }

    m_objects.emplace_back(&entry, &object);
    if (children.isList()) {
        for (const Data& child : children.items) Create(child, object);
    } else if (!children.isNull()) {
        Fields::Refuse(children, "'children': expected a list of objects");
    }
}

void SceneBuilder::Bind(const Data& data, Component& component, GameObject& object) const {
    Fields fields(data, this, &object);
    component.Bind(fields);
    // Whatever the component's own Bind did not take is refused, so a misspelt field does not pass
    // silently.
    fields.RefuseLeftovers();
}

Ref<GameObject> SceneBuilder::Wake() {
    if (!m_nursery) return {};
    std::vector<GameObject*> tops;
    // Taking the front child each time and appending it keeps the order of the file, after the
    // children that the parent already has.
    while (m_nursery->childCount()) {
        std::unique_ptr<GameObject> top = m_nursery->m_children.front()->Detach();
        top->m_parent = &m_parent;
        top->m_transform->Invalidate();
        tops.push_back(top.get());
        m_parent.m_children.push_back(std::move(top));
    }
    // From here on Resolve takes m_parent as the top, and a second call to Wake returns an empty
    // reference.
    m_nursery.reset();
    // The file's objects become active together: all of them wake before any is enabled.
    std::vector<Ref<Component>> changed;
    for (GameObject* top : tops) top->MarkActive(changed);
    for (const auto& each : changed) {
        Component* component = each.get();
        // Waking one component may destroy, wake or deactivate another in the list, so each is
        // looked at afresh just before its turn.
        if (component && !component->m_woken && component->m_object->m_activeInHierarchy) component->Wake();
    }
    for (const auto& each : changed) {
        if (Component* component = each.get()) component->Reconcile();
    }
    return tops.empty() ? Ref<GameObject>() : Ref<GameObject>(tops.front());
}

// Searches breadth first, beginning with `scope` itself, so a child named "Icon" beats a
// grandchild of that name even when the grandchild sits under an earlier sibling. The nursery
// never matches by name.
GameObject* SceneBuilder::Nearest(GameObject& scope, std::string_view name, bool (*fits)(const GameObject&)) const {
    std::deque<GameObject*> queue{&scope};
    while (!queue.empty()) {
        GameObject* at = queue.front();
        queue.pop_front();
        if (at != m_nursery.get() && at->name == name && fits(*at)) return at;
        for (const auto& child : at->childList()) queue.push_back(child.get());
    }
    return nullptr;
}

GameObject* SceneBuilder::Resolve(GameObject& from, std::string_view path, bool (*fits)(const GameObject&),
                                  std::string& why) const {
    std::vector<std::string_view> names;
    const bool fromTop = path.starts_with('/');
    // Running while `at` equals the size lets a trailing slash yield an empty name: "a/b/" splits
    // into "a", "b" and "". That path is then refused, as are the empty path and "/".
    for (size_t at = fromTop ? 1 : 0; at <= path.size();) {
        const size_t end = std::min(path.find('/', at), path.size());
        names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    if (names.empty() || std::ranges::count(names, std::string_view()) > 0) {
        why = "'" + std::string(path) + "' is not a path of names";
        return nullptr;
    }
    const GameObject* top = m_nursery ? m_nursery.get() : &m_parent;
    // May return the top itself, which callers turn into null so that ".." cannot leave the file's
    // objects.
    const auto up = [&](GameObject* object) -> GameObject* {
        return object && object != top ? object->parent() : nullptr;
    };

    GameObject* at = nullptr;
    size_t next = 1;
    if (fromTop) {
        for (const auto& root : top->childList()) {
            if (root->name == names[0]) {
                at = root.get();
                break;
            }
        }
    } else if (names[0] == ".") {
        at = &from;
    } else if (names[0] == "..") {
        at = up(&from);
        if (at == top) at = nullptr;
    } else {
        // A lone name passes over namesakes that do not fit. In "Door/Handle" the nearest Door is
        // taken whether or not it has a Handle, and no other Door is tried.
        const auto first = names.size() == 1 ? fits : AnyObject;
        // The hidden parent of the file's top objects is searched last, so that they can name one another.
        for (GameObject* scope = &from; scope && !at; scope = scope == top ? nullptr : scope->m_parent) {
            at = Nearest(*scope, names[0], first);
        }
    }
    for (; at && next < names.size(); ++next) {
        if (names[next] == ".") continue;
        if (names[next] == "..") {
            at = up(at);
            if (at == top) at = nullptr;
            continue;
        }
        // Later names match direct children only, and the first of several namesakes is taken.
        GameObject* child = nullptr;
        for (const auto& each : at->childList()) {
            if (each->name == names[next]) {
                child = each.get();
                break;
            }
        }
        at = child;
    }
    if (!at) {
        why = "no object '" + std::string(path) + "' as seen from '" + from.name + "'";
        return nullptr;
    }
    if (!fits(*at)) {
        why = "'" + std::string(path) + "' lacks the component wanted";
        return nullptr;
    }
    return at;
}
