/*
 * Runs a consent panel whose two answers are raised through one event as true or false, and which
 * puts a gate before the privacy policy. OnStart decides once whether the answers can be tapped,
 * so listeners have to be added before it runs. A visit to the policy goes from UE_OpenPrivacy
 * through GateLoaded to GateComplete, with m_gate and m_gateLoad holding off a second visit
 * meanwhile.
 */
#include "hub/parents/crashlytics_manager.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "hub/gates/parent_gate_2.h"
#include "hub/parents/parents_browser.h"
#include "hub/parents/web_pages.h"

namespace Hub {

void CrashlyticsManager::Bind(Fields& fields) {
    FIELDS(_parentGate, _privacyUrl, _autoOn, _testMode, _browser, _agreeButton, _declineButton);
    ACTIONS(UE_Agree, UE_Decline, UE_OpenPrivacy);
}

void CrashlyticsManager::OnStart() {
    const bool heard = !Event_UserInteraction.empty();
    if (_agreeButton) _agreeButton->SetInteractable(heard);
    if (_declineButton) _declineButton->SetInteractable(heard);
    // With _autoOn set, m_listening stays false, so UE_OpenPrivacy returns without making a gate.
    if (_autoOn) return;
    if (_testMode) Start(RaiseTestError());
    m_listening = true;
}

void CrashlyticsManager::OnDestroy() {
    if (m_gate) m_gate->Event_Complete.RemoveAll(this);
}

Routine CrashlyticsManager::RaiseTestError() {
    co_await NextFrame();
    Log::Error("[CrashlyticsManager] TEST ERROR. Just testing.");
}

void CrashlyticsManager::UE_Agree() {
    if (!Event_UserInteraction.empty()) Event_UserInteraction(true);
}

void CrashlyticsManager::UE_Decline() {
    if (!Event_UserInteraction.empty()) Event_UserInteraction(false);
}

void CrashlyticsManager::UE_OpenPrivacy() {
    if (!m_listening) return;
    // While the gate is still loading m_gate is null, so the pending load has to be checked as
    // well.
    if (m_gate || (m_gateLoad.valid() && !m_gateLoad.done())) return;
    m_gateLoad = Content::Instantiate(_parentGate);
    m_gateLoad.Then(this, &CrashlyticsManager::GateLoaded);
}

void CrashlyticsManager::GateLoaded(Ref<GameObject> gate) {
    m_gate = gate ? gate->GetInChildren<ParentGate2>(true) : nullptr;
    if (!m_gate) {
        Log::Error("[CrashlyticsManager] The gate in front of the privacy policy did not load");
        if (gate) Destroy(*gate);
        return;
    }
    m_gate->SetActive(true);
    m_gate->Event_Complete.Add(this, &CrashlyticsManager::GateComplete);
}

void CrashlyticsManager::GateComplete(bool passed) {
    if (m_gate) m_gate->Event_Complete.RemoveAll(this);
    // Forgetting the gate lets the next tap make a new one, whether this one was passed or not.
    m_gate = nullptr;
    if (!passed) return;
    if (_browser) {
        _browser->Open(_privacyUrl);
    } else {
        WebPages::OpenInSystemBrowser(_privacyUrl);
    }
}

}  // namespace Hub
