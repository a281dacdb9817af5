#pragma once

#include <vector>

#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class HorizontalLayoutGroup;
class QuizActivity;
class QuizUIEquationCard;
class Sprite;

/// The strip at the top of the quiz stage that shows the question as a row of cards: characters, numerals, marks,
/// the gap to fill, the comparison monster and pictures. It builds the row from the question's equation, shrinks it
/// to fit, slides in and reveals the cards one after another.
class QuizUIEquationPanel : public Component {
public:
    void Bind(Fields& fields) override;

    void SetEquation(const ActivityData::ActivityQuizQuestion& question);
    void Reveal(float initalDelay);
    void Show();
    void Hide();
    void ForceHide();
    void ClearEquation();
    void TestEquation();

    const std::vector<Ref<QuizUIEquationCard>>& cards() const { return m_cards; }

    Ref<QuizActivity> m_activity;
    Ref<GameObject> m_container;
    Ref<HorizontalLayoutGroup> m_layoutGroup;
    /// Anchored y, canvas units.
    float m_showPosition = 0, m_hidePosition = 615;
    Shared<Template> m_tallycubeCard, m_piplingCard, m_symbolCard, m_placeholderCard, m_spriteCard, m_monsterCard;
    std::vector<Shared<Sprite>> m_customSpriteList;

private:
    void OnWake() override;
    void OnDestroy() override;
    Ref<QuizUIEquationCard> AddCard(const Shared<Template>& cardTemplate);
    Routine ResizeEquation();
    void OnLateUpdate() override;
    /// Scales the laid-out row down to the panel's width.
    void FitRow();

    std::vector<Ref<QuizUIEquationCard>> m_cards;
    /// The panel width that the row was last fitted to, canvas units; below 0 until the row is laid out.
    float m_fittedWidth = -1;
};
