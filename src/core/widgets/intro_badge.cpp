#include "core/widgets/intro_badge.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void IntroBadge::Bind(Fields& fields) {
    FIELDS(_showDelay, _showDuration, _destroyDelay, _animationNameIn, _animationNameOut, _animator);
    ACTIONS(Skip);
}

void IntroBadge::OnEnable() {
    if (!_animator) _animator = Get<Animator>();
    SetActive(true);
    transform().SetLocalScale(Vec3(1));
    m_sequence = Start(Sequence());
    m_removal = Start(Removal());
}

Routine IntroBadge::Sequence() {
    // A wait of nothing would still cost a frame, and the badge should show in the frame it appears.
    if (_showDelay > 0) co_await Seconds(_showDelay);
    PlayState(_animationNameIn);
    co_await Seconds(_showDuration);
    PlayState(_animationNameOut);
}

Routine IntroBadge::Removal() {
    co_await Seconds(_showDelay + _showDuration + _destroyDelay);
    Remove();
}

void IntroBadge::Skip() {
    m_sequence.Stop();
    m_removal.Stop();
    PlayState(_animationNameOut);
    // A delayed call outlives the deactivation that would end a routine.
    Invoke(&IntroBadge::Remove, _destroyDelay);
}

void IntroBadge::Remove() {
    SetActive(false);
    Destroy(gameObject());
}

void IntroBadge::PlayState(const std::string& state) {
    if (state == _currentState) return;
    if (_animator) _animator->Play(state, 0);
    _currentState = state;
}
