/*
 * Plays sounds, sets visibility and changes scenes for the event screens, through free functions
 * that keep no state of their own. The sound calls look for the audio manager first and play
 * nothing without it, but PlayVO still runs its callback, so a chain of lines moves on. GoHome and
 * Replay both leave through Open, which loads only a scene that exists.
 */
#include "activities/events/event_common.h"

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/scenes.h"
#include "engine/scene/log.h"

namespace Events {

using Hub::HubGlobals;

void PlayVO(const AssetReference& line, Callback<> complete, float delay) {
    if (!line || !AudioManager::HasInstance()) {
        if (complete) complete();
        return;
    }
    AudioManager::Instance()->PlayVO(line, delay, std::move(complete));
}

void PlaySFX(const AssetReference& sound, float delay) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

void PlayMusic(const AssetReference& tune) {
    if (tune && AudioManager::HasInstance()) AudioManager::Instance()->PlayMusic(tune);
}

void StopVO() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::VO);
}

void SetAlpha(GameObject& object, float alpha) {
    bool fadesChildren = false;
    for (const auto& component : object.components()) {
        if (auto* tint = dynamic_cast<ITintable*>(component.get()); tint && tint->FadesChildren()) fadesChildren = true;
    }
    // Once a component fades its children, only such components get the alpha and the children are
    // left alone. Setting both would dim them twice: 0.5 on each level would show as 0.25.
    for (const auto& component : object.components()) {
        auto* tint = dynamic_cast<ITintable*>(component.get());
        if (tint && (!fadesChildren || tint->FadesChildren())) tint->SetAlpha(alpha);
    }
    if (fadesChildren) return;
    for (const auto& child : object.childList()) SetAlpha(*child, alpha);
}

void ShowAlone(GameObject& object) {
    // Siblings go off before the object comes on; an object without a parent is simply switched
    // on.
    if (GameObject* parent = object.parent()) {
        for (const Ref<GameObject>& sibling : parent->children()) {
            if (sibling && sibling.get() != &object) sibling->SetActive(false);
        }
    }
    object.SetActive(true);
}

namespace {

void Open(const std::string& scene, const char* who) {
    if (!Scenes::Exists(scene)) {
        Log::Error("[{}] There is no scene {}", who, scene);
        return;
    }
    HubGlobals::LoadScene(scene);
}

}  // namespace

void GoHome(const char* who) { Open(HubGlobals::SceneName(HubGlobals::SceneNames::hub_main_menu), who); }

void Replay(const std::string& scene, const char* who) {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Special);
    Open(scene, who);
}

}  // namespace Events
