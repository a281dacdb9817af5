#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/content/asset.h"
#include "engine/content/for_each.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

class SceneBuilder;

/// Inside `Bind`: members that content sets under their own names.
#define FIELDS(...) TALLY_FOR_EACH(TALLY_FIELD, __VA_ARGS__)
/// Inside `Bind`: methods, of no argument or one, that content can wire to an event.
#define ACTIONS(...) TALLY_FOR_EACH(TALLY_ACTION, __VA_ARGS__)
#define TALLY_FIELD(member) fields(#member, member);
#define TALLY_ACTION(method) fields.Action(#method, this, &std::remove_pointer_t<decltype(this)>::method);

/// Fills the fields that a component or record declares from authored data, and reports what does not fit, with file
/// and line. A field that the data leaves out keeps its value.
///
/// It reads numbers, bool, text, vectors, `Color`, `enum class` by name, `Data`, `Ref<T>` (an object's name or path),
/// `Shared<T>` (an address, loaded with its holder; or a record written in place), `AssetReference`, `Event`
/// (actions), any struct with a `Bind`, and vectors, arrays, optionals and text-keyed maps of these.
class Fields {
public:
    using ActionCall = Callback<const Data&>;

    /// Binds a struct or record outside any scene.
    template <class T>
    static void Fill(T& target, const Data& data) {
        Fields(data, nullptr, nullptr).Read(data, target);
    }
    /// The action of that name among an object's components.
    static ActionCall FindAction(GameObject& object, std::string_view name);

    Fields(const Data& data, const SceneBuilder* builder, GameObject* object)
        : m_data(data), m_builder(builder), m_object(object) {}

    template <class T>
    void operator()(std::string_view name, T& member) {
        if (const Data* value = Take(name)) Read(*value, member);
    }
    template <class Owner, class Class, class Result, class... Arg>
    void Action(std::string_view name, Owner* owner, Result (Class::*method)(Arg...)) {
        if (m_actionNames) m_actionNames->push_back(name);
        if (name != m_wantedAction) return;
        m_foundAction = {owner, [owner, method]([[maybe_unused]] const Data& value) {
                             (owner->*method)(Converted<std::decay_t<Arg>>(value)...);
                         }};
    }

    /// The entry of that name, for a `Bind` that reads it by hand; null when there is none.
    const Data* Take(std::string_view name);
    /// Reports a fault in what is being bound.
    void Refuse(const std::string& why) const { Refuse(m_data, why); }
    static void Refuse(const Data& at, const std::string& why);
    /// Reports each entry that nothing has taken.
    void RefuseLeftovers() const;

    void Read(const Data& data, bool& value);
    void Read(const Data& data, int& value);
    void Read(const Data& data, float& value);
    void Read(const Data& data, std::string& value);
    /// One number stands for all of a vector's components; a `Vec3` given two keeps its z.
    void Read(const Data& data, Vec2& value) { ReadFloats(data, &value.x, 2, 2); }
    void Read(const Data& data, Vec3& value) { ReadFloats(data, &value.x, 2, 3); }
    void Read(const Data& data, Vec4& value) { ReadFloats(data, &value.x, 4, 4); }
    void Read(const Data& data, Color& value);
    void Read(const Data& data, AssetReference& value);
    void Read(const Data& data, Data& value) { value = data; }

    template <class E>
    requires std::is_enum_v<E>
    void Read(const Data& data, E& value) {
        if (const auto found = EnumFromName<E>(data.text)) {
            value = *found;
        } else {
            RefuseChoice(data, detail::kEnumNames<E>.data(), kEnumLimit<E>);
        }
    }
    template <class T>
    requires requires(T& record, Fields& fields) { record.Bind(fields); }
    void Read(const Data& data, T& record) {
        Fields inner(data, m_builder, m_object);
        if constexpr (std::derived_from<T, DataAsset>) inner.Take("type");
        record.Bind(inner);
        inner.RefuseLeftovers();
    }
    template <class T>
    void Read(const Data& data, Ref<T>& ref) {
        if constexpr (std::same_as<T, GameObject>) {
            ref = FindObject(data, typeid(T), [](const GameObject&) { return true; });
        } else {
            const auto has = [](const GameObject& object) { return object.FindComponent<T>() != nullptr; };
            const GameObject* found = FindObject(data, typeid(T), has);
            ref = found ? found->Get<T>() : nullptr;
        }
    }
    template <std::derived_from<Asset> T>
    void Read(const Data& data, Shared<T>& asset) {
        const Shared<Asset> any = ReadAsset(data);
        asset = std::dynamic_pointer_cast<T>(any);
        if (any && !asset) Refuse(data, "'" + data.text + "' is not a " + TypeName(typeid(T)));
    }
    template <class... Arg>
    void Read(const Data& data, Event<Arg...>& event) {
        for (const auto& [call, fixed] : ReadActions(data)) {
            event.Add(m_object,
                      [call = call, fixed = fixed](Arg... arg) { call(fixed.isNull() ? AsData(arg...) : fixed); });
        }
    }
    template <class T>
    void Read(const Data& data, std::vector<T>& list) {
        if (!Expect(data, Data::Kind::List)) return;
        list.clear();
        list.resize(data.items.size());
        for (size_t i = 0; i < list.size(); ++i) Read(data.items[i], list[i]);
    }
    template <class T, size_t N>
    void Read(const Data& data, std::array<T, N>& list) {
        if (!data.isList() || data.items.size() != N) return Refuse(data, "expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) Read(data.items[i], list[i]);
    }
    template <class T, class Less>
    void Read(const Data& data, std::map<std::string, T, Less>& map) {
        if (!Expect(data, Data::Kind::Map)) return;
        for (const Data& entry : data.items) Read(entry, map[entry.key]);
    }
    template <class T>
    void Read(const Data& data, std::optional<T>& value) {
        value.reset();
        if (!data.isNull()) Read(data, value.emplace());
    }

private:
    template <class T>
    static T Converted(const Data& data) {
        T value{};
        Fill(value, data);
        return value;
    }
    template <class... Arg>
    static Data AsData(const Arg&... arg) {
        if constexpr (sizeof...(Arg) == 1 && (fmt::is_formattable<Arg>::value && ...)) {
            return Data::Scalar(fmt::to_string(arg...));
        } else {
            return {};
        }
    }

    bool Expect(const Data& data, Data::Kind kind) const;
    void RefuseChoice(const Data& data, const std::string_view* names, int count) const;
    /// "'Bell.m_chime': ", the owner and field that a complaint is about.
    std::string Named(const Data& at) const;
    void ReadFloats(const Data& data, float* values, size_t fewest, size_t most);
    Shared<Asset> ReadAsset(const Data& data);
    std::vector<std::pair<ActionCall, Data>> ReadActions(const Data& data) const;
    GameObject* FindObject(const Data& data, const std::type_info& type, bool (*fits)(const GameObject&)) const;

    const Data& m_data;
    const SceneBuilder* m_builder;
    GameObject* m_object;
    std::vector<std::string_view> m_declared;
    std::string_view m_wantedAction;
    ActionCall m_foundAction;
    /// Gathers every action's name, for suggesting one.
    std::vector<std::string_view>* m_actionNames = nullptr;
};
