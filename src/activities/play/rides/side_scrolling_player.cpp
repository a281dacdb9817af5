/*
 * Runs the vehicle of a side-scrolling ride, its rider and its engine sound, with a car, a boat
 * and a saucer built on one base. Show drives the body in, Begin switches its collider on and
 * starts the speed, and contacts become events until a Complete object leads to Finish, which
 * brakes and ends in Event_Stopped. The rider takes its own path: SetCharacter orders it,
 * HandleRiderReady seats and scales it, and timed calls then alternate between waving and facing
 * the road. The saucer also fits rider and dome to each other by measuring the rider's meshes.
 */
#include "activities/play/rides/side_scrolling_player.h"

#include <algorithm>
#include <cmath>

#include "activities/play/rides/side_scrolling_controls.h"
#include "activities/play/rides/side_scrolling_spawn_object.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_channel.h"
#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"

using Type = SideScrollingSpawnObjectType;
using Trigger = Tallycube2::AnimationTrigger;

// The collider's contacts.

void SideScrollingColliderTrigger::OnTriggerEnter(Collider& other) {
    // Untagged objects are dropped here, so listeners hear only of tagged ones.
    if (other.gameObject().tag != "Untagged") Event_TriggerEnter(other);
}

void SideScrollingColliderTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != "Untagged") Event_TriggerExit(other);
}

// The vehicle.

void SideScrollingPlayer::Bind(Fields& fields) {
    FIELDS(m_childTargetTransform, m_childTargetRigidbody, m_childTargetCollider, m_playerInnerContainer,
           m_tallycubeContainer, m_tallycube, m_newCharacterParticles, m_startingLane, m_collidableTag, m_startPosition,
           m_hidePosition, m_driveRotation, m_cameraDirection, m_boostMultiplier, m_targetSpeed, m_darkSky,
           m_numberSize);
}

void SideScrollingPlayer::OnWake() {
    if (m_childTargetTransform) {
        const Vec3 lane = m_startingLane ? m_startingLane->transform().position() : Vec3(0);
        // Waits at m_startPosition on the starting lane, from where Show brings local x to 0.
        m_childTargetTransform->transform().SetLocalPosition({m_startPosition, lane.y, lane.z});
        m_zPosition = lane.z;
    }
    m_rigidBody = Get<Rigidbody>();
    m_colliderTrigger = Get<SideScrollingColliderTrigger>();
    if (!m_colliderTrigger) m_colliderTrigger = gameObject().GetInChildren<SideScrollingColliderTrigger>(true);
    // Off until Begin, so nothing is collected while the vehicle drives in.
    if (m_childTargetCollider) m_childTargetCollider->SetEnabled(false);
}

void SideScrollingPlayer::OnEnable() {
    if (m_colliderTrigger) m_colliderTrigger->Event_TriggerEnter.Add(this, &SideScrollingPlayer::HandleTriggerEnter);
}

void SideScrollingPlayer::OnDisable() {
    if (m_colliderTrigger) m_colliderTrigger->Event_TriggerEnter.RemoveAll(this);
}

void SideScrollingPlayer::OnDestroy() {
    // The rider's event must not keep a handler into a destroyed player.
    if (m_tallycube) m_tallycube->Event_Ready.RemoveAll(this);
    if (m_childTargetTransform) CancelTweens(m_childTargetTransform);
    if (m_tallycubeContainer) CancelTweens(m_tallycubeContainer);
}

// Speed.

void SideScrollingPlayer::SpeedTo(float to, float seconds, Ease ease, void (SideScrollingPlayer::*then)()) {
    // Several may run at once; each calls on to the last value it reaches.
    auto tween = TweenValue(gameObject(), m_currentSpeed.x, to, seconds, {this, [this](float v) { UpdateVelocity(v); }})
                     .Ease(ease);
    // Without a follow-up the speed stays where the tween ended, as Stop needs.
    if (then) tween.OnComplete(this, [this, then] { (this->*then)(); });
}

