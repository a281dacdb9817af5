#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

namespace Halloween {

/// One kind of item in the found-items panel: a grey space until the kind is found, then its picture with a sparkle.
class HalloweenUIPanelItem : public Component {
public:
    void Bind(Fields& fields) override;
    void Selected();

private:
    void OnEnable() override;

    Ref<GameObject> _image;
    Ref<ParticleSystem> _particleSystem;
};

/// The panel of the kinds of items to find, along the top of the screen.
class HalloweenUIPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void ShowPanel();
    void ShowSelected(int index);

private:
    void OnWake() override;

    Ref<GameObject> _panel;
    std::vector<Ref<HalloweenUIPanelItem>> _panelItems;
    float _showDelay = 0.3f;  // seconds
};

}  // namespace Halloween
