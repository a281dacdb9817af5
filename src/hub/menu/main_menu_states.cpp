/*
 * Drives two states of the main menu, the entrance and the rest. The entrance shrinks its buttons
 * to nothing, then a routine pops in one list after the other and calls Next once the second has
 * finished. The rest state keeps the play button pulsing until it is destroyed.
 */
#include "hub/menu/main_menu_states.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"

namespace Hub {
namespace {

constexpr float kPopSeconds = 0.5f;

}  // namespace

void MainMenuShow::Bind(Fields& fields) {
    FIELDS(_buttons, _otherButtons, _initialDelay, _interval, _buttonInterval, _sfxButtonShow);
}

void MainMenuShow::OnEnable() {
    for (const auto* list : {&_buttons, &_otherButtons}) {
        for (const auto& button : *list) {
            // Done before the routine starts, so no button shows at full size during the opening
            // pauses.
            if (button) button->transform().SetLocalScale(Vec3(0));
        }
    }
    Start(Entrance());
}

Routine MainMenuShow::Entrance() {
    co_await Seconds(_initialDelay);
    co_await Seconds(_interval);
    co_await Seconds(ShowButtons(_buttons));
    co_await Seconds(ShowButtons(_otherButtons));
    Next();
}

float MainMenuShow::ShowButtons(const std::vector<Ref<Button>>& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        // The delay follows the place in the list, so an empty entry leaves a gap in the rhythm.
        // At 0.12 seconds apart, three buttons start at 0, 0.12 and 0.24.
        const float delay = _buttonInterval * float(i);
        TweenScale(buttons[i]->gameObject(), buttons[i]->restScale(), kPopSeconds).Ease(Ease::OutBack).Delay(delay);
        if (_sfxButtonShow && AudioManager::HasInstance()) {
            AudioManager::Instance()->PlaySFX(_sfxButtonShow, delay * 0.8f);
        }
    }
    // Three buttons give 0.36 + 0.5 = 0.86 seconds, a little past the end of the last pop at 0.74.
    // An empty list still takes 0.5.
    return _buttonInterval * float(buttons.size()) + kPopSeconds;
}

void MainMenuActive::Bind(Fields& fields) { FIELDS(_playBtn, _pulseInterval, _pulseScale, _pulseSeconds); }

void MainMenuActive::OnEnable() {
    if (!_playBtn) return;
    TweenScale(*_playBtn, Vec3(_pulseScale, _pulseScale, 1), _pulseSeconds).Ease(Ease::InOutSine).PingPong();
}

void MainMenuActive::OnDestroy() {
    // The tween runs on another object, so it is cancelled here rather than left to this
    // component's own end.
    if (_playBtn) CancelTweens(*_playBtn);
}

}  // namespace Hub
