/*
 * Turns a question's equation into a row of cards and fits that row to the panel. SetEquation
 * clears the old row, parses the equation into tokens and adds a card for each one it can resolve,
 * then starts ResizeEquation, which lets the layout settle before FitRow scales the container. The
 * new cards are still hidden at that point: Show slides the panel in and Reveal grows the cards,
 * both left to the caller. m_fittedWidth links the parts, being negative while there is no fitted
 * row and otherwise the width to compare with on later frames.
 */
#include "activities/learning/quiz/quiz_ui_equation_panel.h"

#include "activities/learning/quiz/quiz_activity.h"
#include "activities/learning/quiz/quiz_equation.h"
#include "activities/learning/quiz/quiz_ui_equation_card.h"
#include "characters/assets/character_game_asset.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"

using ActivityData::ActivityQuizQuestion;
using ActivityData::ActivityQuizQuestionVisualType;

namespace {
// Lower limit of the row's scale; a row that would need less than this stays wider than the panel.
constexpr float kSmallestFit = 0.25f;
}

void QuizUIEquationPanel::Bind(Fields& fields) {
    FIELDS(m_activity, m_container, m_layoutGroup, m_showPosition, m_hidePosition, m_tallycubeCard, m_piplingCard,
           m_symbolCard, m_placeholderCard, m_spriteCard, m_monsterCard, m_customSpriteList);
    ACTIONS(Show, Hide, ForceHide, ClearEquation, TestEquation);
}

void QuizUIEquationPanel::OnWake() {
    // The panel starts at its hidden height with an empty row, and any cards already placed in the
    // container are removed.
    ForceHide();
    ClearEquation();
}

void QuizUIEquationPanel::OnDestroy() { CancelTweens(gameObject()); }

void QuizUIEquationPanel::ClearEquation() {
    if (m_layoutGroup) m_layoutGroup->SetEnabled(false);
    m_cards.clear();
    // A negative width stops OnLateUpdate from fitting until the new row has been laid out.
    m_fittedWidth = -1;
    if (!m_container) return;
    // This is a copy of the child list, so destroying children does not disturb the loop.
    const auto children = m_container->children();
    // Switched off at once, so that the next fit does not measure cards that are only waiting to go.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!*it) continue;
        (*it)->SetActive(false);
        Destroy(*it);
    }
    m_container->transform().SetLocalScale(1);
}

// Returns an empty Ref on failure, so callers test it before use. Only a card that has its
// component enters m_cards; an instance without one is destroyed again.
Ref<QuizUIEquationCard> QuizUIEquationPanel::AddCard(const Shared<Template>& cardTemplate) {
    if (!cardTemplate || !m_container) {
        Log::Error("[QuizUIEquationPanel] has no card template or container");
        return {};
    }
    const Ref<GameObject> object = Instantiate(cardTemplate, m_container);
    if (!object) return {};
    const Ref<QuizUIEquationCard> card = object->Get<QuizUIEquationCard>();
    if (!card) {
        Log::Error("[QuizUIEquationPanel] the card '{}' has no card component", object->name);
        Destroy(object);
        return {};
    }
    m_cards.push_back(card);
    return card;
}

