/*
 * Drives the board of stars: Setup trims it to the number of questions, ShowAndAward slides it in
 * and lights one star, and Hide slides it out and raises EVENT_Complete. Awarding does not lead to
 * hiding by itself, so the caller has to call Hide. The star index is kept in a member because the
 * star is lit by a delayed call, well after ShowAndAward has returned.
 */
#include "activities/learning/quiz/quiz_ui_star_board.h"

#include "core/audio/audio_manager.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace {
void PlaySfx(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

float WidthOf(const Ref<GameObject>& object) {
    if (!object || !object->rect()) return 0;
    return object->rect()->size().x;
}
}  // namespace

void QuizUIStar::Bind(Fields& fields) { FIELDS(m_star, m_highlight, m_particles); }

void QuizUIStar::OnWake() {
    if (m_highlight) m_highlight->SetAlpha(0);
}

void QuizUIStar::OnDestroy() {
    if (m_highlight) CancelTweens(m_highlight->gameObject());
    if (m_star) CancelTweens(m_star);
}

void QuizUIStar::Award() {
    m_awarded = true;
    if (m_highlight) TweenAlpha(m_highlight->gameObject(), 1, 0.25f).Ease(Ease::InOutSine);
    // Swells the star to 1.3 and brings it back, while the highlight stays at full alpha.
    if (m_star) TweenScale(m_star, 1.3f, 0.25f).Ease(Ease::InOutSine).Yoyo(2);
    if (m_particles) m_particles->Play();
}

void QuizUIStarBoard::Bind(Fields& fields) {
    FIELDS(m_stars, m_starContainer, m_outerBackground, m_innerBackground, m_showYPosition, m_hideYPosition,
           m_sfxSparkleAssetReference, m_sfxSwooshAssetReference);
    ACTIONS(TestShow, TestHide);
}

void QuizUIStarBoard::OnWake() { SetY(m_hideYPosition); }

void QuizUIStarBoard::OnDestroy() { CancelTweens(gameObject()); }

void QuizUIStarBoard::SetY(float y) {
    if (!rect()) return;
    Vec2 position = rect()->anchoredPosition();
    position.y = y;
    rect()->SetAnchoredPosition(position);
}

void QuizUIStarBoard::Setup(int count) {
    // Measured before any star is switched off, since Resize needs the full width to work out how
    // much was freed.
    m_starsMaxWidth = WidthOf(m_starContainer);
    if (count >= int(m_stars.size())) return;
    // With 10 stars and a count of 6, indices 6 to 9 are switched off; a negative count is treated
    // as 0.
    for (size_t i = size_t(std::max(count, 0)); i < m_stars.size(); ++i) {
        if (m_stars[i]) m_stars[i]->gameObject().SetActive(false);
    }
    Start(Resize());
}

Routine QuizUIStarBoard::Resize() {
    co_await NextFixedStep();
    Layout::Rebuild();
    co_await NextFixedStep();
    // If the container shrinks from 900 to 540, 360 is freed and a background 1000 wide becomes
    // 640, which keeps its margins.
    const float freed = m_starsMaxWidth - WidthOf(m_starContainer);
    for (const auto& background : {m_innerBackground, m_outerBackground}) {
        if (!background || !background->rect()) continue;
        const auto& area = background->rect();
        area->SetSize({area->size().x - freed, area->size().y});
    }
}

void QuizUIStarBoard::ShowAndAward(int award) {
    m_starAwardIndex = award;
    TweenAnchored(gameObject(), Axis::Y, m_showYPosition, 0.5f)
        .Delay(0.5f)
        .Ease(Ease::OutBack)
        .OnComplete(this, [this] { Invoke(&QuizUIStarBoard::AwardStar, 1); });
    PlaySfx(m_sfxSwooshAssetReference, 0.5f);
}

void QuizUIStarBoard::AwardStar() {
    // An index outside the row lights nothing, though the sparkle sound still plays.
    if (m_starAwardIndex >= 0 && m_starAwardIndex < int(m_stars.size()) && m_stars[m_starAwardIndex]) {
        m_stars[m_starAwardIndex]->Award();
    }
    PlaySfx(m_sfxSparkleAssetReference);
}

void QuizUIStarBoard::Hide() {
    TweenAnchored(gameObject(), Axis::Y, m_hideYPosition, 0.25f).Ease(Ease::InSine).OnComplete(this, [this] {
        // Raised only once the board has finished sliding out, so listeners can move on without
        // cutting the slide short.
        EVENT_Complete();
    });
    PlaySfx(m_sfxSwooshAssetReference);
}

void QuizUIStarBoard::TestShow() { SetY(m_showYPosition); }
void QuizUIStarBoard::TestHide() { SetY(m_hideYPosition); }
