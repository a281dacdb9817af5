/*
 * Loads an extra scene and a background picture when a remote setting is true. OnEnable either
 * checks at once or subscribes to the end of the fetch, and both ways lead through Check to
 * LoadContent. The two handles record what has been requested, so enabling again does not load
 * twice. They are let go in OnDestroy, not OnDisable, so the content outlasts a disabled
 * component.
 */
#include "core/online/remote_config_scene_loader.h"

#include "core/online/remote_config.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

using FernWick::RemoteConfig;

void RemoteConfigSceneLoader::Bind(Fields& fields) {
    FIELDS(m_remoteConfigKey, m_addressableScene, _backgroundTexture, _backgroundImage);
    ACTIONS(LoadContent);
}

void RemoteConfigSceneLoader::OnEnable() {
    if (!RemoteConfig::HasInstance()) {
        Log::Warning("[RemoteConfigSceneLoader] There are no remote settings; {} stays off", m_remoteConfigKey);
        return;
    }
    RemoteConfig& settings = *RemoteConfig::Instance();
    // The completion event is not repeated for late listeners, so settings that are already in
    // must be checked directly.
    if (settings.Ready()) {
        Check();
    } else {
        settings.Event_Complete.Add(this, &RemoteConfigSceneLoader::OnSettingsComplete);
    }
}

void RemoteConfigSceneLoader::OnDisable() {
    // Keeps a disabled component from loading content when the settings arrive; the next OnEnable
    // looks again. The service may already be gone during shutdown, hence the test.
    if (RemoteConfig::HasInstance())
        RemoteConfig::Instance()->Event_Complete.Remove(this, &RemoteConfigSceneLoader::OnSettingsComplete);
}

void RemoteConfigSceneLoader::OnDestroy() {
    m_sceneHandle.Unload();
    m_textureHandle.Release();
}

void RemoteConfigSceneLoader::OnSettingsComplete(bool) { Check(); }

void RemoteConfigSceneLoader::Check() {
    // Both callers come here with the service present, so the instance is not tested again. An
    // absent key reads as false and loads nothing.
    if (RemoteConfig::Instance()->GetBool(m_remoteConfigKey)) LoadContent();
}

void RemoteConfigSceneLoader::LoadContent() {
    if (m_addressableScene && !m_sceneHandle.valid()) {
        // Added beside the menu and let in as soon as it is loaded.
        m_sceneHandle =
            AddressableSceneHandle::Load(*this, m_addressableScene, AddressableSceneHandle::Mode::Additive, true);
        // Started only after the handle is assigned, because the routine reads that member.
        Start(LogWhenLoaded());
    }
    if (_backgroundTexture && !m_textureHandle.valid()) {
        m_textureHandle = Content::Load<Texture>(_backgroundTexture);
        m_textureHandle.Then(this, &RemoteConfigSceneLoader::ShowBackground);
    }
}

// It reads the handle that the loader keeps rather than a copy of its own: a routine's parameters are not a safe
// place for a handle that shares its state.
Routine RemoteConfigSceneLoader::LogWhenLoaded() {
    // An invalid handle also ends the wait; otherwise unloading the scene before it had finished
    // would leave the routine waiting forever.
    co_await Until([this] { return !m_sceneHandle.valid() || m_sceneHandle.done(); });
    if (m_sceneHandle.succeeded()) Log::Info("[SeasonalRemoteContent] Scene Loaded: {}", m_sceneHandle.sceneName());
}

void RemoteConfigSceneLoader::ShowBackground(const Shared<Texture>& texture) {
    // The picture arrives later through the handle, so both it and the target image are tested
    // here.
    if (!texture || !_backgroundImage) return;
    _backgroundImage->sprite = Sprite::Create(texture, Rect{Vec2(0), texture->size()}, Vec2(0));
}