void SideScrollingPlayer::UpdateVelocity(float speed) {
    // Kept even when there is no rigid body, because SpeedTo starts the next change from this
    // value.
    m_currentSpeed.x = speed;
    if (m_rigidBody) m_rigidBody->velocity = {speed, m_currentSpeed.y, m_currentSpeed.z};
}

void SideScrollingPlayer::Begin() {
    // A second call during a ride would reset the count and speed up again.
    if (m_active) return;
    m_collectionCount = 0;
    m_active = true;
    if (m_childTargetCollider) m_childTargetCollider->SetEnabled(true);
    SpeedUp();
}

void SideScrollingPlayer::SpeedUp() {
    // Overshoots, then settles: with a target of 10 it reaches 15 in half a second, and SetSpeed
    // brings it back to 10 over two more.
    SpeedTo(1.5f * m_targetSpeed, 0.5f, Ease::InSine, &SideScrollingPlayer::SetSpeed);
}
void SideScrollingPlayer::SetSpeed() { SpeedTo(m_targetSpeed, 2, Ease::InOutSine); }
void SideScrollingPlayer::Boost() {
    SpeedTo(m_boostMultiplier * m_targetSpeed, 0.25f, Ease::InSine, &SideScrollingPlayer::SetSpeed);
}
void SideScrollingPlayer::SlowDown() {
    // Temporary: a target of 10 falls to 2.5 in one second, then SetSpeed restores it over two.
    SpeedTo(0.25f * m_targetSpeed, 1, Ease::OutSine, &SideScrollingPlayer::SetSpeed);
}
// Only brings the speed to 0: m_active stays as it is and Event_Stopped is not raised, unlike
// after Finish.
void SideScrollingPlayer::Stop() { SpeedTo(0, 1, Ease::OutSine); }

void SideScrollingPlayer::Finish() {
    // Cleared so that Begin can start another ride. The collider goes off at once, while the
    // vehicle rolls on for 2.2 seconds and then brakes for 2, so Event_Stopped comes about 4.2
    // seconds after this call.
    m_active = false;
    if (m_childTargetCollider) m_childTargetCollider->SetEnabled(false);
    TweenDelay(gameObject(), 2.2f, {this, [this] { SpeedTo(0, 2, Ease::OutSine, &SideScrollingPlayer::Stopped); }});
}

void SideScrollingPlayer::Stopped() {
    // Sets an exact zero before listeners hear that the vehicle stands.
    UpdateVelocity(0);
    Event_Stopped();
}

// Driving in and out.

void SideScrollingPlayer::Show() {
    if (m_childTargetTransform) TweenMoveLocal(m_childTargetTransform, Axis::X, 0, 3).Ease(Ease::OutSine);
}

void SideScrollingPlayer::Hide() {
    // Otherwise the rider could turn and wave while driving out.
    CancelInvoke(&SideScrollingPlayer::Wave);
    if (m_childTargetTransform) TweenMoveLocal(m_childTargetTransform, Axis::X, m_hidePosition, 2).Ease(Ease::InSine);
}

// The rider.

void SideScrollingPlayer::SetCharacter(int tallycubeID) {
    if (!m_tallycube || !m_tallycubeContainer) return;
    // True once a rider has been ordered. The old one shrinks away first, and the tween's end
    // calls this method again; the flag is false by then, so the second pass goes on to build.
    if (m_zivavevuvIet) {
        m_zivavevuvIet = false;
        CancelInvoke(&SideScrollingPlayer::Wave);
        CancelInvoke(&SideScrollingPlayer::RotateToDrive);
        TweenScale(m_tallycubeContainer, 0, 0.5f).Ease(Ease::InSine).OnComplete(this, [this, tallycubeID] {
            SetCharacter(tallycubeID);
        });
        return;
    }
    m_tallycubeID = tallycubeID;
    m_riderSeated = false;
    // The rider is built in a seat of scale 1 without a turn, and held 20 units up until
    // HandleRiderReady brings it down.
    m_tallycubeContainer->transform().SetLocalScale(1);
    m_tallycubeContainer->transform().SetLocalEuler(Vec3(0));
    m_tallycube->transform().SetLocalPosition({0, 20, 0});
    // Subscribed before the build starts, so that a rider that is ready at once is still heard.
    m_tallycube->Event_Ready.Add(this, &SideScrollingPlayer::HandleRiderReady);
    m_tallycube->BuildHero(tallycubeID, false, "");
    m_zivavevuvIet = true;
}

