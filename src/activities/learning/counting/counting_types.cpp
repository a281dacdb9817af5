/*
 * Registers the counting game's components and states with the content registry and hands its
 * question check to the config record type.
 */
#include "activities/learning/counting/counting_types.h"

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_layout.h"
#include "activities/learning/counting/counting_question_check.h"
#include "activities/learning/counting/counting_question_states.h"
#include "activities/learning/counting/counting_states.h"
#include "activities/learning/counting/counting_target.h"
#include "activities/learning/counting/counting_widgets.h"
#include "engine/content/registry.h"

void RegisterCountingTypes() {
    REGISTER_TYPES(CountingDotling, CountingDraggableObject, CountingTargetDotling, CountingDraggableTarget,
                   CountingButtonContinue, CountingQuizPopover, CountingDotlingsLayoutTool, CountingLayout, CountingActivity,
                   CountingStateIntro, CountingStateQuestionGameA, CountingStateQuestionGameB, CountingStateQuiz,
                   CountingStateCount, CountingStateReveal, CountingStateReset, CountingStateComplete);
    // The check is stored as a function pointer in a static member of the config type, so one
    // assignment serves all counting records, and the config type reaches the check through the
    // pointer alone.
    ActivityData::ActivityConfigCounting::s_checkQuestions = &CountingQuestionCheck::CheckRecord;
}
