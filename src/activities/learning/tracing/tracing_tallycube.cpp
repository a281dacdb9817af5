/*
 * Runs the life of the figure beside the numeral: build, show, drag, drop, celebrate, hide.
 * SetTallycube starts a build, and HandleTallycubeReady finishes it and carries out whatever Show
 * or Unlock was put off until then. m_defaultPosition is the home that Show and ForceHide return
 * the object to, whatever a drag did to it. A pick-up strips the character to its cubes and the
 * next Show puts it back together. Waving is a chain of delayed calls that goes on until it is
 * cancelled.
 */
#include "activities/learning/tracing/tracing_tallycube.h"

#include "activities/learning/tracing/tracing_draggable_object.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "characters/figure/tallycube2.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

void TracingTallycube::Bind(Fields& fields) {
    FIELDS(m_faceCamera, m_showWhenReady, m_enableDraggingWhenReady, m_targetCamera, m_draggableTarget, m_sfxPopIn,
           m_sfxPickup, m_sfxDrop);
}

// A holder without a character of its own shows whatever figure stands under it, ready as it is.
void TracingTallycube::OnWake() {
    m_defaultPosition = transform().position();
    m_tallycube = Get<Tallycube2>();
    if (m_tallycube) {
        m_tallycube->DestroyExistingBlock();
    } else {
        m_tallycubeReady = true;
    }
    // Starts at nothing, so the figure stays unseen until Show scales it up.
    transform().SetLocalScale(0);
}

void TracingTallycube::SetTallycube(int id, bool createGlass, bool heroPose) {
    if (!m_tallycube) {
        Log::Error("[TracingTallycube] {} has no character to build", gameObject().Path());
        return;
    }
    // Subscribed before the build starts, so that even one that finishes at once is heard. The
    // handler removes itself, so each build is answered once.
    m_tallycube->Event_Ready.Add(this, &TracingTallycube::HandleTallycubeReady);
    if (heroPose) {
        m_tallycube->BuildHero(id, createGlass, "");
    } else {
        m_tallycube->BuildDefault(id, createGlass, "");
    }
}

void TracingTallycube::HandleTallycubeReady(Tallycube2& character) {
    character.Event_Ready.Remove(this, &TracingTallycube::HandleTallycubeReady);
    for (const auto& glass : character.emptyBlocks()) {
        // Shrunk away now, to be popped in later by ShowEmptyCubes.
        if (glass) glass->transform().SetLocalScale(0);
    }
    // Has to be set before Show, which would otherwise only note the wish and return.
    m_tallycubeReady = true;
    EVENT_BUILT();
    if (m_showWhenReady) Show(0);
    if (m_enableDraggingWhenReady) Unlock();
}

void TracingTallycube::ShowEmptyCubes() {
    if (!m_tallycube) return;
    TracingSound::PlaySFX(m_sfxPopIn);
    for (const auto& glass : m_tallycube->emptyBlocks()) {
        if (glass) TweenScale(glass, 1, 0.25f).Ease(Ease::OutBack);
    }
}

void TracingTallycube::OnStart() {
    // A character still being built gets the same two steps from HandleTallycubeReady.
    if (!m_tallycubeReady) return;
    if (m_showWhenReady) Show(0);
    if (m_enableDraggingWhenReady) Unlock();
}

void TracingTallycube::OnDestroy() {
    // The character must not call back into a holder that is gone.
    if (m_tallycube) m_tallycube->Event_Ready.RemoveAll(this);
    EVENT_DROPPED.Clear();
    EVENT_DRAG_STARTED.Clear();
    EVENT_BUILT.Clear();
    CancelInvoke(&TracingTallycube::DoWave);
}

void TracingTallycube::Lock() {
    if (m_draggingController) m_draggingController->SetEnabled(false);
}

void TracingTallycube::Unlock() {
    // The drag component is added on the first unlock only, so its handlers are subscribed once;
    // later calls just switch it on again.
    if (!m_draggingController) {
        m_draggingController = &gameObject().Add<TracingDraggableObject>();
        m_draggingController->EVENT_STARTED.Add(this, &TracingTallycube::HandleDragStarted);
        m_draggingController->EVENT_DROPPED.Add(this, &TracingTallycube::HandleDropped);
    } else {
        m_draggingController->SetEnabled(true);
    }
    // Passed on at every unlock, so a changed target takes effect with the next one.
    m_draggingController->m_target = m_draggableTarget;
}

// Lifted towards the camera, so that it is drawn over what it is carried across.
void TracingTallycube::HandleDragStarted() {
    transform().Translate(Vec3(0, 0, -0.5f));
    EVENT_DRAG_STARTED(*this);
    // A wave falling due now would play on a figure in the child's hand.
    CancelInvoke(&TracingTallycube::DoWave);
    TracingSound::PlaySFX(m_sfxPickup);
    if (!m_tallycube) return;
    // Held up, it is a stack of cubes: no arms, legs or digit, no shadow on the ground, standing straight.
    if (const auto animator = m_tallycube->animator()) animator->SetEnabled(false);
    if (const auto rig = m_tallycube->limbs()) rig->transform().SetLocalScale(0);
    if (const auto digit = m_tallycube->pipling()) {
        // Kept only if nothing is stored yet. A second pick-up before Show has restored the digit
        // would otherwise record a size of 0.
        if (!m_digitScale) m_digitScale = digit->transform().localScale();
        digit->transform().SetLocalScale(0);
    }
    if (const auto ground = m_tallycube->shadow()) TweenScale(ground, 0, 0.15f).Ease(Ease::InOutSine);
    if (const auto body = m_tallycube->body()) {
        body->transform().SetLocalPosition(Vec3(0));
        body->transform().SetLocalRotation(Quat(1, 0, 0, 0));
    }
}

