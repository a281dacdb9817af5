/*
 * Makes states out of child objects by switching them on and off. Both forms of choosing a state,
 * by name or by object, end in the same ChangeState, which checks the child, records it as
 * current, switches the old one off and then the new one on.
 */
#include "engine/scene/state_machine.h"

#include "engine/content/fields.h"
#include "engine/scene/log.h"

void StateMachine::Bind(Fields& fields) { FIELDS(m_defaultState); }

void StateMachine::OnWake() {
    // States wait, switched off, until they are entered.
    for (const auto& child : gameObject().children()) {
        // A state entered before the machine woke is left on.
        if (child && child != m_current) child->SetActive(false);
    }
}

void StateMachine::OnStart() {
    // A state chosen before the start takes precedence over the default one.
    if (m_entered) return;
    if (m_defaultState) {
        ChangeState(m_defaultState);
    } else if (gameObject().childCount() > 0) {
        ChangeState(gameObject().Child(0));
    }
}

void StateMachine::ChangeState(std::string_view stateName) {
    for (const auto& child : gameObject().childList()) {
        if (child->name == stateName) return ChangeState(child.get());
    }
    Log::Error("[StateMachine] '{}' has no state named '{}'", gameObject().Path(), stateName);
}

void StateMachine::ChangeState(Node state) {
    GameObject* next = state.get();
    if (!next) {
        Log::Error("[StateMachine] '{}' was asked for an empty state", gameObject().Path());
        return;
    }
    if (next->parent() != &gameObject()) {
        Log::Error("[StateMachine] '{}' is not a state of '{}'", next->name, gameObject().Path());
        return;
    }
    // A current state that was switched off from outside is entered again.
    if (m_current.get() == next && next->activeSelf()) return;
    m_entered = true;
    const Ref<GameObject> previous = m_current;
    // Recorded before the old state is switched off, so that code run by its exit already sees the
    // new one.
    m_current = next;
    if (previous && previous.get() != next) previous->SetActive(false);
    // Entry may change the state again; then that newer state stands.
    if (m_current.get() == next) next->SetActive(true);
}

void StateMachine::Next() {
    if (!m_current) {
        if (gameObject().childCount() > 0) ChangeState(gameObject().Child(0));
        return;
    }
    const int index = m_current->siblingIndex();
    if (index + 1 < gameObject().childCount()) ChangeState(gameObject().Child(index + 1));
}

void StateMachine::Exit() {
    // Cleared first, so there is no current state while the old one exits.
    const Ref<GameObject> previous = std::exchange(m_current, nullptr);
    if (previous) previous->SetActive(false);
}

Ref<StateMachine> State::stateMachine() const {
    GameObject* above = gameObject().parent();
    return above ? above->Get<StateMachine>() : Ref<StateMachine>();
}
