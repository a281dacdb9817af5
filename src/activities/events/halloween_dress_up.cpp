/*
 * Runs the dress-up screen, from its opening animation to the shuffling of outfits.
 * HalloweenDressUp pops in its panel and buttons, keeps the current character and hands it to the
 * state machine; a shuffle request goes on to that character with the screen's chances.
 * DressUpTallycube then switches the items of its five slots on and off, and a DressUpItem carries
 * its back piece along through its own enable and disable.
 */
#include "activities/events/halloween_dress_up.h"

#include <algorithm>

#include "activities/events/event_common.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"

namespace Halloween {

// An item with a back.

void DressUpItem::Bind(Fields& fields) { FIELDS(_back); }

// SetItem only toggles the item itself, so the back, which is a separate object, follows through
// these two callbacks.
void DressUpItem::OnEnable() {
    if (_back) _back->SetActive(true);
}

void DressUpItem::OnDisable() {
    if (_back) _back->SetActive(false);
}

// One character.

void DressUpTallycube::Bind(Fields& fields) {
    FIELDS(_holder, _itemsCloak, _itemsShoes, _itemsGloves, _itemsMasks, _itemsHats, firstCount, firstCountInterval,
           secondCount, secondCountInterval, thirdCount, thirdCountInterval, fourthCount, fourthCountInterval);
}

void DressUpTallycube::OnEnable() { Show(); }

// Takes every item off before the holder appears, so the character comes in undressed each time it
// is enabled. Without a holder only the undressing happens.
void DressUpTallycube::Show() {
    for (const auto* slot : {&_itemsCloak, &_itemsShoes, &_itemsGloves, &_itemsMasks, &_itemsHats}) {
        for (const Ref<GameObject>& item : *slot) {
            if (item) item->SetActive(false);
        }
    }
    if (!_holder) return;
    Events::ShowAlone(*_holder);
    _holder->transform().SetLocalScale(Vec3(0));
    TweenScale(*_holder, 1, 0.3f).Ease(Ease::OutBack);
}

void DressUpTallycube::Randomise(int chanceCloak, int chanceShoes, int chanceGloves, int chanceMasks, int chanceHats) {
    Start(Shuffle(chanceCloak, chanceShoes, chanceGloves, chanceMasks, chanceHats));
}

Routine DressUpTallycube::Shuffle(int chanceCloak, int chanceShoes, int chanceGloves, int chanceMasks,
                                  int chanceHats) {
    const std::pair<int, float> stages[] = {{firstCount, firstCountInterval},
                                            {secondCount, secondCountInterval},
                                            {thirdCount, thirdCountInterval},
                                            {fourthCount, fourthCountInterval}};
    const std::pair<const std::vector<Ref<GameObject>>*, int> slots[] = {{&_itemsCloak, chanceCloak},
                                                                         {&_itemsShoes, chanceShoes},
                                                                         {&_itemsGloves, chanceGloves},
                                                                         {&_itemsMasks, chanceMasks},
                                                                         {&_itemsHats, chanceHats}};
    // After each step the wait is that of the stage of the next step; the last step's outfit stays.
    std::vector<float> waits;
    // One entry per step. The default counts 20, 15, 10 and 5 give 50 steps; a negative count adds
    // none, where a plain cast to size_t would ask for a huge number.
    for (const auto& [count, interval] : stages) waits.insert(waits.end(), size_t(std::max(count, 0)), interval);
    for (size_t step = 0; step < waits.size(); ++step) {
        // The chance is the range of the draw, not a percentage. With a chance of 4 and three
        // items, a draw of 3 matches no item and leaves the slot bare.
        for (const auto& [items, chance] : slots) SetItem(*items, Random::Range(0, chance));
        // No wait follows the last step, and the first entry is never waited for. With the
        // defaults that makes 19 x 0.1 + 15 x 0.2 + 10 x 0.4 + 5 x 0.5 = 11.4 s.
        if (step + 1 < waits.size()) co_await Seconds(waits[step + 1]);
    }
}

void DressUpTallycube::SetItem(const std::vector<Ref<GameObject>>& items, int index) {
    if (items.empty()) return;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[size_t(i)]) items[size_t(i)]->SetActive(i == index);
    }
}

