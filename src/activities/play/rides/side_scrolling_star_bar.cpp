/*
 * Shows progress through a question as a bar of stars and plays an effect where the rider hits
 * something. The ride's states drive the bar in the order Show, Found for each catch,
 * PlayComplete, then Reset, and the bar passes pulses, awards and bursts on to its stars. The
 * effects controller does not talk to the bar. It listens to the player's events while it is
 * enabled and keeps one object per kind of effect, so a new hit takes that object over from the
 * last one.
 */
#include "activities/play/rides/side_scrolling_star_bar.h"

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawn_object.h"
#include "core/audio/audio_manager.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace {
// Stays silent when the sound is unset or the audio service is not there, so callers need no
// checks of their own.
void PlaySFX(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}
}  // namespace

// A star.

void SideScrollingUIStar::Bind(Fields& fields) { FIELDS(m_activeStar, m_inactiveStar, m_particleBurst); }

// Starts the star dark and records where each sparkle rests. The places must be read here, before
// Emit moves the sparkles to the middle, because Emit uses them as the ends of the flights.
void SideScrollingUIStar::OnWake() {
    m_rectTransform = rect();
    m_activeStarImage = m_activeStar ? m_activeStar->Get<Image>() : Ref<Image>();
    if (m_activeStarImage) m_activeStarImage->SetAlpha(0);
    if (!m_particleBurst) return;
    for (const auto& spark : m_particleBurst->children()) {
        if (const auto at = spark ? spark->rect() : Ref<RectTransform>())
            m_sparks.emplace_back(spark, at->anchoredPosition());
    }
    m_particleBurst->SetActive(false);
}

// Reads the alpha as drawn, so during the fade of Award the star counts as lit only once it is
// past the half.
bool SideScrollingUIStar::lit() const { return m_activeStarImage && m_activeStarImage->color().a > 0.5f; }

void SideScrollingUIStar::Pulse(float delay) {
    if (m_rectTransform) TweenScale(m_rectTransform, 1.4f, 0.25f).Delay(delay).Ease(Ease::InOutSine).PingPong(1);
}

// The pulse, the fade and the burst share one delay, so they start together.
void SideScrollingUIStar::Award(float delay) {
    Pulse(delay);
    if (m_activeStarImage) TweenAlpha(m_activeStar, 1, 0.25f).Delay(delay).Ease(Ease::OutSine);
    Invoke(&SideScrollingUIStar::Emit, delay);
}

void SideScrollingUIStar::Emit() {
    if (!m_particleBurst) return;
    // The burst was switched off in OnWake and has to be active before its sparkles can be seen.
    m_particleBurst->SetActive(true);
    // Each sparkle flies from the star's middle out to its place, spinning a little, and fades.
    for (const auto& [spark, to] : m_sparks) {
        if (!spark) continue;
        // A burst can come again while the last one is still flying, as when Celebrate follows
        // soon after an award. The old tweens would pull against the reset below.
        CancelTweens(spark);
        spark->rect()->SetAnchoredPosition({0, 0});
        spark->transform().SetLocalScale(1);
        if (const auto image = spark->Get<Image>()) image->SetAlpha(1);
        TweenAnchored(spark, to, 0.6f).Ease(Ease::OutQuad);
        TweenScale(spark, 0.3f, 0.6f).Ease(Ease::InQuad);
        // The fade starts at 0.35 s and ends at 0.65 s, just after the 0.6 s flight, so a sparkle
        // is still visible for most of its way.
        TweenAlpha(spark, 0, 0.3f).Delay(0.35f);
    }
}

void SideScrollingUIStar::Hide(float delay) {
    if (m_activeStarImage) TweenAlpha(m_activeStar, 0, 0.25f).Delay(delay).Ease(Ease::InSine);
}

// The bar.

void SideScrollingUIStarBar::Bind(Fields& fields) {
    FIELDS(m_activity, m_starContainer, m_starBackground, m_stars, m_number, m_showPos, m_hidePos,
           m_sfxPopAssetReference, m_sfxSparkleAssetReference);
}

// Only the height changes: the bar waits at m_hidePos until Show brings it in.
void SideScrollingUIStarBar::OnWake() {
    if (const auto at = rect()) at->SetAnchoredPosition({at->anchoredPosition().x, m_hidePos});
}

// Counts the stars switched on for the question, whether lit or dark.
int SideScrollingUIStarBar::shownStars() const {
    int count = 0;
    for (const auto& star : m_stars) count += star && star->gameObject().activeSelf();
    return count;
}

// Switches on one star for each picture to catch, from the front of the list. With 3 to catch and
// five stars, indices 0 to 2 show and 3 and 4 are off. The lit pictures are not darkened here;
// Reset does that.
void SideScrollingUIStarBar::Show() {
    const int collect = m_activity ? m_activity->currentQuestion().collect() : 0;
    // The number to catch stays in view beside its stars for as long as they are asked for.
    if (m_number) m_number->text = m_activity ? std::to_string(m_activity->currentQuestion().tallycube()) : "";
    for (int i = 0; i < int(m_stars.size()); ++i) {
        if (m_stars[i]) m_stars[i]->SetActive(i < collect);
    }
    Start(Resize());
    TweenAnchored(gameObject(), Axis::Y, m_showPos, 0.5f).Ease(Ease::InBack);
}

