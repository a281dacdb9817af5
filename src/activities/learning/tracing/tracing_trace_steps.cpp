/*
 * Holds the short steps around the tracing itself. The intro sizes and places the row of numerals
 * beside the character, shows it and hands over to the demonstration. The reset step hides the
 * dots, pauses briefly and sends the child back to tracing. The complete step celebrates, and goes
 * on to the reward when its spoken line ends. None of them tracks the pointer; each does its work
 * on being enabled and passes control on through the activity.
 */
#include "activities/learning/tracing/tracing_trace_steps.h"

#include "activities/learning/tracing/trace_dot.h"
#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_camera_focus.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "engine/physics/collider.h"

// The owner's name only marks the log line. A missing container, a missing numeral and an empty
// list of dots all end here quietly.
void HideCurrentDots(const Ref<TracingNumberContainer>& container, const char* owner) {
    const Ref<TracingNumber> number = container ? container->currentNumber() : Ref<TracingNumber>();
    if (!number || number->dots().empty()) {
        Log::Info("[{}] Dots are null or is empty, unable to Reset Tracing", owner);
        return;
    }
    for (const auto& dot : number->dots()) {
        if (dot) dot->OnHide();
    }
}

void TracingStateTraceIntro::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_targetTallycube, m_tracingContainer, m_numberContainer, m_cameraFocusController,
           m_cameraFocusDistance, m_cameraTransitionDuration, m_spacing, m_tracingYOffset, m_rowToCharacter);
}

void TracingStateTraceIntro::OnEnable() {
    if (m_tracingContainer) {
        m_tracingContainer->SetActive(true);
        const Ref<BoxCollider> rowBox = m_numberContainer ? m_numberContainer->collider() : Ref<BoxCollider>();
        Ref<BoxCollider> box = m_tracingContainer->Get<BoxCollider>();
        if (!box) box = &m_tracingContainer->Add<BoxCollider>();
        // The container's box takes the row's unscaled size; the scale is multiplied in further
        // down, where the width is needed.
        if (rowBox) box->size = rowBox->size;
        Transform& place = m_tracingContainer->transform();
        // Measured on the first entry only, with 0 meaning not yet. Read again later, it would
        // return the enlarged scale, and a row once grown could never shrink back.
        if (m_authoredScale == 0) m_authoredScale = place.localScale().x;
        if (m_targetTallycube) {
            const Ref<BoxCollider> holderBox = m_targetTallycube->collider();
            // A tall character gets numerals to match, or they would be too small to trace once it is framed.
            const float holderHeight = holderBox ? holderBox->size.y : 0;
            const float rowHeight = rowBox ? rowBox->size.y : 4;
            // With a row 4 high and a ratio of 0.5, a holder 12 high gives 12 * 0.5 / 4 = 1.5,
            // while one 6 high gives 0.75 and an authored scale of 1 wins. The floor of 0.01
            // prevents a division by zero.
            place.SetLocalScale(
                Vec3(std::max(m_authoredScale, holderHeight * m_rowToCharacter / std::max(rowHeight, 0.01f))));
            // Taken at the holder's resting size: it may still be popping in from nothing.
            const Vec3 holder = m_targetTallycube->transform().position();
            const float holderWidth = holderBox ? holderBox->size.x : 0;
            const float holderMiddle = holder.y + (holderBox ? holderBox->center.y : 0);
            // The row's width as drawn, scale and all, so that three numerals stand clear of the character.
            const float rowWidth = box->size.x * std::abs(place.localScale().x);
            // Half of each width is added because both positions are middles. With spacing 1, a
            // holder at x = -3 that is 2 wide and a row 6 wide, the row's middle lands at 2: it
            // begins at -1, one unit clear of the holder's edge at -2.
            place.SetLocalPosition(Vec3(m_spacing + holder.x + holderWidth / 2 + rowWidth / 2,
                                        holder.y + holderMiddle + m_tracingYOffset, place.localPosition().z));
        }
    }
    if (m_numberContainer) {
        m_numberContainer->DestroyDots();
        m_numberContainer->Show();
    }
    if (m_targetTallycube) m_targetTallycube->StopWaving();
    // Comes after the row is scaled and shown, because the Setup of the tracing states derives its
    // distances from the container's scale and reads the current numeral.
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceTutorial();
    if (m_cameraFocusController) {
        std::vector<Ref<Transform>> targets;
        // A missing row or character is left out of the framing, and the camera fits what remains.
        if (m_tracingContainer) targets.push_back(&m_tracingContainer->transform());
        if (m_targetTallycube) targets.push_back(&m_targetTallycube->transform());
        m_cameraFocusController->PositionCamera(targets, m_cameraFocusDistance, m_cameraTransitionDuration);
    }
}

void TracingStateTraceReset::Bind(Fields& fields) { FIELDS(m_tracingActivity, m_numberContainer); }

void TracingStateTraceReset::OnEnable() {
    HideCurrentDots(m_numberContainer, "TracingStateTraceReset");
    // The pause in Restart gives the dots time to be seen hiding, before the tracing state's Setup
    // reveals the first ones again.
    Start(Restart());
}

Routine TracingStateTraceReset::Restart() {
    co_await Seconds(0.2f);
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceInteraction();
}

void TracingStateTraceComplete::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_tracingContainer, m_numberContainer, m_tallycube, m_continueButton, m_sfxComplete,
           m_voWellDone);
}

void TracingStateTraceComplete::OnEnable() {
    if (m_continueButton) TweenScale(m_continueButton, 0, 0.2f).Ease(Ease::OutSine);
    // Normally every numeral is done by now, and there are no dots left to hide.
    if (m_numberContainer && m_numberContainer->currentNumber()) {
        HideCurrentDots(m_numberContainer, "TracingStateTraceComplete");
    }
    TracingSound::PlaySFX(m_sfxComplete);
    // Starts half a second after the sound above, and its end is what leads on to the reward.
    TracingSound::PlaySFX(m_voWellDone, 0.5f, {this, &TracingStateTraceComplete::WellDoneOver});
    if (m_tallycube) m_tallycube->Celebrate();
    if (m_numberContainer) m_numberContainer->Reveal();
    if (m_tracingContainer) {
        // Grows from the scale the row has now, so the intro's sizing is kept: 1.5 swells to 1.65
        // and comes back.
        TweenScale(m_tracingContainer, m_tracingContainer->transform().localScale() * 1.1f, 0.2f)
            .Ease(Ease::InOutSine)
            .PingPong(2);
    }
}

// The line may end after the state has been left another way; it then leads nowhere.
void TracingStateTraceComplete::WellDoneOver() {
    if (running() && m_tracingActivity) m_tracingActivity->ContinueToReward();
}

void TracingStateTraceComplete::OnDisable() {
    // The row and the character are put away on leaving, whichever way the state ends.
    if (m_numberContainer) m_numberContainer->Hide();
    if (m_tallycube) m_tallycube->Hide();
}
