#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Button;
class Toggle;
class UIWindow;
class ParentsBrowser;
class RateDialog;

namespace Hub {

/// The grown-ups' screen: sound, the unlock-everything switch, resetting progress, clearing the cache, the language,
/// rating the game and the bundled pages and web links. Every control is bound in the scene to one of its handlers.
class ParentsManager : public Component {
public:
    void Bind(Fields& fields) override;

    void UE_BackClick();
    void UE_OpenLanguage();
    void UE_BtnAbout();
    void UE_BtnBrand();
    void UE_BtnMoreApps();
    void UE_BtnCredits();
    void UE_OpenPrivacyPolicy();
    void UE_OpenTerms();
    void UE_OpenConditions();
    void UE_UnlockAllOn();
    void UE_UnlockAllOff();
    void UE_ResetProgress();
    void UE_ResetProgressYes();
    void UE_ResetProgressNo();
    void UE_ClearData();
    void UE_ClearDataYes();
    void UE_ClearDataNo();
    void UE_MuteAllOn();
    void UE_MuteAllOff();
    void UE_OpenRate();
    /// Bound to the switches, which say on or off.
    void UE_SoundSwitched(bool on);
    void UE_UnlockAllSwitched(bool on);

    /// Opens a bundled page or a web address in the in-app browser.
    void OpenNativeBrowser(const std::string& url);
    /// The store page address that the rate dialog opens; empty when the game has no store page.
    std::string StoreAddress() const;
    /// Whether everything that the game plays is switched on.
    static bool SoundOn();

    std::string urlAboutLC, urlWebsiteLC, urlMoreAppsLC;
    std::string urlAboutTC, urlWebsiteTC, urlMoreAppsTC, urlCredits;
    std::string urlPrivacyPolicy, urlPrivacyTerms, urlPrivacyConditions;
    /// Keys of the rate dialog's texts.
    std::string _rateTitle, _rateDescription, _rateYes, _ratePostpone, _rateNo;
    std::string urlRateIOS_Zivavevuvi, urlRateKindle_Zivavevuvi, urlRateAndroid_Zivavevuvi;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSwitches();
    void ShowWhatCanOpen();
    void EndReset();
    void EndClear();
    void SayLanguage();

    Ref<UIWindow> _resetConfirmPopup;
    Ref<GameObject> _resetSpinningModal;
    Ref<UIWindow> _clearConfirmPopup;
    Ref<GameObject> _clearSpinningModal;
    Ref<UIWindow> _languagePopup;

    Ref<ParentsBrowser> _browser;
    Ref<RateDialog> _rateDialog;
    Ref<Toggle> _soundToggle, _unlockAllToggle;
    /// Shown disabled when what they open is not there.
    Ref<Button> _brandButton, _moreAppsButton, _rateButton;
    /// Said in the new language as soon as it is chosen.
    AssetReference _voLanguage;

    bool m_leaving = false;
};

}  // namespace Hub
