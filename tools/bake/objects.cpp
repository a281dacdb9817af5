/*
 * Packs YAML records, templates, scenes and aliases as items, then builds each authored object
 * once to find its faults and learn its needs. Any refusal while reading ends the step before that
 * check. The check mounts a trial pack and notes the addresses asked for while each object is
 * built. The log, the mounted content and the watch are shared by the whole process, so the order
 * of mounting, watching, draining the log and unmounting matters.
 */
#include <cctype>
#include <set>

#include "bake/bakery.h"
#include "bake/steps.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/nearest.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace {

/// The problems logged while checking, as "file:line: what", without the name of the class that found them.
std::vector<std::string> TakeProblems() {
    // `[Sprite] a.yaml:3: bad` becomes `a.yaml:3: bad`; a line whose bracket is not closed stays
    // whole.
    std::vector<std::string> problems;
    for (auto line : Log::TakeErrors()) {
        if (line.starts_with('[')) {
            const size_t end = line.find("] ");
            if (end != std::string::npos) line.erase(0, end + 2);
        }
        problems.push_back(std::move(line));
    }
    return problems;
}

// The cast to uint8_t matters: std::tolower is undefined for a negative char, which bytes above
// 0x7f can be.
std::string Lower(std::string text) {
    for (char& each : text) each = char(std::tolower(uint8_t(each)));
    return text;
}

// An object waiting for its check. It keeps the index of its item rather than a pointer, since the
// list of items grows while these are gathered.
struct Authored {
    size_t item;
    Data data;
    bool record;
};

}  // namespace

