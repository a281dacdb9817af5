/*
 * Passes the scene name set in its fields to the hub's `LoadScene` when the action fires.
 */
#include "core/loading/scene_transitioner.h"

#include "core/hub_globals/hub_globals.h"
#include "engine/content/fields.h"

void SceneTransitioner::Bind(Fields& fields) {
    FIELDS(sceneToTransitionTo);
    ACTIONS(Transition);
}

void SceneTransitioner::Transition() { Hub::HubGlobals::LoadScene(sceneToTransitionTo); }
