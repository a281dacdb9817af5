/*
 * Lays an idle motion over an object's pose for display only. The late update records the pose as
 * placed, adds the motion and records what it showed; a system run in the world's Begin phase then
 * goes through the shared per-run list of enabled sways and takes each one off again. The first
 * sway enabled in a run installs that system. Restoring must come before the next late update, or
 * the shown pose would be taken for the placed one and the offsets would pile up.
 */
#include "engine/animation/sway.h"

#include "engine/content/fields.h"
#include "engine/scene/per_run.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace {

PerRun<std::vector<Ref<Sway>>> s_sways;
PerRun<bool> s_installed;

}  // namespace

struct SwaySteps {
    static void Restore() {
        for (const auto& sway : *s_sways) {
            if (sway) sway->Restore();
        }
    }
};

void Sway::Bind(Fields& fields) { FIELDS(m_bob, m_rock, m_breathe, m_period, m_spin, m_drift, m_wrap); }

void Sway::OnWake() {
    // Neighbours that sway alike should not move in step.
    m_phase = Random::Value();
}

void Sway::OnEnable() {
    if (!std::exchange(*s_installed, true)) World::AddSystem(World::Phase::Begin, &SwaySteps::Restore);
    std::erase_if(*s_sways, [](const Ref<Sway>& each) { return !each; });
    s_sways->emplace_back(this);
}

void Sway::OnDisable() {
    Restore();
    std::erase_if(*s_sways, [this](const Ref<Sway>& each) { return !each || each.get() == this; });
}

void Sway::Restore() {
    if (!std::exchange(m_showing, false)) return;
    Transform& at = transform();
    // Position, rotation and scale are judged separately: a part that was set since it was shown
    // keeps its new value, while the others still go back.
    if (at.localPosition() == m_shown) at.SetLocalPosition(m_placed);
    if (at.localRotation() == m_shownRotation) at.SetLocalRotation(m_placedRotation);
    if (at.localScale() == m_shownScale) at.SetLocalScale(m_placedScale);
}

void Sway::OnLateUpdate() {
    Transform& at = transform();
    m_age += Time::delta();
    const float period = std::max(m_period, 0.05f);
    const float turn = 2 * kPi * (m_age / period + m_phase);
    m_placed = at.localPosition();
    m_placedRotation = at.localRotation();
    m_placedScale = at.localScale();
    if (m_bob != Vec2(0) || m_drift != 0) {
        Vec3 position = m_placed + Vec3(m_bob.x * std::sin(turn), m_bob.y * std::sin(turn * 2 + 0.5f), 0);
        if (m_drift != 0) {
            float x = m_placed.x + m_drift * m_age;
            // Wraps x into the range from -m_wrap to m_wrap. With m_wrap 10, x = 12 gives fmod(22,
            // 20) - 10 = -8, and x = -12 gives fmod(-2, 20) + 10 = 8, since fmod keeps the sign of
            // its first argument.
            if (m_wrap > 0) x = std::fmod(x + m_wrap, 2 * m_wrap) + (x + m_wrap < 0 ? m_wrap : -m_wrap);
            position.x += x - m_placed.x;
        }
        at.SetLocalPosition(position);
    }
    if (m_rock != 0 || m_spin != 0) {
        const float angle = m_rock * std::sin(turn + 1.3f) + m_spin * m_age;
        at.SetLocalRotation(m_placedRotation * FromEuler(Vec3(0, 0, angle)));
    }
    if (m_breathe != Vec2(0)) {
        const float breath = std::sin(turn);
        at.SetLocalScale(m_placedScale * Vec3(1 + m_breathe.x * breath, 1 + m_breathe.y * breath, 1));
    }
    // Read back from the transform, not kept from the sums above, because Restore compares for
    // exact equality.
    m_shown = at.localPosition();
    m_shownRotation = at.localRotation();
    m_shownScale = at.localScale();
    m_showing = true;
}
