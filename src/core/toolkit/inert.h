#pragma once

#include "engine/scene/component.h"

// Components that scenes carry and that do nothing in this game. They are kept so that those scenes stay whole.

namespace Fernwick {

/// Marks a scene in which no analytics are wanted.
class DisableAnalytics : public Component {};

}  // namespace Fernwick

/// Holds a sorting order for a mesh drawn among sprites.
class MeshSpriteSorting : public Component {
public:
    void Bind(Fields& fields) override;

private:
    int m_sortingOrder = -1000000000;
    std::string m_sortingLayer;
    Ref<GameObject> m_targetRenderer;
};

class SimpleSpriteCombine : public Component {};

class TestCompression : public Component {
private:
    void OnStart() override {}
    void OnUpdate() override {}
};
