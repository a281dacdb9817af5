/*
 * Puts a numbered character on its object and drives it once it is built. The three build calls go
 * through Request, which clears the old figure and its builder, makes a new builder and listens
 * for its completion. OnCharacterBuildComplete then finds the body animator, sets the layer,
 * prepares the voice, starts the pop-in and tells listeners. The builder is kept afterwards,
 * because the part getters and the per-frame placing of body and limbs read from it; without one
 * the getters return empty values.
 */
#include "characters/figure/tallycube2.h"

#include "characters/build/tallycube_builder.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/voice/tc_localized_audio.h"
#include "core/locale/localization.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

// Returned by reference when there is no builder, so they have to outlive the call.
const std::vector<Ref<TallycubeCube>> kNoCubes;
const std::vector<Ref<GameObject>> kNoObjects;

}  // namespace

void Tallycube2::Bind(Fields& fields) {
    FIELDS(_tallycubeId, _destroyOnStart, _buildHeroOnStart, _buildDefaultOnStart, _shapeId, _includeGlass,
           _loadFirstShapeOnly, _layerName, _characterBuildHelperAsset, _popIn, _popInDelay, _popInDuration,
           _waveEvery);
}

// Defined here because the header only declares TallycubeBuilder, and its unique_ptr needs the
// full type to delete it.
Tallycube2::Tallycube2() = default;
Tallycube2::~Tallycube2() = default;

void Tallycube2::OnWake() {
    if (!_popIn) return;
    // The scale is read before it is set to zero, since PopIn needs it as its target.
    _popInTargetScale = transform().localScale();
    transform().SetLocalScale(Vec3(0));
}

void Tallycube2::OnStart() {
    if (_destroyOnStart) DestroyExistingBlock();
    // The hero wins when both flags are set. With neither, a figure is built only when someone
    // calls for one.
    if (_buildHeroOnStart) {
        BuildHero(_tallycubeId, _includeGlass, _layerName);
    } else if (_buildDefaultOnStart) {
        BuildDefault(_tallycubeId, _includeGlass, _layerName);
    }
}

void Tallycube2::OnDestroy() { ResetBuilder(); }

void Tallycube2::BuildHero(int tallycubeId, bool createGlass, const std::string& layerName) {
    Request(tallycubeId, layerName, [this, tallycubeId, createGlass](TallycubeBuilder& builder) {
        builder.Build(gameObject(), _characterBuildHelperAsset, tallycubeId, ZivavevuviMap::ShapeType::Hero,
                      createGlass, transform().localScale().x, _loadFirstShapeOnly);
    });
}

void Tallycube2::BuildDefault(int tallycubeId, bool createGlass, const std::string& layerName) {
    Request(tallycubeId, layerName, [this, tallycubeId, createGlass](TallycubeBuilder& builder) {
        builder.Build(gameObject(), _characterBuildHelperAsset, tallycubeId, ZivavevuviMap::ShapeType::Default,
                      createGlass, transform().localScale().x, _loadFirstShapeOnly);
    });
}

void Tallycube2::Build(int tallycubeId, int shapeId, bool createGlass, const std::string& layerName) {
    _shapeId = shapeId;
    Request(tallycubeId, layerName, [this, tallycubeId, shapeId, createGlass](TallycubeBuilder& builder) {
        builder.Build(gameObject(), _characterBuildHelperAsset, tallycubeId, shapeId, createGlass,
                      transform().localScale().x, _loadFirstShapeOnly);
    });
}

// Runs `build` on a fresh builder before returning. An empty layer name keeps the layer used last,
// so a caller need not repeat it.
void Tallycube2::Request(int tallycubeId, const std::string& layerName, std::function<void(TallycubeBuilder&)> build) {
    ResetBuilder();
    _tallycubeId = tallycubeId;
    if (!layerName.empty()) _layerName = layerName;
    _builder = std::make_unique<TallycubeBuilder>();
    // Listening starts before the build does, so a build that completes within the call is heard
    // too.
    _builder->Event_Complete.Add(this, &Tallycube2::OnCharacterBuildComplete);
    build(*_builder);
}

void Tallycube2::ResetBuilder() {
    // Done even without a builder, so children placed on the object by other means are cleared as
    // well.
    DestroyExistingBlock();
    if (!_builder) return;
    // The old builder is cut off before it is destroyed, so it can't report a finished build for a
    // figure already replaced.
    _builder->Event_Complete.RemoveAll(this);
    _builder->Destroy();
    _builder.reset();
}

void Tallycube2::DestroyExistingBlock() {
    for (const auto& child : gameObject().children()) Destroy(child);
    // The box is on this object and not on a child, so clearing the children doesn't reach it; it
    // is switched off but stays attached.
    if (auto* box = gameObject().FindComponent<BoxCollider>()) box->SetEnabled(false);
    _shapeId = 0;
    _shapeIdMax = 0;
}

