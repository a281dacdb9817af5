/*
 * Shows or hides an object together with its siblings under the same parent; an object without a
 * parent changes only itself.
 */
#include "engine/scene/display_object.h"

#include "engine/content/fields.h"

void DisplayObject::Bind(Fields&) {}

void DisplayObject::Solo() {
    HideSiblings();
    Show();
}

void DisplayObject::HideAll() {
    HideSiblings();
    Hide();
}

void DisplayObject::HideSiblings() {
    GameObject* above = gameObject().parent();
    if (!above) return;
    for (const auto& sibling : above->children()) {
        // Siblings without a DisplayObject keep their state.
        if (sibling && sibling.get() != &gameObject() && sibling->FindComponent<DisplayObject>())
            sibling->SetActive(false);
    }
}
