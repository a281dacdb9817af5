/*
 * Gives a painting button its selected look, its sounds and its hint, and builds the plain and
 * rainbow swatches on top of that. A click selects the button, raises EventSelected and then plays
 * the sounds. Selecting also listens to the help controller and sets a delayed first hint;
 * deselecting undoes both. Each way of showing the hint ends in HandleHelpStarted, which aims the
 * hand and speaks.
 */
#include "activities/play/painting/painting_menu_button.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

void PaintingMenuButton::Bind(Fields& fields) {
    FIELDS(m_icon, m_shadow, m_backgroundColor, m_allowToggle, m_sfxClick, m_vo, m_helpVO, m_helpAnimationState,
           m_helpScale, m_helpTarget, m_helpController);
}

void PaintingMenuButton::Select() {
    // Selecting twice must not restart the help or the wait for the first hint.
    if (m_selected) return;
    m_selected = true;
    if (m_backgroundColor) TweenScale(m_backgroundColor, 0.85f, 0.25f).Ease(Ease::OutBack);
    if (!m_helpController) return;
    AimHelp();
    // Removing first keeps a single handler, so the help voice is not asked for twice. Listening
    // starts before StartHelp so that a start raised inside that call is heard.
    m_helpController->EventHelpStarted.RemoveAll(this);
    m_helpController->EventHelpStarted.Add(this, &PaintingMenuButton::HandleHelpStarted);
    m_helpController->StartHelp();
    // m_visited is set only when PlayHelp runs, so a button left within the three seconds gets its
    // first hint the next time it is chosen.
    if (!m_visited) Invoke(&PaintingMenuButton::PlayHelp, 3.0f);
}

void PaintingMenuButton::Deselect() {
    if (!m_selected) return;
    m_selected = false;
    if (m_backgroundColor) TweenScale(m_backgroundColor, 1.0f, 0.25f).Ease(Ease::OutSine);
    if (m_helpController) m_helpController->EventHelpStarted.RemoveAll(this);
    CancelInvoke(&PaintingMenuButton::PlayHelp);
}

void PaintingMenuButton::OnDisable() {
    if (m_helpController) m_helpController->EventHelpStarted.RemoveAll(this);
}

// Callers check m_helpController first; it is used here without a test.
void PaintingMenuButton::AimHelp() {
    // The target may be in a menu that is still sliding in, so the hand is aimed again whenever it shows.
    Layout::Rebuild();
    const Transform& target = m_helpTarget ? m_helpTarget->transform() : transform();
    m_helpController->Setup(m_helpAnimationState, target.position(), m_helpScale, true);
}

void PaintingMenuButton::PlayHelp() {
    if (m_visited || !m_helpController) return;
    m_visited = true;
    AimHelp();
    m_helpController->ShowHelp();
    HandleHelpStarted();
}

void PaintingMenuButton::HandleHelpStarted() {
    if (m_helpController) AimHelp();
    if (m_helpVO && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(m_helpVO);
}

void PaintingMenuButton::Toggle() {
    if (m_selected) {
        Deselect();
    } else {
        Select();
    }
}

void PaintingMenuButton::OnPointerClick(const PointerEvent&) {
    // A click never deselects. The event goes out even when the button was already selected, which
    // lets the toolbar see a second tap and close the menu.
    Select();
    EventSelected(m_selected, Ref<PaintingMenuButton>(this));
    if (!AudioManager::HasInstance()) return;
    AudioManager* audio = AudioManager::Instance();
    if (m_sfxClick) {
        // The voice waits for the sound's callback, so it is copied now, and the audio manager is
        // looked up again then because it may be gone.
        const AssetReference vo = m_vo;
        audio->PlaySFX(m_sfxClick, 0, Callback<>(this, [vo] {
                           if (vo && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(vo);
                       }));
    } else if (m_vo) {
        audio->PlayVO(m_vo);
    }
}

void PaintingPaint::Bind(Fields& fields) {
    PaintingMenuButton::Bind(fields);
    FIELDS(m_colorImage, m_color);
}

void PaintingPaint::SetColor(::Color color) {
    m_color = color;
    if (m_colorImage) m_colorImage->SetColor(color);
}

void PaintingPaintRainbow::Bind(Fields& fields) {
    PaintingPaint::Bind(fields);
    FIELDS(frequency, saturation, value);
}

::Color PaintingPaintRainbow::Color() const {
    // Only the part after the whole turns counts: at 0.25 turns a second, 5 seconds make 1.25
    // turns and a hue of 0.25. Double keeps that fraction fine as the clock grows.
    const double turns = Time::now() * double(frequency);
    return FromHsv(float(turns - std::floor(turns)), saturation, value);
}

::Color PaintingPaintRainbow::FromHsv(float hue, float saturation, float value) {
    hue = std::clamp(hue, 0.0f, 1.0f);
    const float h = hue * 6.0f;
    // A hue of exactly 1 gives h = 6, beyond the last sector. Held at 5 with f = 1 it yields the
    // same red as hue 0.
    const int sector = std::min(int(h), 5);
    const float f = h - float(sector);
    // Hue 0.25, saturation 0.95 and value 1 give h = 1.5, sector 1 and f = 0.5, so p = 0.05, q =
    // 0.525 and the colour is (0.525, 1, 0.05).
    const float p = value * (1 - saturation), q = value * (1 - saturation * f), t = value * (1 - saturation * (1 - f));
    switch (sector) {
        case 0:
            return {value, t, p, 1};
        case 1:
            return {q, value, p, 1};
        case 2:
            return {p, value, t, 1};
        case 3:
            return {p, q, value, 1};
        case 4:
            return {t, p, value, 1};
        default:
            return {value, p, q, 1};
    }
}
