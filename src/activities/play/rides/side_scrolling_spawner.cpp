/*
 * Feeds the road ahead of the vehicle from a pool. Init sets the spacing and shuffles the lanes,
 * Setup names the target and starts the flow, and OnUpdate then calls Spawn each time the vehicle
 * has covered the spacing. Spawn picks what comes next, Take fetches it from the pool, and
 * ShowSpawnObject gives it a lane and subscribes to its events. Those events lead back to
 * HandleRemoved or HandleCollected, which return the object to the pool. Init has to come before
 * Setup, because Setup may spawn at once from the sprites Init stored.
 */
#include "activities/play/rides/side_scrolling_spawner.h"

#include <fmt/format.h>

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_camera.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "core/extensions/list_extensions.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

using ActivityData::ActivityNumberFormationType;

void SideScrollingSpawner::Bind(Fields& fields) {
    FIELDS(m_activity, m_player, m_camera, m_spawnXOffset, m_spawnPositions, m_collectableTemplate,
           m_finishLineTemplate, m_obstacleTemplates, m_poolCollectables, m_poolObstacles, m_poolFinishLines);
}

void SideScrollingSpawner::OnWake() {
    // Everything the ride will show is made now, before the first question.
    m_pool.Fill(m_collectableTemplate, m_poolCollectables, gameObject());
    m_pool.Fill(m_finishLineTemplate, m_poolFinishLines, gameObject());
    for (const auto& obstacle : m_obstacleTemplates) m_pool.Fill(obstacle, m_poolObstacles, gameObject());
}

void SideScrollingSpawner::OnDestroy() { m_pool.DespawnAll(); }

void SideScrollingSpawner::Init(int, const std::vector<int>& distractors, const std::vector<Shared<Sprite>>& sprites,
                                float spawnDistance) {
    m_spawnSprites = sprites;
    m_spawnDistractors = distractors;
    // A spacing of zero or less would spawn on every frame, so it falls back to 3.
    m_spawnDistance = spawnDistance > 0 ? spawnDistance : 3;
    m_canCreateCollectable = false;
    m_spawnPositionIndex = 0;
    m_currentDistance = m_player ? m_player->x() : 0;
    // The first distance is counted from where the vehicle stands: at x -13 with a spacing of 3,
    // OnUpdate first spawns at -10.
    m_targetDistance = m_currentDistance + m_spawnDistance;
    ListExtensions::Shuffle(m_spawnPositions);
}

void SideScrollingSpawner::Setup(int numberID) {
    m_targetTallycube = numberID;
    // Padded to three digits to match the sprite names, so 7 becomes "007".
    m_targetTallycubeID = fmt::format("{:03}", numberID);
    m_canCreateCollectable = true;
    // Only a stopped spawner places the target immediately. One already running just has the flag
    // raised, and the target comes at the next spacing.
    if (!m_running) {
        m_running = true;
        Spawn();
    }
}

void SideScrollingSpawner::Complete() {
    m_running = false;
    SpawnFinishLine();
}

void SideScrollingSpawner::OnUpdate() {
    if (!m_running || !m_player) return;
    m_currentDistance = m_player->x();
    if (m_currentDistance < m_targetDistance) return;
    // Counted from the vehicle's actual position and not from the old mark, so a fast frame yields
    // one object, not several. With a spacing of 3 and a mark at 10 passed at 10.4, the next mark
    // is 13.4.
    m_targetDistance = m_currentDistance + m_spawnDistance;
    Spawn();
}

std::string SideScrollingSpawner::FormationName() const {
    static const char* const kNames[] = {"dice", "domino", "fingers", "dotlings", "buttons", "ladybirds", "tenframes"};
    // The formation's numeric value is the index into the names, so their order must follow the
    // enum. Without an activity the index is 0, "dice"; a value outside the table gives
    // "dotlings".
    const int formation = m_activity ? int(m_activity->currentQuestion().formation()) : 0;
    return formation >= 0 && formation < 7 ? kNames[formation] : "dotlings";
}

Shared<Sprite> SideScrollingSpawner::FindTargetSprite(const std::vector<Shared<Sprite>>& sprites,
                                                      const std::string& formation, const std::string& id) {
    const std::string named = formation + "_" + id;
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name().find(named) != std::string::npos) return sprite;
    }
    // No sprite in the wanted formation, so the number in any formation will do: after "dice_007"
    // fails, "domino_007" matches on "_007".
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name().find("_" + id) != std::string::npos) return sprite;
    }
    return nullptr;
}

std::pair<int, Shared<Sprite>> SideScrollingSpawner::FindDistractor() {
    // The list is reshuffled on each call, so taking the first number that fits is a random
    // choice.
    ListExtensions::Shuffle(m_spawnDistractors);
    const int most = m_activity ? m_activity->currentQuestion().maxDistractor() : 0;
    const std::string formation = FormationName();
    for (const int number : m_spawnDistractors) {
        // Skips the target itself and numbers above the question's limit. Without an activity the
        // limit is 0, which rules out every positive number.
        if (number == m_targetTallycube || number > most) continue;
        const std::string name = fmt::format("{}_{:03}", formation, number);
        for (const auto& sprite : m_spawnSprites) {
            if (sprite && sprite->name() == name) return {number, sprite};
        }
    }
    return {-1, nullptr};
}

