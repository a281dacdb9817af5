/*
 * Runs the grown-ups' screen: its links, its sound and unlock switches, its confirmed resets and
 * its rate dialog. OnWake fills blank links from the online settings, then sets the switches and
 * disables the brand, more-apps and rate buttons if they have nothing to open. Links pass through
 * OpenNativeBrowser to the browser panel. The switches change shared state in AudioManager or
 * HubGlobals and are then redrawn from it by ShowSwitches. Resets go from a popup through Yes to a
 * timed End method that closes it.
 */
#include "hub/parents/parents_manager.h"

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/content/fields.h"
#include "engine/online/mailing_list.h"
#include "engine/online/online_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_window.h"
#include "hub/parents/downloaded_content.h"
#include "hub/parents/parents_browser.h"
#include "hub/parents/rate_dialog.h"

namespace Hub {
namespace {

constexpr float kBusySeconds = 1.0f;  // how long the busy indicator shows after Yes
using Action = AnalyticsHelper::ParentsAction;

// Strips blanks from both ends: " Yes " has its first letter at 1 and its last at 3, so 3 - 1 + 1
// = 3 characters are kept. Text of blanks alone returns early, since substr would throw on npos.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Opens or closes a window that may be missing. Close is called only on an active window, so an
// End method may run after No has already closed the popup.
void Turn(const Ref<UIWindow>& window, bool on) {
    if (!window) return;
    if (on) {
        window->Open();
    } else if (window->gameObject().activeSelf()) {
        window->Close();
    }
}

// Applies the split that ParentsBrowser::Open makes: a bundled page must exist, and anything else
// must pass as a web address.
bool Openable(const std::string& url) {
    if (url.rfind(ParentsBrowser::kPagePrefix, 0) == 0) {
        return ParentsBrowser::HasPage(url.substr(std::string(ParentsBrowser::kPagePrefix).size()));
    }
    return Online::WebAddress(url);
}

}  // namespace

void ParentsManager::Bind(Fields& fields) {
    FIELDS(urlAboutLC, urlWebsiteLC, urlMoreAppsLC, urlAboutTC, urlWebsiteTC, urlMoreAppsTC, urlCredits,
           urlPrivacyPolicy, urlPrivacyTerms, urlPrivacyConditions, _rateTitle, _rateDescription, _rateYes,
           _ratePostpone, _rateNo, urlRateIOS_Zivavevuvi, urlRateKindle_Zivavevuvi, urlRateAndroid_Zivavevuvi,
           _resetConfirmPopup, _resetSpinningModal, _clearConfirmPopup, _clearSpinningModal, _languagePopup);
    FIELDS(_browser, _rateDialog, _soundToggle, _unlockAllToggle, _brandButton, _moreAppsButton, _rateButton,
           _voLanguage);
    ACTIONS(UE_BackClick, UE_OpenLanguage, UE_BtnAbout, UE_BtnBrand, UE_BtnMoreApps, UE_BtnCredits,
            UE_OpenPrivacyPolicy, UE_OpenTerms, UE_OpenConditions, UE_UnlockAllOn, UE_UnlockAllOff, UE_ResetProgress,
            UE_ResetProgressYes, UE_ResetProgressNo, UE_ClearData, UE_ClearDataYes, UE_ClearDataNo, UE_MuteAllOn,
            UE_MuteAllOff, UE_OpenRate, UE_SoundSwitched, UE_UnlockAllSwitched);
}

void ParentsManager::OnWake() {
    if (_resetConfirmPopup) _resetConfirmPopup->SetActive(false);
    AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_parents, "");
    // The web pages come from the settings that the game was given; the game itself knows none.
    const auto& links = Online::Settings().links;
    // Settings fill only the blanks, so a link set in content wins. This has to come before
    // ShowWhatCanOpen, which judges the buttons by these values.
    if (urlWebsiteTC.empty()) urlWebsiteTC = links.website;
    if (urlMoreAppsTC.empty()) urlMoreAppsTC = links.moreApps;
    if (urlRateAndroid_Zivavevuvi.empty()) urlRateAndroid_Zivavevuvi = links.storeAppId;
    ShowSwitches();
    ShowWhatCanOpen();
}

