#pragma once

#include "engine/engine.h"
#include "engine/physics/body.h"

class SortingGroup;
class SpriteRenderer;
class Sprite;
class TextRenderer;

enum class SideScrollingSpawnObjectType { Collectable, Boost, Distractor, Obstacle, Complete };

/// One thing on the ride's road: a picture to catch or to avoid, an obstacle or the finish line. It learns from the
/// camera's frustum when it comes into view and leaves it, and tells its spawner when it is done with.
class SideScrollingSpawnObject : public Component, public ITriggerHandler {
public:
    void Bind(Fields& fields) override;

    Event<SideScrollingSpawnObject&> Event_Removed, Event_Collected;

    void Show(float x, float y, float z, int depth);
    void Collect();
    void Release();
    void Collided();
    /// Its local position, with x taken from the main camera's.
    Vec3 GetCollisionPosition() const;

    SideScrollingSpawnObjectType spawnType() const { return m_spawnType; }
    void SetSpawnType(SideScrollingSpawnObjectType type) { m_spawnType = type; }
    /// The number it shows; -1 for an obstacle. (Named apart from the object's own id.)
    int numberId() const { return m_id; }
    void SetId(int id);
    bool collided() const { return m_collided; }
    void SetCollided(bool collided) { m_collided = collided; }
    bool visible() const { return m_visible; }
    Shared<Sprite> sprite() const;
    void SetSprite(Shared<Sprite> sprite);

    Ref<TextRenderer> m_text;
    Ref<SpriteRenderer> m_spriteRenderer;
    bool m_destroyOnCollision = false;
    bool m_updateSortingGroup = true;
    Ref<GameObject> m_pulseTargetTransform;
    std::string m_cameraTag = "MainCamera";
    bool m_delayedDestroy = false;
    float m_delayedDestroyDelay = 1;
    SideScrollingSpawnObjectType m_spawnType = SideScrollingSpawnObjectType::Obstacle;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine CollectAtEndOfFrame();

    int m_id = -1;
    bool m_visible = false, m_collided = false;
    Ref<SortingGroup> m_sortingLayer;
    float m_defaultPulseTargetScale = 1, m_pulseTargetScale = 1.1f;
};