// The screen.

void HalloweenDressUp::Bind(Fields& fields) {
    FIELDS(_stateMachine, _dressupZivavevuvi, _canvas, _panel, _panelDelay, _navButtons, _btnsDelay, m_chosen,
           _randomiseBtn, _randomiseInterval, _randomiseDelay, _chanceCloak, _chanceShoes, _chanceGloves, _chanceMasks,
           _chanceHats, _vo1, _vo2);
    ACTIONS(UE_ChangeTallycube, UE_Randomise, UE_TakePhoto);
}

void HalloweenDressUp::OnEnable() {
    Log::Info("[DressUp] Enabel");
    Events::PlayVO(_vo1, {this, [this] { Events::PlayVO(_vo2); }});
    if (_canvas) _canvas->SetActive(true);
    std::vector<Ref<GameObject>> popping = _navButtons;
    popping.insert(popping.begin(), _panel);
    for (const Ref<GameObject>& each : popping) {
        if (!each) continue;
        // Scaled to nothing before it is switched on, so that it can't flash up at full size ahead
        // of its tween.
        each->transform().SetLocalScale(Vec3(0));
        each->SetActive(true);
    }
    if (_panel) {
        // The first character is chosen when the panel has finished growing, at 0.3 + 0.3 = 0.6 s
        // with the default delay.
        TweenScale(*_panel, Vec3(1, 1, 0), 0.3f)
            .Delay(_panelDelay)
            .Ease(Ease::OutBack)
            .OnComplete(Callback<>(this, [this] { UE_ChangeTallycube(0); }));
    }
    for (int i = 0; i < int(_navButtons.size()); ++i) {
        // Buttons follow each other by 0.2 s: with the default delay the third starts at 2 x 0.2 +
        // 0.5 = 0.9 s.
        if (const Ref<GameObject>& button = _navButtons[size_t(i)])
            TweenScale(*button, Vec3(1, 1, 0), 0.3f).Delay(float(i) * 0.2f + _btnsDelay).Ease(Ease::OutBack);
    }
    _isPulsingShuffle = true;
    Start(Pulse());
}

Routine HalloweenDressUp::Pulse() {
    co_await Seconds(_randomiseDelay);
    // The flag is read only between waits, so after the first shuffle the routine sleeps out its
    // current interval and then ends.
    while (_isPulsingShuffle) {
        if (_randomiseBtn) TweenScale(*_randomiseBtn, Vec3(1.2f, 1.2f, 1), 0.3f).PingPong(1);
        co_await Seconds(_randomiseInterval);
    }
}

void HalloweenDressUp::UE_ChangeTallycube(int id) {
    // A bad id is turned away before anything changes, so the current character and its mark stay.
    if (id < 0 || id >= int(_dressupZivavevuvi.size()) || !_dressupZivavevuvi[size_t(id)]) {
        Log::Error("[DressUp] There is no character {}", id);
        return;
    }
    _currentTallycube = _dressupZivavevuvi[size_t(id)];
    for (size_t i = 0; i < m_chosen.size(); ++i) {
        if (m_chosen[i]) m_chosen[i]->SetActive(int(i) == id);
    }
    if (_stateMachine) _stateMachine->ChangeState(Node(_currentTallycube->gameObject()));
}

void HalloweenDressUp::UE_Randomise() {
    _isPulsingShuffle = false;
    if (_currentTallycube)
        _currentTallycube->Randomise(_chanceCloak, _chanceShoes, _chanceGloves, _chanceMasks, _chanceHats);
}

}  // namespace Halloween
