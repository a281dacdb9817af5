#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class ParticleSystem;

namespace Halloween {

/// A hiding place of the Halloween hunt: a costume item pops up there for a while and hides again, unless a child
/// taps it first.
class ClothingItem : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;

    /// After a tapped item has gone: the place and the kind of item.
    Event<ClothingItem&, int> Event_Selected;
    /// After an item hid again untapped.
    Event<ClothingItem&, int> Event_Hidden;

    void Show(int index, float showDuration);
    void Hide();
    void Reset();

    bool active() const { return _isActive; }
    int itemIndex() const { return _itemIndex; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Vanished();

    Ref<Transform> _holder;
    std::vector<Ref<GameObject>> _clothingItems;
    Ref<ParticleSystem> _particleSystem;
    AssetReference _showSFX, _tapSFX, _tapIncorrectSFX;
    int _itemIndex = 0;
    Ref<GameObject> _display;
    bool _isActive = false;
    Vec3 _startingScale{1};
};

}  // namespace Halloween
