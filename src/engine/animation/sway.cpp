#include "engine/animation/sway.h"

#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void Sway::Bind(Fields& fields) { FIELDS(m_bob, m_rock, m_breathe, m_period, m_spin, m_drift, m_wrap); }

void Sway::OnWake() {
    m_home = transform().localPosition();
    m_homeScale = transform().localScale();
    m_homeRotation = transform().localRotation();
    // Neighbours that sway alike should not move in step.
    m_phase = Random::Value();
}

void Sway::OnUpdate() {
    m_age += Time::delta();
    const float period = std::max(m_period, 0.05f);
    const float turn = 2 * kPi * (m_age / period + m_phase);
    Vec3 position = m_home + Vec3(m_bob.x * std::sin(turn), m_bob.y * std::sin(turn * 2 + 0.5f), 0);
    if (m_drift != 0) {
        float x = m_home.x + m_drift * m_age;
        if (m_wrap > 0) x = std::fmod(x + m_wrap, 2 * m_wrap) + (x + m_wrap < 0 ? m_wrap : -m_wrap);
        position.x += x - m_home.x;
    }
    transform().SetLocalPosition(position);
    if (m_rock != 0 || m_spin != 0) {
        const float angle = m_rock * std::sin(turn + 1.3f) + m_spin * m_age;
        transform().SetLocalRotation(m_homeRotation * FromEuler(Vec3(0, 0, angle)));
    }
    if (m_breathe != Vec2(0)) {
        const float breath = std::sin(turn * 1.0f);
        transform().SetLocalScale(m_homeScale * Vec3(1 + m_breathe.x * breath, 1 + m_breathe.y * breath, 1));
    }
}
