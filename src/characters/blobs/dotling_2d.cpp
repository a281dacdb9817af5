/*
 * Shows one flat blob that grows in, takes a press, lights up, speaks and shrinks away. Init picks
 * its colours, and Show scales it up and lets it be pressed once the growth ends. A press sends
 * Event_Press; Hide shrinks the blob, calls Reset and then sends Event_Hidden. The normal and the
 * highlighted face are separate parts, so colours and mouth triggers go to both. A second
 * component turns a pair of eyes towards the pointer.
 */
#include "characters/blobs/dotling_2d.h"

#include "characters/tallycube_globals.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"

namespace Dotlings {

void Dotling2D::Bind(Fields& fields) {
    FIELDS(_startHidden, _animator, _triggerStill, _triggerSpeakOne, _triggerSpeakTwo, _animIdle, _showDuration,
           _colorChangeDuration, _mouthAnimDefault, _mouthAnimHighlight, _default, _highlight, _shadow);
    FIELDS(_colouredPartsDefault, _colouredPartsHighlight, _lips, _outlines, _particlesShow, _particlesMove,
           _particlesComplete, _sfxDotlingAppear, _sfxDotlingClick);
}

void Dotling2D::OnWake() {
    // Read before Reset, which may set the scale to 0; Show grows the blob back to this size.
    _scale = transform().localScale();
    Reset();
}

void Dotling2D::Init(int number, int colourIndex, int nineRow) {
    _numberId = number;
    if (number == 9) {
        _tc9Index = colourIndex;
        SetColor(9, nineRow);
        return;
    }
    if (number == 7) {
        _tc7Index = colourIndex;
        SetColor(7, colourIndex);
        return;
    }
    SetColor(number, colourIndex);
    if (number >= 10) {
        // The lips take the colour of the number of tens: 23 uses 2 and 100 uses 10.
        const Color lips = TallycubeGlobals::GetColorCage(number / 10, 0);
        for (const auto& lip : _lips) {
            if (lip) lip->SetColor(lips);
        }
    }
}

void Dotling2D::SetColor(int number, int colourIndex) {
    // Seven's index counts from 0 here, so index 2 asks for number 3.
    const int colourNumber = number == 7 ? colourIndex + 1 : number;
    const Color colour = TallycubeGlobals::GetColor(colourNumber, colourIndex, false);
    const Color glow = TallycubeGlobals::GetColorGlow(colourNumber, colourIndex);
    for (const auto& part : _colouredPartsDefault) {
        if (part) part->SetColor(colour);
    }
    for (const auto& part : _colouredPartsHighlight) {
        if (part) part->SetColor(glow);
    }
    Color sparkle = colour;
    if (number < 10) {
        // Each channel is drawn between the colour and its glow. Either may be the lower one,
        // hence the min and max.
        sparkle = {Random::Range(std::min(colour.r, glow.r), std::max(colour.r, glow.r)),
                   Random::Range(std::min(colour.g, glow.g), std::max(colour.g, glow.g)),
                   Random::Range(std::min(colour.b, glow.b), std::max(colour.b, glow.b)), 1};
    }
    sparkle.a = 1;
    for (const auto& particles : {_particlesShow, _particlesMove}) {
        if (particles) particles->startColor = sparkle;
    }
}

void Dotling2D::Show(float delay) {
    if (_animator) _animator->Play(_animIdle, Random::Value());
    transform().SetLocalScale(Vec3(0));
    // _isInteractive is set at the end of the growth, so a blob still growing in for the first
    // time ignores presses.
    TweenScale(gameObject(), _scale, _showDuration).Delay(delay).Ease(Ease::OutBack).OnComplete(this, [this] {
        _isInteractive = true;
    });
    // The particles start 0.05 seconds ahead of the growth: a delay of 0.5 gives 0.45, and one of
    // 0.02 gives 0.
    TweenDelay(gameObject(), std::max(delay - 0.05f, 0.0f), {this, &Dotling2D::StartShowParticles});
}

void Dotling2D::StartShowParticles() {
    if (!_particlesShow) return;
    _particlesShow->SetActive(true);
    _particlesShow->Play();
}

void Dotling2D::Hide() {
    _isInteractive = false;
    // The random delay keeps a group from shrinking in step. Reset comes before the event, so
    // listeners find the blob back on its normal face.
    TweenScale(gameObject(), 0.0f, 0.2f).Delay(Random::Range(0.0f, 0.2f)).OnComplete(this, [this] {
        Reset();
        Event_Hidden(*this);
    });
}

void Dotling2D::Reset() {
    if (_startHidden) transform().SetLocalScale(Vec3(0));
    if (_default) _default->SetActive(true);
    if (_highlight) _highlight->SetActive(false);
    for (const auto& outline : _outlines) {
        if (outline) outline->SetActive(false);
    }
    SetShadowAlpha(0.2f);
    for (const auto& particles : {_particlesShow, _particlesMove, _particlesComplete}) {
        if (particles) particles->SetActive(false);
    }
}

void Dotling2D::SetShadowAlpha(float alpha) {
    if (_shadow) _shadow->SetColor(_shadow->color().WithAlpha(alpha));
}

void Dotling2D::ShowHighlight() {
    if (_highlight) _highlight->SetActive(true);
    if (_default) _default->SetActive(false);
    for (const auto& outline : _outlines) {
        if (!outline) continue;
        // Switched on before the fade, which runs on the outline's own object. The lambda holds
        // its own reference and tests it at each step, in case the outline is gone by then.
        outline->SetActive(true);
        TweenValue(outline->gameObject(), 0, 1, 0.2f, {this, [outline](float alpha) {
                                                           if (outline)
                                                               outline->SetColor(outline->color().WithAlpha(alpha));
                                                       }});
    }
}

void Dotling2D::HideHighlight() {
    if (_default) _default->SetActive(true);
    if (_highlight) _highlight->SetActive(false);
    for (const auto& outline : _outlines) {
        if (!outline) continue;
        outline->SetActive(false);
        // Left clear, so that the next ShowHighlight does not flash the outline before its fade
        // begins.
        outline->SetColor(outline->color().WithAlpha(0));
    }
}

void Dotling2D::Pulse() {
    TweenScale(gameObject(), transform().localScale() * 1.1f, 0.1f).PingPong(1).Ease(Ease::InOutQuart);
    Start(Trail());
}

Routine Dotling2D::Trail() {
    // The trail waits as long as the pulse's 0.1 seconds, then runs for 0.3. The reference is
    // tested again after each wait, since it may have gone meanwhile.
    co_await Seconds(0.1f);
    if (_particlesMove) {
        _particlesMove->SetActive(true);
        _particlesMove->Play();
    }
    co_await Seconds(0.3f);
    // Stop leaves the object active; Reset is what switches it off.
    if (_particlesMove) _particlesMove->Stop();
}

void Dotling2D::ShowRewardAnimation() {
    if (_animator) _animator->Play(_animIdle, Random::Value());
    ShowHighlight();
    Start(Trail());
}

void Dotling2D::ShowStarParticles() {
    if (!_particlesComplete) return;
    _particlesComplete->SetActive(true);
    _particlesComplete->Play();
}

void Dotling2D::SpeakOne() {
    for (const auto& mouth : {_mouthAnimDefault, _mouthAnimHighlight}) {
        if (mouth) mouth->SetTrigger(_triggerSpeakOne);
    }
}

void Dotling2D::SpeakTwo() {
    for (const auto& mouth : {_mouthAnimDefault, _mouthAnimHighlight}) {
        if (mouth) mouth->SetTrigger(_triggerSpeakTwo);
    }
}

void Dotling2D::StopAnimating() {
    if (_animator) _animator->SetTrigger(_triggerStill);
}

void Dotling2D::HideShadow() {
    if (!_shadow) return;
    TweenValue(gameObject(), _shadow->color().a, 0, 0.1f, {this, &Dotling2D::SetShadowAlpha}).Ease(Ease::OutQuad);
}

void Dotling2D::ShufflePosition() {
    transform().SetLocalPosition({Random::Range(0.0f, 10.0f), 0, Random::Range(-2.0f, 25.0f)});
}

void Dotling2D::OnPointerDown(const PointerEvent&) {
    if (!_isInteractive) return;
    // Cleared at the first press, so that further presses do nothing until Show has finished
    // again.
    _isInteractive = false;
    Pulse();
    HideShadow();
    Event_Press(*this);
}

void EyeFollowMouse::Bind(Fields& fields) { FIELDS(eyeLeft, eyeRight); }

void EyeFollowMouse::OnUpdate() {
    const auto camera = Camera::main();
    if (!camera || !eyeLeft) return;
    const Vec2 pointer = Input::mousePosition();
    // The depth is the distance from the camera to the plane z = 0: a camera at -10 gives 10.
    const Vec3 target = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform().position().z});
    const Vec3 from = eyeLeft->transform().position();
    // Measured from the left eye and given to both, so they turn in parallel; 0 is towards the
    // right and 90 is up.
    const float angle = glm::degrees(std::atan2(target.y - from.y, target.x - from.x));
    for (const auto& eye : {eyeLeft, eyeRight}) {
        if (eye) eye->transform().SetLocalEuler({0, 0, angle});
    }
}

}  // namespace Dotlings
