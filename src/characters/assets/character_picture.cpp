/*
 * Loads the character's content asset when first enabled, asks it for one pose, and puts the
 * sprite on the object's Image when it arrives.
 */
#include "characters/assets/character_picture.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

void CharacterPicture::Bind(Fields& fields) { FIELDS(m_number, m_pose); }

void CharacterPicture::OnEnable() {
    if (m_loaded || m_asset.valid()) return;
    // The number is clamped and padded to three digits: 7 gives character_007, 250 gives
    // character_100.
    m_asset = Content::Load<CharacterGameAsset>(
        AssetReference(fmt::format("characters/game/character_{:03}", std::clamp(m_number, 1, 100))));
    m_asset.Then(this, &CharacterPicture::HandleAsset);
}

void CharacterPicture::HandleAsset(Shared<CharacterGameAsset> asset) {
    if (!asset) return;
    m_loaded = asset;
    // The pose load is tied to the asset's life, not this component's, so the callback has to test
    // self.
    const Ref<CharacterPicture> self(this);
    asset->LoadPose(m_pose, [self](Shared<Sprite> sprite) {
        if (!self || !sprite) return;
        if (auto* image = self->gameObject().FindComponent<Image>()) {
            image->sprite = std::move(sprite);
            image->SetAlpha(1);  // the image stays clear until its picture is in
        }
    });
}

void CharacterPicture::OnDestroy() { m_asset.Release(); }
