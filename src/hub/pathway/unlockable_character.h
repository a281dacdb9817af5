#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Lettercube;
class ParticleSystem;

namespace Hub {

/// A letter character that has just been won: it appears with a sound and a shower of stars, its letter pops in a
/// moment later, and a tap on it plays a sound and gives it a little bounce.
class UnlockableCharacter : public Component {
public:
    void Bind(Fields& fields) override;
    void Show();

    bool hasParticles() const { return bool(m_particles); }

private:
    void OnWake() override;
    void Tapped(Lettercube& lettercube);

    Ref<Lettercube> _lettercube;
    AssetReference _sfxShow, _sfxTap;
    /// How far a tap swells the letter, as a scale.
    float _tapScale = 1.1f;
    /// Seconds between showing and the letter popping in.
    float _popInDelay = 0.4f;
    Ref<ParticleSystem> m_particles;
};

}  // namespace Hub
