#include "activities/learning/tracing/tracing_types.h"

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
#include "engine/content/registry.h"

void RegisterTracingTypes() {
    REGISTER_TYPES(TraceObjectConfig, TraceDot, TracingNumber, TracingNumberContainer, TracingActivity,
                   TracingCameraFocus, TracingTallycube, TracingDraggableObject, TracingTutorialFinger,
                   TracingStateMeetLast, TracingStateMeetCombine, TracingStateMeetNew, TracingStateMeetTap,
                   TracingStateTraceIntro, TracingStateTraceTutorial, TracingStateTraceReset,
                   TracingStateTraceInteraction, TracingStateTraceComplete, TracingStateReward);
}
