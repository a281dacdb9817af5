#pragma once

#include "core/loading/addressable_scene.h"
#include "engine/content/scenes.h"
#include "engine/scene/component.h"
#include "engine/scene/per_run.h"

class Animator;
class Image;
class Text;
class VideoClipPlayer;

/// The persistent overlay that nearly every scene change passes through: it comes up, follows the load on a bar,
/// holds the new scene back until it has been up a second and the load is far enough along, stops all sound, lets the
/// scene in, and goes away.
class LoadingScreen : public Component {
public:
    static constexpr float MIN_TIME_TO_SHOW = 1.0f;  // seconds
    /// An engine load may take over from this progress on.
    static constexpr float kActivationProgress = 0.85f;

    static LoadingScreen* Instance() { return s_instance->get(); }
    static bool HasInstance() { return bool(*s_instance); }

    void Bind(Fields& fields) override;

    /// Follows an engine scene load, which is held at 90 % until the overlay lets it in.
    void Show(SceneLoad load);
    /// Follows a scene loaded by reference with its activation held; the scene shown before it is unloaded when this
    /// one is let in.
    void Show(AddressableSceneHandle handle);
    /// Shows with no load to follow: the caller drives `SetProgress` and ends with `Hide`.
    void Show();
    void SetProgress(float progress);
    void Hide();

    bool isLoading() const { return m_isLoading; }
    bool hasTriggeredActivation() const { return m_hasTriggeredActivation; }
    float fill() const { return m_fill; }
    const std::string& percentText() const { return m_percentText; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void FollowEngineLoad();
    void FollowAddressableLoad();
    /// Lets the new scene in: what the overlay played and all sound stop first.
    void Activate();
    void ClearAddressableScenes();
    void ShowOverlay();
    void FadeOut();
    void Reveal();
    void StopAllSound();
    void Trigger(const char* name);

    Ref<Image> barFillMask;
    Ref<Text> percentLoadedText;
    Ref<GameObject> iconWheel;
    Ref<Animator> animator;
    Ref<VideoClipPlayer> _videoPlayer;

    bool hideProgressBar = false;
    bool hideSpinnyWheel = false;
    bool hidePercentageText = false;
    /// How long the hide animation plays before the overlay leaves.
    float m_hideSeconds = 0.5f;

    SceneLoad currentLoadingOperation;
    AddressableSceneHandle currentLoadingOperationHandle;
    AddressableSceneHandle lastLoadingOperationHandle;
    bool m_isLoading = false;
    bool m_hasTriggeredActivation = false;
    bool didTriggerFadeOutAnimation = false;
    float timeElapsed = 0;  // seconds since shown
    float m_fill = 0;
    std::string m_percentText = "0%";

    static inline PerRun<Ref<LoadingScreen>> s_instance;
};
