#pragma once

#include "activities/play/rides/side_scrolling_spawn_object.h"
#include "engine/content/object_pool.h"

class SideScrollingActivity;
class SideScrollingCamera;
class SideScrollingPlayer;

/// Places what the vehicle meets on the road ahead, one thing every so many units of travel: the picture of the
/// rider's number, pictures of other numbers, obstacles, and at last the finish line. All of it comes from the pool,
/// which is filled before the ride starts, and goes back to it.
class SideScrollingSpawner : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(int level, const std::vector<int>& distractors, const std::vector<Shared<Sprite>>& sprites,
              float spawnDistance);
    void Setup(int numberID);
    void Continue() { m_canCreateCollectable = true; }
    void Pause() { m_running = false; }
    void Resume() { m_running = true; }
    void Complete();
    /// Places the finish line ahead, as the next thing on the road.
    void SpawnFinishLine();

    void SetRunning(bool running) { m_running = running; }
    void SetCanCreateCollectable(bool can) { m_canCreateCollectable = can; }
    bool running() const { return m_running; }
    const ObjectPool& pool() const { return m_pool; }
    const std::string& targetTallycubeID() const { return m_targetTallycubeID; }

    /// The picture of the target number in the formation, by the naming rule; none when there is none.
    static Shared<Sprite> FindTargetSprite(const std::vector<Shared<Sprite>>& sprites, const std::string& formation,
                                           const std::string& id);

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingPlayer> m_player;
    Ref<SideScrollingCamera> m_camera;
    float m_spawnXOffset = 20;
    std::vector<Ref<GameObject>> m_spawnPositions;
    Shared<Template> m_collectableTemplate;
    Shared<Template> m_finishLineTemplate;
    std::vector<Shared<Template>> m_obstacleTemplates;
    /// How many of each are made before the ride starts.
    int m_poolCollectables = 10, m_poolObstacles = 4, m_poolFinishLines = 2;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Spawn();
    SideScrollingSpawnObject* Take(const Shared<Template>& source);
    void ShowSpawnObject(SideScrollingSpawnObject& object);
    /// A number to show that is not the target, with its picture; none when no number has one.
    std::pair<int, Shared<Sprite>> FindDistractor();
    std::string FormationName() const;
    void HandleRemoved(SideScrollingSpawnObject& object);
    void HandleCollected(SideScrollingSpawnObject& object);
    void Unsubscribe(SideScrollingSpawnObject& object);

    bool m_running = false, m_canCreateCollectable = false;
    float m_targetDistance = 0, m_currentDistance = 0, m_spawnDistance = 3;
    size_t m_spawnPositionIndex = 0;
    std::vector<int> m_spawnDistractors;
    int m_targetTallycube = 0;
    std::string m_targetTallycubeID;
    std::vector<Shared<Sprite>> m_spawnSprites;
    ObjectPool m_pool;
};