void Tallycube2::OnCharacterBuildComplete() {
    _builder->Event_Complete.RemoveAll(this);
    // The highest shape index: 5 maps give 4, and no maps give 0 instead of -1.
    _shapeIdMax = std::max(_builder->TotalMaps() - 1, 0);
    if (const auto shadow = _builder->shadow()) _defaultShadowScale = shadow->transform().localScale();
    _animator = {};
    for (const auto& animator : gameObject().GetAllInChildren<Animator>()) {
        std::string name = animator->name();
        // Compares in lower case, so "TC_Body_01" matches too. The cast to unsigned char matters
        // because tolower is undefined for negative values, which a plain char can hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (name.find("tc_body") != std::string::npos) {
            _animator = animator;
            break;
        }
    }
    if (!_animator) Log::Error("[Tallycube] Could not find the body animator");
    _isReady = true;
    // The layer reaches only the children there are now, so it has to wait for the finished
    // figure; so does the voice, which is given the built face.
    gameObject().SetLayerRecursively(Layers::Index(_layerName));
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>()) voice->Init(_tallycubeId, face());
    if (_popIn) Start(PopIn());
    // Raised last, so a listener finds the animator, layer and voice already in place.
    Event_Ready(*this);
}

Routine Tallycube2::PopIn() {
    co_await Seconds(_popInDelay);
    // OutBack runs a little past the target scale and settles back on it.
    co_await TweenScale(gameObject(), _popInTargetScale, _popInDuration).Ease(Ease::OutBack);
}

void Tallycube2::OnLateUpdate() {
    // Comes before the wave check, so a figure that never waves by itself still has its body and
    // limbs placed every frame.
    if (_isReady && _builder) _builder->UpdateBodyAndLimbPositions();
    if (!_isReady || _waveEvery <= 0) return;
    // characters standing side by side wave at their own moments, never all together
    if (_untilWave <= 0) _untilWave = _waveEvery * Random::Range(0.5f, 1.5f);
    _untilWave -= Time::delta();
    if (_untilWave <= 0) PlayAnimation(AnimationTrigger::TriggerWave);
}

void Tallycube2::PlayAnimation(AnimationTrigger trigger) {
    if (!_animator) return;
    _animator->SetTrigger(trigger == AnimationTrigger::TriggerCelebration ? ANIMATION_TRIGGER_CELEBRATION
                                                                          : ANIMATION_TRIGGER_WAVE);
}

void Tallycube2::VOPlayDataFile(const AssetReference& data, const AssetReference& localizedVersion, float delay,
                                Callback<> onComplete) {
    auto* voice = gameObject().FindComponent<TCLocalizedAudio>();
    // With no voice the callback still comes, so a sequence waiting for it can go on.
    if (!voice) return onComplete();
    voice->PlayDataFileVO(Localization::code() == "en" ? data : localizedVersion, delay, std::move(onComplete));
}

void Tallycube2::VOPlayHello(float delay, Callback<> onComplete) {
    // The return matters: the callback has been handed to the voice, and falling through would
    // call it here as well.
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>())
        return voice->PlayHelloVO(delay, std::move(onComplete));
    onComplete();
}

void Tallycube2::VOPlayNumber(float delay, Callback<> onComplete) {
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>())
        return voice->PlayNumberVO(delay, std::move(onComplete));
    onComplete();
}

void Tallycube2::VOPlayCounting(int number, float delay, Callback<> onComplete) {
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>()) {
        return voice->PlayCountingVO(number, delay, std::move(onComplete));
    }
    onComplete();
}

void Tallycube2::VOPlayRandomCatchphrase(float delay, Callback<> onComplete) {
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>()) {
        return voice->PlayCatchphraseVO(delay, std::move(onComplete));
    }
    onComplete();
}

void Tallycube2::VOStop() {
    if (auto* voice = gameObject().FindComponent<TCLocalizedAudio>()) voice->Stop();
}

void Tallycube2::Glow(int count) {
    const auto& cubes = blocks();
    // Stops at whichever ends first: a count of 7 lights all of 5 cubes. Comparing as int makes a
    // negative count light none, where an unsigned comparison would light them all.
    for (size_t i = 0; i < cubes.size() && int(i) < count; ++i) {
        if (cubes[i]) cubes[i]->Glow();
    }
}

void Tallycube2::Reset() {
    if (const auto rig = limbs()) rig->transform().SetLocalScale(Vec3(1));
    if (const auto ground = shadow()) ground->transform().SetLocalScale(_defaultShadowScale);
    if (_animator) _animator->SetEnabled(true);
}

// Don't hold the reference across another build, which destroys the builder that owns the list.
const std::vector<Ref<TallycubeCube>>& Tallycube2::blocks() const { return _builder ? _builder->Cubes() : kNoCubes; }
const std::vector<Ref<GameObject>>& Tallycube2::emptyBlocks() const {
    return _builder ? _builder->emptyCubes() : kNoObjects;
}
Ref<GameObject> Tallycube2::pipling() const { return _builder ? _builder->pipling() : Ref<GameObject>(); }
std::vector<Ref<GameObject>> Tallycube2::hats() const {
    return _builder ? _builder->hats() : std::vector<Ref<GameObject>>{};
}
Ref<GameObject> Tallycube2::limbs() const { return _builder ? _builder->limbs() : Ref<GameObject>(); }
Ref<GameObject> Tallycube2::body() const { return _builder ? _builder->body() : Ref<GameObject>(); }
Ref<GameObject> Tallycube2::shadow() const { return _builder ? _builder->shadow() : Ref<GameObject>(); }
Ref<GameObject> Tallycube2::face() const { return _builder ? _builder->Face() : Ref<GameObject>(); }
Vec3 Tallycube2::size() const { return _builder ? _builder->size() : Vec3(0); }
Ref<BoxCollider> Tallycube2::collider() const { return gameObject().Get<BoxCollider>(); }