void ParentsManager::OnEnable() {
    Localization::localeChanged().Add(this, [this](const Locale&) { SayLanguage(); });
}

void ParentsManager::OnDisable() { Localization::localeChanged().RemoveAll(this); }

void ParentsManager::ShowSwitches() {
    // Set without notifying, because a notified switch would call its Switched handler, which ends
    // in ShowSwitches again.
    if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(SoundOn());
    if (_unlockAllToggle) _unlockAllToggle->SetIsOnWithoutNotify(HubGlobals::IS_UNLOCKED_ALL);
}

void ParentsManager::ShowWhatCanOpen() {
    if (_brandButton) _brandButton->SetInteractable(Openable(urlWebsiteTC));
    if (_moreAppsButton) _moreAppsButton->SetInteractable(Openable(urlMoreAppsTC));
    if (_rateButton) _rateButton->SetInteractable(!StoreAddress().empty());
}

// One channel is enough to count as on: with music and effects off but voices on, the switch shows
// on. Without an audio manager it also shows on, so a switch turned off then springs back.
bool ParentsManager::SoundOn() {
    if (!AudioManager::HasInstance()) return true;
    const AudioManager& audio = *AudioManager::Instance();
    return audio.musicOn() || audio.sfxOn() || audio.voOn();
}

void ParentsManager::UE_BackClick() {
    // A second tap while the scene is loading must not load it again.
    if (m_leaving) return;
    m_leaving = true;
    HubGlobals::LoadScene(HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu));
}

void ParentsManager::UE_OpenLanguage() { Turn(_languagePopup, true); }

void ParentsManager::UE_BtnAbout() {
    OpenNativeBrowser(urlAboutTC);
    AnalyticsHelper::LogParentsSection(Action::About);
}

void ParentsManager::UE_BtnBrand() { OpenNativeBrowser(urlWebsiteTC); }

void ParentsManager::UE_BtnMoreApps() {
    OpenNativeBrowser(urlMoreAppsTC);
    AnalyticsHelper::LogParentsSection(Action::MoreApps);
}

void ParentsManager::UE_BtnCredits() { OpenNativeBrowser(urlCredits); }

void ParentsManager::UE_OpenPrivacyPolicy() {
    OpenNativeBrowser(urlPrivacyPolicy);
    AnalyticsHelper::LogParentsSection(Action::Privacy);
}

void ParentsManager::UE_OpenTerms() {
    OpenNativeBrowser(urlPrivacyTerms);
    AnalyticsHelper::LogParentsSection(Action::TermsService);
}

void ParentsManager::UE_OpenConditions() {
    OpenNativeBrowser(urlPrivacyConditions);
    AnalyticsHelper::LogParentsSection(Action::TermsConditions);
}

// Goes through the browser panel despite its name, so bundled pages work here as well as web
// addresses. An empty link is logged and nothing opens.
void ParentsManager::OpenNativeBrowser(const std::string& url) {
    if (url.empty()) {
        Log::Warning("[ParentsManager] There is no page to open here");
        return;
    }
    if (_browser) {
        _browser->Open(url);
    } else {
        Log::Error("[ParentsManager] There is no browser to open {} in", url);
    }
}

void ParentsManager::UE_UnlockAllOn() {
    HubGlobals::IS_UNLOCKED_ALL = true;
    AnalyticsHelper::LogParentsUnlockAll(true);
    // Brings the switch into line when the call did not come from the switch itself.
    ShowSwitches();
}

void ParentsManager::UE_UnlockAllOff() {
    HubGlobals::IS_UNLOCKED_ALL = false;
    AnalyticsHelper::LogParentsUnlockAll(false);
    ShowSwitches();
}

void ParentsManager::UE_UnlockAllSwitched(bool on) { on ? UE_UnlockAllOn() : UE_UnlockAllOff(); }

void ParentsManager::UE_ResetProgress() { Turn(_resetConfirmPopup, true); }

