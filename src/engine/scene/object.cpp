/*
 * Gives each object a slot and a generation, so that a weak reference can tell whether its target
 * still exists. The constructor raises the slot's generation and copies it into the id; Expire
 * raises it again and frees the slot, after which old ids no longer match. Handing out and freeing
 * slots take the lock, while alive() reads only atomics. The end of the file names types for the
 * error thrown on an empty reference.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

// Records are made on the loader threads while the frame reads references, so the table never moves: slots live in
// chunks that stay put once made, and only handing slots out takes the lock. Generation 0 is never handed out, so a
// default id is never alive.
constexpr uint32_t kChunkBits = 12, kChunkSize = 1u << kChunkBits, kChunks = 1u << 12;

struct Slots {
    std::array<std::atomic<std::atomic<uint32_t>*>, kChunks> chunks{};
    std::mutex mutex;
    uint32_t used = 1;
    std::vector<uint32_t> free;

    std::atomic<uint32_t>* At(uint32_t slot) const {
        // The high bits pick the chunk and the low 12 the place in it: slot 5000 is place 904 of
        // chunk 1.
        const uint32_t chunk = slot >> kChunkBits;
        if (chunk >= kChunks) return nullptr;
        std::atomic<uint32_t>* slots = chunks[chunk].load(std::memory_order_acquire);
        return slots ? &slots[slot & (kChunkSize - 1)] : nullptr;
    }
};

Slots& slots() {
    static Slots* table = new Slots;  // never freed: objects may outlive static destruction
    return *table;
}

}  // namespace

bool ObjectId::alive() const {
    // Needed because unused entries hold 0 and would match a default id.
    if (generation == 0) return false;
    const std::atomic<uint32_t>* at = slots().At(slot);
    return at && at->load(std::memory_order_acquire) == generation;
}

Object::Object() {
    Slots& table = slots();
    const std::lock_guard lock(table.mutex);
    if (!table.free.empty()) {
        m_id.slot = table.free.back();
        table.free.pop_back();
    } else {
        m_id.slot = table.used++;
        const uint32_t chunk = m_id.slot >> kChunkBits;
        if (chunk >= kChunks) throw std::runtime_error("[Object] Too many objects at once");
        if (!table.chunks[chunk].load(std::memory_order_relaxed)) {
            auto* fresh = new std::atomic<uint32_t>[kChunkSize];
            for (uint32_t i = 0; i < kChunkSize; ++i) fresh[i].store(0, std::memory_order_relaxed);
            // Published only once zeroed; the release pairs with the acquire in At, so a reader
            // without the lock sees the finished entries.
            table.chunks[chunk].store(fresh, std::memory_order_release);
        }
    }
    std::atomic<uint32_t>& generation = *table.At(m_id.slot);
    uint32_t next = generation.load(std::memory_order_relaxed) + 1;
    // Skips 0 when the counter wraps, as 0 marks an id that is never alive.
    if (next == 0) next = 1;
    generation.store(next, std::memory_order_release);
    m_id.generation = next;
}

void Object::Expire() {
    // GameObject's destructor expires the object and the base destructor does so again. Without
    // this check the slot would enter the free list twice and be shared by two objects.
    if (!m_id.alive()) return;
    Slots& table = slots();
    const std::lock_guard lock(table.mutex);
    std::atomic<uint32_t>& generation = *table.At(m_id.slot);
    uint32_t next = generation.load(std::memory_order_relaxed) + 1;
    if (next == 0) next = 1;
    generation.store(next, std::memory_order_release);
    table.free.push_back(m_id.slot);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc, hence the free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    // Ref passes the type of a pointer to its target, so the trailing star is dropped.
    if (!text.empty() && text.back() == '*') text.pop_back();
    return text;
}

void ThrowEmptyReference(const std::type_info& type) {
    throw std::runtime_error("[Ref] Followed an empty reference to " + TypeName(type));
}
