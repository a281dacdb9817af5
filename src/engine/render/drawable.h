#pragma once

#include <string>
#include <vector>

#include "engine/render/batch.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Camera;

/// The order that sorting layers draw in, back to front. "Default" is there unless the list leaves it out.
namespace SortingLayers {
void SetNames(std::vector<std::string> names);
/// An unknown name logs an error and sorts as "Default".
int Index(const std::string& name);
}  // namespace SortingLayers

/// What a camera draws see-through, in order of sorting layer, order in layer, then distance, farthest first.
class Drawable : public Component {
public:
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

    void Bind(Fields& fields) override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    /// Adds its geometry in world space.
    virtual void Emit(Batcher& batcher, const Camera& camera) = 0;
    /// Starts decoding the pictures it shows, ahead of the frames that draw them.
    virtual void Prefetch() {}
    /// The point whose distance from the camera sorts it among equals.
    virtual Vec3 SortPoint() const { return transform().position(); }
};

/// Sorts every drawable under it as one, by its own layer and order; inside the group they sort among themselves.
class SortingGroup : public Component {
public:
    void Bind(Fields& fields) override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};
