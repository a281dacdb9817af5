/*
 * Drives the screens around the hunt: a welcome that explains it, a reveal that rewards it, and a
 * way home. In the welcome and the reveal, animation and speech run as separate chains of
 * callbacks or routines that don't wait for each other. The welcome ends when the tick is pressed.
 * The reveal ends by itself, a set time after its second spoken line, unless a button leaves the
 * scene first.
 */
#include "activities/events/halloween_states.h"

#include "activities/events/event_common.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Halloween {
namespace {

// With no object the callback runs at once, so a missing piece doesn't stop the chain that hangs
// on it.
void Pop(const Ref<GameObject>& object, float delay = 0, Callback<> then = {}) {
    if (!object) {
        if (then) then();
        return;
    }
    auto tween = TweenScale(*object, Vec3(1, 1, 0), 0.3f).Delay(delay).Ease(Ease::OutBack);
    if (then) tween.OnComplete(std::move(then));
}

void Shrink(const Ref<GameObject>& object) {
    if (!object) return;
    object->transform().SetLocalScale(Vec3(0));
}

}  // namespace

// The welcome.

void HalloweenIntro::Bind(Fields& fields) {
    FIELDS(_music, _welcome, _intro, _canvas, _modal, _panel, _groups, _groupsVO, _tickBtn, _isComplete);
    ACTIONS(UE_OnTick);
}

void HalloweenIntro::OnEnable() {
    Log::Info("[HalloweenIntro] Enable");
    _isComplete = false;
    if (_canvas) _canvas->SetActive(true);
    Events::PlayMusic(_music);
    // Everything that pops in later starts from scale 0; Pop only sets the target, so a piece left
    // at full size would show from the start.
    Shrink(_panel);
    Shrink(_tickBtn);
    for (const Ref<GameObject>& group : _groups) Shrink(group);
    if (_modal) {
        _modal->SetAlpha(0);
        TweenAlpha(_modal->gameObject(), 1, 0.3f).Ease(Ease::OutQuad);
    }
    // The panel is done at 0.2 + 0.3 = 0.5 s and each group takes another 0.5 s, so with three
    // groups the tick starts to appear at 2 s, even if the voice is still talking.
    Pop(_panel, 0.2f, Callback<>(this, [this] { ShowGroup(0); }));
    Events::PlayVO(_welcome, {this, [this] { Events::PlayVO(_intro, {this, [this] { Say(0); }}); }});
}

void HalloweenIntro::ShowGroup(int index) {
    // The shorter of the two lists sets the end: with four groups and three lines, the fourth
    // group stays shrunk and the tick comes after the third.
    if (index >= int(_groupsVO.size()) || index >= int(_groups.size())) {
        Pop(_tickBtn);
        return;
    }
    Pop(_groups[size_t(index)], 0.2f, Callback<>(this, [this, index] { ShowGroup(index + 1); }));
}

void HalloweenIntro::Say(int line) {
    if (line >= int(_groupsVO.size()) || _isComplete) return;
    Events::PlayVO(_groupsVO[size_t(line)], {this, [this, line] { Say(line + 1); }});
}

void HalloweenIntro::UE_OnTick() {
    if (_isComplete) return;
    // Set before the voice is stopped, so that a line's completion arriving from here on can't
    // make Say start the next one. It also makes a second press do nothing.
    _isComplete = true;
    Events::StopVO();
    if (_modal) TweenAlpha(_modal->gameObject(), 0, 0.2f).Ease(Ease::OutQuad);
    if (_tickBtn) TweenScale(*_tickBtn, 0, 0.1f).Ease(Ease::OutQuad);
    auto close = Callback<>(this, [this] {
        if (_canvas) _canvas->SetActive(false);
        Next();
    });
    if (!_panel) {
        close();
        return;
    }
    TweenScale(*_panel, 0, 0.2f).Ease(Ease::OutQuad).OnComplete(close);
}

// The reveal.

void HalloweenReveal::Bind(Fields& fields) {
    FIELDS(_targetScene, _delay, _bgDelay, _batDelay, _showDuration, _modal, _targetAlpha, _uiPanel, _holder,
           _bgHolder, _bgSwirl, _sticker, _cameraTransform, _sfxReveal, _bats, _voWelldone, _voReveal1, _voReveal2,
           _voDelay);
    ACTIONS(UE_OnHome, UE_OnReplay);
}

