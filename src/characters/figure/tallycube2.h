#pragma once

#include <memory>

#include "characters/build/character_build_helper.h"
#include "engine/scene/component.h"

class Animator;
class BoxCollider;
class TallycubeBuilder;
class TallycubeCube;

/// Shows a cube character on its object: builds it by number, tells when it is ready, and lets an activity wave,
/// celebrate, light its cubes and move its parts.
class Tallycube2 : public Component {
public:
    enum class AnimationTrigger { TriggerIdle = 0, TriggerWave = 1, TriggerCelebration = 2 };

    static constexpr std::string_view ANIMATION_TRIGGER_WAVE = "TriggerWave";
    static constexpr std::string_view ANIMATION_TRIGGER_CELEBRATION = "TriggerCelebration";

    void Bind(Fields& fields) override;

    /// Raised once for each build that completes.
    Event<Tallycube2&> Event_Ready;

    void BuildHero(int tallycubeId, bool createGlass = false, const std::string& layerName = "");
    void BuildDefault(int tallycubeId, bool createGlass = false, const std::string& layerName = "");
    /// The shape at `shapeId` of the loaded list: 0 the default, 1 the hero.
    void Build(int tallycubeId, int shapeId, bool createGlass = false, const std::string& layerName = "");

    /// The voice, in the selected language; each callback comes once, at once when there is nothing to say.
    void VOPlayHello(float delay = 0, Callback<> onComplete = {});
    void VOPlayNumber(float delay = 0, Callback<> onComplete = {});
    void VOPlayCounting(int number, float delay = 0, Callback<> onComplete = {});
    void VOPlayRandomCatchphrase(float delay = 0, Callback<> onComplete = {});
    /// A line an activity hands over: `data` in English, `localizedVersion` in the other languages.
    void VOPlayDataFile(const AssetReference& data, const AssetReference& localizedVersion, float delay = 0,
                        Callback<> onComplete = {});
    void VOStop();

    /// Waves for any trigger but the celebration; nothing without a body animator.
    void PlayAnimation(AnimationTrigger trigger);
    /// Lights the first `count` cubes.
    void Glow(int count);
    /// The rig and shadow back to their built sizes, the animator on.
    void Reset();
    /// Removes the figure at the end of the frame.
    void DestroyExistingBlock();

    int Number() const { return _tallycubeId; }
    bool isReady() const { return _isReady; }
    int shapeIdMax() const { return _shapeIdMax; }
    Ref<Animator> animator() const { return _animator; }
    const std::vector<Ref<TallycubeCube>>& blocks() const;
    const std::vector<Ref<GameObject>>& emptyBlocks() const;
    Ref<GameObject> pipling() const;
    /// The hats on its head, if it wears one.
    std::vector<Ref<GameObject>> hats() const;
    Ref<GameObject> limbs() const;
    Ref<GameObject> body() const;
    Ref<GameObject> shadow() const;
    Ref<GameObject> face() const;
    Vec3 size() const;
    Ref<BoxCollider> collider() const;

    Tallycube2();
    ~Tallycube2() override;

    int _tallycubeId = 1;
    bool _destroyOnStart = false, _buildHeroOnStart = false, _buildDefaultOnStart = false;
    int _shapeId = 0;
    bool _includeGlass = false, _loadFirstShapeOnly = false;
    std::string _layerName = "TC_Character";
    Shared<CharacterBuildHelper> _characterBuildHelperAsset;
    bool _popIn = false;
    /// Seconds.
    float _popInDelay = 0, _popInDuration = 0.5f;
    /// Seconds, on average, between waves while the character just stands about; 0 never waves by itself.
    float _waveEvery = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Request(int tallycubeId, const std::string& layerName, std::function<void(TallycubeBuilder&)> build);
    void ResetBuilder();
    void OnCharacterBuildComplete();
    Routine PopIn();

    std::unique_ptr<TallycubeBuilder> _builder;
    Ref<Animator> _animator;
    Vec3 _popInTargetScale{1, 1, 1}, _defaultShadowScale{1, 1, 1};
    int _shapeIdMax = 0;
    bool _isReady = false;
    float _untilWave = 0;
};
