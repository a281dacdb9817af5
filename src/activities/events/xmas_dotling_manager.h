#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace Dotlings {
class Dotling2D;
}

namespace Xmas {

using Dotlings::Dotling2D;

/// One place for a blob on the Christmas tree.
class TreeSlot : public Component {
public:
    void Bind(Fields& fields) override;

    ::Transform& Transform() const { return transform(); }

    bool Allocated = false;
    Ref<Dotling2D> Blob;

private:
    void OnWake() override;

    /// Shows where the place is while the scene is written; it goes when the game runs.
    Ref<GameObject> _indicator;
};

/// The tree's places of one number, in the order they fill.
struct TreeSlotGroup {
    std::vector<Ref<TreeSlot>> Group;

    void Bind(Fields& fields);
};

/// Marks a blob drawn by the foreground camera; on its way to the tree it moves to the tree's layer.
class ForegroundDotling : public Component {};

/// The Christmas hunt's data: the tree's places by number, the hidden blobs and the spoken count.
class XmasDotlingManager : public Component {
public:
    void Bind(Fields& fields) override;

    const std::vector<TreeSlotGroup>& TreeSlotGroups() const { return _treeSlotGroups; }
    std::vector<Ref<Dotling2D>>& Dotlings() { return _dotlings; }
    const std::vector<AssetReference>& DotlingVO() const { return _dotlingVO; }

    /// The places of a number from 1 up; none, with an error, for a number the tree has no places for.
    TreeSlotGroup* GetTreeSlotGroup(int dotlingNum);

private:
    /// Group i holds the places of number i + 1.
    std::vector<TreeSlotGroup> _treeSlotGroups;
    std::vector<Ref<Dotling2D>> _dotlings;
    /// Entry i says i + 1.
    std::vector<AssetReference> _dotlingVO;
};

}  // namespace Xmas
