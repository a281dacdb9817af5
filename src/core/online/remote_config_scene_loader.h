#pragma once

#include <string>

#include "core/loading/addressable_scene.h"
#include "engine/content/handle.h"
#include "engine/scene/component.h"

class Image;
class Texture;

/// Switches seasonal content on from the remote settings: once they are in, and when a named setting is true, it adds
/// a scene beside the open one and shows a background picture.
class RemoteConfigSceneLoader : public Component {
public:
    void Bind(Fields& fields) override;

    /// Loads the scene and the picture without asking the settings.
    void LoadContent();

    const AddressableSceneHandle& sceneHandle() const { return m_sceneHandle; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSettingsComplete(bool fromService);
    void Check();
    Routine LogWhenLoaded();
    void ShowBackground(const Shared<Texture>& texture);

    std::string m_remoteConfigKey;
    AssetReference m_addressableScene;
    AssetReference _backgroundTexture;
    Ref<Image> _backgroundImage;

    AddressableSceneHandle m_sceneHandle;
    Handle<Texture> m_textureHandle;
};
