/*
 * Keeps the panel and its item pictures shrunk to nothing until they are wanted, then grows them
 * into view with tweens. Each item hides its own picture when it is enabled, so the panel can come
 * up first and its entries be revealed later by index.
 */
#include "activities/events/halloween_ui_panel.h"

#include "activities/events/event_common.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

namespace Halloween {

void HalloweenUIPanelItem::Bind(Fields& fields) { FIELDS(_image, _particleSystem); }

void HalloweenUIPanelItem::OnEnable() {
    if (!_image) return;
    // The picture is active but has no size and no alpha, so Selected only has to tween it.
    _image->SetActive(true);
    _image->transform().SetLocalScale(Vec3(0));
    Events::SetAlpha(*_image, 0);
}

void HalloweenUIPanelItem::Selected() {
    if (_image) {
        TweenScale(*_image, Vec3(1, 1, 0), 0.3f).Ease(Ease::OutBack);
        TweenAlpha(*_image, 1, 0.09f).Ease(Ease::OutQuad);
    }
    if (_particleSystem) {
        _particleSystem->gameObject().SetActive(true);
        _particleSystem->Play();
    }
}

void HalloweenUIPanel::Bind(Fields& fields) { FIELDS(_panel, _panelItems, _showDelay); }

void HalloweenUIPanel::OnWake() {
    if (_panel) _panel->transform().SetLocalScale(Vec3(0));
}

void HalloweenUIPanel::ShowPanel() {
    if (!_panel) return;
    _panel->SetActive(true);
    TweenScale(*_panel, Vec3(1, 1, 0), 0.3f).Delay(_showDelay).Ease(Ease::OutBack);
}

void HalloweenUIPanel::ShowSelected(int index) {
    Log::Info("UI SHOW SELECTED = {}", index);
    // With 5 entries, 4 is the last index taken; 5, a negative one or an unset entry changes
    // nothing.
    if (index < 0 || index >= int(_panelItems.size()) || !_panelItems[size_t(index)]) {
        Log::Error("[HalloweenUIPanel] There is no panel entry for item {}", index);
        return;
    }
    _panelItems[size_t(index)]->Selected();
}

}  // namespace Halloween