void SideScrollingPlayer::HandleRiderReady(Tallycube2& rider) {
    // Each SetCharacter adds the handler again; without this removal one build would be handled
    // several times.
    rider.Event_Ready.Remove(this, &SideScrollingPlayer::HandleRiderReady);
    rider.transform().SetLocalPosition(Vec3(0));
    // The rider should cause no contacts of its own. RiderHeight still reads the size of this
    // collider.
    if (const auto collider = rider.collider()) collider->SetEnabled(false);
    if (m_darkSky) {
        for (const auto& label : rider.gameObject().GetAllInChildren<TextRenderer>()) {
            // On a dark sky the text takes the outline's colour and the outline the text's, with a
            // least width so that it stays visible.
            std::swap(label->style.color, label->style.outlineColor);
            label->style.outlineWidth = std::max(label->style.outlineWidth, 0.24f);
        }
    }
    if (!m_tallycubeContainer) return;
    // Must come before the scale is asked for, since the saucer works its scale out from what is
    // measured here.
    SeatRider(rider);
    // The seat takes its final scale for a moment because ResizeNumbers does nothing at a scale
    // near 0. Then it goes to 0, from where the tween grows it in.
    m_tallycubeContainer->transform().SetLocalScale(GetZivavevuvIcale());
    m_riderSeated = true;
    ResizeNumbers();
    m_tallycubeContainer->transform().SetLocalScale(0);
    m_tallycubeContainer->transform().SetLocalEuler(m_cameraDirection);
    TweenScale(m_tallycubeContainer, GetZivavevuvIcale(), 0.5f).Ease(Ease::OutBack);
    Invoke(&SideScrollingPlayer::Wave, 1);
}

void SideScrollingPlayer::OnLateUpdate() { ResizeNumbers(); }

void SideScrollingPlayer::ResizeNumbers() {
    // A number size of 0 or less switches the resizing off.
    if (m_numberSize <= 0 || !m_riderSeated || !m_tallycube || !m_tallycubeContainer) return;
    // Sized as the rider will sit once it has grown in, so that its number comes out the same size whatever the
    // rider's height; kept so each frame, for a number that the rider's build brings later.
    const float seated = m_tallycubeContainer->transform().localScale().x;
    // Divided by below; a rider still at almost no size is measured in a later frame.
    if (seated < 1e-3f) return;
    for (const auto& label : m_tallycube->gameObject().GetAllInChildren<TextRenderer>()) {
        Transform& number = label->transform();
        // Takes out the seat's present scale and puts in the final one. Font size 4, world scale
        // 0.25, seat at 0.25 and final scale 0.5 give 4 * 0.25 * 0.5 / 0.25 = 2; a wanted size of
        // 3 then means growing by 1.5.
        const float shown = label->style.fontSize * number.worldScale().y * GetZivavevuvIcale() / seated;
        if (shown <= 0) continue;
        const float grow = m_numberSize / shown;
        // Once a label fits, it is left alone, so the call in each frame changes nothing more.
        if (std::abs(grow - 1) < 1e-3f) continue;
        // Grown from its foot, so that it still stands clear above the rider's head.
        const float rise = (grow - 1) * label->style.fontSize * number.localScale().y * 0.5f;
        number.SetLocalScale(number.localScale() * grow);
        number.SetLocalPosition(number.localPosition() + Vec3(0, rise, 0));
    }
}

float SideScrollingPlayer::RiderHeight() const {
    const auto collider = m_tallycube ? m_tallycube->collider() : Ref<BoxCollider>();
    // No rider or no collider gives 0, which ScaleForHeight answers with its largest scale, 0.5.
    return collider ? collider->size.y : 0;
}

