#pragma once

#include "engine/scene/component.h"

/// Turns the loading overlay's wheel clockwise, a fixed number of degrees each frame.
class LoadingWheelRotate : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnUpdate() override;

    float speed = 4;  // degrees a frame
};
