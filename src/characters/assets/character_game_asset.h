#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/handle.h"
#include "engine/scene/object.h"

class Sprite;

/// One keyed picture of a character, a pose or a sticker: loaded once, kept until released.
class CharacterRewardItem {
public:
    using SpriteCallback = std::function<void(Shared<Sprite>)>;

    CharacterRewardItem() = default;
    explicit CharacterRewardItem(AssetReference itemAssetReference)
        : m_itemAssetReference(std::move(itemAssetReference)) {}
    CharacterRewardItem(std::string key, AssetReference itemAssetReference)
        : m_key(std::move(key)), m_itemAssetReference(std::move(itemAssetReference)) {}

    void Bind(Fields& fields);

    const std::string& key() const { return m_key; }
    const std::string& tallycube() const { return m_tallycube; }
    const std::string& id() const { return m_id; }
    const AssetReference& itemAssetReference() const { return m_itemAssetReference; }
    /// The same sticker in the grey that every sticker not won yet shares, as light whatever its friend's colours.
    const AssetReference& lockedAssetReference() const { return m_lockedAssetReference; }
    const AssetReference& sound() const { return m_soundAssetReference; }
    const Shared<Sprite>& cached() const { return m_itemSprite; }

    /// Calls back with the picture: at once when it is cached, else when its load is through, unless `owner` is gone by
    /// then. A failed load logs and calls nothing.
    void LoadItem(const Object& owner, SpriteCallback callback);
    void Release();

private:
    std::string m_key;
    AssetReference m_itemAssetReference;
    AssetReference m_lockedAssetReference;
    std::string m_tallycube, m_id;
    Handle<Sprite> m_spriteLoadHandle;
    Shared<Sprite> m_itemSprite;
    AssetReference m_soundAssetReference;
};

/// What the activities, the rewards and the sticker book need to show and voice one character without building it.
class CharacterGameAsset : public DataAsset {
public:
    static constexpr const char* c_GLIMMERSTANCE = "glimmerstance";
    static constexpr const char* c_SPRINGPAD = "springpad";
    static constexpr const char* c_STAIRTEAM = "stairteam";
    static constexpr const char* c_LINEART = "lineArt";
    /// The friend's digit, face and upper cubes at the size every friend shares in a small round or tile.
    static constexpr const char* c_PORTRAIT = "portrait";
    /// The same in grey, as every friend not met yet is shown alike.
    static constexpr const char* c_PORTRAIT_LOCKED = "portraitLocked";
    /// The friend standing in a frame of a fixed size, which scenes lay out by rule.
    static constexpr const char* c_FIGURE = "figure";

    using SpriteCallback = CharacterRewardItem::SpriteCallback;
    using SpritesCallback = std::function<void(std::vector<Shared<Sprite>>)>;

    void Bind(Fields& fields) override;

    int number() const { return m_number; }
    const std::string& numberString() const { return m_numberString; }
    const AssetReference& sound() const { return m_count; }
    /// One at random; none when there are none.
    AssetReference catchphrase() const;
    /// The tracing rhyme in English, with the mouth shapes that go with it.
    const AssetReference& letterTracingLipSyncData() const { return m_letterTracingLipSyncData; }
    const AssetReference& letterTracingLocalized() const { return m_letterTracingLocalized; }
    const AssetReference& lineart() const { return m_outlineAsset; }
    const AssetReference& silhouette() const { return m_outlineMaskAsset; }
    bool hasLineartAndSilhouette() const;
    std::vector<CharacterRewardItem>& rewardAssets() { return m_rewardAssets; }
    size_t loadHandleCount() const { return m_assetLoadHandles.size(); }

    void LoadPose(const std::string& key, SpriteCallback callback) { LoadSprite(key, std::move(callback)); }
    void LoadGlimmerstance(SpriteCallback callback) { LoadSprite(c_GLIMMERSTANCE, std::move(callback)); }
    void LoadSpringpad(SpriteCallback callback) { LoadSprite(c_SPRINGPAD, std::move(callback)); }
    void LoadStairteam(SpriteCallback callback) { LoadSprite(c_STAIRTEAM, std::move(callback)); }
    void LoadLineArt(SpriteCallback callback) { LoadSprite(c_LINEART, std::move(callback)); }
    void LoadPortrait(SpriteCallback callback) { LoadSprite(c_PORTRAIT, std::move(callback)); }
    void LoadLockedPortrait(SpriteCallback callback) { LoadSprite(c_PORTRAIT_LOCKED, std::move(callback)); }
    /// The pose of that key, else the default pose, else the first; none, at once, when there is no pose at all.
    void LoadSprite(const std::string& key, SpriteCallback callback);
    void LoadRewardSprite(const std::string& key, SpriteCallback callback);
    void LoadRewardSprites(SpritesCallback callback);
    void LoadNumeralSprites(SpritesCallback callback);
    /// Lets go of every picture loaded through the asset.
    void Release();

    int m_number = 0;
    std::string m_numberString;
    AssetReference m_count;
    std::vector<AssetReference> m_catchphrases;
    AssetReference m_letterTracingLipSyncData;
    AssetReference m_letterTracingLocalized;
    std::vector<std::string> m_textureKeys;
    std::vector<CharacterRewardItem> m_textureAssets;
    std::vector<AssetReference> m_numeralAssets;
    std::vector<CharacterRewardItem> m_rewardAssets;
    AssetReference m_outlineAsset, m_outlineMaskAsset;

private:
    void DoLoadSprites(const std::vector<AssetReference>& references, SpritesCallback callback);

    std::vector<BatchHandle<Sprite>> m_assetLoadHandles;
};