float SideScrollingPlayer::ScaleForHeight(float h) {
    struct Step {
        float upTo, scale;
    };
    static constexpr Step kSteps[] = {{5, 0.5f}, {6, 0.4f}, {7, 0.35f}, {8, 0.3f}, {9, 0.25f}, {10, 0.2f}};
    for (const Step& step : kSteps) {
        // The steps must stay in rising order, as the first that fits wins. A height of 6 gives
        // 0.4, 6.5 gives 0.35, and more than 10 falls through to 0.15.
        if (h <= step.upTo) return step.scale;
    }
    return 0.15f;
}

void SideScrollingPlayer::TurnTo(Vec3 rotation) {
    if (m_tallycubeContainer) TweenRotateLocal(m_tallycubeContainer, rotation, 0.5f).Ease(Ease::InOutSine);
}

void SideScrollingPlayer::Wave() {
    // Returning without a new timer does not end the cycle: Celebrate has already scheduled
    // RotateToDrive, which brings the next wave.
    if (m_tallycubeIsCelebrating) return;
    CancelInvoke(&SideScrollingPlayer::RotateToDrive);
    TurnTo(m_cameraDirection);
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerWave);
    // Wave and RotateToDrive call each other in turn: 2 seconds facing the camera, 8 facing the
    // road, so a wave comes every 10 seconds.
    Invoke(&SideScrollingPlayer::RotateToDrive, 2);
}

void SideScrollingPlayer::Celebrate() {
    m_tallycubeIsCelebrating = true;
    // Both timers are cleared so that only one cycle runs on after the cheering; a leftover one
    // would turn the rider away too early.
    CancelInvoke(&SideScrollingPlayer::RotateToDrive);
    CancelInvoke(&SideScrollingPlayer::Wave);
    TurnTo(m_cameraDirection);
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerCelebration);
    Invoke(&SideScrollingPlayer::RotateToDrive, 2);
}

void SideScrollingPlayer::RotateToDrive() {
    // Cleared before the next wave is scheduled, since Wave does nothing while it is set.
    m_tallycubeIsCelebrating = false;
    TurnTo(m_driveRotation);
    Invoke(&SideScrollingPlayer::Wave, 8);
}

void SideScrollingPlayer::PlayParticles() {
    if (m_newCharacterParticles) m_newCharacterParticles->Play();
    Celebrate();
}

// What the body touches.

void SideScrollingPlayer::HandleTriggerEnter(Collider& other) {
    if (other.gameObject().tag != m_collidableTag) return;
    auto* object = other.gameObject().FindComponent<SideScrollingSpawnObject>();
    if (!object || object->collided()) return;
    // Marked before any event goes out, so a second contact with the same object counts for
    // nothing.
    object->SetCollided(true);
    switch (object->spawnType()) {
        case Type::Collectable:
            // Listeners get the count from before this one: the first collectable reports 0.
            Event_CollisionCollected(*object, m_collectionCount);
            ++m_collectionCount;
            object->Collect();
            break;
        case Type::Boost:
            // The event goes out before the release, so listeners still have the object as it was
            // met. The speed is not changed here.
            Event_Boost(*object);
            object->Release();
            break;
        case Type::Distractor:
            Event_CollisionDistractor(*object);
            object->Release();
            break;
        case Type::Obstacle:
            Event_CollisionObsticle(*object);
            object->Collided();
            break;
        case Type::Complete:
            // Listeners hear of the finish while the ride is still active; Finish then ends it and
            // starts the braking.
            Event_Complete();
            Finish();
            object->Collided();
            break;
    }
}

// Engine sounds.

void SideScrollingEngineSounds::Bind(Fields& fields) { FIELDS(m_engineStart, m_engineLoop, m_engineStop); }

