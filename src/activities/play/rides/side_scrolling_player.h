#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/physics/body.h"

class AudioChannel;
class ParticleSystem;
class SideScrollingSpawnObject;
class SideScrollingPlayerControlTapFly;
class Tallycube2;

/// Hands on the trigger contacts of the collider on its object, other than with untagged colliders.
class SideScrollingColliderTrigger : public Component, public ITriggerHandler {
public:
    Event<Collider&> Event_TriggerEnter, Event_TriggerExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The ride's vehicle: it carries the rider, keeps the forward speed between its target, short boosts and slow-downs,
/// hums its engine and turns what its body touches into events for the ride.
class SideScrollingPlayer : public Component {
public:
    void Bind(Fields& fields) override;

    Event<SideScrollingSpawnObject&, int> Event_CollisionCollected;
    Event<SideScrollingSpawnObject&> Event_CollisionDistractor, Event_Boost, Event_CollisionObsticle;
    Event<> Event_Complete, Event_Stopped;

    void SetCharacter(int tallycubeID);
    virtual void Show();
    void Hide();
    virtual void Begin();
    virtual void Finish();
    void Boost();
    void SlowDown();
    void Stop();
    void Celebrate();
    void Found() { Celebrate(); }
    void PlayParticles();
    void Wave();

    void SetTargetSpeed(float speed) { m_targetSpeed = speed; }
    float targetSpeed() const { return m_targetSpeed; }
    float currentSpeed() const { return m_currentSpeed.x; }
    float x() const { return transform().position().x; }
    float z() const { return 0; }
    float zPosition() const { return m_zPosition; }
    void SetZPosition(float z) { m_zPosition = z; }
    bool canMove() const { return m_active; }
    int collectionCount() const { return m_collectionCount; }
    int tallycubeID() const { return m_tallycubeID; }
    Ref<GameObject> childTargetTransform() const { return m_childTargetTransform; }
    Ref<Rigidbody> childTargetRigidBody() const { return m_childTargetRigidbody; }
    Ref<Tallycube2> Tallycube() const { return m_tallycube; }
    /// How large the rider sits in the vehicle, by its height.
    virtual float GetZivavevuvIcale() const { return 0.5f; }
    /// The size by the rider's height in cubes, as the three vehicles share it.
    static float ScaleForHeight(float height);

    Ref<GameObject> m_childTargetTransform;
    /// The body's own, so that its collider meets things as a moving one while tweens steer it.
    Ref<Rigidbody> m_childTargetRigidbody;
    Ref<Collider> m_childTargetCollider;
    Ref<GameObject> m_playerInnerContainer;
    Ref<GameObject> m_tallycubeContainer;
    Ref<Tallycube2> m_tallycube;
    Ref<ParticleSystem> m_newCharacterParticles;
    Ref<GameObject> m_startingLane;
    std::string m_collidableTag = "Collidable";
    float m_startPosition = -13;
    float m_hidePosition = 22;
    Vec3 m_driveRotation{0, -65, 0};
    Vec3 m_cameraDirection{0, -14, 0};
    float m_boostMultiplier = 2;
    /// Over a dark sky the rider's number is drawn dark on a broad light rim, which the sky cannot swallow.
    bool m_darkSky = false;
    /// The rider's number's letter size in world units, the same for a rider of any height, so that it reads from
    /// the far lane; none keeps the size it was built at.
    float m_numberSize = 0;
    float m_targetSpeed = 1;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    virtual void SetSpeed();
    virtual void UpdateVelocity(float speed);
    virtual void Stopped();
    float RiderHeight() const;
    /// Called when a new rider is built, before it grows in: a vehicle may make room for it here.
    virtual void SeatRider(Tallycube2& /*rider*/) {}
    void SpeedTo(float to, float seconds, Ease ease, void (SideScrollingPlayer::*then)() = nullptr);

    bool m_active = false, m_zivavevuvIet = false, m_tallycubeIsCelebrating = false;
    /// The rider is built and sits in the vehicle, growing in or grown.
    bool m_riderSeated = false;
    float m_zPosition = 0;
    Vec3 m_currentSpeed{0};
    Ref<Rigidbody> m_rigidBody;
    Ref<SideScrollingColliderTrigger> m_colliderTrigger;
    int m_tallycubeID = 0, m_collectionCount = 0;

private:
    void HandleTriggerEnter(Collider& other);
    void HandleRiderReady(Tallycube2& rider);
    void ResizeNumbers();
    void SpeedUp();
    void RotateToDrive();
    void TurnTo(Vec3 rotation);
};

/// The car, the boat and the saucer share their engine's sounds: a start, a loop and a stop.
class SideScrollingEngineSounds {
public:
    void Bind(Fields& fields);
    void StartEngine(SideScrollingPlayer& owner, bool fadeIn);
    void LoopEngine(SideScrollingPlayer& owner, bool fadeIn);
    void StopEngine();
    void Silence();

    AssetReference m_engineStart, m_engineLoop, m_engineStop;
    Ref<AudioChannel> m_engineLoopChannel;
};

class SideScrollingPlayerRacing : public SideScrollingPlayer {
public:
    void Bind(Fields& fields) override;
    void Show() override;
    float GetZivavevuvIcale() const override { return ScaleForHeight(RiderHeight()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Stopped() override;

private:
    void LoopEngine() { m_engine.LoopEngine(*this, false); }
    SideScrollingEngineSounds m_engine;
};

class SideScrollingPlayerSailing : public SideScrollingPlayer {
public:
    void Bind(Fields& fields) override;
    void Show() override;
    float GetZivavevuvIcale() const override { return ScaleForHeight(RiderHeight()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Stopped() override;

private:
    void LoopEngine() { m_engine.LoopEngine(*this, true); }
    SideScrollingEngineSounds m_engine;
    Tween m_bob;
};

class SideScrollingPlayerSpace : public SideScrollingPlayer {
public:
    enum class UFOState { None, Idle, Boost, Cut };

    void Bind(Fields& fields) override;
    void Show() override;
    void Begin() override;
    void Finish() override;
    /// By its height, and no larger than the dome can hold once grown as far as it may.
    float GetZivavevuvIcale() const override;
    UFOState currentState() const { return m_currentState; }
    void ChangeState(UFOState state);
    /// How far the dome is stretched for the rider it holds now, across and up.
    Vec2 domeGrowth() const;

    std::vector<Ref<GameObject>> m_jets;
    /// The glass dome that the rider sits under. It grows to hold a tall rider, up to `m_domeMostGrowth` times its
    /// height; a rider taller still sits smaller. The inside of its top and its half width at the floor are in the
    /// inner container's units, as the dome's picture has them.
    Ref<GameObject> m_dome;
    float m_domeTop = 0, m_domeHalfWidth = 0, m_domeMostGrowth = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateVelocity(float speed) override;
    void Stopped() override;
    void SeatRider(Tallycube2& rider) override;

private:
    void LoopEngine() { m_engine.LoopEngine(*this, false); }
    /// The rider's cubes and limbs in its seat's space at scale 1: its feet at the seat, its middle over it.
    std::optional<Bounds> m_riderBody;
    /// The widest the rider shows, either way it turns, from the middle of its seat.
    float RiderHalfWidth() const;
    SideScrollingEngineSounds m_engine;
    UFOState m_currentState = UFOState::None;
};
