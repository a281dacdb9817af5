#pragma once

#include "engine/content/asset.h"
#include "engine/content/for_each.h"
#include "engine/scene/component.h"

/// The component types, record types and kinds of packed file that content may name.
namespace Registry {

/// Turns a packed file into an asset, off the main thread. It throws when the bytes are no good.
using Decoder = std::function<Shared<Asset>(std::string bytes)>;
using ComponentMaker = std::unique_ptr<Component> (*)();
using RecordMaker = Shared<DataAsset> (*)();

void AddKind(const std::string& kind, Decoder decoder);
void AddComponent(std::string_view name, ComponentMaker maker);
void AddRecord(std::string_view name, RecordMaker maker);

template <class T>
void Add(std::string_view name) {
    if constexpr (std::derived_from<T, Component>) {
        AddComponent(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    } else {
        AddRecord(name, []() -> Shared<DataAsset> { return std::make_shared<T>(); });
    }
}

/// Each yields nothing for an unknown name.
Decoder FindKind(const std::string& kind);
std::unique_ptr<Component> MakeComponent(const std::string& name);
Shared<DataAsset> MakeRecord(const std::string& name);
/// The names known, in order, for suggesting the nearest to a misspelt one.
std::vector<std::string> ComponentNames();
std::vector<std::string> RecordNames();

}  // namespace Registry

#define TALLY_REGISTER_TYPE(type) Registry::Add<type>(#type);
/// Makes components and records known to content, by their names without namespace.
#define REGISTER_TYPES(...) TALLY_FOR_EACH(TALLY_REGISTER_TYPE, __VA_ARGS__)