void TracingTallycube::HandleDropped(bool onTarget) {
    // Hidden and sent home before the event is raised, so a listener that shows the figure again
    // is not undone. After a miss it pops in at home.
    ForceHide();
    if (onTarget) {
        TracingSound::PlaySFX(m_sfxDrop);
        EVENT_DROPPED(*this, true);
    } else {
        Show(0);
    }
}

void TracingTallycube::Show(float delay) {
    if (!m_tallycubeReady) {
        // The delay is not kept: once the build is ready, the figure is shown at once.
        m_showWhenReady = true;
        return;
    }
    transform().SetPosition(m_defaultPosition);
    transform().SetLocalScale(0);
    if (m_tallycube) {
        // The shadow's shrinking from a pick-up may still be running and would work against the
        // reset below.
        for (const auto& part : {m_tallycube->limbs(), m_tallycube->shadow()}) {
            if (part) CancelTweens(part);
        }
        m_tallycube->Reset();
        const auto digit = m_tallycube->pipling();
        if (digit && m_digitScale) digit->transform().SetLocalScale(*m_digitScale);
        // Forgotten once given back, so the next pick-up measures the digit afresh.
        m_digitScale.reset();
    }
    SetActive(true);
    m_showing = true;
    TweenScale(gameObject(), 1, 0.5f).Delay(delay).Ease(Ease::OutBack);
    TracingSound::PlaySFX(m_sfxPopIn, delay);
    if (m_tallycube && !m_tallycube->emptyBlocks().empty()) {
        // Counted from the call, not from the end of the pop-in: with a delay of 0.5 the figure is
        // full size at 1 second and the empty cubes follow at 2.5.
        TweenDelay(gameObject(), delay + 2, {this, &TracingTallycube::ShowEmptyCubes});
    }
}

void TracingTallycube::Hide() {
    if (!m_showing) return;
    // Cleared at the start of the shrinking, so a second call does not restart it and the figure
    // stops turning to the camera.
    m_showing = false;
    TweenScale(gameObject(), 0, 0.25f).Ease(Ease::InOutSine).OnComplete(this, &TracingTallycube::ForceHide);
}

void TracingTallycube::ForceHide() {
    SetActive(false);
    transform().SetPosition(m_defaultPosition);
    transform().SetLocalScale(0);
}

void TracingTallycube::UpdatePosition(Vec3 position) {
    // Moves the home as well, or the next Show would take the figure back to the old place.
    m_defaultPosition = position;
    transform().SetPosition(position);
}

void TracingTallycube::Trigger(std::string_view name) {
    for (const auto& animator : gameObject().GetAllInChildren<Animator>()) {
        const auto names = animator->parameters();
        // Only animators that have the parameter are triggered, since a figure's parts may have
        // different sets.
        if (std::ranges::find(names, name) != names.end()) animator->SetTrigger(name);
    }
}

void TracingTallycube::Celebrate() {
    // Drops a wave already waiting, so that repeated celebrations do not leave several chains
    // running side by side.
    CancelInvoke(&TracingTallycube::DoWave);
    if (m_tallycube) {
        m_tallycube->PlayAnimation(Tallycube2::AnimationTrigger::TriggerCelebration);
    } else {
        Trigger("TriggerCelebration");
    }
    TweenMoveLocal(gameObject(), Axis::Y, m_defaultPosition.y + 0.35f, 0.22f).Ease(Ease::OutQuad).PingPong(2);
    Invoke(&TracingTallycube::DoWave, float(Random::Range(6, 10)));
}

void TracingTallycube::DoWave() {
    if (m_tallycube) {
        m_tallycube->PlayAnimation(Tallycube2::AnimationTrigger::TriggerWave);
    } else {
        Trigger("TriggerWave");
    }
    // Each wave schedules the next, so the chain ends only by a cancel: StopWaving, a pick-up, a
    // new celebration or destruction.
    Invoke(&TracingTallycube::DoWave, float(Random::Range(2, 8)));
}

void TracingTallycube::StopWaving() { CancelInvoke(&TracingTallycube::DoWave); }

void TracingTallycube::OnUpdate() {
    if (!m_targetCamera || !m_faceCamera || !m_showing) return;
    const Vec3 at = transform().position(), camera = m_targetCamera->position();
    // Height is left out, so the figure turns about its upright axis and never tilts.
    const Vec3 look(camera.x - at.x, 0, camera.z - at.z);
    // With the camera straight above or below there is no direction to turn to, and the last one
    // is kept.
    if (glm::length(look) < 1e-4f) return;
    // The figure's face is on its -z side: it turns its back on the point it looks at, and so faces the camera.
    const float yaw = std::atan2(look.x, look.z) * 180 / kPi + 180;
    // For a camera straight ahead on the -z side, look is (0, 0, -10), atan2 gives 180 and the yaw
    // is 360, which is no turn at all.
    transform().SetEuler(Vec3(0, yaw, 0));
}

Ref<BoxCollider> TracingTallycube::collider() const { return Get<BoxCollider>(); }
