#include "core/loading/loading_screen.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#if __has_include("engine/ui/image.h") && __has_include("engine/ui/text.h")
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#define TALLY_HAS_UI 1
#endif
#if __has_include("core/audio/audio_manager.h")
#include "core/audio/audio_manager.h"
#define TALLY_HAS_AUDIO 1
#endif

void LoadingScreen::Bind(Fields& fields) {
#ifdef TALLY_HAS_UI
    FIELDS(barFillMask, percentLoadedText);
#endif
    FIELDS(iconWheel, hideProgressBar, hideSpinnyWheel, hidePercentageText, m_hideSeconds);
}

void LoadingScreen::OnWake() {
    if (LoadingScreen* other = Instance(); other && other != this) {
        Destroy(gameObject());
        return;
    }
    *s_instance = Ref<LoadingScreen>(this);
    gameObject().KeepAcrossScenes();
#ifdef TALLY_HAS_UI
    if (barFillMask && barFillMask->gameObject().parent())
        barFillMask->gameObject().parent()->SetActive(!hideProgressBar);
    if (percentLoadedText) percentLoadedText->SetActive(!hidePercentageText);
#endif
    animator = Get<Animator>();
    Hide();
    SetProgress(0);
    if (iconWheel) iconWheel->SetActive(!hideSpinnyWheel);
}

void LoadingScreen::Show(SceneLoad load) {
    Tweens::CancelAll();
    CancelInvoke(&LoadingScreen::Hide);
    m_load = load;
    m_load.AllowActivation(false);
    SetActive(true);
    Reveal();
    SetProgress(0);
    m_timeElapsed = 0;
    Trigger("Show");
    m_didTriggerFadeOutAnimation = false;
    StopAllSound();
    m_isLoading = true;
    m_hasTriggeredActivation = false;
}

void LoadingScreen::Show() {
    CancelInvoke(&LoadingScreen::Hide);
    m_load = {};
    SetActive(true);
    Reveal();
    SetProgress(0);
    m_timeElapsed = 0;
    Trigger("Show");
    m_isLoading = true;
    m_hasTriggeredActivation = false;
    m_didTriggerFadeOutAnimation = false;
}

void LoadingScreen::SetProgress(float progress) {
    m_fill = std::clamp(progress, 0.0f, 1.0f);
    // A whisker of progress already reads as 1 %, so that the child sees it move.
    m_percentText = fmt::format("{}%", int(std::ceil(progress * 100 - 1e-4f)));
#ifdef TALLY_HAS_UI
    if (barFillMask) barFillMask->fillAmount = m_fill;
    if (percentLoadedText) percentLoadedText->text = m_percentText;
#endif
}

void LoadingScreen::Hide() {
    SetActive(false);
    m_load = {};
    m_isLoading = false;
}

void LoadingScreen::OnUpdate() {
    if (!m_isLoading) return;
    m_timeElapsed += Time::delta();
    if (!m_load.valid()) return;
    const float progress = m_load.progress();
    SetProgress(progress);
    if (m_timeElapsed < MIN_TIME_TO_SHOW) return;
    if (progress >= kActivationProgress && !m_hasTriggeredActivation) {
        m_hasTriggeredActivation = true;
        StopAllSound();
        m_load.AllowActivation(true);
    }
    if (m_load.done() && !m_didTriggerFadeOutAnimation) {
        m_didTriggerFadeOutAnimation = true;
        Trigger("Hide");
        FadeOut();
    }
}

void LoadingScreen::FadeOut() {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    if (animator || !group || m_hideSeconds <= 0) {
        Invoke(&LoadingScreen::Hide, m_hideSeconds);
        return;
    }
    // Without an animation of its own the overlay fades away over the new scene.
    group->blocksRaycasts = false;
    TweenAlpha(gameObject(), 0, m_hideSeconds).OnComplete(this, &LoadingScreen::Hide);
}

void LoadingScreen::Reveal() {
    if (const Ref<CanvasGroup> group = Get<CanvasGroup>()) {
        CancelTweens(gameObject());
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void LoadingScreen::StopAllSound() {
#ifdef TALLY_HAS_AUDIO
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll();
#endif
}

void LoadingScreen::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}
