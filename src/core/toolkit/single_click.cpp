/*
 * Locks a button for a while after a tap. OnInteraction clears IsInteractive, starts the swell and
 * schedules Reenable, which lifts the lock after delayEnable seconds. The flag alone refuses
 * further taps, so the lock holds even on an object with neither a Button nor an EventTrigger.
 */
#include "core/toolkit/single_click.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

namespace Fernwick {

namespace {

constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.1f;

}  // namespace

void SingleClick::Bind(Fields& fields) {
    FIELDS(delayEnable, IsInteractive);
    ACTIONS(OnInteraction);
}

void SingleClick::OnWake() {
    // Each wake starts unlocked, whatever the field held before.
    IsInteractive = true;
    button = Get<Button>();
    eventTrigger = Get<EventTrigger>();
}

// A Reenable may still be pending, and it must not run on a destroyed component.
void SingleClick::OnDestroy() { CancelInvoke(&SingleClick::Reenable); }

void SingleClick::OnInteraction() {
    if (!IsInteractive) return;
    IsInteractive = false;
    // A button is still springing back from its press: swell from where it rests, not from the squash.
    Vec3 scale = transform().localScale();
    if (button) {
        scale = button->restScale();
        transform().SetLocalScale(scale);
    }
    TweenScale(this, scale * kSwell, kSwellSeconds).Ease(Ease::OutQuad).PingPong(1);
    if (button) button->SetInteractable(false);
    if (eventTrigger) eventTrigger->SetEnabled(false);
    Invoke(&SingleClick::Reenable, delayEnable);
}

void SingleClick::Reenable() {
    if (button) button->SetInteractable(true);
    if (eventTrigger) eventTrigger->SetEnabled(true);
    IsInteractive = true;
}

}  // namespace Fernwick
