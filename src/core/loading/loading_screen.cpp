/*
 * Runs the overlay from appearance to departure as a small state machine driven by `OnUpdate`. A
 * `Show` call resets the timer and the two step flags; each frame then copies the load's progress
 * to the bar, and after the minimum time the load is activated once and the fade-out started once.
 * The fade ends in `Hide`, which stops the updates from following anything. An engine load takes
 * precedence over an addressable one, and the previous addressable scene is kept in a second
 * handle until the new one is let in.
 */
#include "core/loading/loading_screen.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_clip_player.h"

void LoadingScreen::Bind(Fields& fields) {
    FIELDS(barFillMask, percentLoadedText);
    FIELDS(iconWheel, _videoPlayer, hideProgressBar, hideSpinnyWheel, hidePercentageText, m_hideSeconds);
}

void LoadingScreen::OnWake() {
    // The first overlay to wake stays for the run; a copy brought by a later scene removes itself
    // before touching the shared instance.
    if (LoadingScreen* other = Instance(); other && other != this) {
        Destroy(gameObject());
        return;
    }
    *s_instance = Ref<LoadingScreen>(this);
    gameObject().KeepAcrossScenes();
    // The mask's parent is switched, not the mask, so that whatever surrounds the fill goes with
    // it.
    if (barFillMask && barFillMask->gameObject().parent())
        barFillMask->gameObject().parent()->SetActive(!hideProgressBar);
    if (percentLoadedText) percentLoadedText->SetActive(!hidePercentageText);
    animator = Get<Animator>();
    Hide();
    SetProgress(0);
    if (iconWheel) iconWheel->SetActive(!hideSpinnyWheel);
}

void LoadingScreen::Show(SceneLoad load) {
    Tweens::CancelAll();
    // A `Hide` still pending from the previous load would otherwise close the overlay and drop the
    // load just handed over.
    CancelInvoke(&LoadingScreen::Hide);
    SetActive(true);
    currentLoadingOperation = load;
    // Holds the scene even if the caller started the load without a hold.
    currentLoadingOperation.AllowActivation(false);
    Reveal();
    SetProgress(0);
    timeElapsed = 0;
    Trigger("Show");
    didTriggerFadeOutAnimation = false;
    StopAllSound();
    m_isLoading = true;
    m_hasTriggeredActivation = false;
}

void LoadingScreen::Show(AddressableSceneHandle handle) {
    // Must come before the handle is replaced, or the overlay would lose its hold on the scene now
    // shown and could not unload it later.
    if (currentLoadingOperationHandle.valid()) lastLoadingOperationHandle = currentLoadingOperationHandle;
    currentLoadingOperation = {};
    currentLoadingOperationHandle = handle;
    ShowOverlay();
}

void LoadingScreen::Show() {
    if (currentLoadingOperationHandle.valid()) lastLoadingOperationHandle = currentLoadingOperationHandle;
    currentLoadingOperation = {};
    ShowOverlay();
}

void LoadingScreen::ShowOverlay() {
    CancelInvoke(&LoadingScreen::Hide);
    SetActive(true);
    Reveal();
    SetProgress(0);
    timeElapsed = 0;
    Trigger("Show");
    m_isLoading = true;
    m_hasTriggeredActivation = false;
    didTriggerFadeOutAnimation = false;
}

// The small subtraction keeps rounding noise from adding a percent: 0.5 gives 50 %, 0.001 gives 1
// % and 0 stays 0 %.
void LoadingScreen::SetProgress(float progress) {
    m_fill = std::clamp(progress, 0.0f, 1.0f);
    // A whisker of progress already reads as 1 %, so that the child sees it move.
    m_percentText = fmt::format("{}%", int(std::ceil(progress * 100 - 1e-4f)));
    if (barFillMask) barFillMask->fillAmount = m_fill;
    if (percentLoadedText) percentLoadedText->text = m_percentText;
}

// The current addressable handle is kept on purpose: its scene is still on screen, and the next
// `Show` needs the handle to have it unloaded.
void LoadingScreen::Hide() {
    SetActive(false);
    ClearAddressableScenes();
    currentLoadingOperation = {};
    m_isLoading = false;
}

void LoadingScreen::OnUpdate() {
    if (!m_isLoading) return;
    timeElapsed += Time::delta();
    if (currentLoadingOperation.valid()) {
        FollowEngineLoad();
    } else if (currentLoadingOperationHandle.valid()) {
        FollowAddressableLoad();
    }
}

void LoadingScreen::FollowEngineLoad() {
    const float progress = currentLoadingOperation.progress();
    SetProgress(progress);
    if (timeElapsed < MIN_TIME_TO_SHOW) return;
    // A held load waits at 0.9, so the threshold must lie below that or the scene would never be
    // let in.
    if (progress >= kActivationProgress && !m_hasTriggeredActivation) {
        Activate();
        currentLoadingOperation.AllowActivation(true);
    }
    // Can only follow the activation, since a held load does not finish. The flag keeps the fade
    // from restarting on later frames.
    if (currentLoadingOperation.done() && !didTriggerFadeOutAnimation) {
        didTriggerFadeOutAnimation = true;
        Trigger("Hide");
        FadeOut();
    }
}

void LoadingScreen::FollowAddressableLoad() {
    SetProgress(currentLoadingOperationHandle.percentComplete());
    // A load ready after 0.4 s still waits until 1 s has passed; a slower one is let in on the
    // first frame that finds it done.
    if (timeElapsed < MIN_TIME_TO_SHOW || !currentLoadingOperationHandle.done()) return;
    // The hide waits a frame after the activation, so that the new scene is in before the overlay goes.
    if (m_hasTriggeredActivation && !didTriggerFadeOutAnimation) {
        didTriggerFadeOutAnimation = true;
        Trigger("Hide");
        FadeOut();
    }
    if (!m_hasTriggeredActivation) {
        Activate();
        currentLoadingOperationHandle.Activate();
    }
}

void LoadingScreen::Activate() {
    // The old added scene goes before the callers release the new one, so the two are not in place
    // together.
    ClearAddressableScenes();
    if (_videoPlayer) _videoPlayer->Stop();
    m_hasTriggeredActivation = true;
    StopAllSound();
}

void LoadingScreen::ClearAddressableScenes() {
    if (lastLoadingOperationHandle.valid()) lastLoadingOperationHandle.Unload();
    lastLoadingOperationHandle = {};
}

void LoadingScreen::FadeOut() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // With an animator the "Hide" trigger does the visible part, and this only waits for it to
    // play out.
    if (animator || !group || m_hideSeconds <= 0) {
        Invoke(&LoadingScreen::Hide, m_hideSeconds);
        return;
    }
    // Without an animation of its own the overlay fades away over the new scene.
    group->blocksRaycasts = false;
    TweenAlpha(gameObject(), 0, m_hideSeconds).OnComplete(this, &LoadingScreen::Hide);
}

// Undoes a fade that was cut short: its tween would go on lowering the alpha and call `Hide` at
// the end.
void LoadingScreen::Reveal() {
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) {
        CancelTweens(gameObject());
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void LoadingScreen::StopAllSound() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll();
}

void LoadingScreen::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}
