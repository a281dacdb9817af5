#pragma once

#include "engine/scene/component.h"

/// Keeps one of its child objects active. A state's enable step is its entry, and its disable step its exit.
class StateMachine : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<GameObject> currentState() const { return m_current; }
    /// Changing to the current state does nothing. A state may change state from inside its own entry.
    void ChangeState(std::string_view stateName);
    void ChangeState(Node state);
    /// The next child in order; after the last it stays there.
    void Next();
    /// Leaves the current state without entering another.
    void Exit();

private:
    void OnWake() override;
    void OnStart() override;

    Ref<GameObject> m_defaultState, m_current;
    bool m_entered = false;
};

/// A convenient base for the components of a machine's child objects.
class State : public Component {
public:
    Ref<StateMachine> stateMachine() const;
    void ChangeState(std::string_view stateName) const { stateMachine()->ChangeState(stateName); }
    void Next() const { stateMachine()->Next(); }
};
