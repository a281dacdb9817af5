#pragma once

#include "engine/scene/component.h"

class Button;
class EventTrigger;

namespace Fernwick {

/// Makes a button count a child's burst of taps once: after a tap it swells, and ignores taps for a while.
class SingleClick : public Component {
public:
    void Bind(Fields& fields) override;

    /// Bound to the button's click.
    void OnInteraction();

    float delayEnable = 3;  // seconds
    bool IsInteractive = true;
    Ref<Button> button;
    Ref<EventTrigger> eventTrigger;

private:
    void OnWake() override;
    void OnDestroy() override;
    void Reenable();
};

}  // namespace Fernwick