// Records, templates and scenes are packed as data, then checked by building them against the pack as it will be:
// every component, field, reference and address that they name must exist.
void BakeObjects(Bakery& bakery) {
    const size_t problemsBefore = bakery.problems().size();
    std::vector<Authored> authored;
    const auto add = [&](Pack::Item item, Data data, bool record) {
        // The index is taken before the item is added, so it relies on Add putting the item at the
        // end of the list.
        authored.push_back({bakery.items().size(), std::move(data), record});
        bakery.Add(std::move(item));
    };
    // A source that does not parse is refused and passed over, so one bake can report faults in
    // several files.
    const auto parse = [&](const Source& source) -> std::optional<Data> {
        try {
            return source.Yaml();
        } catch (const std::exception& error) {
            bakery.Refuse(error.what());
            return std::nullopt;
        }
    };

    for (const Source* source : bakery.Sources(".assets.yaml")) {
        auto data = parse(*source);
        if (!data) continue;
        if (!data->isMap()) {
            bakery.Refuse(data->Where() + ": expected a map from each record's name to its fields");
            continue;
        }
        const std::string folder = source->path.substr(0, source->path.rfind('/') + 1);
        for (const Data& entry : data->items) {
            if (!entry.isMap() || !entry.Find("type")) {
                bakery.Refuse(entry.Where() + ": '" + entry.key + "' needs a type");
                continue;
            }
            // An entry `oak` in `trees/big.assets.yaml` gets the address `trees/oak`. The file's
            // own name plays no part, so two files in one folder can clash; the count below
            // catches that.
            add({folder + entry.key, "record", entry.Encode(), {}}, entry, true);
        }
    }
    for (const std::string kind : {"template", "scene"}) {
        for (const Source* source : bakery.Sources("." + kind + ".yaml")) {
            auto data = parse(*source);
            if (!data) continue;
            if (kind == "template" ? !data->isMap() : !data->isList()) {
                bakery.Refuse(data->Where() + (kind == "template" ? ": a template is one object, a map"
                                                                  : ": a scene is a list of objects"));
                continue;
            }
            add({source->address(), kind, data->Encode(), {}}, *data, false);
            if (kind == "scene") bakery.Add({"scene/" + Lower(source->stem()), "alias", source->address(), {}});
        }
    }

    // Other names for content, for code that asks for it by an address of its own.
    std::vector<std::pair<std::string, const Data*>> aliases;
    // `aliases` points into these trees, so this vector is filled before the first pointer is
    // taken; growing it later could leave them dangling.
    std::vector<Data> aliasFiles;
    for (const Source* source : bakery.Sources(".aliases.yaml")) {
        auto data = parse(*source);
        if (!data) continue;
        if (!data->isMap()) {
            bakery.Refuse(data->Where() + ": expected a map from each other name to the address it stands for");
            continue;
        }
        aliasFiles.push_back(std::move(*data));
    }
    for (const Data& file : aliasFiles) {
        for (const Data& entry : file.items) {
            if (!entry.isScalar() || entry.text.empty()) {
                bakery.Refuse(entry.Where() + ": '" + entry.key + "' should name an address");
                continue;
            }
            aliases.emplace_back(entry.key, &entry);
            bakery.Add({entry.key, "alias", entry.text, {}});
        }
    }

    std::map<std::string, int> seen;
    // Testing for exactly 2 refuses an address once, however many items share it.
    for (const auto& item : bakery.items()) {
        if (++seen[item.address] == 2) bakery.Refuse("'" + item.address + "' is made twice");
    }
    for (const auto& [name, entry] : aliases) {
        if (!seen.contains(entry->text)) bakery.Refuse(entry->Where() + ": there is nothing at '" + entry->text + "'");
    }
    // Files that do not read, or addresses made twice, would only muddle what the check finds.
    if (bakery.problems().size() != problemsBefore) return;

    // Checked against a pack of everything, so that addresses and templates resolve as they will in the game.
    const auto pack = bakery.Scratch() / "check.pack";
    std::vector<Pack::Item> promised = bakery.items();
    // An item already made wins over a promised one at the same address.
    for (const Pack::Item& item : bakery.promised()) {
        if (!seen.contains(item.address)) promised.push_back(item);
    }
    Pack::Write(pack, promised);
    Content::Mount(std::make_shared<Pack>(pack), true);
    std::set<std::string> needs;
    Content::Watch([&needs](const std::string& address) { needs.insert(address); });
    // Drops what was logged before the check, which would otherwise be blamed on the first object.
    TakeProblems();

    size_t checked = 0;
    // With nothing to check the loop reports no progress, so this call has to carry the finished
    // flag itself.
    bakery.Progress("objects", 0, authored.size(), authored.empty());
    for (const Authored& each : authored) {
        Pack::Item& item = bakery.items()[each.item];
        // The watch fills this one set for every object in turn; a leftover address would become a
        // need of the next item.
        needs.clear();
        if (each.record) {
            const Data& type = each.data["type"];
            if (auto record = Registry::MakeRecord(type.text)) {
                Fields::Fill(static_cast<DataAsset&>(*record), each.data);
                // What the checks load to look at is not what the record needs to be loaded with.
                const auto filled = needs;
                std::vector<std::string> problems;
                record->Validate(problems);
                needs = filled;
                for (auto& problem : problems) bakery.Refuse(each.data.Where() + ": " + problem);
            } else {
                const auto names = Registry::RecordNames();
                bakery.Refuse(type.Where() + ": there is no record type '" + type.text + "'" +
                              DidYouMean(type.text, {names.begin(), names.end()}));
            }
        } else {
            // The builder's block closes before the holder is destroyed, so the builder is gone
            // while the object it was given still exists.
            GameObject& holder = GameObject::Create("(bake)");
            holder.SetActive(false);
            { const SceneBuilder builder(each.data, holder); }
            DestroyNow(holder);
        }
        // Drained after each object, so that a fault logged while filling, validating or building
        // is refused before the next object starts.
        for (auto& problem : TakeProblems()) bakery.Refuse(std::move(problem));
        // An object that asks for its own address must not list itself as a need.
        needs.erase(item.address);
        item.needs.assign(needs.begin(), needs.end());
        ++checked;
        bakery.Progress("objects", checked, authored.size(), checked == authored.size());
    }

    // The watch refers to the local `needs`, so it is taken off before that set goes out of scope.
    Content::Watch(nullptr);
    Content::Unmount();
    World::Shutdown();
}
