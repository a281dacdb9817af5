#pragma once

#include <array>
#include <span>

#include "activities/play/stickerbook/stickerbook_page.h"
#include "engine/content/handle.h"

class CharacterGameAsset;
class DisplayObject;
class Sprite;
class StickerbookBalloonButton;
class StickerbookStickerButton;
class StickerbookTallycubeButton;

/// A level's page: a tile for each friend met on that level, in number order, showing one after another.
class StickerbookPageZivavevuvi : public StickerbookPage {
public:
    enum class Level { Level1, Level2, Level3, Level4, Level5 };

    /// The friends of a level, in the order their tiles stand.
    static std::span<const int> Characters(Level level);

    /// How a page's tiles stand: in rows of `columns`, `rows` deep, at `scale` of their own size.
    struct Arrangement {
        int columns = 1, rows = 1;
        float scale = 1;
    };
    /// The rows that show `count` tiles of `cell` with `spacing` between them at the largest size, up to `largest`
    /// of their own, in `room`; of equally large ones, the nearest to `preferredRows`. Below `smallest` they stand at
    /// that and the page scrolls sideways.
    static Arrangement Arrange(int count, Vec2 cell, Vec2 spacing, Vec2 room, int preferredRows, float smallest,
                               float largest = 1);

    void Bind(Fields& fields) override;
    void Hide() override;
    void PlayHelpVO() override;
    std::vector<Vec3> GetButtonPositions() override;

    const std::vector<Ref<StickerbookTallycubeButton>>& tiles() const { return m_tallycubeButtons; }

    Level m_level = Level::Level1;
    Ref<GameObject> m_contentTransform;
    Shared<Template> m_stickerPrefab;
    AssetReference m_sfxClickAssetReference, m_sfxNewAssetReference, m_voHelpTapOnATallycube;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleCharacterAssetLoaded(Handle<CharacterGameAsset> handle, Shared<CharacterGameAsset> asset);
    void HandleTileLoaded(Ref<StickerbookTallycubeButton> tile);
    void HandleTileClick(Shared<CharacterGameAsset> asset);
    void CheckComplete();
    void OnLateUpdate() override;
    /// Lays the tiles out again to fit the page's view, when it or the tiles have changed.
    void FitTiles();

    int m_loaded = 0, m_totalToLoad = 0;
    /// The view and tile count that the tiles were last fitted to.
    Vec2 m_fittedRoom{0};
    int m_fittedCount = -1, m_preferredRows = 0;
    bool m_complete = false;
    std::vector<Ref<StickerbookTallycubeButton>> m_tallycubeButtons;
    std::vector<Handle<CharacterGameAsset>> m_loadHandles;
};

/// A friend's own page: their numeral in a balloon and a place for each of their stickers, introduced by name.
class StickerbookPageStickers : public StickerbookPage {
public:
    /// The reward key of a sticker's picture: from a name such as "7-2", or "reward_2" in the folder of friend 7.
    static std::string RewardKey(const std::string& pictureName, int number);
    /// The scale, up to its own size, at which a spread drawn in `drawn` fits inside `room`.
    static float FitScale(Vec2 drawn, Vec2 room);

    void Bind(Fields& fields) override;
    void Init(const std::string& key) override;
    void Show() override;
    void Hide() override;

    const Shared<CharacterGameAsset>& asset() const { return m_characterAsset; }

    AssetReference m_sfxNewAssetReference, m_sfxClickAssetReference, m_voThisIsTallycubeAssetReference;
    Ref<StickerbookBalloonButton> m_balloonButton;
    std::vector<Ref<StickerbookStickerButton>> m_buttons;
    /// The balloon and the stickers stand in this box, in canvas units, which shrinks as a whole on a narrow page.
    Ref<GameObject> m_spread;

private:
    void OnDestroy() override;
    void OnLateUpdate() override;
    void HandleAssetLoaded(Shared<CharacterGameAsset> asset);
    void HandleRewards(std::vector<Shared<Sprite>> pictures);
    void HandleNumerals(std::vector<Shared<Sprite>> pictures);
    /// Shows the friend's stickers at one cube size, the largest at which each fits its place.
    void ShareCubeSize();
    void PlayCount();
    void PlayCatchphrase();

    Handle<CharacterGameAsset> m_characterHandle;
    Shared<CharacterGameAsset> m_characterAsset;
    bool m_rewardsLoaded = false, m_numeralsLoaded = false;
};

/// The seasonal stickers, each showing once its event has been played through.
class StickerbookPageSpecial : public StickerbookPage {
public:
    void Bind(Fields& fields) override;
    std::vector<Vec3> GetButtonPositions() override { return {Vec3(0)}; }

    Ref<DisplayObject> _halloween21, _halloween21Unlocked, _xmas21, _xmas21Unlocked;

private:
    void OnEnable() override;
};
