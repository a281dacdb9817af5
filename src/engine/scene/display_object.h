#pragma once

#include "engine/scene/component.h"

/// Shows and hides its object, alone or among the siblings that are display objects too.
class DisplayObject : public Component {
public:
    void Bind(Fields& fields) override;

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Shows this one and hides the others.
    void Solo();
    /// Hides this one and the others.
    void HideAll();

private:
    void HideSiblings();
};
