#pragma once

#include "engine/scene/component.h"

/// Grows a character's limbs when it wakes: the bones that the builder moves onto the cubes, each with its rounded
/// arm or leg, hand or foot. Two arms and two legs, short or long; or the eight-limbed rig of tentacles.
class TallycubeRig : public Component {
public:
    enum class Kind { Short, Long, Eight };

    void Bind(Fields& fields) override;

    Kind kind = Kind::Long;

    /// Grows the bones now, for a rig that is still hidden; a rig grows only once.
    void Grow();

private:
    void OnWake() override { Grow(); }
    void GrowTwoArmed();
    void GrowEight();
};
