/*
 * Turns the text in a `Data` tree into typed values and logs what does not fit. A refusal does not
 * throw, so reading goes on and one pass can report several mistakes. `Take` gathers the names
 * asked for, and `RefuseLeftovers` compares them with the entries written, so it has to run after
 * the last field is asked for. Objects and actions can be looked up only with a scene builder and
 * an object to start from; an action is found by running the components' own `Bind` with a probe.
 */
#include "engine/content/fields.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/content/nearest.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"

namespace {

std::string Shown(const Data& at) {
    switch (at.kind) {
        case Data::Kind::Null:
            return "nothing";
        case Data::Kind::List:
            return "a list";
        case Data::Kind::Map:
            return "a map";
        case Data::Kind::Scalar:
            break;
    }
    return "'" + at.text + "'";
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    // `std::from_chars` takes no leading plus, so it is stepped over. The whole text must then be
    // used up: `12px` stops at the `p` and is refused, as is a number too large for `T`.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end && begin != end;
}

}  // namespace

void Fields::Refuse(const Data& at, const std::string& why) { Log::Error("[Fields] {}: {}", at.Where(), why); }

const Data* Fields::Take(std::string_view name) {
    // The name is noted even when the entry is missing, so that a misspelt entry can be answered
    // with the name that was meant.
    m_declared.push_back(name);
    return m_data.Find(name);
}

void Fields::RefuseLeftovers() const {
    // A null value has no entries to compare, so it passes without a message.
    if (m_data.isNull()) return;
    if (!m_data.isMap()) return Refuse(m_data, Named(m_data) + "expected a map of fields, not " + Shown(m_data));
    std::string owner = m_data["type"].isScalar() ? m_data["type"].text : m_data.key;
    if (owner.empty()) owner = "this entry";
    for (const Data& entry : m_data.items) {
        if (std::ranges::find(m_declared, entry.key) != m_declared.end()) continue;
        Refuse(entry, owner + " has no field '" + entry.key + "'" + DidYouMean(entry.key, m_declared));
    }
}

// Builds the start of a message. In an entry of type `Door`, its field `speed` gives
// `'Door.speed': ` and the entry itself `'Door': `. A list's item has no key and goes by the owner
// alone. When `type` itself is at fault, the entry's key is used in place of its text. Nodes are
// compared by address, so `at` must be the node in the tree, not a copy.
std::string Fields::Named(const Data& at) const {
    const Data& type = m_data["type"];
    const std::string owner = type.isScalar() && &at != &type ? type.text : m_data.key;
    if (at.key.empty() || &at == &m_data) return owner.empty() ? "" : "'" + owner + "': ";
    return "'" + (owner.empty() ? "" : owner + ".") + at.key + "': ";
}

bool Fields::Expect(const Data& data, Data::Kind kind) const {
    if (data.kind == kind) return true;
    Refuse(data,
           Named(data) + (kind == Data::Kind::List ? "expected a list" : "expected a map") + ", not " + Shown(data));
    return false;
}

void Fields::RefuseChoice(const Data& data, const std::string_view* names, int count) const {
    std::vector<std::string_view> choices;
    std::string all;
    for (int i = 0; i < count; ++i) {
        // Empty names are not offered: `left`, an empty one and `right` are shown as "left,
        // right".
        if (names[i].empty()) continue;
        choices.push_back(names[i]);
        all += (all.empty() ? "" : ", ") + std::string(names[i]);
    }
    Refuse(data, Named(data) + Shown(data) + " is not one of " + all + DidYouMean(data.text, choices));
}

void Fields::Read(const Data& data, bool& value) {
    static constexpr std::array<std::pair<std::string_view, bool>, 6> kWords{
        {{"true", true}, {"yes", true}, {"on", true}, {"false", false}, {"no", false}, {"off", false}}};
    // The words must match exactly, so `True` is refused and `value` keeps what it had.
    for (const auto& [word, meaning] : kWords) {
        if (data.isScalar() && data.text == word) {
            value = meaning;
            return;
        }
    }
    Refuse(data, Named(data) + "expected true or false, not " + Shown(data));
}

