/*
 * Hands out a character's pictures on demand, loading them through Content and holding them until
 * released. A single picture goes from LoadSprite or LoadRewardSprite to the keyed item's
 * LoadItem, which caches the sprite and shares a load in progress. Whole sets go through
 * DoLoadSprites, which keeps one handle for each finished batch and leaves the items' caches
 * alone. A failed load is logged and its callback does not run. Release lets go of both kinds.
 */
#include "characters/assets/character_game_asset.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

void CharacterRewardItem::Bind(Fields& fields) {
    FIELDS(m_key, m_itemAssetReference, m_lockedAssetReference, m_tallycube, m_id, m_soundAssetReference);
}

// Answers from the cache, from a finished load, or by joining or starting one. The pending
// callback keeps a pointer to this item, which the asset holds in a vector, so that vector must
// not be resized before the load is through.
void CharacterRewardItem::LoadItem(const Object& owner, SpriteCallback callback) {
    if (m_itemSprite) {
        callback(m_itemSprite);
        return;
    }
    // A load that finished while nobody was listening (its asker left first) answers from what it got.
    if (m_spriteLoadHandle.valid() && m_spriteLoadHandle.done()) {
        // The failed handle is kept, so each later call ends here too, without a new try, until
        // Release.
        if (!m_spriteLoadHandle.succeeded() || !m_spriteLoadHandle.result()) {
            Log::Error("[CharacterRewardItem] Unable to load Sprite for key: {}", m_key);
            return;
        }
        m_itemSprite = m_spriteLoadHandle.result();
        callback(m_itemSprite);
        return;
    }
    // a load already under way is shared, so that asking twice loads once and answers both
    if (!m_spriteLoadHandle.valid()) m_spriteLoadHandle = Content::Load<Sprite>(m_itemAssetReference);
    const Handle<Sprite> handle = m_spriteLoadHandle;
    const std::string key = m_key;
    auto* self = this;
    handle.Then(
        const_cast<Object*>(&owner), [self, handle, key, callback = std::move(callback)](Shared<Sprite> sprite) {
            if (!handle.valid()) {
                Log::Error(
                    "[CharacterRewardItem] LoadItem: spriteHandle is not valid. This could be casused if the load "
                    "operation is called lots of times.");
                return;
            }
            if (!sprite) {
                Log::Error("[CharacterRewardItem] Unable to load Sprite for key: {}", key);
                return;
            }
            // Stored before the callback, so that a callback asking again is answered from the
            // cache.
            self->m_itemSprite = sprite;
            callback(sprite);
        });
}

void CharacterRewardItem::Release() {
    m_itemSprite = nullptr;
    m_spriteLoadHandle.Release();
}

void CharacterGameAsset::Bind(Fields& fields) {
    FIELDS(m_number, m_numberString, m_count, m_catchphrases, m_letterTracingLipSyncData, m_letterTracingLocalized,
           m_textureKeys, m_textureAssets, m_numeralAssets, m_rewardAssets, m_outlineAsset, m_outlineMaskAsset);
}

AssetReference CharacterGameAsset::catchphrase() const {
    if (m_catchphrases.empty()) return {};
    // Range has to leave out its upper end here: three phrases must give 0, 1 or 2.
    return m_catchphrases[size_t(Random::Range(0, int(m_catchphrases.size())))];
}

bool CharacterGameAsset::hasLineartAndSilhouette() const {
    return m_outlineAsset.valid() && m_outlineMaskAsset.valid();
}

void CharacterGameAsset::LoadSprite(const std::string& key, SpriteCallback callback) {
    const auto byKey = [this](const std::string& wanted) -> CharacterRewardItem* {
        for (auto& item : m_textureAssets) {
            if (item.key() == wanted) return &item;
        }
        return nullptr;
    };
    // With no pose of the asked key the default is tried, then the first pose, which counts only
    // if it has a reference. When all three fail the callback gets null, so callers must test for
    // it.
    CharacterRewardItem* chosen = byKey(key);
    if (!chosen) chosen = byKey(c_GLIMMERSTANCE);
    if (!chosen && !m_textureAssets.empty() && m_textureAssets.front().itemAssetReference()) {
        chosen = &m_textureAssets.front();
    }
    if (!chosen) {
        Log::Error("[CharacterGameAsset] Unable to find {} sprite for: {}", key, m_number);
        callback(nullptr);
        return;
    }
    chosen->LoadItem(*this, std::move(callback));
}

// No other sticker stands in for a missing one: the key is logged and the callback is not called.
void CharacterGameAsset::LoadRewardSprite(const std::string& key, SpriteCallback callback) {
    for (auto& item : m_rewardAssets) {
        if (item.key() == key) return item.LoadItem(*this, std::move(callback));
    }
    Log::Error("[CharacterGameAsset] Unable to find reward: {}", key);
}

void CharacterGameAsset::LoadRewardSprites(SpritesCallback callback) {
    std::vector<AssetReference> references;
    for (const auto& item : m_rewardAssets) {
        // Empty references are left out, so the sprites need not line up with m_rewardAssets:
        // three rewards with the second one empty give two sprites.
        if (item.itemAssetReference().valid()) references.push_back(item.itemAssetReference());
    }
    DoLoadSprites(references, std::move(callback));
}

void CharacterGameAsset::LoadNumeralSprites(SpritesCallback callback) {
    std::vector<AssetReference> references;
    for (const auto& reference : m_numeralAssets) {
        if (reference.valid()) references.push_back(reference);
    }
    DoLoadSprites(references, std::move(callback));
}

void CharacterGameAsset::DoLoadSprites(const std::vector<AssetReference>& references, SpritesCallback callback) {
    // An empty list ends here without calling back.
    if (references.empty()) return;
    const auto handle = Content::LoadBatch<Sprite>(references);
    if (!handle.valid()) {
        Log::Error(
            "[AssetManager] Unable to Load all addressabels: {{loadHandle.Status}} {{loadHandle.OperationException}}");
        return;
    }
    handle.Then(this, [this, handle, callback = std::move(callback)](const std::vector<Shared<Sprite>>& sprites) {
        if (!handle.succeeded() || sprites.empty()) {
            Log::Error("[CharacterGameAsset] The load of the character's pictures failed; has the content been baked?");
            handle.Release();
            return;
        }
        // Kept so that Release can let go of the batch; loading the same set twice adds two
        // handles.
        m_assetLoadHandles.push_back(handle);
        if (callback) callback(sprites);
    });
}

void CharacterGameAsset::Release() {
    for (const auto& handle : m_assetLoadHandles) handle.Release();
    m_assetLoadHandles.clear();
    for (auto& item : m_textureAssets) item.Release();
    for (auto& item : m_rewardAssets) item.Release();
}
