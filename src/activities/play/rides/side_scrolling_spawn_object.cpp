/*
 * Carries one road object from being placed to being given up. Show positions it and switches it
 * on, contact with the collider tagged as the camera's marks it visible, and falling behind that
 * collider ends in Event_Removed, at once or after a delay. Collect ends in Event_Collected
 * instead. The object only announces that it is done, so whoever placed it must listen for both
 * events and take it back.
 */
#include "activities/play/rides/side_scrolling_spawn_object.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

void SideScrollingSpawnObject::Bind(Fields& fields) {
    FIELDS(m_text, m_spriteRenderer, m_destroyOnCollision, m_updateSortingGroup, m_pulseTargetTransform, m_cameraTag,
           m_delayedDestroy, m_delayedDestroyDelay, m_spawnType);
}

void SideScrollingSpawnObject::OnWake() {
    if (m_pulseTargetTransform) {
        m_defaultPulseTargetScale = m_pulseTargetTransform->transform().localScale().x;
        // The pulse peaks 0.1 above the resting x scale, so a target at 1 swings between 1 and
        // 1.1.
        m_pulseTargetScale = m_defaultPulseTargetScale + 0.1f;
    }
}

void SideScrollingSpawnObject::OnEnable() {
    if (!m_pulseTargetTransform) return;
    // The last use may have ended in mid-pulse, so the swing restarts from the resting size.
    m_pulseTargetTransform->transform().SetLocalScale(m_defaultPulseTargetScale);
    TweenScale(m_pulseTargetTransform, m_pulseTargetScale, 0.5f).Ease(Ease::InOutSine).PingPong();
}

void SideScrollingSpawnObject::OnDisable() {
    if (m_pulseTargetTransform) CancelTweens(m_pulseTargetTransform);
    // A delayed Release left pending could fire in the object's next use and remove it early.
    CancelInvoke(&SideScrollingSpawnObject::Release);
    m_visible = false;
}

void SideScrollingSpawnObject::SetId(int id) {
    m_id = id;
    if (m_text) m_text->text = std::to_string(id);
}

Shared<Sprite> SideScrollingSpawnObject::sprite() const {
    return m_spriteRenderer ? m_spriteRenderer->sprite : nullptr;
}

void SideScrollingSpawnObject::SetSprite(Shared<Sprite> sprite) {
    if (m_spriteRenderer) m_spriteRenderer->sprite = std::move(sprite);
}

void SideScrollingSpawnObject::Show(float x, float y, float z, int depth) {
    m_collided = false;
    m_visible = false;
    transform().SetLocalPosition({x, y, z});
    if (!m_sortingLayer) m_sortingLayer = Get<SortingGroup>();
    // A depth of -1 means no lane order was found, and the current order stays.
    if (m_updateSortingGroup && depth != -1 && m_sortingLayer) m_sortingLayer->sortingOrder = depth;
    // Activation comes last, so the object is already in place when OnEnable runs.
    SetActive(true);
}

void SideScrollingSpawnObject::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == m_cameraTag) m_visible = true;
}

void SideScrollingSpawnObject::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != m_cameraTag || !m_visible) return;
    // Left ahead of the camera, as when the window narrows, it is still to come and comes into view again.
    if (transform().position().x > other.transform().position().x) {
        m_visible = false;
        return;
    }
    if (m_delayedDestroy) {
        Invoke(&SideScrollingSpawnObject::Release, m_delayedDestroyDelay);
        return;
    }
    m_visible = false;
    Event_Removed(*this);
}

void SideScrollingSpawnObject::Collect() { Start(CollectAtEndOfFrame()); }

Routine SideScrollingSpawnObject::CollectAtEndOfFrame() {
    // Listeners may put the object away, so they hear of it only once the frame's work is over.
    co_await EndOfFrame();
    m_visible = false;
    Event_Collected(*this);
}

void SideScrollingSpawnObject::Release() {
    m_visible = false;
    Event_Removed(*this);
}

void SideScrollingSpawnObject::Collided() {
    if (m_destroyOnCollision) TweenScale(gameObject(), 0, 0.25f).Ease(Ease::InOutSine);
}

Vec3 SideScrollingSpawnObject::GetCollisionPosition() const {
    Vec3 at = transform().localPosition();
    if (const auto camera = Camera::main()) at.x -= camera->transform().localPosition().x;
    return at;
}
