/*
 * Enters the character classes in the engine's registry, from cubes, rigs and faces to
 * accessories, blobs and letters. Everything happens in one function that keeps no state of its
 * own, and content that refers to these types by name depends on it having run first.
 */
#include "characters/character_types.h"

#include "characters/accessories/limb_paint.h"
#include "characters/accessories/tallycube_accessory.h"
#include "characters/assets/character_game_asset.h"
#include "characters/assets/character_picture.h"
#include "characters/blobs/dotling.h"
#include "characters/blobs/dotling_2d.h"
#include "characters/build/character_build_helper.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/cubes/tallycube_cube_cage.h"
#include "characters/digit/pipling_sprite.h"
#include "characters/face/blink.h"
#include "characters/letters/lettercube.h"
#include "characters/older/older_rig.h"
#include "characters/face/tallycube_face.h"
#include "characters/figure/tallycube2.h"
#include "characters/rig/tallycube_rig.h"
#include "characters/voice/tc_localized_audio.h"
#include "engine/content/registry.h"

void RegisterCharacterTypes() {
    REGISTER_TYPES(Tallycube2, TCLocalizedAudio, TallycubeAccessory, PiplingSprite, TallycubeCube, TallycubeCubeCage, TallycubeRig, TallycubeFace,
                   CharacterBuildHelper, CharacterFacePropData, LimbPaint,
                   CharacterGameAsset, CharacterPicture);
    // the blobs go by their names without the namespace
    Registry::Add<Dotlings::Dotling2D>("Dotling2D");
    // The key is the string given here, not the C++ name: renaming the class leaves it as it is,
    // while editing the string changes what content must say.
    Registry::Add<Dotlings::EyeFollowMouse>("EyeFollowMouse");
    REGISTER_TYPES(BodyPartHelper, EightBody, BodyAnimationOffsets, GhostSpriteHelper);
    REGISTER_TYPES(Dotling, Lettercube, Blink, Blink2, StateMachineRandomAnimation, TestCharacterScaling);
}