void QuizUIEquationPanel::SetEquation(const ActivityQuizQuestion& question) {
    ClearEquation();
    // A token that cannot be resolved is skipped and the rest of the row is still built, so an
    // index into m_cards need not match the token's position in the equation.
    for (const auto& token : QuizEquation::Parse(question.m_equation)) {
        using QuizEquation::CardKind;
        switch (token.kind) {
            case CardKind::Character: {
                Shared<CharacterGameAsset> asset = m_activity ? m_activity->GetTallycube(token.number) : nullptr;
                if (!asset) {
                    // The look-up has said which character is missing; a card without it would show the wrong thing.
                    if (!m_activity) Log::Error("[QuizUIEquationPanel] Unable to find tallycube: '{}'", token.number);
                    break;
                }
                // The question's image key names a pose only when its visual type is Tallycube;
                // otherwise the empty string makes the card fall back to the portrait.
                const std::string pose =
                    question.m_visualType == ActivityQuizQuestionVisualType::Tallycube ? question.m_imageKey : "";
                if (const auto card = AddCard(m_tallycubeCard)) card->Setup(asset, pose);
                break;
            }
            case CardKind::Placeholder:
                // No Setup is called for this card, so it has to be hidden explicitly to wait for
                // Reveal like the others.
                if (const auto card = AddCard(m_placeholderCard)) card->ForceHide();
                break;
            case CardKind::Monster:
                if (const auto card = AddCard(m_monsterCard)) {
                    card->ForceHide();
                    if (token.mirrored) card->Flip();
                }
                break;
            case CardKind::Numeral:
                if (const auto card = AddCard(m_piplingCard)) card->Setup(token.text);
                break;
            case CardKind::Symbol:
                if (const auto card = AddCard(m_symbolCard)) card->Setup(token.text);
                break;
            case CardKind::Picture: {
                Shared<Sprite> found;
                for (const auto& sprite : m_customSpriteList) {
                    // The first sprite whose name contains the word wins, so the order of the list
                    // matters: "plate" would also match a sprite named "emptyplate" if that came
                    // first.
                    if (sprite && sprite->name().find(token.text) != std::string::npos) {
                        found = sprite;
                        break;
                    }
                }
                if (!found) {
                    Log::Error("[QuizUIEquationPanel] Unable to find Custom Sprite: {}", token.text);
                    break;
                }
                if (const auto card = AddCard(m_spriteCard)) {
                    card->Setup(found);
                    const auto picture = dynamic_cast<QuizUIEquationCardSprite*>(card.get());
                    if (picture && picture->m_image && found->name().find("emptyplate") != std::string::npos) {
                        picture->m_image->transform().SetLocalScale(2);
                    }
                }
                break;
            }
        }
    }
    Start(ResizeEquation());
}

// Spreads the work over fixed steps: the group is off for one step, then enabled and rebuilt, and
// the row is measured one step later. Measuring straight after adding the cards could read a width
// from before the layout.
Routine QuizUIEquationPanel::ResizeEquation() {
    if (m_layoutGroup) m_layoutGroup->SetEnabled(false);
    co_await NextFixedStep();
    if (m_layoutGroup) m_layoutGroup->SetEnabled(true);
    Layout::Rebuild();
    co_await NextFixedStep();
    FitRow();
}

void QuizUIEquationPanel::FitRow() {
    if (!m_container || !m_container->rect() || !rect()) return;
    const float panelWidth = rect()->size().x;
    const float rowWidth = m_container->rect()->size().x;
    float scale = 1;
    // A panel of 800 and a row of 1000 give 0.8; a panel of 200 would give 0.2 and is held at
    // 0.25. A row that already fits keeps scale 1, and the test for a positive width avoids
    // dividing by zero.
    if (rowWidth > 0 && panelWidth < rowWidth) scale = std::max(kSmallestFit, panelWidth / rowWidth);
    m_container->transform().SetLocalScale(scale);
    m_fittedWidth = panelWidth;
}

void QuizUIEquationPanel::OnLateUpdate() {
    // the panel stretches with the window, so a resized window fits the row again
    if (m_fittedWidth >= 0 && rect() && rect()->size().x != m_fittedWidth) FitRow();
}

void QuizUIEquationPanel::Reveal(float initalDelay) {
    for (size_t i = 0; i < m_cards.size(); ++i) {
        // Cards start 0.1 apart in row order: with an initial delay of 0.5 the third one starts at
        // 0.7.
        if (m_cards[i]) m_cards[i]->Show(initalDelay + 0.1f * float(i));
    }
}

void QuizUIEquationPanel::Show() { TweenAnchored(gameObject(), Axis::Y, m_showPosition, 0.5f).Ease(Ease::OutSine); }

void QuizUIEquationPanel::Hide() { TweenAnchored(gameObject(), Axis::Y, m_hidePosition, 0.5f).Ease(Ease::InSine); }

void QuizUIEquationPanel::ForceHide() {
    // A slide still in progress would otherwise carry the panel away from the hidden height set
    // below.
    CancelTweens(gameObject());
    if (!rect()) return;
    Vec2 position = rect()->anchoredPosition();
    position.y = m_hidePosition;
    rect()->SetAnchoredPosition(position);
}

void QuizUIEquationPanel::TestEquation() {
    if (!m_activity) return;
    const auto& config = m_activity->defaultActivityConfig();
    // Uses the first question of the activity's default config, and does nothing if there is none.
    if (config && !config->questions().empty()) SetEquation(config->questions().front());
}
