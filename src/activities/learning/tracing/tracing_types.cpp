/*
 * Registers the tracing activity's classes with content and installs the check that a record's
 * numerals match its number. The record type holds just the hook; the lambda here supplies the
 * part that knows TraceObjectConfig, and it runs when the hook is called, not at registration.
 */
#include "activities/learning/tracing/tracing_types.h"

#include "hub/activity_data/activity_config.h"

#include "activities/learning/tracing/trace_dot.h"
#include "activities/learning/tracing/trace_object_config.h"
#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_camera_focus.h"
#include "activities/learning/tracing/tracing_draggable_object.h"
#include "activities/learning/tracing/tracing_meet_combine.h"
#include "activities/learning/tracing/tracing_meet_states.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_state_reward.h"
#include "activities/learning/tracing/tracing_state_trace_interaction.h"
#include "activities/learning/tracing/tracing_state_trace_tutorial.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "activities/learning/tracing/tracing_trace_steps.h"
#include "activities/learning/tracing/tracing_tutorial_finger.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"

void RegisterTracingTypes() {
    // A record's numerals, in writing order, spell its number.
    ActivityData::ActivityConfigMeetTheTC::s_checkNumerals = [](const ActivityData::ActivityConfigMeetTheTC& record,
                                                                std::vector<std::string>& problems) {
        std::string spelt;
        for (const auto& config : record.configs()) {
            // A config that is unset or yields nothing adds "?", which no number contains, so the
            // comparison below fails and the message shows which place is empty.
            const auto digit = config ? Content::LoadNow<TraceObjectConfig>(config.address) : nullptr;
            spelt += digit ? std::to_string(digit->id()) : "?";
        }
        // Compared as text, so order and count both matter: for 12, the ids 1 and 2 spell "12" and
        // pass, while 2 and 1 spell "21" and add a problem. A record without configs spells
        // nothing and is reported too.
        if (spelt != std::to_string(record.tallycubeID())) {
            problems.push_back(fmt::format("the numerals {} do not spell {}", spelt, record.tallycubeID()));
        }
    };
    REGISTER_TYPES(TraceObjectConfig, TraceDot, TracingNumber, TracingNumberContainer, TracingActivity,
                   TracingCameraFocus, TracingTallycube, TracingDraggableObject, TracingTutorialFinger,
                   TracingStateMeetLast, TracingStateMeetCombine, TracingStateMeetNew, TracingStateMeetTap,
                   TracingStateTraceIntro, TracingStateTraceTutorial, TracingStateTraceReset,
                   TracingStateTraceInteraction, TracingStateTraceComplete, TracingStateReward);
}
