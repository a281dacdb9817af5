/*
 * Registers the quiz's components and states with the engine's type registry and installs the
 * check for quiz questions.
 */
#include "activities/learning/quiz/quiz_types.h"

#include "activities/learning/quiz/quiz_activity.h"
#include "activities/learning/quiz/quiz_question_check.h"
#include "activities/learning/quiz/quiz_states.h"
#include "activities/learning/quiz/quiz_ui_equation_card.h"
#include "activities/learning/quiz/quiz_ui_equation_panel.h"
#include "activities/learning/quiz/quiz_ui_star_board.h"
#include "engine/content/registry.h"

void RegisterQuizTypes() {
    REGISTER_TYPES(QuizUIStar, QuizUIStarBoard, QuizUIEquationCard, QuizUIEquationCardTallycube,
                   QuizUIEquationCardPipling, QuizUIEquationCardSprite, QuizUIEquationCardSymbol, QuizUIEquationPanel,
                   QuizActivity, QuizStateVideoIntro, QuizStateIntro, QuizStateInstructions, QuizStateQuestion,
                   QuizStateAnswer, QuizStateComplete);
    // The check is handed over as a function pointer in a static member, so one assignment serves
    // every quiz config from here on.
    ActivityData::ActivityConfigQuiz::s_checkQuestions = &QuizQuestionCheck::CheckRecord;
}
