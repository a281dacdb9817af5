/*
 * Turns touches, mouse and keys into movement of a ride's vehicle. The two lane controls choose an
 * index into m_positions, and the shared DoMove carries it out: sound, sorting order, and a glide
 * of the body to the lane's depth. m_isMoving holds back further input until ResetMove clears it.
 * The flying control has no lanes and sends the body straight to the height under the pointer. All
 * of them wait for the player's canMove() before they act on input.
 */
#include "activities/play/rides/side_scrolling_controls.h"

#include "activities/play/rides/side_scrolling_player.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace {

/// The finger, else the mouse while its button is held.
std::optional<Vec2> Pointer() {
    // Touch comes first, so the mouse counts only while no finger is down.
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    if (Input::GetMouseButton(0)) return Input::mousePosition();
    return std::nullopt;
}

}  // namespace

void SideScrollingLaneControl::Bind(Fields& fields) { FIELDS(m_positions, m_depths, m_sfxLaneChange); }

void SideScrollingLaneControl::OnWake() {
    m_player = Get<SideScrollingPlayer>();
    m_sortingGroup = Get<SortingGroup>();
    if (!m_sortingGroup) m_sortingGroup = gameObject().GetInChildren<SortingGroup>(true);
    m_halfScreenHeight = Screen::size().y * 0.5f;
    // Starting equal keeps a first DoMove to the starting lane silent.
    m_lastPositionIndex = m_positionIndex;
}

bool SideScrollingLaneControl::Steering() const {
    // The touch count is tested before GetTouch(0) here, and OnUpdate of the swipe relies on that
    // too. Mouse and keys do not steer through this test.
    if (!m_player || !m_player->canMove() || m_isMoving || Input::touchCount() == 0) return false;
    return !Input::IsPointerOverUI(Input::GetTouch(0).id);
}

void SideScrollingLaneControl::MoveUp() {
    // At the end of the row the index stays put; the move still runs, but without the lane sound.
    m_positionIndex = std::max(0, m_positionIndex - 1);
    m_isMoving = true;
    DoMove();
}

void SideScrollingLaneControl::MoveDown() {
    m_positionIndex = std::min(int(m_positions.size()) - 1, m_positionIndex + 1);
    m_isMoving = true;
    DoMove();
}

void SideScrollingLaneControl::DoMove() {
    if (m_positionIndex < 0 || m_positionIndex >= int(m_positions.size()) || !m_positions[m_positionIndex]) return;
    // Sounds only for a real change of lane, and not over a copy of itself that is still playing.
    if (m_positionIndex != m_lastPositionIndex && m_sfxLaneChange && AudioManager::HasInstance() &&
        !AudioManager::Instance()->IsPlaying(m_sfxLaneChange)) {
        AudioManager::Instance()->PlaySFX(m_sfxLaneChange);
    }
    const float z = m_positions[m_positionIndex]->transform().position().z;
    // m_depths may be shorter than m_positions; a lane without an entry leaves the sorting order
    // as it was.
    if (m_sortingGroup && m_positionIndex < int(m_depths.size()))
        m_sortingGroup->sortingOrder = m_depths[m_positionIndex];
    if (m_player) {
        m_player->SetZPosition(z);
        if (const auto body = m_player->childTargetTransform()) TweenMove(body, Axis::Z, z, 0.5f).Ease(Ease::InOutSine);
    }
    m_lastPositionIndex = m_positionIndex;
    // Input opens again after 0.25 seconds, halfway through the half-second glide, so quick lane
    // changes can follow on each other.
    Invoke(&SideScrollingLaneControl::ResetMove, 0.25f);
}

// Swipe.

void SideScrollingPlayerControlSwipe::OnUpdate() {
    if (!Steering()) return;
    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        m_touchStartPosition = touch.position;
        m_swiping = false;
    } else if (touch.phase == TouchPhase::Moved) {
        m_swiping = true;
    }
    // Lifting the finger ends the swipe before the distance is looked at, so a lane changes only
    // while the finger is down.
    if (touch.phase == TouchPhase::Ended) {
        m_swiping = false;
        return;
    }
    const float dy = touch.position.y - m_touchStartPosition.y;
    // Ten pixels separate a swipe from a tremble: from 300 to 312 gives 12 and changes lane, to
    // 308 does not. The start point is kept, so a finger that goes on moving past the limit can
    // step again once m_isMoving clears.
    if (m_swiping && std::abs(dy) > 10) {
        Swipe(dy);
        m_swiping = false;
    }
}

