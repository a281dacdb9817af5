#pragma once

#include "engine/engine.h"

class SideScrollingActivity;
class SideScrollingCamera;
class SideScrollingPlayer;
class SideScrollingSpawnObject;
class SideScrollingSpawner;
class SideScrollingUIStarBar;
namespace Tc {
class RainbowWellDone;
}

/// Each question opens here: the rider climbs in, says its number, and hears which pictures to pick up.
class SideScrollingStateIntro : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingPlayer> m_player;
    Ref<SideScrollingUIStarBar> m_starBar;
    AssetReference m_voCanYouMatchAssetReference, m_voPickUpThePicturesAssetReference, m_voPickUpTheDiceAssetReference,
        m_voPickUpTheDominoAssetReference, m_voPickUpTheFingersAssetReference,
        m_voPickUpTheFingersAndToesAssetReference, m_voPickUpTheDotlingsAssetReference, m_voReadySteadyGoAssetReference;

private:
    void OnEnable() override;
    void SayNext();
    void Go();

    std::vector<AssetReference> m_chain;
    size_t m_said = 0;
};

/// Before the first question only: the vehicle sets off and the child hears how to steer it.
class SideScrollingStateInstructions : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingPlayer> m_player;
    AssetReference m_voInstructionTapAboveOrBelowAssetReference;

private:
    void OnEnable() override;
    void Done();
};

/// The ride itself: pictures come, the child steers, and every right one lights a star until the finish line.
class SideScrollingStatePlay : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingCamera> m_camera;
    Ref<SideScrollingPlayer> m_player;
    Ref<SideScrollingSpawner> m_spawner;
    Ref<SideScrollingUIStarBar> m_starBar;
    AssetReference m_voCollectFeedbackAssetReference, m_voDistractorFeedbackAssetReference,
        m_voWatchOutObstaclesAssetReference, m_voCollectInstructionsAssetReference;
    AssetReference m_sfxObstacleHit, m_sfxDistractorHit, m_sfxCollectableHit, m_sfxBoostHit;

    int foundCounter() const { return m_foundCounter; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleCollected(SideScrollingSpawnObject& object, int count);
    void HandleDistractor(SideScrollingSpawnObject& object);
    void HandleObstacle(SideScrollingSpawnObject& object);
    void HandleBoost(SideScrollingSpawnObject& object);
    void HandleComplete();
    void HandleStopped() {}
    void Praise();
    void SayNotMine();
    void SayCollectInstructions();

    int m_foundCounter = 0;
};

/// The question is done: the star bar celebrates while the rider is praised.
class SideScrollingStateComplete : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingUIStarBar> m_starBar;
    AssetReference m_voCompleteAssetReference;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LineDone();
    void BarDone();
    void Continue();

    bool m_voComplete = false, m_starBarComplete = false;
};

/// The end: the vehicle drives off and the reward comes.
class SideScrollingStateReward : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingPlayer> m_player;
    Ref<Tc::RainbowWellDone> m_reward;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Continue();
    void Replay();
};
