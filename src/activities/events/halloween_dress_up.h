#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class StateMachine;

namespace Halloween {

/// A costume item with a part that goes behind the character, such as the back of a cloak, shown along with it.
class DressUpItem : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<GameObject> _back;
};

/// One costumed character of the dress-up: five slots of items, at most one of each showing, and a shuffle that
/// spins them like a slot machine, fast and then slower, until it stops on an outfit.
class DressUpTallycube : public Component {
public:
    void Bind(Fields& fields) override;

    void Randomise(int chanceCloak, int chanceShoes, int chanceGloves, int chanceMasks, int chanceHats);
    Routine Shuffle(int chanceCloak, int chanceShoes, int chanceGloves, int chanceMasks, int chanceHats);
    /// Shows item `index` of the slot alone, or none of them for an index past its end.
    static void SetItem(const std::vector<Ref<GameObject>>& items, int index);

    const std::vector<Ref<GameObject>>& cloaks() const { return _itemsCloak; }
    const std::vector<Ref<GameObject>>& shoes() const { return _itemsShoes; }
    const std::vector<Ref<GameObject>>& gloves() const { return _itemsGloves; }
    const std::vector<Ref<GameObject>>& masks() const { return _itemsMasks; }
    const std::vector<Ref<GameObject>>& hats() const { return _itemsHats; }

    int firstCount = 20, secondCount = 15, thirdCount = 10, fourthCount = 5;
    float firstCountInterval = 0.1f, secondCountInterval = 0.2f, thirdCountInterval = 0.4f,
          fourthCountInterval = 0.5f;  // seconds

private:
    void OnEnable() override;
    void Show();

    Ref<GameObject> _holder;
    std::vector<Ref<GameObject>> _itemsCloak, _itemsShoes, _itemsGloves, _itemsMasks, _itemsHats;
};

/// The dress-up screen: a costumed character at a time, picked by the buttons beside it (the chosen one marked), and
/// a shuffle button that pulses until it is first used.
class HalloweenDressUp : public Component {
public:
    void Bind(Fields& fields) override;

    void UE_ChangeTallycube(int id);
    void UE_Randomise();
    void UE_TakePhoto() {}

    Ref<DressUpTallycube> currentTallycube() const { return _currentTallycube; }
    bool pulsing() const { return _isPulsingShuffle; }

private:
    void OnEnable() override;
    Routine Pulse();

    Ref<StateMachine> _stateMachine;
    std::vector<Ref<DressUpTallycube>> _dressupZivavevuvi;
    Ref<GameObject> _canvas, _panel;
    float _panelDelay = 0.3f;  // seconds
    std::vector<Ref<GameObject>> _navButtons;
    float _btnsDelay = 0.5f;  // seconds
    /// What marks each button's friend as the one on the stage, by the buttons' ids; only the chosen one shows.
    std::vector<Ref<GameObject>> m_chosen;
    Ref<GameObject> _randomiseBtn;
    float _randomiseInterval = 1.5f, _randomiseDelay = 2;  // seconds
    int _chanceCloak = 4, _chanceShoes = 4, _chanceGloves = 4, _chanceMasks = 4, _chanceHats = 4;
    AssetReference _vo1, _vo2;

    Ref<DressUpTallycube> _currentTallycube;
    bool _isPulsingShuffle = false;
};

}  // namespace Halloween
