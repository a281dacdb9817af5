#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/asset.h"

/// A face template for one size of face area, with its fitting.
struct CharacterFaceData {
    Shared<Template> FacePrefab;
    float Scale = 1;
    /// Cubes; how far the face stands out in front of the cube's surface.
    float ZOffset = 0;

    void Bind(Fields& fields);
};

/// One character's faces: for a one-cell face, a wide or two-row face, and a face three or more rows high.
class CharacterFacePropData : public DataAsset {
public:
    void Bind(Fields& fields) override;

    std::vector<CharacterFaceData> Faces;
};

/// Every part that the cube characters are built from, shared by all hundred.
class CharacterBuildHelper : public DataAsset {
public:
    void Bind(Fields& fields) override;

    Shared<Template> _blockPrefab, _emptyBlockPrefab, _piplingPrefab, _shadowPrefab;
    AssetReference _bodyShortArms, _bodyLongArms, _bodyEight;
    Shared<AnimatorController> _bodyAnimationControllerShort, _bodyAnimationControllerLong,
        _bodyAnimationControllerEight;
    std::string _pathHips, _pathArmL, _pathArmR, _pathHandL, _pathHandR, _pathLegL, _pathLegR, _pathFootL, _pathFootR,
        _pathEightHips, _pathEightyWatchArm, _pathArmGeoL, _pathArmGeoR, _pathLegGeoL, _pathLegGeoR;
    /// Entry n for character n.
    std::vector<AssetReference> FaceAssets;

    /// Accessories by character; pairs are left, then right.
    std::vector<AssetReference> TC2Shoes, TC11Shoes, TC15Shoes, TC20Shoes, TC22Shoes, TC28Shoes, TC36Shoes, TC45Shoes;
    std::vector<AssetReference> TC11Shorts, TC12Shorts, TC18Shorts, TC22Shorts, TC24Shorts, TC10Hands;
    /// Sprites, by accessory mark - 1.
    std::vector<AssetReference> TC6Dots, TC17PaintSpots, TC29Badges;
    AssetReference TC35Flower;
    AssetReference TC3Buttons, TC5Hand, TC12Watch, TC18Watch, TC20Watch, TC20Hat, TC21Backpack, TC21Hat, TC24Watch,
        TC26Hat, TC30Watch, TC30Hat, TC31Binder, TC32Watch, TC36Watch, TC40Watch, TC45Watch, TC49Hats, TC50Watch,
        TC60Watch, TC70Watch, TC70Hair, TC80Watch, TC90Watch, TC90Hair, TC90Pocket, TC100Watch;
    AssetReference TC22RightArmMaterial, MaterialRainbow, Limb02, Limb11, Limb15, Limb22, Limb28, Limb36, Limb45;
};
