/*
 * Resolves content keys to references by searching the bound lists, and loads character and trace
 * records without waiting for them. A character load first checks that there is something to load,
 * then hands the references to `Content` and reports from the `Then` callback. Success and failure
 * both arrive as events, so listeners must be registered before a load is asked for.
 */
#include "core/assets/asset_manager.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace {
/// Logged as it stands, braces and all.
constexpr const char* kUnableToLoad =
    "[AssetManager] Unable to Load all addressabels: {loadHandle.Status} {loadHandle.OperationException}";
// Passed to the log as the format itself, so it must stay free of braces, unlike the text above,
// which goes through "{}".
constexpr const char* kFailed =
    "[AssetManager] The addressable asset has failed to load; the content must be built before it can be loaded";
}  // namespace

void AssetManagerAssetReference::Bind(Fields& fields) { FIELDS(key, asset); }

void AssetManager::Bind(Fields& fields) {
    fields("_dontDestroyOnLoad", _dontDestroyOnLoad);
    FIELDS(_characterAssets, _quizObjectAssets, _diceSpriteAssets, _dominioSpriteAssets, _fingerSpriteAssets,
           _ladybirdSpriteAssets, _buttonSpriteAssets, _tenframeSpriteAssets, _dotlingSpriteAssets, _dotlingSoundAssets,
           _numberSoundAssets, _numberCharacterSoundAssets);
}

AssetReference AssetManager::Find(const Catalogue& list, const std::string& key) {
    for (const auto& entry : list) {
        if (entry.key == key) return entry.asset;
    }
    return {};
}

// The number is compared as text: 7 finds the key "7" but not "07".
AssetReference AssetManager::GetCharacterAssetReference(int number) const { return Find(_characterAssets, number); }
AssetReference AssetManager::GetCharacterAssetReference(const std::string& number) const {
    return Find(_characterAssets, number);
}
AssetReference AssetManager::GetQuizObjectAssetReference(const std::string& key) const {
    return Find(_quizObjectAssets, key);
}

void AssetManager::LoadCharacterAssetSingle(int number) {
    const AssetReference reference = GetCharacterAssetReference(number);
    // Empty both for an unknown number and for an entry without an asset; the error then carries
    // an empty handle.
    if (!reference) {
        Log::Error("{}", kUnableToLoad);
        Event_Error(Handle<DataAsset>());
        return;
    }
    const Handle<DataAsset> handle = Content::Load<DataAsset>(reference);
    handle.Then(this, [this, handle](const Shared<DataAsset>& asset) {
        if (!asset) {
            Log::Error(kFailed);
            Event_Error(handle);
            return;
        }
        Event_CharacterAssetLoaded(asset, handle);
    });
}

void AssetManager::LoadCharacterAssetMultiple(const std::vector<int>& numbers) {
    // An empty list is only logged here; `LoadBatch` then raises the error event, so the caller
    // still gets an answer.
    if (numbers.empty()) Log::Error("[AssetManager] LoadCharacterAssetMultiple: numbers is empty.");
    std::vector<AssetReference> batch;
    // A number without an entry adds an empty reference, which keeps the batch in step with
    // `numbers`: two numbers, one unknown, still make two references.
    for (const int number : numbers) batch.push_back(GetCharacterAssetReference(number));
    LoadBatch(batch);
}

void AssetManager::LoadAllCharacterAssets() {
    std::vector<AssetReference> batch;
    for (const auto& entry : _characterAssets) batch.push_back(entry.asset);
    LoadBatch(batch);
}

void AssetManager::LoadBatch(const std::vector<AssetReference>& references) {
    // True for an empty batch as well. One valid reference is enough to go on.
    if (std::ranges::none_of(references, [](const AssetReference& each) { return bool(each); })) {
        Log::Error("{}", kUnableToLoad);
        Event_Error(BatchHandle<DataAsset>());
        return;
    }
    const BatchHandle<DataAsset> handle = Content::LoadBatch<DataAsset>(references);
    handle.Then(this, [this, handle](const std::vector<Shared<DataAsset>>& assets) {
        // Only a wholly empty result counts as failure; any other list reaches the listeners
        // unfiltered.
        if (assets.empty()) {
            Log::Error(kFailed);
            Event_Error(handle);
            return;
        }
        Event_CharacterAssetsLoaded(assets, handle);
    });
}

void AssetManager::LoadTraceAction(const AssetReference& reference) {
    const Handle<DataAsset> handle = Content::Load<DataAsset>(reference);
    handle.Then(this, [this, handle](const Shared<DataAsset>& asset) {
        // A null asset is the sign of failure, and the error event passes on the handle of that
        // load.
        if (!asset) {
            Log::Error(kFailed);
            Event_Error(handle);
            return;
        }
        Event_TraceActionLoaded(asset, handle);
    });
}
