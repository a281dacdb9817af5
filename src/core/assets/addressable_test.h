#pragma once

#include "engine/scene/component.h"

/// Says, when its scene starts, which content-delivery settings this build carries.
class AddressableTest : public Component {
private:
    void OnStart() override;
};
