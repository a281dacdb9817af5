#include "engine/scene/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Generation 0 is never handed out, so a default id is never alive.
struct Slots {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

Slots& slots() {
    static Slots table;
    return table;
}

}  // namespace

bool ObjectId::alive() const {
    const auto& table = slots().generations;
    return generation != 0 && slot < table.size() && table[slot] == generation;
}

Object::Object() {
    auto& table = slots();
    if (!table.free.empty()) {
        m_id.slot = table.free.back();
        table.free.pop_back();
    } else {
        m_id.slot = uint32_t(table.generations.size());
        table.generations.push_back(0);
    }
    m_id.generation = ++table.generations[m_id.slot];
    if (m_id.generation == 0) m_id.generation = ++table.generations[m_id.slot];
}

void Object::Expire() {
    if (!m_id.alive()) return;
    auto& table = slots();
    ++table.generations[m_id.slot];
    table.free.push_back(m_id.slot);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (!text.empty() && text.back() == '*') text.pop_back();
    return text;
}

void ThrowEmptyReference(const std::type_info& type) {
    throw std::runtime_error("[Ref] Followed an empty reference to " + TypeName(type));
}
