/*
 * Shows an offline window and drives the two places that raise it. MenuNotInternet checks the
 * connection when it is enabled and opens a popup that cannot be dismissed; LoadStoryManager polls
 * a story load each frame and opens a dismissible one when the load fails. In both cases the popup
 * is instantiated first, and Show is called once the object has arrived. Closing the window leads
 * through Closed to Remove a second later, and Event_Destroyed then lets the story manager release
 * its handle.
 */
#include "hub/media/offline_popup.h"

#include <cctype>

#include "core/audio/audio_manager.h"
#include "core/loading/loading_screen.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_window.h"

namespace Hub {

void OfflinePopup::Bind(Fields& fields) {
    FIELDS(_modalOffline, _modalSpinningWheel, _btnOfflineRetry, _btnOfflineContinue, _vo, _preventClosing);
    ACTIONS(UE_CloseWindow);
}

void OfflinePopup::OnWake() {
    if (_modalSpinningWheel) _modalSpinningWheel->SetActive(false);
}

void OfflinePopup::Show(bool preventClosing) {
    _preventClosing = preventClosing;
    if (_modalOffline) {
        _modalOffline->Open();
        _modalOffline->onClosed.Add(this, &OfflinePopup::Closed);
    }
    if (_btnOfflineRetry) _btnOfflineRetry->onClick.Add(this, &OfflinePopup::Retry);
    if (_btnOfflineContinue) _btnOfflineContinue->onClick.Add(this, &OfflinePopup::Continue);
    // With closing prevented, the only way out is a retry that finds a connection, so Continue
    // loses its listeners as well as its button, and UE_CloseWindow refuses too.
    if (preventClosing && _btnOfflineContinue) {
        _btnOfflineContinue->onClick.Clear();
        _btnOfflineContinue->gameObject().SetActive(false);
    }
    if (_vo && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(_vo);
}

void OfflinePopup::Continue() {
    if (_modalOffline) _modalOffline->Close();
}

void OfflinePopup::UE_CloseWindow() {
    if (!_preventClosing) Continue();
}

void OfflinePopup::Retry() {
    if (_modalSpinningWheel) _modalSpinningWheel->SetActive(true);
    // The half second lets the spinning wheel be seen before the check gives its answer.
    Invoke(&OfflinePopup::RetryChecked, 0.5f);
}

void OfflinePopup::RetryChecked() {
    if (_modalSpinningWheel) _modalSpinningWheel->SetActive(false);
    // Without a connection the window simply stays open, ready for another retry.
    if (HubGlobals::CheckInternetConnection()) Continue();
}

void OfflinePopup::Closed() {
    if (_modalOffline) _modalOffline->onClosed.RemoveAll(this);
    // The object lives for another second, so its buttons are disconnected now to keep a late tap
    // from starting a new retry.
    if (_btnOfflineRetry) _btnOfflineRetry->onClick.Clear();
    if (_btnOfflineContinue) _btnOfflineContinue->onClick.Clear();
    Invoke(&OfflinePopup::Remove, 1.0f);
}

void OfflinePopup::Remove() {
    if (m_removing) return;
    // Set before the event is raised, because a listener such as PopupGone may destroy the object
    // during the call, and a repeated Remove must then do nothing.
    m_removing = true;
    Event_Destroyed();
    // A listener may have taken the popup away already; a second destroy is harmless.
    Destroy(gameObject());
}

void MenuNotInternet::Bind(Fields& fields) {
    FIELDS(_canvasStatic, _offlinePopup);
    ACTIONS(DEV_ShowPopup);
}

void MenuNotInternet::OnEnable() {
    if (!HubGlobals::CheckInternetConnection()) ShowPopup();
}

void MenuNotInternet::DEV_ShowPopup() { ShowPopup(); }

void MenuNotInternet::ShowPopup() {
    m_popup = Content::Instantiate(_offlinePopup, _canvasStatic ? Node(*_canvasStatic) : Node());
    m_popup.Then(this, [](const Ref<GameObject>& made) {
        const Ref<OfflinePopup> popup = made ? made->Get<OfflinePopup>() : Ref<OfflinePopup>();
        if (!popup) {
            Log::Error("[MainMenu] Loading the offline popup failed");
            return;
        }
        popup->Show(true);
    });
}

void ModalManager::Bind(Fields& fields) {
    Fernwick::Singleton<ModalManager>::Bind(fields);
    FIELDS(m_offlinePopup);
}

void ModalManager::OnWake() {
    // In place of the base's wake: no check for a second one.
    if (m_offlinePopup) m_offlinePopup->gameObject().SetActive(false);
}

void LoadStoryManager::Bind(Fields& fields) {
    FIELDS(_dontDestroyOnLoad, _offlinePopup);
}

std::string LoadStoryManager::SceneTitle(const std::string& name) {
    std::string title;
    bool start = true;
    for (const char c : name) {
        // The cast matters because the character functions are undefined for negative values,
        // which a plain char can hold. Only blanks start a new word: "my BIG day" gives
        // "MyBigDay", but "well-done" gives "Well-done".
        if (std::isspace(static_cast<unsigned char>(c))) {
            start = true;
            continue;
        }
        title += char(start ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
        start = false;
    }
    return title;
}

std::string LoadStoryManager::StoryAddress(const std::string& name) {
    const std::string title = SceneTitle(name);
    // "big day" gives "Assets/_App/EBooks/Books/BigDay/EBook_BigDay.scene".
    return ADDRESSABLE_PATH + "/" + title + "/" + EBOOK_PREFIX + title + EBOOK_SUFFIX;
}

void LoadStoryManager::LoadStory(const std::string& nameOfStoryScene, int, HubGlobals::MenuType menuType) {
    if (LoadingScreen::HasInstance()) LoadingScreen::Instance()->Show();
    HubGlobals::SetCurrentMenu(menuType);
    std::string address = StoryAddress(nameOfStoryScene);
    // StoryAddress always ends with the suffix, so this cuts exactly that and leaves
    // ".../BigDay/EBook_BigDay" for the scene loader.
    address.erase(address.size() - EBOOK_SUFFIX.size());
    m_sceneLoadHandle = AddressableSceneHandle::Load(*this, AssetReference(address),
                                                      AddressableSceneHandle::Mode::Single, true);
    m_loading = true;
}

void LoadStoryManager::OnUpdate() {
    // Completed clears m_loading, so a finished load is handled once although this runs every
    // frame.
    if (!m_loading || !m_sceneLoadHandle.valid()) return;
    if (LoadingScreen::HasInstance()) LoadingScreen::Instance()->SetProgress(m_sceneLoadHandle.percentComplete());
    if (m_sceneLoadHandle.done()) Completed();
}

void LoadStoryManager::Completed() {
    const bool succeeded = m_sceneLoadHandle.succeeded();
    Log::Info("[StoryManager] Scene Loaded {}", succeeded ? "Succeeded" : "Failed");
    if (succeeded) {
        Log::Info("Loaded Scene {}", m_sceneLoadHandle.sceneName());
    } else {
        ShowOfflinePopup();
    }
    // The overlay goes away after a failure as well, or it would stay up over the offline popup.
    if (LoadingScreen::HasInstance()) LoadingScreen::Instance()->Hide();
    m_loading = false;
}

void LoadStoryManager::ShowOfflinePopup() {
    // Lets go of the instance from an earlier failure before the handle is reused.
    m_offlineLoadHandle.Release();
    m_offlineLoadHandle = Content::Instantiate(_offlinePopup);
    m_offlineLoadHandle.Then(this, [this](const Ref<GameObject>& made) {
        const Ref<OfflinePopup> popup = made ? made->Get<OfflinePopup>() : Ref<OfflinePopup>();
        if (!popup) {
            Log::Error("[MainMenu] Loading the offline popup failed");
            return;
        }
        popup->Show(false);
        popup->Event_Destroyed.Add(this, &LoadStoryManager::PopupGone);
    });
}

// Called from inside the popup's Remove, so it first takes its own listener off and then gives up
// the instance.
void LoadStoryManager::PopupGone() {
    const Ref<GameObject> made = m_offlineLoadHandle.result();
    if (made) {
        if (const auto popup = made->Get<OfflinePopup>()) popup->Event_Destroyed.RemoveAll(this);
    }
    m_offlineLoadHandle.Release();  // destroys the popup's object
}

// Differs from Exit only in recording the completion, which has to happen before the menu is
// opened.
void LoadStoryManager::Finished() {
    HubGlobals::ActivityCompleted();
    HubGlobals::BackToMenu(true);
}

void LoadStoryManager::Exit() { HubGlobals::BackToMenu(true); }

}  // namespace Hub
