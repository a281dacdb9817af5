#pragma once

#include "core/hub_globals/hub_globals.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"

class Button;

namespace Hub {

class ParentGate2;

/// The home of the game: it plays the menu's tune and turns a tap on a menu button into a menu kind and a scene
/// change; the grown-ups button opens the birth-year gate first.
class MainMenu : public Component {
public:
    using MenuType = HubGlobals::MenuType;

    void Bind(Fields& fields) override;

    void UE_ClickPathwayMenu() { MenuChoosen(MenuType::Pathway); }
    void UE_ClickVideosMenu() { MenuChoosen(MenuType::Videos); }
    void UE_ClickStoriesMenu() { MenuChoosen(MenuType::Stories); }
    void UE_ClickSongsMenu() { MenuChoosen(MenuType::Songs); }
    void UE_ClickGamesMenu() { MenuChoosen(MenuType::Games); }
    void UE_ClickNew() { MenuChoosen(MenuType::New); }
    void UE_ClickStickerbook() { MenuChoosen(MenuType::Stickerbook); }
    void UE_ClickPainting() { MenuChoosen(MenuType::Painting); }
    void UE_ClickGrownups();

    /// The scene that a menu button opens; the pathway's is the level the profile is on.
    static std::string SceneFor(MenuType menu);
    Ref<ParentGate2> parentGate() const { return _parentGate; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void MenuChoosen(MenuType menu);
    void GateLoaded(Ref<GameObject> gate);
    void GateComplete(bool passed);
    void SetButtonsInteractable(bool interactable);

    Ref<Button> _btnGrownups;
    Ref<GameObject> _newVideosButton;
    AssetReference _modalParentGate;
    AssetReference _musicLC;

    std::vector<Ref<Button>> _buttons;
    Ref<ParentGate2> _parentGate;
    InstanceHandle m_gateLoad;
    /// A scene change has begun, so the gate stays shut.
    bool m_leaving = false;
};

}  // namespace Hub