// The data is reset at once; the indicator that follows runs on a fixed time and does not track
// the work.
void ParentsManager::UE_ResetProgressYes() {
    if (Player::PlayerManager::HasInstance()) {
        Player::PlayerManager::Instance()->ResetData();
    } else {
        Log::Error("[ParentsManager] There is no player to reset");
    }
    if (_resetSpinningModal) _resetSpinningModal->SetActive(true);
    // Restarts the wait on a repeated Yes: taps at 0 and 0.6 seconds end at 1.6, not at 1.0.
    CancelInvoke(&ParentsManager::EndReset);
    Invoke(&ParentsManager::EndReset, kBusySeconds);
}

void ParentsManager::EndReset() {
    if (_resetSpinningModal) _resetSpinningModal->SetActive(false);
    Turn(_resetConfirmPopup, false);
}

void ParentsManager::UE_ResetProgressNo() { Turn(_resetConfirmPopup, false); }

void ParentsManager::UE_ClearData() { Turn(_clearConfirmPopup, true); }

void ParentsManager::UE_ClearDataYes() {
    // Runs to its end before the indicator is switched on, and the number of entries removed is
    // not used.
    DownloadedContent::Clear();
    if (_clearSpinningModal) _clearSpinningModal->SetActive(true);
    CancelInvoke(&ParentsManager::EndClear);
    Invoke(&ParentsManager::EndClear, kBusySeconds);
    AnalyticsHelper::LogParentsSection(Action::Reset);
    AnalyticsHelper::LogParentsReset();
}

void ParentsManager::EndClear() {
    if (_clearSpinningModal) _clearSpinningModal->SetActive(false);
    Turn(_clearConfirmPopup, false);
}

void ParentsManager::UE_ClearDataNo() { Turn(_clearConfirmPopup, false); }

// "On" means that sound is on: music, effects and voices are all enabled, whatever mix was set
// before. UE_MuteAllOff disables all three.
void ParentsManager::UE_MuteAllOn() {
    if (AudioManager::HasInstance()) {
        AudioManager& audio = *AudioManager::Instance();
        audio.SetMusic(true);
        audio.SetSFX(true);
        audio.SetVO(true);
    }
    AnalyticsHelper::LogParentsMute(true);
    ShowSwitches();
}

void ParentsManager::UE_MuteAllOff() {
    if (AudioManager::HasInstance()) {
        AudioManager& audio = *AudioManager::Instance();
        audio.SetMusic(false);
        audio.SetSFX(false);
        audio.SetVO(false);
    }
    AnalyticsHelper::LogParentsMute(false);
    ShowSwitches();
}

void ParentsManager::UE_SoundSwitched(bool on) { on ? UE_MuteAllOn() : UE_MuteAllOff(); }

// Builds the store link from the settings' page and the app's id, or returns an empty string if
// either is missing or the page is not a web address. OnWake disables the rate button on an empty
// result.
std::string ParentsManager::StoreAddress() const {
    const std::string& page = Online::Settings().links.storePage;
    if (page.empty() || urlRateAndroid_Zivavevuvi.empty() || !Online::WebAddress(page)) return "";
    // A page that already has a query gets "&": "details" becomes "details?id=X", while
    // "details?a=1" becomes "details?a=1&id=X". The id is encoded so that its characters cannot
    // break the query.
    const char joint = page.find('?') == std::string::npos ? '?' : '&';
    return page + joint + "id=" + MailingList::FormEncode(urlRateAndroid_Zivavevuvi);
}

void ParentsManager::UE_OpenRate() {
    AnalyticsHelper::LogParentsSection(Action::RateApp);
    if (!_rateDialog) {
        Log::Error("[ParentsManager] There is no rate dialog");
        return;
    }
    // The fields hold text keys, looked up on each opening so that the dialog follows the selected
    // language.
    const auto text = [](const std::string& key) { return Trimmed(Localization::Text(key)); };
    // The dialog gets its address and words before it is shown; the address may be empty.
    _rateDialog->Init(StoreAddress(),
                      {text(_rateTitle), text(_rateDescription), text(_rateYes), text(_ratePostpone), text(_rateNo)});
    _rateDialog->ForceShow();
}

// Called on a change of locale while this component is enabled, and silent without a clip or an
// audio manager.
void ParentsManager::SayLanguage() {
    if (_voLanguage && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(_voLanguage);
}

}  // namespace Hub
