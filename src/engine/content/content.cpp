#include "engine/content/content.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/content/scenes.h"
#include "engine/scene/per_run.h"
#include "engine/scene/world.h"

namespace {

/// One call of `Request`: its results fill in from the loader threads.
struct Order {
    std::vector<std::string> addresses;
    Content::Delivery delivery;
    std::vector<Shared<Asset>> results;
    int remaining = 0;
    /// Deliveries counted when it was asked for; it is due from the next one on.
    uint64_t askedAt = 0;
    bool urgent = false;
};

/// Needs may have needs, but never this deeply unless they loop.
constexpr int kDeepestNeed = 16;

struct Loader {
    std::shared_ptr<const Pack> pack;
    bool lockstep = false;

    std::mutex mutex;
    std::condition_variable work, finished;
    std::deque<std::pair<std::shared_ptr<Order>, size_t>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;

    std::mutex cacheMutex;
    std::unordered_map<std::string, std::weak_ptr<Asset>> cache;
    /// What the scene asked for that stays until the next one, by address; under `cacheMutex` too.
    std::unordered_map<std::string, Shared<Asset>> sceneKeeps;
    /// Entries being decoded now that need nothing else, under `cacheMutex`; `decoded` tells when one is done.
    std::unordered_set<std::string> decoding;
    std::condition_variable decoded;

    /// Main thread only.
    std::vector<std::shared_ptr<Order>> orders;
    uint64_t deliveries = 0;
    std::function<void(const std::string&)> watch;
    bool unloadAtNextFrame = false;

    /// Hands freed memory back while the main thread goes on; `handBack` asks it to.
    std::thread trimmer;
    std::mutex trimMutex;
    std::condition_variable trimWork;
    bool handBack = false, trimmerStopping = false;
};

Loader& loader() {
    static Loader one;
    return one;
}

/// Call with `cacheMutex` held. Kept again when asked for again after a scene change that it outlived in use.
void KeepForScene(const Shared<Asset>& asset) {
    if (asset && asset->KeptForScene()) loader().sceneKeeps.try_emplace(asset->address(), asset);
}

/// Call with `cacheMutex` held.
Shared<Asset> CachedLocked(const std::string& address) {
    Loader& all = loader();
    const auto found = all.cache.find(address);
    auto asset = found == all.cache.end() ? nullptr : found->second.lock();
    KeepForScene(asset);
    return asset;
}

Shared<Asset> Cached(const std::string& address) {
    const std::lock_guard lock(loader().cacheMutex);
    return CachedLocked(address);
}

/// Marks an entry as being decoded by this thread until it goes.
class DecodingClaim {
public:
    explicit DecodingClaim(std::string address) : m_address(std::move(address)) {}
    DecodingClaim(const DecodingClaim&) = delete;
    DecodingClaim& operator=(const DecodingClaim&) = delete;
    ~DecodingClaim() {
        Loader& all = loader();
        {
            const std::lock_guard lock(all.cacheMutex);
            all.decoding.erase(m_address);
        }
        all.decoded.notify_all();
    }

private:
    std::string m_address;
};

/// Decodes on the calling thread, loading what it needs first and keeping it with a template.
Shared<Asset> LoadEntry(const Pack& pack, const std::string& address, int depth) {
    const Pack::Entry* entry = pack.Find(address);
    if (!entry) {
        Log::Error("[Content] there is no content at '{}'", address);
        return nullptr;
    }
    std::optional<DecodingClaim> claim;
    if (entry->needs.empty()) {
        // Several things that pop in together ask for one sound at once: it is decoded once, and the others wait for
        // it. Only what needs nothing else waits, so that no two decodes ever wait for each other.
        Loader& all = loader();
        std::unique_lock lock(all.cacheMutex);
        all.decoded.wait(lock, [&] { return !all.decoding.contains(entry->address); });
        if (auto cached = CachedLocked(entry->address)) return cached;
        all.decoding.insert(entry->address);
        lock.unlock();
        claim.emplace(entry->address);
    } else if (auto cached = Cached(entry->address)) {
        return cached;
    }
    if (depth > kDeepestNeed) {
        Log::Error("[Content] '{}' needs itself", address);
        return nullptr;
    }
    std::vector<Shared<Asset>> needs;
    for (const auto& need : entry->needs) {
        if (auto loaded = LoadEntry(pack, need, depth + 1)) needs.push_back(std::move(loaded));
    }
    const auto decoder = Registry::FindKind(entry->kind);
    if (!decoder) {
        // The bake reads templates without the game's decoders for pictures and sound.
        if (!loader().watch) Log::Error("[Content] nothing decodes '{}', of kind '{}'", address, entry->kind);
        return nullptr;
    }
    Shared<Asset> asset;
    try {
        asset = decoder(pack.Read(*entry));
    } catch (const std::exception& error) {
        Log::Error("[Content] cannot decode '{}': {}", address, error.what());
        return nullptr;
    } catch (...) {
        Log::Error("[Content] cannot decode '{}'", address);
        return nullptr;
    }
    if (!asset) return nullptr;
    asset->SetAddress(entry->address);
    if (const auto source = std::dynamic_pointer_cast<Template>(asset)) source->needs = std::move(needs);
    const std::lock_guard lock(loader().cacheMutex);
    loader().cache[entry->address] = asset;
    KeepForScene(asset);
    return asset;
}

void Work(std::shared_ptr<const Pack> pack) {
    Loader& all = loader();
    while (true) {
        std::pair<std::shared_ptr<Order>, size_t> job;
        {
            std::unique_lock lock(all.mutex);
            all.work.wait(lock, [&] { return all.stopping || !all.queue.empty(); });
            if (all.stopping) return;
            job = std::move(all.queue.front());
            all.queue.pop_front();
        }
        auto& [order, index] = job;
        Shared<Asset> asset = LoadEntry(*pack, order->addresses[index], 0);
        {
            const std::lock_guard lock(all.mutex);
            order->results[index] = std::move(asset);
            --order->remaining;
            // Let go of the order while the list of orders still holds it: held past the lock, it would keep what it
            // carries alive after its delivery for as long as this thread is kept from running, and a sound that has
            // played, or a picture its scene let go of, would stay in memory and be found again in place of loaded.
            order.reset();
            all.finished.notify_all();
        }
    }
}

void Trim() {
    Loader& all = loader();
    while (true) {
        {
            std::unique_lock lock(all.trimMutex);
            all.trimWork.wait(lock, [&] { return all.trimmerStopping || all.handBack; });
            if (all.trimmerStopping) return;
            all.handBack = false;
        }
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    }
}

void RegisterOwnKinds() {
    const auto objects = [](std::string bytes) -> Shared<Asset> {
        auto source = std::make_shared<Template>();
        source->data = Data::Decode(bytes);
        return source;
    };
    Registry::AddKind("template", objects);
    Registry::AddKind("scene", objects);
    Registry::AddKind("record", [](std::string bytes) -> Shared<Asset> {
        const Data data = Data::Decode(bytes);
        auto record = Registry::MakeRecord(data["type"].text);
        if (!record) throw std::runtime_error("no record type '" + data["type"].text + "'");
        Fields::Fill(static_cast<DataAsset&>(*record), data);
        return record;
    });
    Registry::AddKind("text", [](std::string bytes) -> Shared<Asset> {
        auto text = std::make_shared<TextAsset>();
        text->text = std::move(bytes);
        return text;
    });
}

}  // namespace

