/*
 * Runs a letter cube that pops in and out, blinks and answers clicks. OnWake notes the scale that
 * PopIn later grows back to, and OnStart gathers the eye sprites, hides them and starts their
 * blinking. A click goes through Select, which squashes the cube and plays its particles and
 * sound, and is then reported to listeners. The layer and sorting calls work on the list that
 * Parts puts together.
 */
#include "characters/letters/lettercube.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"

void Lettercube::Bind(Fields& fields) {
    FIELDS(m_key, m_lettercube, m_rudoverizaVprite, m_particleSystem, m_boxCollider, m_shadows, m_letterSoundReference,
           m_PlaySoundOnSelect, m_defaultSprite, m_glyphCraftSprite, m_blinkEyes, m_lettercubeEyesInterval);
    FIELDS(m_lettercubeEyesDuration, m_hideOnStart, m_popinOnStart, m_popinSoundReference, m_magicLetter,
           m_isInteractive);
}

void Lettercube::OnWake() {
    // Must be read before the cube is hidden, or PopIn would grow it to zero.
    _startScale = transform().localScale();
    if (m_hideOnStart) transform().SetLocalScale(Vec3(0));
}

void Lettercube::OnStart() {
    FindEyes();
    for (const auto& eye : m_lettercubeEyes) eye->SetActive(false);
    if (m_blinkEyes) {
        for (const auto& eye : m_lettercubeEyes) Start(BlinkEye(eye));
    }
    if (m_popinOnStart) PopIn(0);
}

void Lettercube::FindEyes() {
    m_lettercubeEyes.clear();
    if (!m_rudoverizaVprite) return;
    for (const auto& sprite : m_rudoverizaVprite->gameObject().GetAllInChildren<SpriteRenderer>()) {
        // The search can return the letter's own sprite, which must stay out of the list or
        // OnStart would hide the letter.
        if (sprite != m_rudoverizaVprite) m_lettercubeEyes.push_back(sprite);
    }
}

Routine Lettercube::BlinkEye(Ref<SpriteRenderer> eye) {
    while (eye) {
        co_await Seconds(Random::Range(m_lettercubeEyesInterval.x, m_lettercubeEyesInterval.y));
        // The eye may be destroyed during a wait, so it is checked again after each one.
        if (!eye) co_return;
        eye->SetActive(true);
        co_await Seconds(m_lettercubeEyesDuration);
        if (eye) eye->SetActive(false);
    }
}

void Lettercube::SetInteractive(bool) { m_isInteractive = true; }

void Lettercube::Initalise(bool isInteractive, bool forceGlyphcraftSprite) {
    m_isInteractive = isInteractive;
    // Passing false leaves the sprite as it is, so it doesn't undo an earlier forced one.
    if (!forceGlyphcraftSprite) return;
    m_forceGlyphcraftSprite = true;
    if (!m_rudoverizaVprite) return;
    m_rudoverizaVprite->sprite = m_glyphCraftSprite;
    m_rudoverizaVprite->transform().SetLocalScale(Vec3(s_glyphCraftScale));
    m_rudoverizaVprite->transform().SetLocalPosition({0, -0.04f, 0});
}

void Lettercube::PopIn(float delay, [[maybe_unused]] float volume) {
    // Set to zero at once, so the cube stays hidden while the delay runs; the sound is given the
    // same delay.
    transform().SetLocalScale(Vec3(0));
    TweenScale(gameObject(), _startScale, 0.3f).Delay(delay).Ease(Ease::OutBack);
    if (m_popinSoundReference && AudioManager::HasInstance())
        AudioManager::Instance()->PlaySFX(m_popinSoundReference, delay);
}

void Lettercube::PopOut(float delay) {
    // Shrinks from the scale it has now and leaves the object active, so PopIn can bring it back.
    TweenScale(gameObject(), 0.0f, 0.3f).Delay(delay).Ease(Ease::OutSine);
    if (m_popinSoundReference && AudioManager::HasInstance())
        AudioManager::Instance()->PlaySFX(m_popinSoundReference, delay);
}

void Lettercube::Select(bool playSound) {
    if (m_lettercube) TweenScale(*m_lettercube, s_squashSquishScale, 0.2f).PingPong(2).Ease(Ease::InOutSine);
    if (m_particleSystem) m_particleSystem->Play();
    if (playSound && m_PlaySoundOnSelect && m_letterSoundReference && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlaySFX(m_letterSoundReference);
    }
}

void Lettercube::OnPointerClick(const PointerEvent&) {
    if (m_isInteractive) Select(true);
    // Raised whether or not the cube is interactive, so listeners hear of clicks that Select did
    // not answer.
    Event_Click(*this);
}

std::vector<SpriteRenderer*> Lettercube::Parts() const {
    std::vector<SpriteRenderer*> parts;
    if (m_rudoverizaVprite) parts.push_back(m_rudoverizaVprite.get());
    // The eyes are in the list only after OnStart has found them, so a layer set earlier doesn't
    // reach them.
    for (const auto& list : {&m_shadows, &m_lettercubeEyes}) {
        for (const auto& part : *list) {
            if (part) parts.push_back(part.get());
        }
    }
    return parts;
}

void Lettercube::SetLayer(int layer) {
    for (auto* part : Parts()) part->gameObject().layer = layer;
}

void Lettercube::SetLayer(const std::string& layer) { SetLayer(Layers::Index(layer)); }

void Lettercube::SetSortingLayer(const std::string& layer) {
    for (auto* part : Parts()) part->sortingLayerName = layer;
}

void Lettercube::SetSortingLayerNum(int num) {
    // Adds to each order instead of replacing it, which keeps the parts stacked as they were: 1
    // and 2 become 11 and 12 for 10. Repeated calls add up, and a negative number moves them back.
    for (auto* part : Parts()) part->sortingOrder += num;
}
