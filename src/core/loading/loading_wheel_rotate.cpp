#include "core/loading/loading_wheel_rotate.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void LoadingWheelRotate::Bind(Fields& fields) { FIELDS(speed); }

void LoadingWheelRotate::OnUpdate() {
    // Clockwise on the screen is a negative turn about z.
    transform().Rotate(Vec3(0, 0, -speed));
}
