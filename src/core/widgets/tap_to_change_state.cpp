#include "core/widgets/tap_to_change_state.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/state_machine.h"

void TapToChangeState::Bind(Fields& fields) { FIELDS(_stateMachine); }

void TapToChangeState::OnUpdate() {
    // A second finger means a grown-up's pinch or a palm, not a tap.
    if (Input::touchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    Log::Info("tap");
    if (_stateMachine) _stateMachine->Next();
}