// Fits the background to the row of stars. Switching stars on or off changes the row's width only
// once the layout has run, so the size is read after a rebuild with a fixed step on either side.
Routine SideScrollingUIStarBar::Resize() {
    co_await NextFixedStep();
    Layout::Rebuild();
    co_await NextFixedStep();
    const auto container = m_starContainer ? m_starContainer->rect() : Ref<RectTransform>();
    const auto background = m_starBackground ? m_starBackground->rect() : Ref<RectTransform>();
    // Only the width follows the stars: a container 400 wide gives a background of 460, and the
    // height is kept.
    if (container && background) {
        // The background is a little wider than the stars, so that they sit inside its rim.
        background->SetSize({container->size().x + 60, background->size().y});
    }
}

// The id is the star's index from 0, not a count, so the first catch passes 0. An index outside
// the list or an empty entry is logged and ignored.
void SideScrollingUIStarBar::Found(int id) {
    if (id < 0 || id >= int(m_stars.size()) || !m_stars[id]) {
        Log::Warning("[SideScrollingUIStarBar] Trying to find an star that doesnt exsist");
        return;
    }
    // The half second matches the flight in HandleCollected of the effects controller, so the star
    // lights as the picture arrives.
    m_stars[id]->Award(0.5f);
    PlaySFX(m_sfxSparkleAssetReference);
}

// Keeps the callback until Celebrate ends, about 3.6 s later by its waits (1 + 1.1 + 1 + 0.5).
void SideScrollingUIStarBar::PlayComplete(Callback<> onComplete) {
    m_playCompleteCallback = std::move(onComplete);
    Start(Celebrate());
}

