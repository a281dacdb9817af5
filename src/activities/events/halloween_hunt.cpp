/*
 * Keeps a few items popping up until each kind has been found. A kind waits in _itemIndexs, is out
 * at a place, or is in _itemsFound; places move in and out of _tempItemLocations the same way.
 * Each ShowItem routine takes one of both and ends once the item is shown, and the place's event
 * then returns what is free again and starts the next routine. The last find starts none and leads
 * to Next after a delay.
 */
#include "activities/events/halloween_hunt.h"

#include <algorithm>

#include "activities/events/clothing_item.h"
#include "activities/events/event_common.h"
#include "activities/events/halloween_ui_panel.h"
#include "core/extensions/extensions.h"
#include "core/extensions/list_extensions.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace Halloween {

void HalloweenHunt::Bind(Fields& fields) {
    FIELDS(_numItems, _itemLocations, _activeThreads, _showDuration, _hideDuration, _uiPanel, _glyphcraftDelay,
           _spawnResizeThreshold, _spawnResizeSize, _tapVoMotivation, _tapVoWelldone);
}

void HalloweenHunt::OnEnable() {
    Log::Info("[HalloweenHunt] Start.");
    _itemsFound.clear();
    _itemIndexs.clear();
    for (int kind = 0; kind < _numItems; ++kind) _itemIndexs.push_back(kind);
    _tempItemLocations = _itemLocations;
    _reduceThresholdReached = false;
    for (const Ref<ClothingItem>& place : _itemLocations) {
        if (!place) continue;
        place->Event_Hidden.Add(this, &HalloweenHunt::OnItemHidden);
        place->Event_Selected.Add(this, &HalloweenHunt::OnItemSelected);
    }
    // Only the first routine uses the short wait of up to 1 s; the others wait for _hideDuration,
    // so the items don't all appear together.
    for (int i = 0; i < _activeThreads; ++i) StartShowing(i == 0);
    if (_uiPanel) _uiPanel->ShowPanel();
}

void HalloweenHunt::OnDisable() {
    for (const Ref<ClothingItem>& place : _itemLocations) {
        if (!place) continue;
        place->Event_Hidden.RemoveAll(this);
        place->Event_Selected.RemoveAll(this);
    }
}

void HalloweenHunt::StartShowing(bool first) { Start(ShowItem(first)); }

// A routine that finds no kind or no place waits and tries again, so that as many items as `_activeThreads` keep
// coming until every kind is found, however long the child pauses.
Routine HalloweenHunt::ShowItem(bool first) {
    for (bool firstWait = first; !FoundAll(); firstWait = false) {
        co_await Seconds(firstWait ? Random::Range(0.0f, 1.0f) : Random::Range(_hideDuration.x, _hideDuration.y));
        // The last kind may have been found during the wait.
        if (FoundAll()) co_return;
        const bool hasKind = !_itemIndexs.empty();
        const int kind = hasKind ? ListExtensions::RemoveRandom(_itemIndexs) : -1;
        const Ref<ClothingItem> place =
            _tempItemLocations.empty() ? Ref<ClothingItem>() : ListExtensions::RemoveRandom(_tempItemLocations);
        if (hasKind && place) {
            place->Show(kind, Random::Range(_showDuration.x, _showDuration.y));
            co_return;
        }
        // Whichever half was drawn goes back, or it would be lost to the hunt. An empty entry that
        // was drawn is not returned, so it is used up.
        if (place) _tempItemLocations.push_back(place);
        if (hasKind) _itemIndexs.push_back(kind);
    }
}

void HalloweenHunt::OnItemHidden(ClothingItem& place, int index) {
    _tempItemLocations.push_back(&place);
    _itemIndexs.push_back(index);
    StartShowing(false);
}

void HalloweenHunt::OnItemSelected(ClothingItem& place, int index) {
    Log::Info("[HalloweenHunt] OnItemSelected. Index={}", index);
    const bool known = std::ranges::find(_itemsFound, index) != _itemsFound.end();
    if (!known) {
        if (_uiPanel) _uiPanel->ShowSelected(index);
        _itemsFound.push_back(index);
        if (FoundAll()) {
            Log::Info("FOUND THEM ALL");
            TweenDelay(gameObject(), _glyphcraftDelay, Callback<>(this, [this] { Next(); }));
            return;
        }
        // Speaks after roughly seven in ten new finds, and not after the last one.
        if (Random::Value() >= 0.3f) Events::PlayVO(_tapVoMotivation);
    }
    // The place is returned before CheckPool, so that it counts when the free list is resized.
    _tempItemLocations.push_back(&place);
    CheckPool();
    StartShowing(false);
}

void HalloweenHunt::CheckPool() {
    if (_reduceThresholdReached) return;
    // With 12 kinds and two others on show, the second find gives 2 + 5 < 8 and nothing changes;
    // the third gives 3 + 5 < 7, which is false, so the hunt gets easier.
    if (int(_itemsFound.size()) + _spawnResizeThreshold < int(_itemIndexs.size())) return;
    _reduceThresholdReached = true;
    Log::Info("REDUCE!");
    _showDuration *= 2.0f;
    // Places on show are not in the list now and are still added when their items go, so it can
    // grow past this size again.
    Fernwick::Extensions::Resize(_tempItemLocations, _spawnResizeSize, Ref<ClothingItem>());
}

}  // namespace Halloween
