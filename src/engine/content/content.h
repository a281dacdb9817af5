#pragma once

#include "engine/content/handle.h"

class Pack;

/// Loads content by address. Decoding happens off the main thread; a result is delivered on it, in a later frame (a
/// sound that is in memory, later in the same frame). A load that fails logs an error.
namespace Content {

using Delivery = std::function<void(const std::vector<Shared<Asset>>&)>;

/// With `lockstep`, every load is delivered in the very next frame, so that a run can be repeated exactly.
void Mount(std::shared_ptr<const Pack> pack, bool lockstep);
/// Changes that of the pack mounted now.
void SetLockstep(bool lockstep);
/// Whether the pack mounted now delivers in lockstep: a run that must repeat exactly, rather than one on the clock.
bool lockstep();
void Unmount();
bool Mounted();
/// Throws `std::logic_error` when nothing is mounted.
const Pack& pack();

bool Exists(const std::string& address);
/// The addresses under a folder, in order.
std::vector<std::string> Under(const std::string& folder);

/// Delivers one asset for each address; null where it failed.
void Request(std::vector<std::string> addresses, Delivery delivery);
Shared<Asset> LoadAnyNow(const std::string& address);
/// Runs the deliveries that are due: all at the start of a frame, the urgent ones within it.
void Deliver(bool urgentOnly);
/// Calls `seen` with each address that `LoadAnyNow` is asked for directly; the bake learns needs this way.
void Watch(std::function<void(const std::string&)> seen);
void ReportWrongType(const Asset& asset, const std::type_info& wanted);

template <class T>
Shared<T> Cast(const Shared<Asset>& asset) {
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) ReportWrongType(*asset, typeid(T));
    return typed;
}

template <class T>
Handle<T> Load(const AssetReference& reference) {
    const auto handle = Handle<T>::Begin(reference.address);
    Request({reference.address}, [handle](const auto& assets) {
        const auto asset = Cast<T>(assets.front());
        handle.Complete(asset, asset != nullptr);
    });
    return handle;
}

/// Loads each distinct reference once, in order, passing over those that are not set. It fails when any load fails or
/// there is nothing to load.
template <class T>
BatchHandle<T> LoadBatch(const std::vector<AssetReference>& references) {
    std::vector<std::string> addresses;
    for (const auto& each : references) {
        if (each && std::ranges::count(addresses, each.address) == 0) addresses.push_back(each.address);
    }
    const auto handle = BatchHandle<T>::Begin(addresses.empty() ? "" : addresses.front());
    Request(std::move(addresses), [handle](const auto& assets) {
        std::vector<Shared<T>> all;
        for (const auto& asset : assets) all.push_back(Cast<T>(asset));
        if (std::ranges::count(all, nullptr) > 0) all.clear();
        handle.Complete(all, !all.empty());
    });
    return handle;
}

/// Everything under a folder.
template <class T>
BatchHandle<T> LoadAll(const std::string& folder) {
    const auto addresses = Under(folder);
    return LoadBatch<T>({addresses.begin(), addresses.end()});
}

/// Blocks until the asset is there: for small things that are needed at once.
template <class T>
Shared<T> LoadNow(const std::string& address) {
    return Cast<T>(LoadAnyNow(address));
}

/// Forgets every asset that nothing holds any more and hands the memory freed back to the system; what is still in
/// use stays. Gives the number forgotten.
size_t UnloadUnused();
/// The same at the start of the next frame, once what this frame destroys is gone.
void UnloadUnusedNextFrame();
/// Lets go of what was kept for the scene that is going (`Asset::KeptForScene`); the scenes call it as one takes over.
void ReleaseSceneKeeps();

/// Loads a template and instantiates it. If the parent, or the scene when there is none, is gone by then, the load
/// fails quietly.
InstanceHandle Instantiate(const AssetReference& reference, Node parent = {});

}  // namespace Content

/// Builds a template's objects under `parent` (or at the scene's root); they wake inside the call.
Ref<GameObject> Instantiate(const Shared<Template>& source, Node parent = {});
