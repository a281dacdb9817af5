/*
 * Walks the object tree depth first, tinting each component that implements ITintable and passing
 * over the rest.
 */
#include "characters/cubes/tint_all.h"

#include "engine/scene/component.h"

void TintAll(GameObject& root, Color color) {
    for (const auto& component : root.components()) {
        if (auto* tint = dynamic_cast<ITintable*>(component.get())) tint->SetColor(color);
    }
    for (const auto& child : root.childList()) TintAll(*child, color);
}
