/*
 * Fills and runs the book's three kinds of page. A level's page loads its friends one by one,
 * makes a tile for each, and waits until every expected tile has its picture or has been written
 * off; then it sorts, fits and shows them together. A tap there locks the tiles and raises
 * EVENT_BUTTON_CLICK with the friend's number and sticker count. A friend's page loads that one
 * asset, then its stickers and numeral side by side, and whichever finishes last calls Show, which
 * also starts a chain of spoken lines. The seasonal page just switches its pictures by the
 * player's flags when it is enabled.
 */
#include "activities/play/stickerbook/stickerbook_pages.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "activities/play/stickerbook/stickerbook_activity.h"
#include "activities/play/stickerbook/stickerbook_buttons.h"
#include "characters/assets/character_game_asset.h"
#include "characters/assets/one_cube_size.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "core/outline/outline_image.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/display_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace {

// The friends on each level's page. Level 4 is not a full run: it has 18 friends and leaves out 33
// and 34, for example.
constexpr std::array kLevel1{1, 2, 3, 4, 5};
constexpr std::array kLevel2{6, 7, 8, 9, 10};
constexpr std::array kLevel3{11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array kLevel4{21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 40, 45, 49, 50};
constexpr std::array kLevel5{55, 60, 64, 70, 80, 81, 90, 100};

/// The least share of its own size that a tile is shown at, so that its friend's numeral can still be read.
constexpr float kSmallestTile = 0.8f;
/// The most: a wide page grows its tiles to use its room, but no further than a child's hand would reach across.
constexpr float kLargestTile = 1.6f;
// Tiles within this fraction of each other's size count as the same size when the page picks its rows.
constexpr float kSameSize = 0.02f;

// Null when there is no audio manager, so callers check before they play.
AudioManager* Audio() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

// Gives an empty reference when there is no asset manager, which OnWake treats as a friend that
// cannot be found.
AssetReference CharacterReference(const std::string& number) {
    return AssetManager::HasInstance() ? AssetManager::Instance()->GetCharacterAssetReference(number)
                                       : AssetReference();
}

bool IsNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be read as a number: "12" passes, while "12a", an empty text and a
    // number too large for an int do not.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The span looks into constant arrays, so it stays valid for good. Level5 leaves the switch and
// takes the last return, as would a value outside the enum.
std::span<const int> StickerbookPageZivavevuvi::Characters(Level level) {
    switch (level) {
        case Level::Level1:
            return kLevel1;
        case Level::Level2:
            return kLevel2;
        case Level::Level3:
            return kLevel3;
        case Level::Level4:
            return kLevel4;
        case Level::Level5:
            break;
    }
    return kLevel5;
}

// Tries each useful number of rows and keeps the one that shows the tiles largest. Five tiles of
// 200 by 200, spaced by 20, in a room of 1000 by 500: one row is 1080 wide and fits at 0.93; two
// rows of three are 640 by 420 and fit at 1.19; three rows are 640 high and fit at 0.78. The
// result is 3 columns, 2 rows, 1.19.
StickerbookPageZivavevuvi::Arrangement StickerbookPageZivavevuvi::Arrange(int count, Vec2 cell, Vec2 spacing, Vec2 room,
                                                                          int preferredRows, float smallest,
                                                                          float largest) {
    // Keeps the divisions below away from zero.
    if (count <= 0 || cell.x <= 0 || cell.y <= 0) return {};
    // The length of a run of cells, with gaps between them but none at the ends; axis 0 is the
    // width and 1 the height.
    const auto extent = [&](int along, int cells) {
        return float(cells) * cell[along] + float(cells - 1) * spacing[along];
    };
    // Starts at scale 0, so the first row count with any room at all replaces it.
    Arrangement best{count, 1, 0};
    for (int rows = 1; rows <= count; ++rows) {
        const int columns = (count + rows - 1) / rows;
        // Five tiles need two columns in three rows and in four; the fourth row would only stand
        // empty and cost height.
        if (rows > 1 && (count + rows - 2) / (rows - 1) == columns) continue;  // the same columns, one row fewer
        const float scale = std::min({largest, room.x / extent(0, columns), room.y / extent(1, rows)});
        // Tiles within a few hundredths of a size look alike: of those, full rows use the page's room, where a short
        // last row leaves its ends empty.
        const bool larger = scale > best.scale * (1 + kSameSize);
        const bool asLarge = scale >= best.scale * (1 - kSameSize);
        // Empty places in the last row: five tiles in 3 by 2 leave one.
        const int gaps = columns * rows - count, bestGaps = best.columns * best.rows - count;
        const bool fuller = gaps < bestGaps ||
                            (gaps == bestGaps && std::abs(rows - preferredRows) < std::abs(best.rows - preferredRows));
        // A clearly larger size wins outright. Within 2 percent, fewer gaps win, and after that
        // the row count nearer to the preferred one, so the chosen size may drop slightly in
        // exchange for fuller rows.
        if (larger || (asLarge && fuller)) best = {columns, rows, scale};
    }
    if (best.scale >= smallest) return best;
    // Too many to show at a size a child can read: as many rows as stand at that size, and the rest to scroll to.
    const int rows = std::clamp(int((room.y / smallest + spacing.y) / (cell.y + spacing.y)), 1, count);
    return {(count + rows - 1) / rows, rows, smallest};
}

void StickerbookPageZivavevuvi::Bind(Fields& fields) {
    FIELDS(m_level, m_contentTransform, m_stickerPrefab, m_sfxClickAssetReference, m_sfxNewAssetReference,
           m_voHelpTapOnATallycube);
}

void StickerbookPageZivavevuvi::OnWake() {
    const auto numbers = Characters(m_level);
    // Set to the full number before any load starts, so a friend that arrives early cannot
    // complete the page by itself.
    m_totalToLoad = int(numbers.size());
    for (const int number : numbers) {
        const AssetReference reference = CharacterReference(std::to_string(number));
        // A friend with no asset is taken off the expected total instead of being waited for.
        if (!reference) {
            Log::Warning("[StickerbookPageZivavevuvi] Unable to find Tallycube Character Asset: {}", number);
            --m_totalToLoad;
            continue;
        }
        const auto handle = Content::Load<CharacterGameAsset>(reference);
        // Kept so that OnDestroy can release the load.
        m_loadHandles.push_back(handle);
        handle.Then(this, [this, handle](Shared<CharacterGameAsset> asset) {
            HandleCharacterAssetLoaded(handle, std::move(asset));
        });
    }
    // With not one friend to wait for, the page is complete as it stands.
    if (m_totalToLoad == 0) CheckComplete();
}

// Turns one loaded friend into a tile. Each failure lowers the expected total and checks again, so
// the page opens without that friend: of five with one failed, it completes at the fourth tile.
void StickerbookPageZivavevuvi::HandleCharacterAssetLoaded(Handle<CharacterGameAsset> handle,
                                                           Shared<CharacterGameAsset> asset) {
    if (!handle.valid()) {
        Log::Error(
            "[StickerbookPageZivavevuvi] HandleCharacterAssetLoaded: loadHandle is not valid. This could be casused "
            "if the load operation is called lots of times.");
        --m_totalToLoad;
        CheckComplete();
        return;
    }
    if (!asset || !m_stickerPrefab || !m_contentTransform) {
        Log::Error("[StickerbookPageRudoverizav] Character Asset Failed to Load");
        --m_totalToLoad;
        CheckComplete();
        return;
    }
    const Ref<GameObject> made = Instantiate(m_stickerPrefab, *m_contentTransform);
    const Ref<StickerbookTallycubeButton> tile = made ? made->Get<StickerbookTallycubeButton>() : nullptr;
    if (!tile) {
        Log::Error("[StickerbookPageRudoverizav] Character Asset Failed to Load");
        if (made) Destroy(*made);
        --m_totalToLoad;
        CheckComplete();
        return;
    }
    // Listed before it starts, since a picture already in memory arrives inside Init.
    m_tallycubeButtons.push_back(tile);
    // Attached before Init for the same reason: a missed EVENT_LOADED would leave the count short
    // and the page closed.
    tile->EVENT_LOADED.Add(this, &StickerbookPageZivavevuvi::HandleTileLoaded);
    tile->EVENT_CLICK.Add(this, &StickerbookPageZivavevuvi::HandleTileClick);
    tile->Init(std::move(asset), m_sfxClickAssetReference, m_sfxNewAssetReference);
}

void StickerbookPageZivavevuvi::HandleTileLoaded(Ref<StickerbookTallycubeButton> tile) {
    // Unhooked at the first report, so that a tile is counted once.
    if (tile) tile->EVENT_LOADED.RemoveAll(this);
    ++m_loaded;
    CheckComplete();
}

void StickerbookPageZivavevuvi::CheckComplete() {
    // Called after each success or failure, but the work below is done a single time, when the
    // last expected tile is in.
    if (m_complete || m_loaded < m_totalToLoad) return;
    m_complete = true;
    // Tiles destroyed in the meantime go first, because the steps below use each tile without
    // checking it.
    std::erase_if(m_tallycubeButtons, [](const auto& tile) { return !tile; });
    // Loads may finish in any order, so the tiles are put in order of number here, and the sibling
    // index carries that order to the grid.
    std::ranges::stable_sort(m_tallycubeButtons, {}, [](const auto& tile) { return tile->Number(); });
    for (size_t i = 0; i < m_tallycubeButtons.size(); ++i) m_tallycubeButtons[i]->gameObject().SetSiblingIndex(int(i));
    // Before the child has met anyone here, the grey tiles are all there is: no arrows to lead them along.
    const bool anyMet = std::ranges::any_of(m_tallycubeButtons, [](const auto& tile) { return tile->isUnlocked(); });
    for (const auto& arrow : gameObject().GetAllInChildren<StickerbookScrollViewButton>(true))
        arrow->gameObject().SetActive(anyMet);
    FitTiles();
    // A page opens at its first friend, however many there are.
    if (const auto scroll = m_contentTransform ? m_contentTransform->GetInParent<ScrollRect>() : nullptr) {
        // The new columns must be laid out before the scroll position is set, since that position
        // is relative to the content's size.
        Layout::Rebuild();
        scroll->SetNormalizedPosition(Vec2(0, scroll->normalizedPosition().y));
    }
    // Raised while the tiles are still at scale 0, just before they start to pop in.
    EVENT_READY();
    // Tiles follow each other by a tenth of a second, so the last of 18 starts after 1.7 seconds.
    for (size_t i = 0; i < m_tallycubeButtons.size(); ++i) m_tallycubeButtons[i]->Show(0.1f * float(i));
    m_hidden = false;
}

void StickerbookPageZivavevuvi::OnLateUpdate() {
    // Checked each frame so that a change in the viewport's size is picked up; FitTiles returns
    // early when nothing has changed.
    if (m_complete) FitTiles();
}

void StickerbookPageZivavevuvi::FitTiles() {
    const auto grid = m_contentTransform ? m_contentTransform->Get<GridLayoutGroup>() : nullptr;
    const auto scroll = m_contentTransform ? m_contentTransform->GetInParent<ScrollRect>() : nullptr;
    const RectTransform* view = scroll ? scroll->viewport() : nullptr;
    if (!grid || !view) return;
    const int count = int(std::ranges::count_if(m_tallycubeButtons, [](const auto& tile) { return bool(tile); }));
    const Vec2 room = view->size();
    // Remembers the last tile count and room, so the grid is touched only when one of them
    // differs.
    if (count == m_fittedCount && room == m_fittedRoom) return;
    // the rows that the page was drawn with are the ones kept, while others show the tiles no smaller
    if (m_preferredRows == 0)
        m_preferredRows = grid->constraint == GridLayoutGroup::Constraint::FixedRowCount ? grid->constraintCount : 2;
    m_fittedCount = count;
    m_fittedRoom = room;
    const Arrangement fit =
        Arrange(count, grid->cellSize, grid->spacing, room, m_preferredRows, kSmallestTile, kLargestTile);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = fit.columns;
    // Scales the whole content instead of the cell size, so the gaps and what is inside the tiles
    // grow and shrink in step.
    m_contentTransform->transform().SetLocalScale(Vec3(fit.scale, fit.scale, 1));
}

void StickerbookPageZivavevuvi::OnEnable() {
    for (const auto& tile : m_tallycubeButtons) {
        if (!tile) continue;
        // Lifts the lock that HandleTileClick puts on the tiles, and restores the click handlers
        // that OnDisable removed.
        tile->SetInteractable(true);
        tile->EVENT_CLICK.Add(this, &StickerbookPageZivavevuvi::HandleTileClick);
    }
}

void StickerbookPageZivavevuvi::OnDisable() {
    for (const auto& tile : m_tallycubeButtons) {
        if (tile) tile->EVENT_CLICK.RemoveAll(this);
    }
}

void StickerbookPageZivavevuvi::OnDestroy() {
    // Gives back each friend's load, including those that failed or never became a tile.
    for (const auto& handle : m_loadHandles) handle.Release();
    m_loadHandles.clear();
}

void StickerbookPageZivavevuvi::HandleTileClick(Shared<CharacterGameAsset> asset) {
    // The first tap locks all tiles, so that a second one cannot ask for another page while the
    // first is being opened.
    for (const auto& tile : m_tallycubeButtons) {
        if (tile) tile->SetInteractable(false);
    }
    if (!asset) return;
    // Friend 7 with three rewards is sent as "7" and 3. The count covers the rewards the friend
    // has, won or not.
    EVENT_BUTTON_CLICK(std::to_string(asset->number()), int(asset->rewardAssets().size()));
}

void StickerbookPageZivavevuvi::Hide() {
    // Before the tiles have been shown there is nothing to shrink, and m_hidden is still true.
    if (m_hidden) return;
    for (const auto& tile : m_tallycubeButtons) {
        if (tile) tile->Hide();
    }
    m_hidden = true;
}

void StickerbookPageZivavevuvi::PlayHelpVO() {
    if (m_voHelpTapOnATallycube) {
        if (AudioManager* audio = Audio()) audio->PlayVO(m_voHelpTapOnATallycube);
    }
}

std::vector<Vec3> StickerbookPageZivavevuvi::GetButtonPositions() {
    // Brings the layout up to date first, or the positions could be those from before the last
    // change.
    Layout::Rebuild();
    std::vector<Vec3> positions;
    for (const auto& tile : m_tallycubeButtons) {
        // Only friends the child has met, since a tap on a locked tile does nothing. The list is
        // empty when none has been met.
        if (tile && tile->isUnlocked()) positions.push_back(tile->transform().position());
    }
    return positions;
}

// Turns a picture's name into the key of its reward. "7-2-star" and "7-2" both give "reward_7_2",
// with the owner taken from the name and not from `number`. "reward_3" names no owner, so for
// friend 12 it becomes "reward_12_3". Any other name gives an empty key.
std::string StickerbookPageStickers::RewardKey(const std::string& pictureName, int number) {
    const size_t hyphen = pictureName.find('-');
    if (hyphen != std::string::npos) {
        const size_t next = pictureName.find('-', hyphen + 1);
        const std::string owner = pictureName.substr(0, hyphen);
        // The index runs up to the second hyphen, or to the end of the name when there is none.
        const std::string index =
            pictureName.substr(hyphen + 1, next == std::string::npos ? std::string::npos : next - hyphen - 1);
        return "reward_" + owner + "_" + index;
    }
    constexpr std::string_view prefix = "reward_";
    if (pictureName.starts_with(prefix) && IsNumber(std::string_view(pictureName).substr(prefix.size()))) {
        return "reward_" + std::to_string(number) + "_" + pictureName.substr(prefix.size());
    }
    return "";
}

float StickerbookPageStickers::FitScale(Vec2 drawn, Vec2 room) {
    // A box or page without a size yet is left at full scale, which also avoids dividing by zero.
    if (drawn.x <= 0 || drawn.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    // Shrinks but never enlarges: 1200 by 900 in a room of 1000 by 600 gives the smaller of 0.83
    // and 0.67, so 0.67.
    return std::min({1.0f, room.x / drawn.x, room.y / drawn.y});
}

void StickerbookPageStickers::Bind(Fields& fields) {
    FIELDS(m_sfxNewAssetReference, m_sfxClickAssetReference, m_voThisIsTallycubeAssetReference, m_balloonButton,
           m_buttons, m_spread);
}

void StickerbookPageStickers::OnLateUpdate() {
    const Ref<RectTransform> box = m_spread ? m_spread->rect() : nullptr;
    const Ref<RectTransform> page = rect();
    if (!box || !page) return;
    const float scale = FitScale(box->size(), page->size());
    // Written only when it differs, so a page at rest does not change its transform each frame.
    if (m_spread->transform().localScale().x != scale) m_spread->transform().SetLocalScale(Vec3(scale, scale, 1));
}

// The key is the friend's number as text. Nothing shows until the asset, and then both sets of its
// pictures, have arrived.
void StickerbookPageStickers::Init(const std::string& key) {
    const AssetReference reference = CharacterReference(key);
    Log::Info("[StickerbookPageStickers] Load Character Asset: {}", key);
    m_characterHandle = Content::Load<CharacterGameAsset>(reference);
    m_characterHandle.Then(this, &StickerbookPageStickers::HandleAssetLoaded);
}

void StickerbookPageStickers::HandleAssetLoaded(Shared<CharacterGameAsset> asset) {
    if (!m_characterHandle.valid() || !asset) {
        Log::Error("[StickerbookPageStickers] Load Failed for Character Asset");
        return;
    }
    // Stored before the two loads are started, because their handlers read it.
    m_characterAsset = asset;
    // Either load can finish after the page is gone, so the callbacks hold a reference that they
    // can test.
    const Ref<StickerbookPageStickers> self(this);
    asset->LoadRewardSprites([self](std::vector<Shared<Sprite>> pictures) {
        if (self) self->HandleRewards(std::move(pictures));
    });
    asset->LoadNumeralSprites([self](std::vector<Shared<Sprite>> pictures) {
        if (self) self->HandleNumerals(std::move(pictures));
    });
}

// Matches pictures to rewards by key, not by position, and fills the places from the front. If the
// second of three pictures has no reward, the third takes the second place and no hole is left;
// pictures beyond the last place are dropped.
void StickerbookPageStickers::HandleRewards(std::vector<Shared<Sprite>> pictures) {
    if (!m_characterAsset) return;
    size_t slot = 0;
    for (const auto& picture : pictures) {
        if (!picture) continue;
        const std::string key = RewardKey(picture->name(), m_characterAsset->number());
        auto& items = m_characterAsset->rewardAssets();
        const auto item = std::ranges::find_if(items, [&key](const auto& each) { return each.key() == key; });
        if (item == items.end()) continue;
        while (slot < m_buttons.size() && !m_buttons[slot]) ++slot;
        if (slot >= m_buttons.size()) break;
        // The sticker keeps this pointer into the asset's own list, so the page holds on to the
        // asset until OnDestroy.
        m_buttons[slot++]->Init(m_characterAsset->number(), &*item, picture, m_sfxNewAssetReference);
    }
    // Waits until the places are filled, since the shared size depends on all of the pictures.
    ShareCubeSize();
    m_rewardsLoaded = true;
    if (m_numeralsLoaded) Show();
}

// Draws the friend's stickers at one common scale, so that a cube is as big in one picture as in
// the next.
void StickerbookPageStickers::ShareCubeSize() {
    std::vector<Ref<Image>> pictures;
    std::vector<Vec2> sizes;
    Vec2 room{std::numeric_limits<float>::max()};
    for (const auto& button : m_buttons) {
        const Ref<Image> image =
            button && button->initialised() && button->m_outlineImage ? button->m_outlineImage->image() : Ref<Image>();
        if (!image || !image->sprite || !image->rect()) continue;
        pictures.push_back(image);
        sizes.push_back(image->sprite->size());
        // Takes the smallest width and the smallest height separately: places of 200 by 300 and
        // 250 by 240 give a room of 200 by 240.
        room = glm::min(room, image->rect()->size());
    }
    const float unitsPerCube = OneCubeSize::UnitsPerCube(sizes, room);
    if (unitsPerCube <= 0) return;
    // Done in a second loop because it overwrites the very sizes that the room was measured from.
    for (const auto& image : pictures) image->rect()->SetSize(image->sprite->size() * unitsPerCube);
}

void StickerbookPageStickers::HandleNumerals(std::vector<Shared<Sprite>> pictures) {
    if (m_balloonButton && m_characterAsset) m_balloonButton->Init(m_characterAsset->number(), pictures);
    // Set even when there is no balloon, or the page would wait for it and never show.
    m_numeralsLoaded = true;
    if (m_rewardsLoaded) Show();
}

void StickerbookPageStickers::Show() {
    if (m_balloonButton) m_balloonButton->Show(0);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // The balloon leads and the stickers follow 0.05 seconds apart, the first at 0.05 and the
        // third at 0.15.
        if (m_buttons[i]) m_buttons[i]->Show(0.05f * float(i + 1));
    }
    m_hidden = false;
    AudioManager* audio = Audio();
    if (!audio) return;
    if (m_voThisIsTallycubeAssetReference) {
        // Starts the spoken chain: this line, then the friend's number, then the catchphrase.
        // Without this line the chain begins at the number.
        audio->PlayVO(m_voThisIsTallycubeAssetReference, 0, Callback<>(this, &StickerbookPageStickers::PlayCount));
    } else {
        PlayCount();
    }
}

void StickerbookPageStickers::PlayCount() {
    AudioManager* audio = Audio();
    // The asset is let go when the page is destroyed, and the chain ends here if that has
    // happened.
    if (!audio || !m_characterAsset) return;
    audio->PlayVO(m_characterAsset->sound(), 0, Callback<>(this, &StickerbookPageStickers::PlayCatchphrase));
}

void StickerbookPageStickers::PlayCatchphrase() {
    AudioManager* audio = Audio();
    if (!audio || !m_characterAsset) return;
    // Spoken after half a second's pause; a friend without a catchphrase ends the chain silently.
    if (const AssetReference line = m_characterAsset->catchphrase()) audio->PlayVO(line, 0.5f);
}

void StickerbookPageStickers::Hide() {
    if (m_balloonButton) m_balloonButton->Hide();
    for (const auto& button : m_buttons) {
        if (button) button->Hide();
    }
    m_hidden = true;
}

void StickerbookPageStickers::OnDestroy() {
    // The asset and the handle that loaded it are given back separately. Clearing the pointer
    // makes later callbacks stop at their checks.
    if (m_characterAsset) m_characterAsset->Release();
    m_characterAsset = nullptr;
    m_characterHandle.Release();
}

void StickerbookPageSpecial::Bind(Fields& fields) {
    FIELDS(_halloween21, _halloween21Unlocked, _xmas21, _xmas21Unlocked);
}

// Read afresh whenever the page is enabled. With no player manager both seasons are off, and each
// flag drives two pictures that come and go together.
void StickerbookPageSpecial::OnEnable() {
    const auto* players = Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
    const bool halloween = players && players->SpecialHalloween21();
    const bool christmas = players && players->SpecialXmas21();
    for (const auto& [shown, on] : {std::pair{_halloween21, halloween}, std::pair{_halloween21Unlocked, halloween},
                                    std::pair{_xmas21, christmas}, std::pair{_xmas21Unlocked, christmas}}) {
        if (shown) shown->gameObject().SetActive(on);
    }
}
