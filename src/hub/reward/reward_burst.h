#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Sprite;

namespace Tc {

/// Bursts of little pictures (stars, confetti) on a canvas, each thrown out, spun and faded by tweens; while playing
/// it goes on throwing a few at a time.
class RewardBurst : public Component {
public:
    void Bind(Fields& fields) override;
    void Play();
    void Stop();
    /// Throws `count` at once.
    void Emit(int count);
    bool playing() const { return m_playing; }

private:
    void OnDisable() override;
    void Trickle();

    std::vector<Shared<Sprite>> m_sprites;
    std::vector<Color> m_colors;
    int m_burst = 16;
    /// Thrown each second while playing.
    float m_rate = 10;
    /// Canvas units: how far they fly, and their sizes.
    Vec2 m_distance{180, 420};
    Vec2 m_size{26, 54};
    /// Degrees: the spread of directions, about `m_direction`.
    float m_direction = 90, m_spread = 70;
    float m_gravity = 260;  // canvas units a second, pulling down at the end of a flight
    Vec2 m_lifetime{0.8f, 1.5f};
    bool m_playing = false;
};

}  // namespace Tc