bool AssetReference::valid() const { return !address.empty() && Content::Exists(address); }

namespace Content {

void Mount(std::shared_ptr<const Pack> pack, bool lockstep) {
    Unmount();
    static std::once_flag kinds;
    std::call_once(kinds, RegisterOwnKinds);
    Loader& all = loader();
    all.pack = std::move(pack);
    all.lockstep = lockstep;
    all.stopping = false;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    for (unsigned i = 0; i < count; ++i) all.threads.emplace_back(Work, all.pack);
    all.trimmerStopping = false;
    all.trimmer = std::thread(Trim);
    // Sounds in memory arrive in the frame that asked for them, once input and the updates have had their say.
    static PerRun<bool> joined;
    if (!*joined) {
        joined = true;
        World::AddSystem(World::Phase::Layout, [] { Deliver(true); });
    }
}

void Unmount() {
    Loader& all = loader();
    {
        const std::lock_guard lock(all.mutex);
        all.stopping = true;
        all.queue.clear();
    }
    all.work.notify_all();
    for (auto& thread : all.threads) thread.join();
    all.threads.clear();
    if (all.trimmer.joinable()) {
        {
            const std::lock_guard lock(all.trimMutex);
            all.trimmerStopping = true;
            all.handBack = false;
        }
        all.trimWork.notify_all();
        all.trimmer.join();
    }
    all.orders.clear();
    {
        const std::lock_guard lock(all.cacheMutex);
        all.cache.clear();
        all.sceneKeeps.clear();
    }
    all.pack.reset();
}

void SetLockstep(bool lockstep) { loader().lockstep = lockstep; }

bool lockstep() { return loader().lockstep; }

bool Mounted() { return loader().pack != nullptr; }

const Pack& pack() {
    if (!loader().pack) throw std::logic_error("[Content] no pack is mounted");
    return *loader().pack;
}

bool Exists(const std::string& address) { return Mounted() && loader().pack->Find(address) != nullptr; }

std::vector<std::string> Under(const std::string& folder) {
    return Mounted() ? loader().pack->Under(folder) : std::vector<std::string>();
}

void Request(std::vector<std::string> addresses, Delivery delivery) {
    Loader& all = loader();
    auto order = std::make_shared<Order>();
    order->askedAt = all.deliveries;
    order->results.resize(addresses.size());
    order->addresses = std::move(addresses);
    order->delivery = std::move(delivery);
    bool urgent = !order->addresses.empty();
    std::vector<size_t> missing;
    for (size_t i = 0; i < order->addresses.size(); ++i) {
        const Pack::Entry* entry = Mounted() ? all.pack->Find(order->addresses[i]) : nullptr;
        if (!entry) {
            Log::Error("[Content] there is no content at '{}'", order->addresses[i]);
            urgent = false;
        } else if (auto cached = Cached(entry->address)) {
            urgent = urgent && cached->Urgent();
            order->results[i] = std::move(cached);
        } else {
            urgent = false;
            missing.push_back(i);
        }
    }
    order->urgent = urgent;
    if (!missing.empty()) {
        {
            const std::lock_guard lock(all.mutex);
            order->remaining = int(missing.size());
            for (const size_t index : missing) all.queue.emplace_back(order, index);
        }
        // Only as many loaders as there are new entries are woken: a scene asks for hundreds of things at once, most
        // of them already here, and waking every loader for each costs the main thread a system call and the loaders
        // a fight for the queue's lock.
        if (missing.size() == 1) {
            all.work.notify_one();
        } else {
            all.work.notify_all();
        }
    }
    all.orders.push_back(std::move(order));
}

Shared<Asset> LoadAnyNow(const std::string& address) {
    Loader& all = loader();
    if (all.watch) all.watch(address);
    if (!Mounted()) {
        Log::Error("[Content] no pack is mounted to load '{}' from", address);
        return nullptr;
    }
    return LoadEntry(*all.pack, address, 0);
}

void Deliver(bool urgentOnly) {
    Loader& all = loader();
    if (!urgentOnly && std::exchange(all.unloadAtNextFrame, false)) UnloadUnused();
    std::vector<std::shared_ptr<Order>> due;
    {
        std::unique_lock lock(all.mutex);
        if (!urgentOnly) {
            ++all.deliveries;
            if (all.lockstep) {
                all.finished.wait(lock, [&] {
                    return std::ranges::all_of(all.orders, [&](const auto& order) {
                        return order->askedAt >= all.deliveries || order->remaining == 0;
                    });
                });
            }
        }
        std::erase_if(all.orders, [&](const std::shared_ptr<Order>& order) {
            const bool ready = order->remaining == 0 && (urgentOnly ? order->urgent : order->askedAt < all.deliveries);
            if (ready) due.push_back(order);
            return ready;
        });
    }
    for (const auto& order : due) Log::Guarded([&] { order->delivery(order->results); });
}

void Watch(std::function<void(const std::string&)> seen) { loader().watch = std::move(seen); }

void ReportWrongType(const Asset& asset, const std::type_info& wanted) {
    Log::Error("[Content] '{}' is a {}, not a {}", asset.address(), TypeName(typeid(asset)), TypeName(wanted));
}

size_t UnloadUnused() {
    Loader& all = loader();
    size_t forgotten = 0;
    {
        const std::lock_guard lock(all.cacheMutex);
        forgotten = std::erase_if(all.cache, [](const auto& entry) { return entry.second.expired(); });
    }
    // What the decoders' threads freed goes back to the system too.
    HandBackFreed();
    return forgotten;
}

void HandBackFreed() {
    Loader& all = loader();
    {
        const std::lock_guard lock(all.trimMutex);
        if (all.trimmer.joinable()) {
            all.handBack = true;
            all.trimWork.notify_one();
            return;
        }
    }
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void UnloadUnusedNextFrame() { loader().unloadAtNextFrame = true; }

void ReleaseSceneKeeps() {
    Loader& all = loader();
    std::unordered_map<std::string, Shared<Asset>> going;
    {
        const std::lock_guard lock(all.cacheMutex);
        going.swap(all.sceneKeeps);
    }
    // Freed here, outside the lock, as the last holder of many of them.
}

InstanceHandle Instantiate(const AssetReference& reference, Node parent) {
    const auto handle = InstanceHandle::Begin(reference.address);
    const Ref<GameObject> under = parent.get();
    const bool hasParent = under.get() != nullptr;
    const int scene = Scenes::generation();
    Request({reference.address}, [=](const std::vector<Shared<Asset>>& assets) {
        if (handle.status() != LoadStatus::Loading) return;
        const auto source = Cast<Template>(assets.front());
        // The place it was meant for is gone: nobody is waiting for it any more.
        const bool gone = hasParent ? !under : scene != Scenes::generation();
        if (!source || gone) return handle.Complete({}, false);
        const Ref<GameObject> made = ::Instantiate(source, under);
        handle.Complete(made, made.get() != nullptr);
    });
    return handle;
}

}  // namespace Content

Ref<GameObject> Instantiate(const Shared<Template>& source, Node parent) {
    if (!source) return {};
    GameObject& under = parent.get() ? *parent.get() : World::sceneRoot();
    SceneBuilder builder(source->data, under);
    const Ref<GameObject> made = builder.Wake();
    if (made) made->templateRoot = true;
    return made;
}
