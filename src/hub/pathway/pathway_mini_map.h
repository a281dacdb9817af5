#pragma once

#include "engine/animation/tween.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;

namespace Hub {

/// The pathway's map of the five lands: a small map in a corner shows which land is open; tapped, a big map opens
/// over a dimmer while the small one fades away, and tapping another land says its name and takes the child there.
class PathwayMiniMap : public Component {
public:
    /// A land was chosen, counted from 0.
    Event<int> Event_ChangeLevel;

    void Bind(Fields& fields) override;
    void Init();
    void UE_OnMapClick();
    void UE_OnIndicatorClick(int level);
    void UE_OnModalClick();

    bool isOpen() const { return _isOpen; }
    /// The map opens only while the child has control, as the stops take taps only then.
    void SetInteractive(bool value) { m_interactive = value; }
    bool interactive() const { return m_interactive; }

private:
    void OnWake() override;
    void ShowIndicators(int level);
    void Close();
    void StopFades();
    void LineEnded();
    void PlayTap();
    /// Whether the small map's button answers a finger, or lets it through.
    void TakeTaps(bool value);

    Ref<GameObject> _modal;
    float _modalAlpha = 0.6f;
    Ref<GameObject> _mapSmall, _mapBig;
    std::vector<Ref<GameObject>> _indicatorsSmall, _indicatorsBig;
    std::vector<AssetReference> _vo;
    AssetReference _btnTap;
    float bigMapStartingScale = 0.4f, bigMapFinalScale = 1;
    bool _isOpen = false, _clicked = false, m_interactive = false;
    int _level = 0, m_chosen = 0;
    Ref<Button> _button;
    /// The tweens of the last opening or closing.
    std::vector<Tween> m_fades;
};

}  // namespace Hub