void SideScrollingEngineSounds::StartEngine(SideScrollingPlayer& owner, bool fadeIn) {
    if (m_engineStart && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlaySFX(m_engineStart);
        // The loop follows once the start has turned over.
        TweenDelay(owner.gameObject(), 2, {&owner, [this, &owner, fadeIn] { LoopEngine(owner, fadeIn); }});
        return;
    }
    LoopEngine(owner, fadeIn);
}

void SideScrollingEngineSounds::LoopEngine(SideScrollingPlayer& owner, bool fadeIn) {
    if (!m_engineLoop || !AudioManager::HasInstance()) return;
    // Stops an earlier loop first, since its channel is about to be replaced and could not be
    // reached afterwards.
    if (m_engineLoopChannel) m_engineLoopChannel->Stop();
    AudioManager::Instance()->PlaySFX(m_engineLoop, 0, {}, {&owner, [this, fadeIn](AudioChannel& channel) {
                                                                // The channel is known only when the callback
                                                                // delivers it, so it is kept here for StopEngine and
                                                                // Silence.
                                                                m_engineLoopChannel = &channel;
                                                                if (fadeIn) channel.FadeIn(0.5f);
                                                            }});
}

void SideScrollingEngineSounds::StopEngine() {
    if (m_engineLoopChannel) m_engineLoopChannel->FadeOut(0.5f);
    // Let go at once while the fade runs on, so that a later Silence or LoopEngine does not cut it
    // short.
    m_engineLoopChannel = {};
    if (m_engineStop && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(m_engineStop);
}

void SideScrollingEngineSounds::Silence() {
    // Cuts the loop without a fade or a stop sound, for a vehicle that is being disabled.
    if (m_engineLoopChannel) m_engineLoopChannel->Stop();
    m_engineLoopChannel = {};
}

// The car.

void SideScrollingPlayerRacing::Bind(Fields& fields) {
    SideScrollingPlayer::Bind(fields);
    m_engine.Bind(fields);
}
void SideScrollingPlayerRacing::OnEnable() { SideScrollingPlayer::OnEnable(); }
void SideScrollingPlayerRacing::OnDisable() {
    SideScrollingPlayer::OnDisable();
    m_engine.Silence();
}
void SideScrollingPlayerRacing::Show() {
    // The engine starts as the car begins to drive in, not when Begin opens the ride.
    m_engine.StartEngine(*this, false);
    SideScrollingPlayer::Show();
}
void SideScrollingPlayerRacing::Stopped() {
    // Listeners to Event_Stopped run before the stop sound is played.
    SideScrollingPlayer::Stopped();
    m_engine.StopEngine();
}

// The boat bobs on the water.

void SideScrollingPlayerSailing::Bind(Fields& fields) {
    SideScrollingPlayer::Bind(fields);
    m_engine.Bind(fields);
}
void SideScrollingPlayerSailing::OnEnable() {
    SideScrollingPlayer::OnEnable();
    // Enabling again must not leave two bobbing tweens pulling at the same height.
    m_bob.Cancel();
    if (m_childTargetTransform)
        m_bob = TweenMoveLocal(m_childTargetTransform, Axis::Y, 0.25f, 1).Ease(Ease::InOutSine).PingPong();
}
void SideScrollingPlayerSailing::OnDisable() {
    SideScrollingPlayer::OnDisable();
    // Only the bobbing: the body's drive and lane changes are tweens of their own.
    m_bob.Cancel();
    m_engine.Silence();
}
void SideScrollingPlayerSailing::Show() {
    // Unlike the car and the saucer, the boat fades its engine loop in.
    m_engine.StartEngine(*this, true);
    SideScrollingPlayer::Show();
}
void SideScrollingPlayerSailing::Stopped() {
    SideScrollingPlayer::Stopped();
    m_engine.StopEngine();
}

// The saucer hovers, and its jets flare when a finger lifts it.

void SideScrollingPlayerSpace::Bind(Fields& fields) {
    SideScrollingPlayer::Bind(fields);
    m_engine.Bind(fields);
    FIELDS(m_jets, m_dome, m_domeTop, m_domeHalfWidth, m_domeMostGrowth);
}

namespace {
constexpr float kDomeHeadroom =
    0.45f;  // inner container units over the rider: its hop as it cheers, and the glass curving in
constexpr float kDomeSideUse = 0.9f;  // of the dome's half width: it narrows as it rises
}  // namespace

void SideScrollingPlayerSpace::SeatRider(Tallycube2& rider) {
    // Forgets the last rider first, so that its size cannot enter the new measurement.
    m_riderBody.reset();
    if (!m_tallycubeContainer) return;
    // Measured with the seat at scale 1 and unturned, as the rider has just been built in it.
    const Vec3 scale = m_tallycubeContainer->transform().localScale();
    const Vec3 turn = m_tallycubeContainer->transform().localEuler();
    m_tallycubeContainer->transform().SetLocalScale(1);
    m_tallycubeContainer->transform().SetLocalEuler(Vec3(0));
    const Transform& seat = m_tallycubeContainer->transform();
    for (const auto& part : rider.gameObject().GetAllInChildren<MeshRenderer>()) {
        if (!part->mesh || !part->gameObject().activeInHierarchy()) continue;
        const Bounds local = part->mesh->bounds();
        // All eight corners are carried over, since a turned part can reach furthest with any of
        // them.
        for (int i = 0; i < 8; ++i) {
            const Vec3 at = seat.InverseTransformPoint(part->transform().TransformPoint(local.Corner(i)));
            // Starts from the first corner; an empty box at the origin would count the origin as
            // part of the rider.
            if (!m_riderBody) m_riderBody = Bounds{at, at};
            m_riderBody->Include({at, at});
        }
    }
    // The caller's scale and turn are put back, so measuring leaves the seat as it was.
    m_tallycubeContainer->transform().SetLocalScale(scale);
    m_tallycubeContainer->transform().SetLocalEuler(turn);
    if (m_dome) {
        const Vec2 growth = domeGrowth();
        CancelTweens(m_dome);
        // Width and height stretch separately, and depth stays at 1.
        TweenScale(m_dome, Vec3(growth, 1), 0.5f).Ease(Ease::OutSine);
    }
}

float SideScrollingPlayerSpace::RiderHalfWidth() const {
    if (!m_riderBody) return 0;
    float widest = 0;
    // Looks at the three turns named here, because a deep rider is wide when seen from its side: a
    // corner at x 1, z 2 reaches 1 unturned but 2 at 90 degrees. The result is in units of a seat
    // at scale 1.
    for (const float degrees : {m_driveRotation.y, m_cameraDirection.y, 0.0f}) {
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner = m_riderBody->Corner(i);
            widest = std::max(widest, std::abs(c * corner.x + s * corner.z));
        }
    }
    return widest;
}

