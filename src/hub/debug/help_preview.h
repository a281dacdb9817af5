#pragma once

#include "engine/scene/component.h"
#include "hub/help/help_controller.h"

namespace TCDebugging {

/// Shows the hint hand's three gestures one after another at a few places, so that they can be looked at.
class HelpPreview : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Next();
    void Later();

    Ref<Hub::HelpController> m_help;
    std::vector<Vec3> m_places;
    int m_turn = 0;
};

}  // namespace TCDebugging
