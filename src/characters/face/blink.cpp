/*
 * Blinks a pair of lid objects in an endless routine, puts a random integer on an animator, and
 * builds a test figure after a one-second wait.
 */
#include "characters/face/blink.h"

#include "characters/figure/tallycube2.h"
#include "engine/content/fields.h"
#include "engine/scene/random.h"
#include "engine/scene/transform.h"

void Blink::Bind(Fields& fields) { FIELDS(leftName, rightName, intervalMin, intervalMax, blinkDuration); }

void Blink::OnWake() {
    left = gameObject().Find(leftName);
    right = gameObject().Find(rightName);
}

void Blink::ShowLids(bool shown) {
    for (const auto& lid : {left, right}) {
        // A lid whose object is absent or gone is skipped, so the other one can still blink alone.
        if (lid) lid->SetActive(shown);
    }
}

Routine Blink::Blinking() {
    ShowLids(false);
    co_await Seconds(0.3f);
    while (true) {
        ShowLids(true);
        co_await Seconds(blinkDuration);
        ShowLids(false);
        co_await Seconds(Random::Range(intervalMin, intervalMax));
    }
}

void Blink2::Bind(Fields& fields) { FIELDS(intervalMin, intervalMax, blinkDuration, _eyelid, _eyelidTransforms); }

void StateMachineRandomAnimation::Bind(Fields& fields) { FIELDS(PropertyName, RangeMin, RangeMax); }

void StateMachineRandomAnimation::OnStateMachineEnter(Animator& animator) {
    animator.SetInteger(PropertyName, Random::Range(RangeMin, RangeMax));
}

void TestCharacterScaling::Bind(Fields& fields) { FIELDS(tallycube2, scale); }

Routine TestCharacterScaling::Scale() {
    co_await Seconds(1);
    if (!tallycube2) co_return;
    // The scale must be set before Build, which reads the x scale of this transform and hands it
    // to the builder; set afterwards, the figure would be built for the old size.
    tallycube2->transform().SetLocalScale(Vec3(scale));
    tallycube2->Build(3, 0, false, "");
}
