#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/object.h"

class Fields;

/// Loaded content is shared, and lives for as long as anything holds it.
template <class T>
using Shared = std::shared_ptr<T>;

/// Anything that the pack holds.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& address() const { return m_address; }
    /// The last piece of the address.
    std::string name() const { return m_address.substr(m_address.rfind('/') + 1); }
    void SetAddress(std::string address) { m_address = std::move(address); }

    /// Whether, once in memory, a load of it is delivered within the frame. Only sounds say yes.
    virtual bool Urgent() const { return false; }
    /// Whether, once loaded, it stays in memory until the scene changes, even while nothing holds it: for small things
    /// asked for again and again, such as a tap's sound, that would otherwise be decoded anew each time, and come late.
    virtual bool KeptForScene() const { return false; }

private:
    std::string m_address;
};

/// An authored record: an entry with a `type` in a `*.assets.yaml` file.
class DataAsset : public Asset, public Object {
public:
    virtual void Bind(Fields& fields) = 0;
    /// Run by the bake alone, with the whole pack to hand. Each line added to `problems` fails the bake.
    virtual void Validate([[maybe_unused]] std::vector<std::string>& problems) const {}
};

/// A file as it stands, such as JSON.
class TextAsset : public Asset {
public:
    std::string text;
};

/// Objects as authored: a template's single tree, or a scene's list of trees.
class Template : public Asset {
public:
    Data data;
    /// What its fields name directly, kept in memory so that instantiating never waits.
    std::vector<Shared<Asset>> needs;
};

/// The address of content that is loaded only when asked for. The bake checks that it exists.
struct AssetReference {
    std::string address;

    AssetReference() = default;
    AssetReference(std::string key) : address(std::move(key)) {}
    AssetReference(const char* key) : address(key) {}

    /// Set, and known to the catalogue.
    bool valid() const;
    /// Set.
    explicit operator bool() const { return !address.empty(); }
    bool operator==(const AssetReference&) const = default;
};
