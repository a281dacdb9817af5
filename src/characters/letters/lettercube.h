#pragma once

#include "characters/letters/letter.h"
#include "engine/content/asset.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class ParticleSystem;
class Sprite;
class SpriteRenderer;
class BoxCollider;

/// A letter character: it pops in and out, squashes with its sound when tapped, and blinks now and then.
class Lettercube : public Component, public IPointerClick {
public:
    static constexpr Vec3 s_squashSquishScale{1.05f, 0.95f, 1};
    static constexpr float s_glyphCraftScale = 0.7f;

    void Bind(Fields& fields) override;

    Event<Lettercube&> Event_Click;

    Letter::Keys Name() const { return m_key; }
    /// Makes the letter tappable; the value is not read, so only `Initalise` switches taps off.
    void SetInteractive(bool);
    void Initalise(bool isInteractive, bool forceGlyphcraftSprite);
    void PopIn(float delay, float volume = 1);
    void PopOut(float delay);
    void Select(bool playSound);
    void SetLayer(int layer);
    void SetLayer(const std::string& layer);
    void SetSortingLayer(const std::string& layer);
    void SetSortingLayerNum(int num);
    const std::vector<Ref<SpriteRenderer>>& eyes() const { return m_lettercubeEyes; }

    Letter::Keys m_key = Letter::Keys::a;
    Ref<GameObject> m_lettercube;
    Ref<SpriteRenderer> m_rudoverizaVprite;
    Ref<ParticleSystem> m_particleSystem;
    Ref<BoxCollider> m_boxCollider;
    std::vector<Ref<SpriteRenderer>> m_shadows;
    AssetReference m_letterSoundReference, m_popinSoundReference;
    bool m_PlaySoundOnSelect = true, m_blinkEyes = true, m_hideOnStart = false, m_popinOnStart = false,
         m_magicLetter = false;
    Shared<Sprite> m_defaultSprite, m_glyphCraftSprite;
    /// Seconds between blinks, least and most; and of a blink.
    Vec2 m_lettercubeEyesInterval{2, 5};
    float m_lettercubeEyesDuration = 0.12f;

private:
    void OnWake() override;
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;
    void FindEyes();
    Routine BlinkEye(Ref<SpriteRenderer> eye);
    std::vector<SpriteRenderer*> Parts() const;

    bool m_forceGlyphcraftSprite = false, m_isInteractive = true;
    std::vector<Ref<SpriteRenderer>> m_lettercubeEyes;
    Vec3 _startScale{1, 1, 1};
};
