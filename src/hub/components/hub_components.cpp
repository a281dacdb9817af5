/*
 * Small behaviours attached to hub scene objects, each working independently of the others. Some
 * act once as their object wakes or starts, such as choosing an icon or setting the camera's
 * sorting, while others wait for a control's action or a tap. LoadingCharacter is the one with a
 * running state: a tap starts a chain of tween, wait and return, and further taps are refused
 * until the chain ends.
 */
#include "hub/components/hub_components.h"

#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"

namespace Hub {

void ChangeScene::Bind(Fields& fields) {
    FIELDS(_targetScene);
    ACTIONS(UE_ChangeScene);
}

void ChangeScene::UE_ChangeScene() {
    // The music is stopped before the load is asked for; without an audio manager the scene change
    // still goes ahead.
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::MUSIC);
    HubGlobals::LoadScene(HubGlobals::SceneName(_targetScene));
}

void CharacterDelayedWave::Bind(Fields& fields) { FIELDS(_maxDelay); }

// Each instance draws its own wait between _maxDelay.x and _maxDelay.y, by default 0.5 to 2
// seconds.
void CharacterDelayedWave::OnStart() { Invoke(&CharacterDelayedWave::Wave, Random::Range(_maxDelay.x, _maxDelay.y)); }

void CharacterDelayedWave::Wave() {
    auto* character = gameObject().FindComponent<Tallycube2>();
    if (!character) {
        Log::Error("[CharacterDelayedWave] No cube character on {}", gameObject().name);
        return;
    }
    character->PlayAnimation(Tallycube2::AnimationTrigger::TriggerWave);
    // The hello lands as the arm comes up.
    character->VOPlayHello(0.6f + Random::Range(0.0f, 0.2f));
}

void CameraSorting::OnWake() {
    auto* camera = gameObject().FindComponent<Camera>();
    if (!camera) {
        Log::Error("[CameraSorting] No camera on {}", gameObject().name);
        return;
    }
    // Sorting along Y instead of by distance from the camera lets a sprite's height decide what it
    // is drawn over.
    camera->SetTransparencySortAxis(Vec3(0, 1, 0));
}

void ContinueBtnIcon::Bind(Fields& fields) { FIELDS(_iconPath, _iconPlay); }

void ContinueBtnIcon::OnWake() {
    // The menu is read once, on waking, and the two icons get opposite states, so at most one of
    // them shows.
    const bool pathway = HubGlobals::CurrentMenu() == HubGlobals::MenuType::Pathway;
    if (_iconPath) _iconPath->SetActive(pathway);
    if (_iconPlay) _iconPlay->SetActive(!pathway);
}

void SetScrollBarSize::Bind(Fields& fields) { FIELDS(scrollbar); }

void SetScrollBarSize::OnStart() {
    if (scrollbar) scrollbar->SetSize(0);
}

void LoadingCharacter::Bind(Fields& fields) {
    FIELDS(_balloon, _balloonTargetY, _duration, _resetDelay, _sfx);
    ACTIONS(ResetBalloon);
}

void LoadingCharacter::OnWake() {
    if (!_balloon) return;
    // The authored height and scale are recorded before any tap can move the balloon; Return and
    // ResetBalloon both restore from them.
    _startY = _balloon->transform().localPosition().y;
    _startScale = _balloon->transform().localScale();
}

void LoadingCharacter::OnPointerClick(const PointerEvent&) {
    if (_isMoving || !_balloon) return;
    _isMoving = true;
    // _isMoving is already false while the balloon pops back in, so a tap can land during that
    // tween; it is cancelled here so that it does not run on alongside the rise.
    CancelTweens(*_balloon);
    CancelInvoke();
    if (_sfx && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_sfx);
    TweenMoveLocal(*_balloon, Axis::Y, _balloonTargetY, _duration).Ease(Ease::InCubic).OnComplete(this, [this] {
        Risen();
    });
}

// The wait starts when the rise ends, so with the defaults Return runs about 3 + 1 = 4 seconds
// after the tap.
void LoadingCharacter::Risen() { Invoke(&LoadingCharacter::Return, _resetDelay); }

void LoadingCharacter::Return() {
    _isMoving = false;
    if (!_balloon) return;
    Vec3 at = _balloon->transform().localPosition();
    at.y = _startY;
    _balloon->transform().SetLocalPosition(at);
    // Scale goes to zero in the same call as the jump back down, so the balloon is seen growing in
    // place and not snapping from the top.
    _balloon->transform().SetLocalScale(Vec3(0));
    TweenScale(*_balloon, _startScale, 0.5f).Ease(Ease::OutBack);
}

void LoadingCharacter::ResetBalloon() {
    if (!_balloon) return;
    Vec3 at = _balloon->transform().localPosition();
    at.y = _startY;
    _balloon->transform().SetLocalPosition(at);
    _balloon->transform().SetLocalScale(_startScale);
}

void TextSwap::Bind(Fields& fields) {
    FIELDS(_copyRudoverizav, _copyZivavevuvi);
    ACTIONS(UpdateText);
}

void TextSwap::UpdateText() {
    if (const auto text = Get<Text>()) text->text = _copyZivavevuvi;
}

void HideIfUk::OnWake() {
    if (HubGlobals::IsLocalUK()) SetActive(false);
}

}  // namespace Hub