SideScrollingSpawnObject* SideScrollingSpawner::Take(const Shared<Template>& source) {
    const Ref<GameObject> made = m_pool.Spawn(source, gameObject());
    auto* object = made ? made->FindComponent<SideScrollingSpawnObject>() : nullptr;
    if (!object && made) {
        Log::Error("[SideScrollingSpawner] {} has no SideScrollingSpawnObject", source->address());
        // The object is of no use here, so it goes straight back to the pool, and the caller gets
        // null and places nothing.
        m_pool.Despawn(*made);
    }
    return object;
}

void SideScrollingSpawner::Spawn() {
    if (m_canCreateCollectable) {
        // Lowered before placing, so one raising of the flag gives at most one target. Setup,
        // Continue or a missed target raises it again.
        m_canCreateCollectable = false;
        if (auto* object = Take(m_collectableTemplate)) {
            object->SetSpawnType(SideScrollingSpawnObjectType::Collectable);
            object->SetId(m_targetTallycube);
            object->SetSprite(FindTargetSprite(m_spawnSprites, FormationName(), m_targetTallycubeID));
            ShowSpawnObject(*object);
        }
        return;
    }
    const int frequency = m_activity ? m_activity->currentQuestion().distractorFrequency() : 0;
    // The frequency is a percentage: at 30, draws of 0 to 29 bring a distractor. If no number has
    // a picture, an obstacle takes its place.
    if (Random::Range(0, 100) < frequency) {
        const auto [number, picture] = FindDistractor();
        if (picture) {
            if (auto* object = Take(m_collectableTemplate)) {
                object->SetSpawnType(SideScrollingSpawnObjectType::Distractor);
                object->SetId(number);
                object->SetSprite(picture);
                ShowSpawnObject(*object);
            }
            return;
        }
    }
    if (m_obstacleTemplates.empty()) return;
    if (auto* object = Take(m_obstacleTemplates[size_t(Random::Range(0, int(m_obstacleTemplates.size())))])) {
        object->SetSpawnType(SideScrollingSpawnObjectType::Obstacle);
        // Pooled objects keep their last values, so type and number are set anew on each use.
        object->SetId(-1);
        ShowSpawnObject(*object);
    }
}

void SideScrollingSpawner::SpawnFinishLine() {
    // The type is not set here but comes with the object itself, and ShowSpawnObject relies on it
    // being Complete to leave y and z at 0.
    if (auto* object = Take(m_finishLineTemplate)) ShowSpawnObject(*object);
}

void SideScrollingSpawner::ShowSpawnObject(SideScrollingSpawnObject& object) {
    const float ahead = m_camera ? m_camera->playerXOffset() : 0;
    // With the vehicle at 10, a spawn offset of 20 and a camera lead of 5, the object lands at x
    // 35.
    const float x = (m_player ? m_player->x() : 0) + m_spawnXOffset + ahead;
    float y = 0, z = 0;
    int depth = -1;
    if (!m_spawnPositions.empty()) {
        if (m_spawnPositionIndex >= m_spawnPositions.size()) m_spawnPositionIndex = 0;
        const Ref<GameObject>& lane = m_spawnPositions[m_spawnPositionIndex];
        // The finish line spans the road from its middle, drawn in the depth of the lane whose turn it is.
        if (lane && object.spawnType() != SideScrollingSpawnObjectType::Complete) {
            y = lane->transform().localPosition().y;
            z = lane->transform().localPosition().z;
        }
        if (lane) {
            if (const auto group = lane->Get<SortingGroup>()) depth = group->sortingOrder;
        }
        // Lanes are dealt like cards: each entry is used once before the list is shuffled again,
        // though the last lane of one round may open the next. The finish line uses up a turn too.
        if (++m_spawnPositionIndex >= m_spawnPositions.size()) {
            ListExtensions::Shuffle(m_spawnPositions);
            m_spawnPositionIndex = 0;
        }
    }
    // Subscribed before Show switches the object on, so none of its events are missed.
    object.Event_Removed.Add(this, &SideScrollingSpawner::HandleRemoved);
    object.Event_Collected.Add(this, &SideScrollingSpawner::HandleCollected);
    object.Show(x, y, z, depth);
}

void SideScrollingSpawner::Unsubscribe(SideScrollingSpawnObject& object) {
    object.Event_Removed.Remove(this, &SideScrollingSpawner::HandleRemoved);
    object.Event_Collected.Remove(this, &SideScrollingSpawner::HandleCollected);
}

void SideScrollingSpawner::HandleRemoved(SideScrollingSpawnObject& object) {
    // The object will be reused, and a subscription left on it would make the next use call the
    // handler twice.
    Unsubscribe(object);
    const auto type = object.spawnType();
    // A picture that got away comes round again.
    if (type == SideScrollingSpawnObjectType::Collectable && !object.collided()) m_canCreateCollectable = true;
    if (type == SideScrollingSpawnObjectType::Collectable || type == SideScrollingSpawnObjectType::Distractor) {
        TweenScale(object.gameObject(), 0, 0.2f).Ease(Ease::OutQuad);
    }
    const Ref<GameObject> removed = &object.gameObject();
    // The wait of 0.25 seconds outlasts the 0.2 second shrink, so the picture is gone from sight
    // before it is despawned. The reference is tested again because the object may not last that
    // long.
    TweenDelay(gameObject(), 0.25f, {this, [this, removed] {
                                         if (removed) m_pool.Despawn(*removed);
                                     }});
}

void SideScrollingSpawner::HandleCollected(SideScrollingSpawnObject& object) {
    Unsubscribe(object);
    // No delay is needed here, since Collect has already waited for the end of the frame.
    m_pool.Despawn(object.gameObject());
}