void Fields::Read(const Data& data, int& value) {
    int parsed = 0;
    // Parsing into a local leaves the caller's value alone when the text is refused. `3.0` is
    // refused too, since parsing stops at the point.
    if (data.isScalar() && ParseNumber(data.text, parsed)) {
        value = parsed;
    } else {
        Refuse(data, Named(data) + "expected a whole number, not " + Shown(data));
    }
}

void Fields::Read(const Data& data, float& value) {
    float parsed = 0;
    // `std::from_chars` accepts `inf` and `nan` for a float, hence the test for a finite number.
    if (data.isScalar() && ParseNumber(data.text, parsed) && std::isfinite(parsed)) {
        value = parsed;
    } else {
        Refuse(data, Named(data) + "expected a number, not " + Shown(data));
    }
}

void Fields::Read(const Data& data, std::string& value) {
    if (data.isScalar() || data.isNull()) {
        // A null value made by the parser has empty text, so reading one empties the string.
        value = data.text;
    } else {
        Refuse(data, Named(data) + "expected text, not " + Shown(data));
    }
}

// One number fills all `most` values; a list sets as many as it has and leaves the rest. With
// `fewest` 3 and `most` 4, `0.5` gives four halves, while `[1, 2, 3]` does not touch the fourth.
// `most` must not exceed 4, the size of `parsed`.
void Fields::ReadFloats(const Data& data, float* values, size_t fewest, size_t most) {
    if (data.isScalar()) {
        float one = 0;
        if (ParseNumber(data.text, one) && std::isfinite(one)) {
            std::fill(values, values + most, one);
            return;
        }
    } else if (data.isList() && data.items.size() >= fewest && data.items.size() <= most) {
        std::array<float, 4> parsed{};
        for (size_t i = 0; i < data.items.size(); ++i) {
            const Data& item = data.items[i];
            if (!item.isScalar() || !ParseNumber(item.text, parsed[i]) || !std::isfinite(parsed[i])) {
                return Refuse(item, Named(data) + "expected a number, not " + Shown(item));
            }
        }
        // Copied only once every item has been read, so a bad item changes none of `values`.
        std::copy_n(parsed.begin(), data.items.size(), values);
        return;
    }
    const std::string count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
    Refuse(data, Named(data) + "expected a number or a list of " + count + " numbers, not " + Shown(data));
}

