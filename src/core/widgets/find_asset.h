#pragma once

#include <string>

#include "engine/scene/component.h"

/// An authoring note on an object: the file that the object was made from, for whoever edits the scene next.
class FindAsset : public Component {
public:
    void Bind(Fields& fields) override;

    std::string FilePath;
};
