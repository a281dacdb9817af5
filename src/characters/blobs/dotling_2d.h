#pragma once

#include "engine/animation/animator.h"
#include "engine/content/asset.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;

namespace Dotlings {

/// A flat little blob in a cube character's colours: it pops in, can be tapped once, pulses with a sparkle trail,
/// lights up, says a syllable or two and pops out again.
class Dotling2D : public Component, public IPointerDown {
public:
    void Bind(Fields& fields) override;

    Event<Dotling2D&> Event_Press, Event_Hidden;

    /// Sevens take one of the colours of one to seven, by `colourIndex`; nines the shade of `nineRow`.
    void Init(int number, int colourIndex, int nineRow);
    void SetColor(int number, int colourIndex);
    void Show(float delay);
    void Hide();
    void Reset();
    void ShowHighlight();
    void HideHighlight();
    void Pulse();
    void ShowRewardAnimation();
    void ShowStarParticles();
    void SpeakOne();
    void SpeakTwo();
    void StopAnimating();
    void HideShadow();
    void ShufflePosition();
    void SortZ() {}

    int NumberId() const { return _numberId; }
    int Tc7Index() const { return _tc7Index; }
    int Tc9Index() const { return _tc9Index; }
    bool interactive() const { return _isInteractive; }

    bool _startHidden = false;
    Ref<Animator> _animator, _mouthAnimDefault, _mouthAnimHighlight;
    std::string _triggerStill = "Still", _triggerSpeakOne = "SpeakOne", _triggerSpeakTwo = "SpeakTwo",
                _animIdle = "Idle";
    /// Seconds.
    float _showDuration = 1, _colorChangeDuration = 1;
    Ref<GameObject> _default, _highlight;
    Ref<SpriteRenderer> _shadow;
    std::vector<Ref<SpriteRenderer>> _colouredPartsDefault, _colouredPartsHighlight, _lips, _outlines;
    Ref<ParticleSystem> _particlesShow, _particlesMove, _particlesComplete;
    AssetReference _sfxDotlingAppear, _sfxDotlingClick;

private:
    void OnWake() override;
    void OnPointerDown(const PointerEvent& event) override;
    Routine Trail();
    void StartShowParticles();
    void SetShadowAlpha(float alpha);

    bool _isInteractive = false;
    int _numberId = 0, _tc7Index = 0, _tc9Index = 0;
    Vec3 _scale{1, 1, 1};
};

/// Turns a pair of eyes toward the pointer.
class EyeFollowMouse : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<GameObject> eyeLeft, eyeRight;

private:
    void OnUpdate() override;
};

}  // namespace Dotlings
