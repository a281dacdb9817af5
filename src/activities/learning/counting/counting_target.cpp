/*
 * Fills and empties the places of a drop target and runs the blobs that sit in them. A drop shows
 * the next free places one after another and raises EVENT_COMPLETE when the last place is taken; a
 * release hides places from the end. The number of filled places doubles as the index of the next
 * free one, so filled places form an unbroken run from the front of m_children. Enabling the
 * target empties it, and Show and Hide move only its scale, leaving the count alone.
 */
#include "activities/learning/counting/counting_target.h"

#include <algorithm>

#include "characters/blobs/dotling.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace {
void PlaySFX(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}
constexpr float kPopInterval = 0.1f;
}  // namespace

void CountingTargetDotling::Bind(Fields& fields) { FIELDS(m_dotling); }

void CountingTargetDotling::Show(int value, float delay) {
    // Starts from a clean slate, then wakes only the place itself. The blob gets its value while
    // still hidden and stays so until PopIn has waited out the delay, so it appears already
    // looking right.
    ForceHide();
    gameObject().SetActive(true);
    if (m_dotling) m_dotling->SetValue(value, 0);
    Start(PopIn(delay));
}

Routine CountingTargetDotling::PopIn(float delay) {
    co_await Seconds(delay);
    if (!m_dotling) co_return;
    m_dotling->gameObject().SetActive(true);
    m_dotling->PopInAndSpeak();
}

void CountingTargetDotling::Hide() {
    if (m_dotling) m_dotling->Hide();
}

void CountingTargetDotling::ForceHide() {
    gameObject().SetActive(false);
    if (m_dotling) m_dotling->gameObject().SetActive(false);
}

void CountingTargetDotling::Count(const std::string& value, bool speak, float delay) {
    if (!m_dotling) return;
    if (speak) {
        m_dotling->Speak(value, delay);
    } else {
        m_dotling->Count(delay);
    }
}

void CountingTargetDotling::UpdateColor(int value, int index) {
    if (m_dotling) m_dotling->SetValue(value, index);
}

// The target.

void CountingDraggableTarget::Bind(Fields& fields) {
    FIELDS(m_spaces, m_children, m_starParticles, m_sfxPopIn, m_sfxPopOut);
}

void CountingDraggableTarget::OnWake() {
    if (m_children.empty()) m_children = gameObject().GetAllInChildren<CountingTargetDotling>(true);
    m_boxCollider = Get<BoxCollider>();
    // Read before the scale is set to 0 below, since Show grows the target back to this size.
    m_defaultScale = transform().localScale();
    if (m_boxCollider) {
        m_boxDepthCentre = m_boxCollider->center.z * m_defaultScale.z;
        m_boxDepth = m_boxCollider->size.z * m_defaultScale.z;
    }
    transform().SetLocalScale(0);
}

void CountingDraggableTarget::Place(Vec3 localPosition, float scale) {
    if (scale <= 0) return;
    transform().SetLocalPosition(localPosition);
    m_defaultScale = Vec3(scale);
    if (m_boxCollider) {
        // Dividing by the new scale cancels it out. A box 2 deep at scale 0.5 reaches 1 in the
        // world; placed at scale 0.25 its size becomes 4, and 4 times 0.25 is 1 again.
        m_boxCollider->center.z = m_boxDepthCentre / scale;
        m_boxCollider->size.z = m_boxDepth / scale;
    }
}

void CountingDraggableTarget::OnEnable() { ForceHideDotlings(); }

void CountingDraggableTarget::OnDestroy() {
    EVENT_COMPLETE.Clear();
    EVENT_CLICKED.Clear();
}

void CountingDraggableTarget::ForceHideDotlings() {
    for (const auto& slot : m_children) {
        if (slot) slot->ForceHide();
    }
    m_foundCount = 0;
    m_isFull = false;
}

void CountingDraggableTarget::Show(float delay) {
    CancelTweens(gameObject());
    TweenScale(gameObject(), m_defaultScale, 0.25f).Delay(delay).Ease(Ease::OutBack);
    PlaySFX(m_sfxPopIn, delay);
}

void CountingDraggableTarget::Hide() {
    CancelTweens(gameObject());
    TweenScale(gameObject(), 0, 0.2f).Ease(Ease::InSine);
    PlaySFX(m_sfxPopOut);
}

void CountingDraggableTarget::Reveal() {
    if (m_starParticles) m_starParticles->Play();
}

void CountingDraggableTarget::Drop(int value) {
    // With 10 places, 4 filled and a drop of 3, last is 7: places 4, 5 and 6 show after 0, 0.1 and
    // 0.2 seconds. A group too big for the room left is cut off at the final place.
    const int last = std::min(int(m_children.size()), m_foundCount + value);
    for (int k = m_foundCount; k < last; ++k) {
        if (m_children[size_t(k)]) m_children[size_t(k)]->Show(value, float(k - m_foundCount) * kPopInterval);
    }
    m_foundCount = std::max(m_foundCount, last);
    if (last == m_spaces) {
        m_isFull = true;
        EVENT_COMPLETE(this);
    }
}

void CountingDraggableTarget::Release(int value) {
    // Never more than the target holds, so the count cannot go below nothing.
    value = std::clamp(value, 0, m_foundCount);
    // Hides the tail of the filled run: releasing 3 of 7 hides places 4, 5 and 6 and leaves 4
    // filled, so the next drop starts at place 4.
    for (int k = m_foundCount - value; k < m_foundCount; ++k) {
        if (size_t(k) < m_children.size() && m_children[size_t(k)]) m_children[size_t(k)]->Hide();
    }
    m_isFull = false;
    m_foundCount -= value;
}

bool CountingDraggableTarget::IsPositionInTarget(Vec3 position) const {
    return m_boxCollider && m_boxCollider->bounds().Contains(position);
}

void CountingDraggableTarget::OnPointerClick(const PointerEvent&) {
    // An empty target has nothing to give back, so a tap on it raises no event.
    if (m_foundCount > 0) EVENT_CLICKED(this);
}
