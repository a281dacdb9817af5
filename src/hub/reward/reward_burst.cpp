/*
 * Makes every picture an object of its own, hands its whole flight to tweens and destroys it when
 * its fade ends. Play throws a burst and then has Trickle add one at a time; Stop, which also runs
 * on disable, ends only that repeat and leaves pictures already in flight to finish.
 */
#include "hub/reward/reward_burst.h"

#include <cmath>
#include <numbers>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Tc {

void RewardBurst::Bind(Fields& fields) {
    FIELDS(m_sprites, m_colors, m_burst, m_rate, m_distance, m_size, m_direction, m_spread, m_gravity, m_lifetime);
    ACTIONS(Play, Stop, Emit);
}

void RewardBurst::Play() {
    m_playing = true;
    Emit(m_burst);
    // Cancelled first, so that a second Play does not leave two repeats running.
    CancelInvoke(&RewardBurst::Trickle);
    // A rate of 10 throws one every 0.1 seconds. At 0 or less there is just the burst, and no
    // division by zero.
    if (m_rate > 0) Invoke(&RewardBurst::Trickle, 1 / m_rate, 1 / m_rate);
}

void RewardBurst::Stop() {
    m_playing = false;
    CancelInvoke(&RewardBurst::Trickle);
}

void RewardBurst::OnDisable() { Stop(); }

void RewardBurst::Trickle() {
    if (gameObject().activeInHierarchy()) Emit(1);
}

void RewardBurst::Emit(int count) {
    if (m_sprites.empty()) return;
    for (int i = 0; i < count; ++i) {
        GameObject& bit = GameObject::CreateRect("Bit", gameObject());
        auto& image = bit.Add<Image>();
        image.sprite = m_sprites[size_t(Random::Range(0, int(m_sprites.size())))];
        image.preserveAspect = true;
        image.raycastTarget = false;
        const Color color =
            m_colors.empty() ? Color(1, 1, 1, 1) : m_colors[size_t(Random::Range(0, int(m_colors.size())))];
        image.SetColor(color);
        const float size = Random::Range(m_size.x, m_size.y);
        bit.rect()->SetSizeDelta(Vec2(size));
        bit.transform().SetLocalScale(Vec3(0.2f));
        bit.transform().SetLocalEuler(Vec3(0, 0, Random::Range(0.f, 360.f)));

        // Degrees to radians. The defaults, 70 either side of 90, give angles from 20 to 160, a
        // fan opening upwards.
        const float angle = (m_direction + Random::Range(-m_spread, m_spread)) * std::numbers::pi_v<float> / 180;
        const float distance = Random::Range(m_distance.x, m_distance.y);
        const float life = Random::Range(m_lifetime.x, m_lifetime.y);
        const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) * distance;
        // The fall grows with the lifetime: a gravity of 260 and a life of 1 second end 130 units
        // below the outermost point.
        const Vec2 to = out - Vec2(0, m_gravity * life * 0.5f);
        TweenAnchored(bit, out, life * 0.55f).Ease(Ease::OutCubic);
        TweenAnchored(bit, to, life * 0.45f).Ease(Ease::InQuad).Delay(life * 0.55f);
        TweenScale(bit, 1.0f, 0.25f).Ease(Ease::OutBack);
        TweenSpin(bit, Vec3(0, 0, Random::Range(-360.f, 360.f)), life);
        Ref<GameObject> handle = bit;
        // The fade covers the last 40% of the life and ends together with flight and spin, so
        // destroying the picture cuts nothing short.
        TweenAlpha(bit, 0, life * 0.4f).Delay(life * 0.6f).OnComplete(this, [handle] {
            if (handle) Destroy(*handle);
        });
    }
}

}  // namespace Tc
