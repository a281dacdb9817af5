#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

class Animator;

/// A badge that shows itself with an animation, hides again after a while, and then removes its object.
class IntroBadge : public Component {
public:
    void Bind(Fields& fields) override;

    /// Hides at once and removes the badge `_destroyDelay` seconds later.
    void Skip();

    float _showDelay = 0;     // seconds before the showing animation
    float _showDuration = 4;  // seconds between showing and hiding
    float _destroyDelay = 2;  // seconds from hiding until the object goes
    std::string _animationNameIn = "In";
    std::string _animationNameOut = "Out";
    Ref<Animator> _animator;
    std::string _currentState;

private:
    void OnEnable() override;

    Routine Sequence();
    Routine Removal();
    void Remove();
    void PlayState(const std::string& state);

    RoutineHandle m_sequence, m_removal;
};
