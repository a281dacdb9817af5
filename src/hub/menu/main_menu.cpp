/*
 * Runs the main menu from its first frame to the scene change that leaves it. A menu tap goes
 * through MenuChoosen, which finds the scene, checks that it exists, stops the sound, records the
 * menu kind and loads. The grown-ups button takes a longer path: UE_ClickGrownups starts loading
 * the gate, GateLoaded shows it and listens, and GateComplete opens the parents' scene if the gate
 * was passed. Both paths set m_leaving once they are sure to leave, and from then on the grown-ups
 * button does nothing.
 */
#include "hub/menu/main_menu.h"

#include "core/audio/audio_manager.h"
#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/scene/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_window.h"
#include "hub/gates/parent_gate_2.h"

namespace Hub {

void MainMenu::Bind(Fields& fields) {
    FIELDS(_btnGrownups, _newVideosButton, _modalParentGate, _musicLC);
    ACTIONS(UE_ClickPathwayMenu, UE_ClickVideosMenu, UE_ClickStoriesMenu, UE_ClickSongsMenu, UE_ClickGamesMenu,
            UE_ClickNew, UE_ClickStickerbook, UE_ClickPainting, UE_ClickGrownups);
}

void MainMenu::OnWake() {
    Log::Info("[Main Menu]");
    if (_btnGrownups) {
        _btnGrownups->onClick.Add(this, &MainMenu::UE_ClickGrownups);
        _buttons = {_btnGrownups};
    }
    // Only the buttons in _buttons are held back until OnStart, and that list has just the
    // grown-ups button, if it is set.
    SetButtonsInteractable(false);
    AnalyticsHelper::LogPageView(HubGlobals::SceneNames::hub_main_menu);
}

void MainMenu::OnStart() {
    HubGlobals::SetCurrentMenu(MenuType::Special);
    if (_newVideosButton) _newVideosButton->SetActive(true);
    SetButtonsInteractable(true);
    if (_musicLC && AudioManager::HasInstance()) AudioManager::Instance()->PlayMusic(_musicLC);
}

void MainMenu::OnDestroy() {
    for (const auto& button : _buttons) {
        if (button) button->onClick.RemoveAll(this);
    }
    if (_parentGate) _parentGate->Event_Complete.RemoveAll(this);
}

void MainMenu::SetButtonsInteractable(bool interactable) {
    for (const auto& button : _buttons) {
        if (button) button->SetInteractable(interactable);
    }
}

std::string MainMenu::SceneFor(MenuType menu) {
    switch (menu) {
        case MenuType::Pathway: {
            const auto* player = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
            // With no player manager, or a level below zero, the pathway opens at level 0.
            return HubGlobals::PathwaySceneName(player ? std::max(player->PathwayLevel(), 0) : 0);
        }
        case MenuType::Stickerbook:
            return HubGlobals::SceneName(HubGlobals::SceneNames::StickerBookActivity);
        case MenuType::Painting:
            return HubGlobals::SceneName(HubGlobals::SceneNames::PaintingActivity);
        default:
            // Videos, stories, songs, games and new share this one scene; the kind recorded by
            // SetCurrentMenu is what tells them apart.
            return HubGlobals::SceneName(HubGlobals::SceneNames::hub_filter_menu);
    }
}

void MainMenu::MenuChoosen(MenuType menu) {
    const std::string scene = SceneFor(menu);
    if (!Scenes::Exists(scene)) {
        // Leaving for a scene that the pack lacks would leave the child behind the overlay for good.
        Log::Error("[MainMenu] There is no scene {} for the menu {}", scene, EnumName(menu));
        return;
    }
    // Set only after the scene is known to exist, so a failed tap leaves the grown-ups button
    // working.
    m_leaving = true;
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll();
    HubGlobals::SetCurrentMenu(menu);
    AnalyticsHelper::LogMenuButton(menu);
    if (menu == MenuType::Pathway) {
        const auto* player = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
        HubGlobals::LoadPathwayMenu(player ? std::max(player->PathwayLevel(), 0) : 0);
    } else {
        HubGlobals::LoadScene(scene);
    }
}

void MainMenu::UE_ClickGrownups() {
    // One gate at a time: a second tap while the first is on its way or open does nothing.
    if (m_leaving || (m_gateLoad.valid() && !m_gateLoad.done()) || _parentGate) return;
    // The handle covers the time before _parentGate is set. If the load fails it is done and
    // _parentGate stays null, so another tap can try again.
    m_gateLoad = Content::Instantiate(_modalParentGate);
    m_gateLoad.Then(this, &MainMenu::GateLoaded);
}

void MainMenu::GateLoaded(Ref<GameObject> gate) {
    if (!gate) {
        Log::Error("[MainMenu] Failed to load the parentgate addressable.");
        return;
    }
    _parentGate = gate->GetInChildren<ParentGate2>(true);
    if (!_parentGate) {
        Log::Error("[MainMenu] Failed to load the parentgate addressable.");
        // Without a ParentGate2 nothing would report an answer, so the new object is removed
        // rather than left in the scene.
        Destroy(*gate);
        return;
    }
    _parentGate->SetActive(true);
    _parentGate->Event_Complete.Add(this, &MainMenu::GateComplete);
}

void MainMenu::GateComplete(bool passed) {
    if (_parentGate) _parentGate->Event_Complete.RemoveAll(this);
    // Forgetting the gate lets the button open a new one after a wrong answer.
    _parentGate = nullptr;
    if (!passed) return;
    const std::string scene = HubGlobals::SceneName(HubGlobals::SceneNames::hub_parents);
    if (!Scenes::Exists(scene)) {
        Log::Error("[MainMenu] There is no scene {}", scene);
        return;
    }
    m_leaving = true;
    if (AudioManager::HasInstance()) AudioManager::Instance()->FadeOutAll(0.5f);
    HubGlobals::LoadScene(scene);
}

}  // namespace Hub
