#pragma once

#include <string>

#include "core/hub_globals/hub_globals.h"
#include "core/loading/addressable_scene.h"
#include "core/service.h"
#include "core/services/singleton.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class UIWindow;

namespace Hub {

/// The window that tells the child there is no connection, with Retry and, where allowed, Continue. Each one is made
/// afresh and takes itself away a second after it closes.
class OfflinePopup : public Component {
public:
    /// Raised when the popup removes itself.
    Event<> Event_Destroyed;

    void Bind(Fields& fields) override;

    void Show(bool preventClosing);
    /// The popup's close button.
    void UE_CloseWindow();
    bool preventClosing() const { return _preventClosing; }

private:
    void OnWake() override;
    void Continue();
    void Retry();
    void RetryChecked();
    void Closed();
    void Remove();

    Ref<UIWindow> _modalOffline;
    Ref<GameObject> _modalSpinningWheel;
    Ref<Button> _btnOfflineRetry;
    Ref<Button> _btnOfflineContinue;
    AssetReference _vo;
    bool _preventClosing = false;
    bool m_removing = false;
};

/// Blocks a menu that needs the network while there is none: a popup without Continue, which only a retry with a
/// connection takes away.
class MenuNotInternet : public Component {
public:
    void Bind(Fields& fields) override;
    /// Shows the popup whatever the connection, for trying it out.
    void DEV_ShowPopup();

private:
    void OnEnable() override;
    void ShowPopup();

    Ref<GameObject> _canvasStatic;
    AssetReference _offlinePopup = "hub/media/OfflinePopup";
    InstanceHandle m_popup;
};

/// Holds a scene's offline popup and hides it when the scene opens.
class ModalManager : public Fernwick::Singleton<ModalManager> {
public:
    void Bind(Fields& fields) override;
    Ref<OfflinePopup> offlinePopup() const { return m_offlinePopup; }

private:
    void OnWake() override;

    Ref<OfflinePopup> m_offlinePopup;
};

/// Opens a story scene by its title behind the loading overlay, and says there is no connection when it cannot.
class LoadStoryManager : public Service<LoadStoryManager> {
public:
    static inline const std::string ADDRESSABLE_PATH = "Assets/_App/EBooks/Books";
    static inline const std::string EBOOK_PREFIX = "EBook_";
    /// Scenes are files of this kind; the scene loader knows them by their names without it.
    static inline const std::string EBOOK_SUFFIX = ".scene";

    /// The stories by title; nothing in the game reads it.
    enum class StoryTitles {
        None, Story01, Story02, Story03, Story04, Story05, Story06, Story07, Story08, Story09, Story10, Story11,
        Story12, Story13, Story14, Story15, Story16, Story17, Story18, Story19, Story20, Story21, Story22, Story23,
        Story24, Story25, Story26, Story27, Story28, Story29, Story30
    };

    void Bind(Fields& fields) override;

    /// `level` is not used.
    void LoadStory(const std::string& nameOfStoryScene, int level, HubGlobals::MenuType menuType);
    void Finished();
    void Exit();

    /// A title in title case, without its blanks: "big day" is "BigDay".
    static std::string SceneTitle(const std::string& name);
    /// Where the story of that title is.
    static std::string StoryAddress(const std::string& name);
    bool loading() const { return m_loading; }

private:
    void OnUpdate() override;
    void Completed();
    void ShowOfflinePopup();
    void PopupGone();

    AssetReference _offlinePopup = "hub/media/OfflinePopup";
    bool m_loading = false;
    AddressableSceneHandle m_sceneLoadHandle;
    InstanceHandle m_offlineLoadHandle;
};

}  // namespace Hub
