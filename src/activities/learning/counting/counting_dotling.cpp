#include "activities/learning/counting/counting_dotling.h"

#include "characters/blobs/dotling.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace {
void PlaySFX(const AssetReference& sound) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}
/// World units a second that a group travels home at.
constexpr float kHomeSpeed = 10;
constexpr float kPopInterval = 0.1f;
}  // namespace

void CountingDotling::Bind(Fields& fields) {
    FIELDS(m_dotlings, m_sfxPopIn);
    ACTIONS(FindDotlings);
}

void CountingDotling::OnWake() { Setup(); }

void CountingDotling::Setup() {
    if (m_isSetup) return;
    m_isSetup = true;
    m_defaultLocalPosition = transform().localPosition();
}

void CountingDotling::Place(Vec3 localPosition, float scale) {
    Setup();
    m_defaultLocalPosition = localPosition;
    transform().SetLocalPosition(localPosition);
    transform().SetLocalScale(scale);
}

void CountingDotling::FindDotlings() { m_dotlings = gameObject().GetAllInChildren<Dotling>(true); }

void CountingDotling::Show(int, float delay) { CountingDotling::Show(delay); }

void CountingDotling::Show(float delay) {
    transform().SetLocalPosition(m_defaultLocalPosition);
    gameObject().SetActive(true);
    for (size_t i = 0; i < m_dotlings.size(); ++i) {
        if (m_dotlings[i]) Start(PopIn(m_dotlings[i], delay + kPopInterval * float(i)));
    }
}

Routine CountingDotling::PopIn(Ref<Dotling> dotling, float delay) {
    co_await Seconds(delay);
    if (!dotling) co_return;
    dotling->PopIn();
    PlaySFX(m_sfxPopIn);
}

void CountingDotling::Hide() {
    // Blobs still waiting to pop in would otherwise appear wherever the group has gone.
    StopRoutines();
    for (const auto& dotling : m_dotlings) {
        if (dotling) dotling->Hide();
    }
}

void CountingDotling::Drop() {
    StopRoutines();
    for (const auto& dotling : m_dotlings) {
        if (dotling) dotling->Drop();
    }
}

void CountingDotling::Pickup() {
    StopRoutines();
    for (const auto& dotling : m_dotlings) {
        if (dotling) dotling->Pickup();
    }
}

void CountingDotling::Reset() {
    for (const auto& dotling : m_dotlings) {
        if (dotling) dotling->Reset();
    }
}

// The draggable group.

void CountingDraggableObject::Bind(Fields& fields) {
    CountingDotling::Bind(fields);
    FIELDS(m_value, m_sfxMouseDown, m_sfxMouseUp, m_sfxDrop, m_zDepth);
}

void CountingDraggableObject::OnEnable() { m_position = transform().position(); }

void CountingDraggableObject::OnDestroy() {
    EVENT_DROPPED.Clear();
    EVENT_DRAG_STARTED.Clear();
}

void CountingDraggableObject::Show(float delay) {
    m_enabled = true;
    SetTouchable(true);
    CountingDotling::Show(delay);
}

void CountingDraggableObject::Hide() {
    if (!m_enabled) return;
    m_enabled = false;
    // A hidden group is not there to touch: a tap where it stood goes to what is drawn there now.
    SetTouchable(false);
    CountingDotling::Hide();
}

void CountingDraggableObject::SetTouchable(bool touchable) {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(touchable);
}

void CountingDraggableObject::OnPointerDown(const PointerEvent&) {
    if (!m_enabled) return;
    PlaySFX(m_sfxMouseDown);
    EVENT_DRAG_STARTED(this);
    Pickup();
}

Vec3 CountingDraggableObject::PointerWorld(Vec2 pixel) const {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint(Vec3(pixel, m_zDistanceToCamera)) : transform().position();
}

void CountingDraggableObject::OnBeginDrag(const PointerEvent& event) {
    if (!m_enabled) return;
    m_dragging = true;
    m_startPosition = transform().position();
    const Ref<Camera> camera = Camera::main();
    const float cameraZ = camera ? camera->transform().position().z : 0;
    m_zDistanceToCamera = m_zDepth + std::abs(m_startPosition.z - cameraZ);
    // From where the finger first pressed, so the group stays under the same spot of the finger.
    m_offsetToMouse = m_startPosition - PointerWorld(event.pressPosition);
}

void CountingDraggableObject::OnDrag(const PointerEvent& event) {
    // A second finger is a grown-up's pinch or a stray palm, not a carry.
    if (!m_dragging || Input::touchCount() > 1) return;
    const Vec3 pointer = PointerWorld(event.position);
    // The held group lies at the depth value itself, which the targets' boxes are made deep enough to take in.
    m_position = {pointer.x + m_offsetToMouse.x, pointer.y + m_offsetToMouse.y, m_zDistanceToCamera};
    transform().SetPosition(m_position);
}

void CountingDraggableObject::OnPointerUp(const PointerEvent&) {
    if (!m_enabled) return;
    m_enabled = false;
    m_dragging = false;
    m_offsetToMouse = Vec3(0);
    EVENT_DROPPED(this);
    PlaySFX(m_sfxDrop);
}

void CountingDraggableObject::DropReset() {
    const float seconds = glm::length(transform().localPosition() - m_defaultLocalPosition) / kHomeSpeed;
    CancelTweens(gameObject());
    TweenMoveLocal(gameObject(), m_defaultLocalPosition, seconds)
        .Ease(Ease::InOutSine)
        .OnComplete(this, &CountingDraggableObject::Arrived);
    CancelInvoke(&CountingDraggableObject::ResetAnimation);
    if (seconds < 0.1f) {
        Reset();
    } else {
        Invoke(&CountingDraggableObject::ResetAnimation, seconds - 0.1f);
    }
}

void CountingDraggableObject::CancelReturn() {
    CancelTweens(gameObject());
    CancelInvoke(&CountingDraggableObject::ResetAnimation);
}
