/*
 * Leaves one object of a list active and the others inactive.
 */
#include "core/utils/helpers.h"

#include "engine/scene/log.h"

namespace Games::Utils::Helpers {

void SetOneObjectActive(const std::vector<Ref<GameObject>>& array, int index) {
    if (index < 0 || size_t(index) >= array.size()) {
        Log::Error("Array {} is smaller than requested index.", TypeName(typeid(GameObject)) + "[]");
        return;
    }
    // The chosen object is switched off here as well, so even one that was already active goes off
    // and on again.
    for (const auto& object : array) {
        if (object) object->SetActive(false);
    }
    if (const auto& chosen = array[size_t(index)]) chosen->SetActive(true);
}

}  // namespace Games::Utils::Helpers
