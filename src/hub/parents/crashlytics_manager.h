#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class ParentsBrowser;

namespace Hub {

class ParentGate2;

/// The crash-report consent panel: Agree and Decline tell whoever listens, and the privacy policy opens behind the
/// birth-year gate. With nobody listening, the two answers are shown disabled, since nothing would come of them.
class CrashlyticsManager : public Component {
public:
    Event<bool> Event_UserInteraction;

    void Bind(Fields& fields) override;

    void UE_Agree();
    void UE_Decline();
    /// Opens the gate in front of the privacy policy.
    void UE_OpenPrivacy();
    void Show() {}
    void EnableCrashlytics(bool) {}

    bool listeningToGate() const { return m_listening; }
    Ref<ParentGate2> gate() const { return m_gate; }

    std::string _privacyUrl;
    bool _autoOn = true;
    bool _testMode = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine RaiseTestError();
    void GateLoaded(Ref<GameObject> gate);
    void GateComplete(bool passed);

    /// The gate's template; a fresh gate is made for each visit to the policy.
    AssetReference _parentGate;
    Ref<ParentsBrowser> _browser;
    Ref<Button> _agreeButton, _declineButton;

    Ref<ParentGate2> m_gate;
    InstanceHandle m_gateLoad;
    bool m_listening = false;
};

}  // namespace Hub
