/*
 * Drives a panel of section buttons with one highlighted, a way to close it, and a gate made on
 * request. Tab taps arrive by name, are matched to a button and move the highlight. The gate goes
 * from ShowParentGate to GateLoaded, and GateClosed lets go of it again. Listeners learn of a
 * closed panel or a closed gate through the same event, Action_Closed.
 */
#include "hub/parents/older/parents_manager_older.h"

#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "hub/gates/parent_gate.h"
#include "hub/parents/web_pages.h"

namespace Parents {

void ParentsManager::Bind(Fields& fields) {
    FIELDS(firstSection, sections, parentGateTemplate, skipParentGate, sliderMusic, sliderSFX, goBackToPreviousScene,
           previousSceneName, APP_URL_IOS, APP_URL_ANDROID, APP_URL_KINDLE);
    // Content passes a button's name, so the action is bound to the overload that looks the button
    // up and not to the one taking a Button.
    fields.Action("UEvent_TabClicked", this, &ParentsManager::UEvent_TabClickedNamed);
    ACTIONS(UEvent_Close, Close, UEvent_OpenPeekaboutAppUrl, ShowParentGate, UEvent_ToggleMusic, UEvent_ToggleSFX,
            UEvent_RateAppClicked, UEvent_PrivacyBtn, ShowParentSection);
}

void ParentsManager::OnWake() {
    m_currentSection = firstSection;
    if (m_currentSection) HighlightSection(*m_currentSection);
    if (sliderMusic) sliderMusic->onValueChanged.Add(this, &ParentsManager::SliderMoved);
    if (sliderSFX) sliderSFX->onValueChanged.Add(this, &ParentsManager::SliderMoved);
}

void ParentsManager::OnDestroy() {
    if (sliderMusic) sliderMusic->onValueChanged.RemoveAll(this);
    if (sliderSFX) sliderSFX->onValueChanged.RemoveAll(this);
    if (m_parentGate) {
        m_parentGate->Event_Close.RemoveAll(this);
        m_parentGate->Event_Success.RemoveAll(this);
    }
}

void ParentsManager::HighlightSection(Button& chosen) {
    // The dimmed look is the chosen button's own disabled colour, given to the whole row. The
    // chosen one is usually in that row too, so its white has to be set after the loop.
    const Color dimmed = chosen.disabledColor();
    for (const auto& section : sections) {
        if (section) section->SetNormalColor(dimmed);
    }
    chosen.SetNormalColor({1, 1, 1, 1});
    // Drawn over its neighbours.
    chosen.gameObject().SetSiblingIndex(-1);
}

void ParentsManager::UEvent_TabClicked(Button& section) {
    if (closing) return;
    Log::Info("tab clicked:{}", section.name());
    // A tap on the section already shown is logged but changes nothing.
    if (m_currentSection.get() == &section) return;
    m_currentSection = Ref<Button>(section);
    HighlightSection(section);
}

void ParentsManager::UEvent_TabClickedNamed(const std::string& name) {
    for (const auto& section : sections) {
        // The first button with the name wins, so names in sections should be unique.
        if (section && section->name() == name) return UEvent_TabClicked(*section);
    }
    Log::Error("[ParentsManager] There is no section button {}", name);
}

void ParentsManager::UEvent_Close() {
    // Set before the event, so that a tab tapped by a listener or during the scene change is
    // ignored. Close, by contrast, only raises the event and leaves the tabs working.
    closing = true;
    Action_Closed();
    if (goBackToPreviousScene) Hub::HubGlobals::LoadScene(previousSceneName);
}

void ParentsManager::UEvent_OpenPeekaboutAppUrl() { WebPages::OpenInSystemBrowser(APP_URL_ANDROID); }

void ParentsManager::ShowParentGate() {
    // Covers both the gate on show and one still loading, so repeated calls make a single gate.
    if (m_parentGate || (m_gateLoad.valid() && !m_gateLoad.done())) return;
    m_gateLoad = Content::Instantiate(parentGateTemplate, gameObject());
    m_gateLoad.Then(this, &ParentsManager::GateLoaded);
}

void ParentsManager::GateLoaded(Ref<GameObject> gate) {
    m_parentGate = gate ? gate->GetInChildren<Hub::ParentGate>(true) : nullptr;
    if (!m_parentGate) {
        Log::Error("[ParentsManager] The word gate did not load");
        if (gate) Destroy(*gate);
        return;
    }
    m_parentGate->Event_Close.Add(this, &ParentsManager::GateClosed);
    m_parentGate->Event_Success.Add(this, &ParentsManager::GatePassed);
    if (const auto block = m_parentGate->ModalBlock()) block->SetActive(false);
    m_parentGate->Show();
}

void ParentsManager::GateClosed() {
    if (m_parentGate) {
        m_parentGate->Event_Close.RemoveAll(this);
        m_parentGate->Event_Success.RemoveAll(this);
        m_parentGate->Hide(true);
    }
    // With the reference gone, ShowParentGate can make a gate again.
    m_parentGate = nullptr;
    Action_Closed();
}

Routine ParentsManager::DelayedCheckConditions() { co_await Seconds(1); }

}  // namespace Parents
