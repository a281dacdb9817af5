#pragma once

#include <string>

#include "characters/assets/character_game_asset.h"
#include "engine/engine.h"

class Image;

/// Shows one character's picture (one of the keys of its content asset: a pose, its portrait or its figure) on the
/// image of its object, so that a scene names the character rather than a picture, and the picture is always the one
/// that the bake drew from the character's figure.
class CharacterPicture : public Component {
public:
    void Bind(Fields& fields) override;

    int m_number = 1;
    std::string m_pose = CharacterGameAsset::c_PORTRAIT;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void HandleAsset(Shared<CharacterGameAsset> asset);

    Handle<CharacterGameAsset> m_asset;
    Shared<CharacterGameAsset> m_loaded;
};
