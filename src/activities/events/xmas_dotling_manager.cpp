/*
 * Looks up the tree's places by blob number and clears away each place's marker object when the
 * scene wakes.
 */
#include "activities/events/xmas_dotling_manager.h"

#include "characters/blobs/dotling_2d.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

namespace Xmas {

void TreeSlot::Bind(Fields& fields) { FIELDS(_indicator, Allocated, Blob); }

void TreeSlot::OnWake() {
    if (!_indicator) return;
    _indicator->SetActive(false);
    Destroy(_indicator);
}

void TreeSlotGroup::Bind(Fields& fields) { FIELDS(Group); }

void XmasDotlingManager::Bind(Fields& fields) { FIELDS(_treeSlotGroups, _dotlings, _dotlingVO); }

TreeSlotGroup* XmasDotlingManager::GetTreeSlotGroup(int dotlingNum) {
    if (dotlingNum < 1 || dotlingNum > int(_treeSlotGroups.size())) {
        Log::Error("[XmasDotlingManager] GetTreeSlotGroup - there is no group for {}", dotlingNum);
        return nullptr;
    }
    // Numbers count from 1 and the vector from 0, so number 3 gives entry 2. The pointer aims into
    // the vector, so it must not be kept across a resize.
    return &_treeSlotGroups[size_t(dotlingNum - 1)];
}

}  // namespace Xmas