void SideScrollingPlayerControlSwipe::Swipe(float dy) {
    // The two names follow the order of m_positions, not the screen: a positive dy goes to the
    // next higher index.
    if (dy > 0) {
        MoveDown();
    } else {
        MoveUp();
    }
}

// Takes a screen height, not a distance, and measures it from where the last touch began.
void SideScrollingPlayerControlSwipe::Move(float y) { Swipe(y - m_touchStartPosition.y); }

// Tap to move.

void SideScrollingPlayerControlTapMove::OnUpdate() {
    if (!m_player || !m_player->canMove() || m_isMoving) return;
    const auto pointer = Pointer();
    if (!pointer) {
        // Only the side of the middle counts, so 20 is just enough to be clear of it. A held key
        // steps again each time m_isMoving clears.
        if (Input::GetKey(Key::Up)) Move(m_halfScreenHeight + 20);
        if (Input::GetKey(Key::Down)) Move(m_halfScreenHeight - 20);
        return;
    }
    if (Input::IsPointerOverUI(Input::touchCount() > 0 ? Input::GetTouch(0).id : 0)) return;
    Move(*pointer);
}

void SideScrollingPlayerControlTapMove::Move(Vec2 screenPoint) {
    const auto camera = Camera::main();
    if (!camera || m_positions.empty()) return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Meets the ground plane at height 0; a ray that misses it chooses no lane.
    const auto distance = ray.HitPlane(Vec3(0), Vec3(0, 1, 0));
    if (!distance) return;
    const float z = ray.At(*distance).z;
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < int(m_positions.size()); ++i) {
        if (!m_positions[i]) continue;
        const float apart = std::abs(m_positions[i]->transform().position().z - z);
        // The first lane found is taken whatever `best` holds. With lanes at z 4, 0 and -4, a hit
        // at 1.5 is 2.5, 1.5 and 5.5 away and picks index 1. A tie keeps the lower index.
        if (nearest < 0 || apart < best) {
            nearest = i;
            best = apart;
        }
    }
    // A finger resting on the current lane stops here, so the glide is not started anew each
    // frame.
    if (nearest < 0 || nearest == m_positionIndex) return;
    m_positionIndex = nearest;
    DoMove();
}

void SideScrollingPlayerControlTapMove::Move(float y) {
    m_isMoving = true;
    const int last = int(m_positions.size()) - 1;
    m_positionIndex =
        std::clamp(y > m_halfScreenHeight ? m_positionIndex + 1 : m_positionIndex - 1, 0, std::max(0, last));
    DoMove();
}

void SideScrollingPlayerControlTapMove::ResetPosition() {
    m_positionIndex = 1;
    DoMove();
}

// Tap to fly.

void SideScrollingPlayerControlTapFly::Bind(Fields& fields) { FIELDS(m_topBounds, m_btmBounds); }

void SideScrollingPlayerControlTapFly::OnWake() { m_player = Get<SideScrollingPlayer>(); }

std::optional<float> SideScrollingPlayerControlTapFly::TargetHeight(Vec2 screenPoint) const {
    const auto camera = Camera::main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto distance = ray.HitPlane(Vec3(0), Vec3(0, 0, 1));
    if (!distance) return std::nullopt;
    // A missing bound leaves that side practically open. Ordering the two below lets them be
    // placed either way round: with 1 and 6, a hit at 8 gives 6.
    const float low = m_btmBounds ? m_btmBounds->transform().position().y : -1e9f;
    const float high = m_topBounds ? m_topBounds->transform().position().y : 1e9f;
    return std::clamp(ray.At(*distance).y, std::min(low, high), std::max(low, high));
}

void SideScrollingPlayerControlTapFly::OnUpdate() {
    if (!m_player || !m_player->canMove()) return;
    const auto pointer = Pointer();
    if (!pointer || Input::IsPointerOverUI(Input::touchCount() > 0 ? Input::GetTouch(0).id : 0)) return;
    const auto height = TargetHeight(*pointer);
    const auto body = m_player->childTargetTransform();
    // Issued each frame while the pointer is held. OutSine is quickest at its start, so the body
    // answers at once, and after release it still glides to the last height asked for.
    if (height && body) TweenMove(body, Axis::Y, *height, 0.5f).Ease(Ease::OutSine);
}

void SideScrollingPlayerControlTapFly::ResetPosition(float yPos) {
    // Does not ask canMove(), so the vehicle can be brought back after the player has lost
    // control.
    const auto body = m_player ? m_player->childTargetTransform() : Ref<GameObject>();
    if (body) TweenMove(body, Axis::Y, yPos, 0.5f).Ease(Ease::InOutSine);
}
