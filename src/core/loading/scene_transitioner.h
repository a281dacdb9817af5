#pragma once

#include <string>

#include "engine/scene/component.h"

/// A control's action that opens a configured scene through the loading overlay.
class SceneTransitioner : public Component {
public:
    void Bind(Fields& fields) override;
    void Transition();

private:
    std::string sceneToTransitionTo;
};
