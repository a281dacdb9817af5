#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class Slider;

namespace Hub {
class ParentGate;
}

namespace Parents {

/// The older grown-ups' panel: section buttons with the current one highlighted, a close button, a store link and
/// the word gate on request. Nothing in the game opens it; many of its controls do nothing.
class ParentsManager : public Component {
public:
    Event<> Action_Closed;
    /// Nothing raises it.
    Event<> Action_ResetGame;

    void Bind(Fields& fields) override;

    void HighlightSection(Button& section);
    void UEvent_TabClicked(Button& section);
    /// For content, which names the section button.
    void UEvent_TabClickedNamed(const std::string& section);
    void UEvent_Close();
    void Close() { Action_Closed(); }
    void UEvent_OpenPeekaboutAppUrl();
    void ShowParentGate();
    void UEvent_ToggleMusic() {}
    void UEvent_ToggleSFX() {}
    void UEvent_RateAppClicked() {}
    void UEvent_PrivacyBtn() {}
    void ShowParentSection() {}

    Ref<Button> currentSection() const { return m_currentSection; }
    Ref<Hub::ParentGate> parentGate() const { return m_parentGate; }

    std::string APP_URL_IOS, APP_URL_ANDROID, APP_URL_KINDLE;

private:
    void OnWake() override;
    void OnDestroy() override;
    void GateLoaded(Ref<GameObject> gate);
    void GateClosed();
    void GatePassed(bool) {}
    void SliderMoved(float) {}
    Routine DelayedCheckConditions();

    Ref<Button> firstSection;
    std::vector<Ref<Button>> sections;
    AssetReference parentGateTemplate;
    bool skipParentGate = false;
    Ref<Slider> sliderMusic, sliderSFX;
    bool goBackToPreviousScene = false;
    std::string previousSceneName;

    Ref<Hub::ParentGate> m_parentGate;
    Ref<Button> m_currentSection;
    InstanceHandle m_gateLoad;
    bool closing = false;
};

}  // namespace Parents
