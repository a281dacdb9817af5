/*
 * Hands the members of the build asset, the face lists and their single entries to the engine's
 * Fields through the FIELDS macro, each class naming its own members.
 */
#include "characters/build/character_build_helper.h"

#include "engine/content/fields.h"

void CharacterFaceData::Bind(Fields& fields) { FIELDS(FacePrefab, Scale, ZOffset); }

void CharacterFacePropData::Bind(Fields& fields) { FIELDS(Faces); }

// A part missing from these lists is not bound here. TallycubeBuilder copes with some empty
// entries: no block prefab means cubes from CubeParts, no pipling or shadow prefab skips that
// part, but an empty body rig ends the build.
void CharacterBuildHelper::Bind(Fields& fields) {
    FIELDS(_blockPrefab, _emptyBlockPrefab, _piplingPrefab, _shadowPrefab, _bodyShortArms, _bodyLongArms, _bodyEight,
           _bodyAnimationControllerShort, _bodyAnimationControllerLong, _bodyAnimationControllerEight);
    FIELDS(_pathHips, _pathArmL, _pathArmR, _pathHandL, _pathHandR, _pathLegL, _pathLegR, _pathFootL, _pathFootR,
           _pathEightHips, _pathEightyWatchArm, _pathArmGeoL, _pathArmGeoR, _pathLegGeoL, _pathLegGeoR, FaceAssets);
    FIELDS(TC2Shoes, TC11Shoes, TC15Shoes, TC20Shoes, TC22Shoes, TC28Shoes, TC36Shoes, TC45Shoes, TC11Shorts,
           TC12Shorts, TC18Shorts, TC22Shorts, TC24Shorts, TC10Hands, TC6Dots, TC17PaintSpots, TC29Badges, TC35Flower);
    FIELDS(TC3Buttons, TC5Hand, TC12Watch, TC18Watch, TC20Watch, TC20Hat, TC21Backpack, TC21Hat, TC24Watch, TC26Hat,
           TC30Watch, TC30Hat, TC31Binder, TC32Watch, TC36Watch, TC40Watch, TC45Watch, TC49Hats, TC50Watch, TC60Watch,
           TC70Watch, TC70Hair, TC80Watch, TC90Watch, TC90Hair, TC90Pocket, TC100Watch);
    FIELDS(TC22RightArmMaterial, MaterialRainbow, Limb02, Limb11, Limb15, Limb22, Limb28, Limb36, Limb45);
}