void HalloweenReveal::OnEnable() {
    if (_uiPanel) TweenScale(*_uiPanel, 0, 0.3f).Ease(Ease::OutQuad);
    if (_modal) {
        _modal->gameObject().SetActive(true);
        _modal->SetAlpha(0);
        TweenAlpha(_modal->gameObject(), _targetAlpha, 0.3f).Ease(Ease::OutQuad);
    }
    if (_holder && _cameraTransform) {
        Vec3 at = _holder->transform().position();
        // Only x follows the camera, so the reveal is level with wherever the view was left, at
        // its own height and depth.
        at.x = _cameraTransform->position().x;
        _holder->transform().SetPosition(at);
    }
    if (_sticker) Events::SetAlpha(*_sticker, 0);
    if (_bgHolder) Events::SetAlpha(*_bgHolder, 0);
    Shrink(_sticker);
    for (const Ref<GameObject>& bat : _bats) Shrink(bat);
    if (_holder) _holder->SetActive(true);
    // Done before the animation starts, so leaving the reveal halfway doesn't lose it.
    if (Player::PlayerManager::HasInstance()) Player::PlayerManager::Instance()->SetHalloween21();
    Start(Reveal());
}

Routine HalloweenReveal::Reveal() {
    // Close hangs on the speech, not on the animation below. Lines that can't be played complete
    // at once, and then _showDuration counts from the very start.
    Events::PlayVO(_voWelldone, {this, [this] { Events::PlayVO(_voReveal1, {this, [this] { Start(Close()); }}); }});
    if (_bgSwirl) {
        TweenScale(*_bgSwirl, Vec3(1.1f, 1.1f, 1), 2).Ease(Ease::InOutCirc).PingPong();
        TweenSpin(*_bgSwirl, Vec3(0, 0, -360), 4).Loop();
    }
    co_await Seconds(_delay);
    Events::PlaySFX(_sfxReveal);
    if (_sticker) {
        _sticker->SetActive(true);
        TweenAlpha(*_sticker, 1, 0.21f).Ease(Ease::OutQuad);
        // Only the scale is awaited; the fade beside it takes 0.21 s and is over by then.
        co_await TweenScale(*_sticker, 1, 0.3f).Ease(Ease::OutBack);
    }
    co_await Seconds(_bgDelay);
    if (_bgHolder) {
        _bgHolder->SetActive(true);
        co_await TweenAlpha(*_bgHolder, 1, 0.5f).Ease(Ease::InQuad);
    }
    co_await Seconds(_batDelay);
    // The bats are staggered and not awaited: the third starts at 0.4 s and settles at 0.9 s.
    for (int i = 0; i < int(_bats.size()); ++i) {
        if (const Ref<GameObject>& bat = _bats[size_t(i)])
            TweenScale(*bat, 1, 0.5f).Delay(float(i) * 0.2f).Ease(Ease::OutElastic);
    }
}

Routine HalloweenReveal::Close() {
    co_await Seconds(_showDuration);
    // Without a holder the routine ends here and the state machine is not moved on.
    if (!_holder) co_return;
    TweenAlpha(*_holder, 0, 0.3f).Ease(Ease::OutQuad);
    // The fade and the shrink both last 0.3 s, so waiting for one covers both before the next
    // state begins.
    co_await TweenScale(*_holder, 0, 0.3f).Ease(Ease::OutQuad);
    if (auto* state = gameObject().GetInParent<StateMachine>().get()) state->Next();
}

void HalloweenReveal::UE_OnHome() { Events::GoHome("HalloweenReveal"); }

// The second argument only names the caller in the error that is logged if the scene doesn't
// exist.
void HalloweenReveal::UE_OnReplay() { Events::Replay(_targetScene, "HalloweenReveal"); }

// The way home.

void HalloweenBack::Bind(Fields& fields) { ACTIONS(UE_OnHomeClick); }

void HalloweenBack::UE_OnHomeClick() { Events::GoHome("HalloweenBack"); }

}  // namespace Halloween
