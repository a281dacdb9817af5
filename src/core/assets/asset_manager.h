#pragma once

#include <string>
#include <vector>

#include "core/service.h"
#include "engine/content/handle.h"
#include "engine/scene/event.h"

/// A content key and the content it stands for.
struct AssetManagerAssetReference {
    std::string key;
    AssetReference asset;

    void Bind(Fields& fields);
};

/// Maps content keys (character numbers, picture keys) to references of content loaded by address, and loads the
/// characters' content assets itself, one, several or all at once, reporting the result through its events.
class AssetManager : public Service<AssetManager> {
public:
    using Catalogue = std::vector<AssetManagerAssetReference>;

    /// The loaded records are characters' content assets; listeners own the handle they are given.
    Event<Shared<DataAsset>, Handle<DataAsset>> Event_CharacterAssetLoaded;
    Event<std::vector<Shared<DataAsset>>, BatchHandle<DataAsset>> Event_CharacterAssetsLoaded;
    /// The loaded trace record.
    Event<Shared<DataAsset>, Handle<DataAsset>> Event_TraceActionLoaded;
    /// The load that failed, single or batch; not valid when there was nothing to load.
    Event<AnyLoading> Event_Error;
    Event<> Event_StickerUnlockNotFound, Event_CharacterNotFound;

    void Bind(Fields& fields) override;

    AssetReference GetCharacterAssetReference(int number) const;
    AssetReference GetCharacterAssetReference(const std::string& number) const;
    AssetReference GetQuizObjectAssetReference(const std::string& key) const;
    AssetReference GetDiceSpriteReference(int number) const { return Find(_diceSpriteAssets, number); }
    AssetReference GetDominoSpriteReference(int number) const { return Find(_dominioSpriteAssets, number); }
    AssetReference GetFingerSpriteReference(int number) const { return Find(_fingerSpriteAssets, number); }
    AssetReference GetLadybirdSpriteReference(int number) const { return Find(_ladybirdSpriteAssets, number); }
    AssetReference GetButtonSpriteReference(int number) const { return Find(_buttonSpriteAssets, number); }
    AssetReference GetTenframeSpriteReference(int number) const { return Find(_tenframeSpriteAssets, number); }
    AssetReference GetDotlingSpriteReference(int number) const { return Find(_dotlingSpriteAssets, number); }
    AssetReference GetDotlingAssetReference(int number) const { return Find(_dotlingSoundAssets, number); }
    AssetReference GetNumberVOAssetReference(int number) const { return Find(_numberSoundAssets, number); }
    AssetReference GetNumberCharacterVOAssetReference(int number) const {
        return Find(_numberCharacterSoundAssets, number);
    }

    void LoadCharacterAssetSingle(int number);
    void LoadCharacterAssetMultiple(const std::vector<int>& numbers);
    void LoadAllCharacterAssets();
    /// Loads one trace record; nothing in the game asks for one this way.
    void LoadTraceAction(const AssetReference& reference);

    /// The first entry whose key is exactly `key`; an empty reference when none is.
    static AssetReference Find(const Catalogue& list, const std::string& key);
    static AssetReference Find(const Catalogue& list, int number) { return Find(list, std::to_string(number)); }

    Catalogue _characterAssets, _quizObjectAssets, _diceSpriteAssets, _dominioSpriteAssets, _fingerSpriteAssets,
        _ladybirdSpriteAssets, _buttonSpriteAssets, _tenframeSpriteAssets, _dotlingSpriteAssets, _dotlingSoundAssets,
        _numberSoundAssets, _numberCharacterSoundAssets;

private:
    void LoadBatch(const std::vector<AssetReference>& references);
};