float SideScrollingPlayerSpace::GetZivavevuvIcale() const {
    const float byHeight = ScaleForHeight(RiderHeight());
    // Without a measured rider or a usable dome only the height table decides.
    if (!m_riderBody || !m_dome || !m_tallycubeContainer || m_domeTop <= 0 || m_domeHalfWidth <= 0) return byHeight;
    const float floor = m_tallycubeContainer->transform().localPosition().y;
    // The height left above the seat if the dome stretches as far as allowed; a limit below 1
    // counts as 1. With a top of 4, a limit of 1.25 and the seat at 0.55 it is 5 - 0.45 - 0.55 =
    // 4.
    const float room = m_domeTop * std::max(m_domeMostGrowth, 1.0f) - kDomeHeadroom - floor;
    const float sideRoom = m_domeHalfWidth * std::max(m_domeMostGrowth, 1.0f) * kDomeSideUse;
    float scale = byHeight;
    // Each limit can only lower the scale. With 4 units of room, a rider reaching 10 gets at most
    // 0.4, even if the table says 0.5. Room of 0 or less is passed over, as it would give no
    // usable scale.
    if (m_riderBody->max.y > 0 && room > 0) scale = std::min(scale, room / m_riderBody->max.y);
    if (const float half = RiderHalfWidth(); half > 0) scale = std::min(scale, sideRoom / half);
    return scale;
}

