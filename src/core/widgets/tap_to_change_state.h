#pragma once

#include "engine/scene/component.h"

class StateMachine;

/// Moves the scene's state machine on to its next state whenever a single finger touches down.
class TapToChangeState : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<StateMachine> _stateMachine;

private:
    void OnUpdate() override;
};
