#include "hub/debug/help_preview.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"

namespace TCDebugging {

using Gesture = Hub::HelpController::AnimationStates;

void HelpPreview::Bind(Fields& fields) { FIELDS(m_help, m_places); }

void HelpPreview::OnStart() {
    if (!m_help) return;
    m_help->Setup(m_places, 1, true);
    Next();
}

void HelpPreview::Next() {
    if (!m_help) return;
    static constexpr Gesture kGestures[] = {Gesture::default_click, Gesture::default_clickDragUp,
                                            Gesture::default_clickDragRight};
    m_help->PlayState(kGestures[m_turn++ % 3], Callback<>(this, &HelpPreview::Later));
}

void HelpPreview::Later() {
    // After the hand has settled back to waiting, which happens just after the gesture's callback.
    TweenDelay(gameObject(), 0.6f, Callback<>(this, &HelpPreview::Next));
}

}  // namespace TCDebugging
