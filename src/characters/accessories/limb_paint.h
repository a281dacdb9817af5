#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/maths.h"

/// A look for a limb: one colour, or a run of colours that the limbs it is put on take one after another.
class LimbPaint : public DataAsset {
public:
    void Bind(Fields& fields) override;

    std::vector<Color> colors;
};