void Fields::Read(const Data& data, Color& value) {
    if (data.isScalar()) {
        // The text goes to `Color::Parse` whole; a lone number is not spread over the channels as
        // `ReadFloats` would do.
        if (const auto parsed = Color::Parse(data.text)) {
            value = *parsed;
            return;
        }
    } else if (data.isList() && (data.items.size() == 3 || data.items.size() == 4)) {
        Vec4 channels{1};
        ReadFloats(data, &channels.x, 3, 4);
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    Refuse(data, Named(data) + "expected a colour such as \"#ff5d73\" or \"coral\", not " + Shown(data));
}

void Fields::Read(const Data& data, AssetReference& value) {
    if (!data.isScalar() && !data.isNull())
        return Refuse(data, Named(data) + "expected an address, not " + Shown(data));
    // With no pack mounted there is nothing to check against, and the address is taken as written.
    // An empty one skips the check and leaves the reference unset.
    if (!data.text.empty() && Content::Mounted() && !Content::Exists(data.text)) {
        return Refuse(data, Named(data) + "there is no content at '" + data.text + "'");
    }
    value.address = data.text;
}

Shared<Asset> Fields::ReadAsset(const Data& data) {
    // Leaving an asset out is allowed and gives null without a message; the refusals below give
    // null too, but log.
    if (data.isNull() || (data.isScalar() && data.text.empty())) return nullptr;
    if (data.isMap()) {
        // A record written in place.
        const Data& type = data["type"];
        Shared<DataAsset> record = Registry::MakeRecord(type.text);
        if (!record) {
            const auto names = Registry::RecordNames();
            const std::vector<std::string_view> choices(names.begin(), names.end());
            // Without a `type` entry, `type` is the shared empty value, which has no file or line,
            // so the message points at the record.
            Refuse(type.isNull() ? data : type,
                   Named(data) + "no record type '" + type.text + "'" + DidYouMean(type.text, choices));
            return nullptr;
        }
        Read(data, static_cast<DataAsset&>(*record));
        return record;
    }
    if (!data.isScalar()) {
        Refuse(data, Named(data) + "expected an address or a record, not " + Shown(data));
        return nullptr;
    }
    if (!Content::Exists(data.text)) {
        Refuse(data, Named(data) + "there is no content at '" + data.text + "'");
        return nullptr;
    }
    return Content::LoadAnyNow(data.text);
}

// Runs each component's `Bind` with a probe that carries the wanted name. The first component to
// supply a call wins, so of two actions with the same name the earlier component's is used. The
// probe's data is null, so `Take` finds no entry in it.
Fields::ActionCall Fields::FindAction(GameObject& object, std::string_view name) {
    static const Data nothing;
    for (const auto& component : object.components()) {
        Fields probe(nothing, nullptr, &object);
        probe.m_wantedAction = name;
        component->Bind(probe);
        if (probe.m_foundAction) return probe.m_foundAction;
    }
    return {};
}

std::vector<std::pair<Fields::ActionCall, Data>> Fields::ReadActions(const Data& data) const {
    std::vector<std::pair<ActionCall, Data>> actions;
    if (data.isNull()) return actions;
    if (!data.isList() && !data.isMap()) {
        Refuse(data, Named(data) + "expected a list of {target: ..., action: ...}, not " + Shown(data));
        return actions;
    }
    // A single action may be written as a map with no list around it; it is then viewed as a list
    // of one.
    const std::span<const Data> entries = data.isList() ? std::span<const Data>(data.items) : std::span(&data, 1);
    for (const Data& entry : entries) {
        Fields inner(entry, m_builder, m_object);
        std::string target = ".", action;
        Data value;
        inner("target", target);
        inner("action", action);
        inner("value", value);
        // Has to follow the three reads above, or their names would be reported as unknown. It
        // also logs an entry that is plain text or a list, so the next line can skip that without
        // a second message.
        inner.RefuseLeftovers();
        if (!entry.isMap()) continue;
        if (action.empty()) {
            Refuse(entry, Named(data) + "an action needs its name, as in {target: Holder, action: Play}");
            continue;
        }
        if (!m_builder || !m_object) {
            Refuse(entry, Named(data) + "actions can be wired only inside a scene or template");
            continue;
        }
        std::string why;
        GameObject* found = m_builder->Resolve(
            *m_object, target, [](const GameObject&) { return true; }, why);
        if (!found) {
            // A target that was left out has no position of its own, so the entry stands in for
            // it.
            Refuse(entry["target"].isNull() ? entry : entry["target"], why);
            continue;
        }
        ActionCall call = FindAction(*found, action);
        if (!call) {
            // The names are gathered only after a failure: `Bind` runs again on every component,
            // now with `m_actionNames` set, so the suggestion can draw on the whole object.
            std::vector<std::string_view> names;
            static const Data nothing;
            for (const auto& component : found->components()) {
                Fields probe(nothing, nullptr, found);
                probe.m_actionNames = &names;
                component->Bind(probe);
            }
            Refuse(entry["action"], "'" + found->name + "' has no action '" + action + "'" + DidYouMean(action, names));
            continue;
        }
        actions.emplace_back(std::move(call), std::move(value));
    }
    return actions;
}

// Null means either that the field was left empty, which is silent, or that the lookup failed,
// which is logged. `fits` goes to `Resolve`, while `type` only gives the message its name for what
// was wanted, so the caller must pass two that agree.
GameObject* Fields::FindObject(const Data& data, const std::type_info& type, bool (*fits)(const GameObject&)) const {
    if (data.isNull() || (data.isScalar() && data.text.empty())) return nullptr;
    if (!data.isScalar()) {
        Refuse(data, Named(data) + "expected the name or path of an object, not " + Shown(data));
        return nullptr;
    }
    if (!m_builder || !m_object) {
        Refuse(data, Named(data) + "objects can be named only inside a scene or template");
        return nullptr;
    }
    std::string why;
    GameObject* found = m_builder->Resolve(*m_object, data.text, fits, why);
    if (!found) Refuse(data, Named(data) + why + " (wanted: " + TypeName(type) + ")");
    return found;
}