Vec2 SideScrollingPlayerSpace::domeGrowth() const {
    if (!m_riderBody || !m_tallycubeContainer || m_domeTop <= 0 || m_domeHalfWidth <= 0) return Vec2(1);
    const float scale = GetZivavevuvIcale();
    const float floor = m_tallycubeContainer->transform().localPosition().y;
    // Reverses the sum in GetZivavevuvIcale: seat 0.55, scale 0.4 and a rider reaching 10 need
    // 0.55 + 4 + 0.45 = 5, so a dome of 4 stretches by 1.25.
    const float up = (floor + scale * m_riderBody->max.y + kDomeHeadroom) / m_domeTop;
    const float across = scale * RiderHalfWidth() / (m_domeHalfWidth * kDomeSideUse);
    // A small rider leaves the dome at its own size; it does not shrink.
    return {std::max(1.0f, across), std::max(1.0f, up)};
}

void SideScrollingPlayerSpace::OnEnable() {
    SideScrollingPlayer::OnEnable();
    if (m_playerInnerContainer) {
        // Hovers on the inner container, apart from the body that the flying control lifts, so the
        // two movements add up.
        TweenMoveLocal(m_playerInnerContainer, Axis::Y, 0.1f, 1).Ease(Ease::InOutSine).PingPong();
    }
}

void SideScrollingPlayerSpace::OnDisable() {
    SideScrollingPlayer::OnDisable();
    if (m_playerInnerContainer) CancelTweens(m_playerInnerContainer);
    m_engine.Silence();
}

void SideScrollingPlayerSpace::OnUpdate() {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) ChangeState(UFOState::Boost);
        if (touch.phase == TouchPhase::Ended) ChangeState(UFOState::Cut);
        // While a finger is down the mouse and keys are not read, so one press cannot change the
        // state twice.
        return;
    }
    if (Input::GetMouseButtonDown(0) || Input::GetKeyDown(Key::Up)) ChangeState(UFOState::Boost);
    if (Input::GetMouseButtonUp(0) || Input::GetKeyUp(Key::Up)) ChangeState(UFOState::Cut);
}

void SideScrollingPlayerSpace::ChangeState(UFOState state) {
    // Asking for the present state again would restart the flicker of the jets.
    if (state == m_currentState) return;
    m_currentState = state;
    const float k = state == UFOState::Boost ? 1.25f : state == UFOState::Cut ? 0.8f : 1.0f;
    for (const auto& jet : m_jets) {
        if (!jet) continue;
        CancelTweens(jet);
        TweenScale(jet, k, 0.25f).Ease(Ease::InOutSine);
        // Waits for the first tween to end, then swings between k and 0.2 below it: 1.25 and 1.05
        // in Boost, 0.8 and 0.6 in Cut, 1 and 0.8 in Idle.
        TweenScale(jet, k - 0.2f, 0.25f).Delay(0.25f).Ease(Ease::InOutSine).PingPong();
    }
}

void SideScrollingPlayerSpace::Show() {
    m_engine.StartEngine(*this, false);
    ChangeState(UFOState::Idle);
    SideScrollingPlayer::Show();
}

void SideScrollingPlayerSpace::Begin() {
    SideScrollingPlayer::Begin();
    ChangeState(UFOState::Idle);
}

void SideScrollingPlayerSpace::Finish() {
    SideScrollingPlayer::Finish();
    if (const auto fly = Get<SideScrollingPlayerControlTapFly>()) {
        // The saucer may finish at any height, so it glides back to that of its starting lane, or
        // to 0 without one.
        fly->ResetPosition(m_startingLane ? m_startingLane->transform().position().y : 0);
    }
    ChangeState(UFOState::Idle);
}

void SideScrollingPlayerSpace::UpdateVelocity(float speed) { SideScrollingPlayer::UpdateVelocity(speed); }

void SideScrollingPlayerSpace::Stopped() {
    SideScrollingPlayer::Stopped();
    m_engine.StopEngine();
}
