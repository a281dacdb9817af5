/*
 * On waking it looks up the star particles and starts listening for taps on the letter. Show then
 * sets off sound, stars and the delayed pop-in in one call, and each tap answers with a sound and
 * a scale tween. Particles, letter and sounds may each be missing, and that step is then skipped.
 */
#include "hub/pathway/unlockable_character.h"

#include "characters/letters/lettercube.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"

namespace Hub {
namespace {

void PlaySound(const AssetReference& sound) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}

}  // namespace

void UnlockableCharacter::Bind(Fields& fields) { FIELDS(_lettercube, _sfxShow, _sfxTap, _tapScale, _popInDelay); }

void UnlockableCharacter::OnWake() {
    const auto stars = gameObject().Find("Particles - New Character Stars");
    m_particles = stars ? stars->Get<ParticleSystem>() : nullptr;
    if (!m_particles) Log::Error("COuld not find particles");
    if (_lettercube) _lettercube->Event_Click.Add(this, &UnlockableCharacter::Tapped);
}

void UnlockableCharacter::Show() {
    gameObject().SetActive(true);
    PlaySound(_sfxShow);
    if (m_particles) m_particles->Play();
    if (_lettercube) _lettercube->PopIn(_popInDelay);
}

void UnlockableCharacter::Tapped(Lettercube& lettercube) {
    PlaySound(_sfxTap);
    // The target is a multiple of the letter's present scale, so a letter standing at 2 swells to
    // 2.2 with the default 1.1.
    TweenScale(lettercube.gameObject(), lettercube.transform().localScale() * _tapScale, 0.15f)
        .Ease(Ease::OutQuad)
        .PingPong(2);
}

}  // namespace Hub
