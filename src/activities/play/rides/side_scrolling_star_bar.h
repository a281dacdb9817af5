#pragma once

#include <functional>

#include "engine/engine.h"

class Image;
class SideScrollingActivity;
class SideScrollingPlayer;
class SideScrollingSpawnObject;
class SpriteRenderer;

/// One star of the ride's bar: dark until its picture is caught, then lit with a pulse and a shower of sparkles.
class Text;

class SideScrollingUIStar : public Component {
public:
    void Bind(Fields& fields) override;
    void Pulse(float delay);
    void Award(float delay);
    void Emit();
    void Hide(float delay);
    bool lit() const;

    Ref<GameObject> m_activeStar, m_inactiveStar, m_particleBurst;

private:
    void OnWake() override;

    Ref<Image> m_activeStarImage;
    Ref<RectTransform> m_rectTransform;
    /// The sparkles of the shower, each with the place it flies out to; made with the star, never while riding.
    std::vector<std::pair<Ref<GameObject>, Vec2>> m_sparks;
};

/// The strip at the top of the ride with one star per picture to catch; it celebrates and leaves when the question is
/// done. The largest question that a ride may ask has as many pictures as the bar has stars.
class SideScrollingUIStarBar : public Component {
public:
    static constexpr int kMostStars = 5;

    void Bind(Fields& fields) override;

    Event<> Event_Complete;

    void Show();
    void Found(int id);
    void PlayComplete(Callback<> onComplete);
    void Reset();
    void Hide();
    int shownStars() const;

    Ref<SideScrollingActivity> m_activity;
    Ref<GameObject> m_starContainer, m_starBackground;
    std::vector<Ref<SideScrollingUIStar>> m_stars;
    /// Shows the number whose pictures the stars stand for.
    Ref<Text> m_number;
    float m_showPos = -80, m_hidePos = 80;
    AssetReference m_sfxPopAssetReference, m_sfxSparkleAssetReference;

private:
    void OnWake() override;
    Routine Resize();
    Routine Celebrate();

    Callback<> m_playCompleteCallback;
};

/// The ride's hit effects: the caught picture flies up to its star, boosts spark, wrong pictures and obstacles puff.
class SideScrollingParticleController : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<SideScrollingActivity> m_activity;
    Ref<SideScrollingPlayer> m_player;
    bool m_emitDistractorParticles = true, m_emitObsticalParticles = true, m_moveBoostParticles = false;
    float m_particleYOffset = 1.7f;
    Ref<GameObject> m_boostParticles, m_collectParticles, m_distractorParticles;
    Ref<SpriteRenderer> m_collectParticleSprite;
    Vec3 m_boostParticlesTargetPosition{-1.9f, 4.4f, 5};
    Vec3 m_collectParticlesTargetPosition{0, -4, 5};
    std::vector<float> m_collectParticlesTargetXPosition;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Place(GameObject& effect, SideScrollingSpawnObject& object);
    void HandleCollected(SideScrollingSpawnObject& object, int count);
    void HandleBoost(SideScrollingSpawnObject& object);
    void HandleDistractor(SideScrollingSpawnObject& object);
    void HideBoost();

    float m_boostScale = 1, m_collectScale = 1;
};