Routine SideScrollingUIStarBar::Celebrate() {
    // The drop is measured from where the bar is now: from -80 it goes to -280 while it doubles in
    // size.
    const float y = rect() ? rect()->anchoredPosition().y : m_showPos;
    TweenAnchored(gameObject(), Axis::Y, y - 200, 0.5f).Ease(Ease::InOutSine);
    TweenScale(gameObject(), 2, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(1);
    for (int i = 0; i < int(m_stars.size()); ++i) {
        if (!m_stars[i] || !m_stars[i]->gameObject().activeSelf()) continue;
        // Pulse and pop share a delay, so the stars go off one after another. The fifth starts at
        // 0.4 s, which leaves it 0.7 s of the 1.1 s wait below.
        m_stars[i]->Pulse(0.1f * float(i));
        PlaySFX(m_sfxPopAssetReference, 0.1f * float(i));
    }
    co_await Seconds(1.1f);
    for (const auto& star : m_stars) {
        if (!star || !star->gameObject().activeSelf()) continue;
        star->Pulse(0);
        star->Emit();
    }
    co_await Seconds(1);
    TweenAnchored(gameObject(), Axis::Y, m_hidePos, 0.5f).Ease(Ease::InOutSine);
    TweenScale(gameObject(), 1, 0.5f).Ease(Ease::InOutSine);
    co_await Seconds(0.5f);
    // The member is emptied before the call, so the callback runs once and may itself set a new
    // one.
    if (auto done = std::exchange(m_playCompleteCallback, {})) done();
}

// Darkens the stars one after another, 0.1 s apart. It leaves the bar's place and the number of
// stars shown as they are.
void SideScrollingUIStarBar::Reset() {
    for (int i = 0; i < int(m_stars.size()); ++i) {
        if (m_stars[i]) m_stars[i]->Hide(0.1f * float(i));
    }
}

void SideScrollingUIStarBar::Hide() { TweenAnchored(gameObject(), Axis::Y, m_hidePos, 0.5f).Ease(Ease::OutSine); }

// Effects.

void SideScrollingParticleController::Bind(Fields& fields) {
    FIELDS(m_activity, m_player, m_emitDistractorParticles, m_emitObsticalParticles, m_moveBoostParticles,
           m_particleYOffset, m_boostParticles, m_collectParticles, m_distractorParticles, m_collectParticleSprite,
           m_boostParticlesTargetPosition, m_collectParticlesTargetPosition, m_collectParticlesTargetXPosition);
}

// Remembers the authored sizes before any tween shrinks the effects. Only x is kept, since the
// handlers set one scale for all axes.
void SideScrollingParticleController::OnWake() {
    if (m_boostParticles) {
        m_boostScale = m_boostParticles->transform().localScale().x;
        m_boostParticles->SetActive(false);
    }
    if (m_collectParticles) {
        m_collectScale = m_collectParticles->transform().localScale().x;
        m_collectParticles->SetActive(false);
    }
    if (m_distractorParticles) m_distractorParticles->SetActive(false);
}

// Subscribes according to the flags and effects set at this moment, so a flag changed later counts
// only from the next enabling. Obstacles share the handler of wrong pictures.
void SideScrollingParticleController::OnEnable() {
    if (!m_player) return;
    m_player->Event_CollisionCollected.Add(this, &SideScrollingParticleController::HandleCollected);
    if (m_boostParticles) m_player->Event_Boost.Add(this, &SideScrollingParticleController::HandleBoost);
    if (m_distractorParticles) {
        if (m_emitDistractorParticles) {
            m_player->Event_CollisionDistractor.Add(this, &SideScrollingParticleController::HandleDistractor);
        }
        if (m_emitObsticalParticles) {
            m_player->Event_CollisionObsticle.Add(this, &SideScrollingParticleController::HandleDistractor);
        }
    }
}

// Removes every subscription that OnEnable may have made, whichever flags were set then.
void SideScrollingParticleController::OnDisable() {
    if (!m_player) return;
    m_player->Event_CollisionCollected.RemoveAll(this);
    m_player->Event_Boost.RemoveAll(this);
    m_player->Event_CollisionDistractor.RemoveAll(this);
    m_player->Event_CollisionObsticle.RemoveAll(this);
}

namespace {
/// Shows an effect and plays its particles from the start.
void Replay(GameObject& effect) {
    effect.SetActive(true);
    for (const auto& particles : effect.GetAllInChildren<ParticleSystem>()) particles->Play();
}
}  // namespace

// Takes x and y from the hit and the depth from the player. With the default offset of 1.7, a hit
// at height 2 puts the effect at 3.7.
void SideScrollingParticleController::Place(GameObject& effect, SideScrollingSpawnObject& object) {
    const Vec3 hit = object.GetCollisionPosition();
    effect.transform().SetLocalPosition({hit.x, hit.y + m_particleYOffset, m_player ? m_player->zPosition() : 0});
}

void SideScrollingParticleController::HandleCollected(SideScrollingSpawnObject& object, int count) {
    if (!m_collectParticles) return;
    GameObject& effect = *m_collectParticles;
    // A second catch during the flight would otherwise be shrunk and hidden by the tweens of the
    // first.
    CancelTweens(effect);
    Place(effect, object);
    if (m_collectParticleSprite) m_collectParticleSprite->sprite = object.sprite();
    effect.transform().SetLocalScale(m_collectScale);
    effect.SetActive(true);
    const int collect = m_activity ? m_activity->currentQuestion().collect() : 0;
    // Three stars use the middle of the target list: with 3 to catch, a count of 0 flies to entry
    // 1. The clamp below keeps a count beyond the list on its last entry.
    const int slot = collect == 3 ? count + 1 : count;
    const auto& xs = m_collectParticlesTargetXPosition;
    const float x = xs.empty() ? 0 : xs[size_t(std::clamp(slot, 0, int(xs.size()) - 1))];
    const Ref<GameObject> flying = &effect;
    TweenMoveLocal(effect, {x, m_collectParticlesTargetPosition.y, m_collectParticlesTargetPosition.z}, 0.5f)
        .Ease(Ease::InSine);
    // Shrinks to half on the way up, then to nothing, and only then switches off. The reference is
    // tested in each callback because the object may be gone by the time a tween ends.
    TweenScale(effect, m_collectScale * 0.5f, 0.5f).Ease(Ease::InSine).OnComplete(this, [flying] {
        if (!flying) return;
        TweenScale(flying, 0, 0.25f).Ease(Ease::InSine).OnComplete(flying.get(), [flying] {
            if (flying) flying->SetActive(false);
        });
    });
}

void SideScrollingParticleController::HandleBoost(SideScrollingSpawnObject& object) {
    if (!m_boostParticles) return;
    GameObject& effect = *m_boostParticles;
    CancelTweens(effect);
    // A hide still pending from the last boost would cut this one short: with boosts at 0 s and 2
    // s, it would fall due at 3 s, only one second into the second.
    CancelInvoke(&SideScrollingParticleController::HideBoost);
    Place(effect, object);
    effect.transform().SetLocalScale(m_boostScale);
    Replay(effect);
    // A boost effect that stays in place is hidden by the timer; one that flies off is hidden at
    // the end of its tweens.
    if (!m_moveBoostParticles) {
        Invoke(&SideScrollingParticleController::HideBoost, 3);
        return;
    }
    const Ref<GameObject> flying = &effect;
    TweenMoveLocal(effect, m_boostParticlesTargetPosition, 0.5f).Ease(Ease::InSine);
    TweenScale(effect, m_boostScale * 0.75f, 0.5f).Ease(Ease::InSine).OnComplete(this, [flying] {
        if (!flying) return;
        TweenScale(flying, 0, 0.25f).OnComplete(flying.get(), [flying] {
            if (flying) flying->SetActive(false);
        });
    });
}

void SideScrollingParticleController::HideBoost() {
    if (m_boostParticles) m_boostParticles->SetActive(false);
}

void SideScrollingParticleController::HandleDistractor(SideScrollingSpawnObject& object) {
    if (!m_distractorParticles) return;
    Place(*m_distractorParticles, object);
    Replay(*m_distractorParticles);
}
