#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/state_machine.h"

namespace Halloween {

class ClothingItem;
class HalloweenUIPanel;

/// The costume hunt: items pop up at random hiding places, a few at a time, until the child has tapped one of every
/// kind; each kind found lights up in the panel.
class HalloweenHunt : public State {
public:
    void Bind(Fields& fields) override;

    const std::vector<int>& itemsFound() const { return _itemsFound; }
    const std::vector<int>& waitingKinds() const { return _itemIndexs; }
    const std::vector<Ref<ClothingItem>>& freePlaces() const { return _tempItemLocations; }
    const std::vector<Ref<ClothingItem>>& places() const { return _itemLocations; }
    bool reduced() const { return _reduceThresholdReached; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartShowing(bool first);
    Routine ShowItem(bool first);
    void OnItemHidden(ClothingItem& place, int index);
    void OnItemSelected(ClothingItem& place, int index);
    void CheckPool();
    bool FoundAll() const { return int(_itemsFound.size()) >= _numItems; }

    int _numItems = 0;
    std::vector<Ref<ClothingItem>> _itemLocations;
    int _activeThreads = 3;
    /// Seconds, from the least to the most.
    Vec2 _showDuration{3, 5}, _hideDuration{1, 2};
    Ref<HalloweenUIPanel> _uiPanel;
    float _glyphcraftDelay = 1.5f;  // seconds
    int _spawnResizeThreshold = 5, _spawnResizeSize = 6;
    AssetReference _tapVoMotivation, _tapVoWelldone;

    std::vector<int> _itemIndexs, _itemsFound;
    /// The free hiding places; an empty entry stands for none.
    std::vector<Ref<ClothingItem>> _tempItemLocations;
    bool _reduceThresholdReached = false;
};

}  // namespace Halloween
