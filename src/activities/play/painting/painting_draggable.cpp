/*
 * Turns a press on a menu picture into an item on the paper, and fills the outline and sticker
 * menus with the buttons that do it. A press shows a copy of the picture, the drag moves that copy
 * under the pointer, and the release ends in Drop, which checks the place and calls the subclass's
 * Create. Menus create their buttons and then call Initalise, which starts the content loads; a
 * button appears once its picture has arrived. The flags m_enabled, m_dragging and m_dropped tie
 * the pointer callbacks together, and the load handles are kept until OnDestroy releases them.
 */
#include "activities/play/painting/painting_draggable.h"

#include <charconv>

#include "activities/play/painting/painting_activity.h"
#include "characters/assets/character_game_asset.h"
#include "core/assets/asset_manager.h"
#include "core/audio/audio_manager.h"
#include "core/outline/outline_image.h"
#include "core/profile/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_space.h"

namespace {

// A missing zone, or one without a rect, counts as outside, so a drop there makes nothing.
bool Inside(const Ref<GameObject>& zone, Vec2 pixel) {
    const auto area = zone ? zone->rect() : nullptr;
    return area && area->localRect().Contains(PointerSpace::ToLocal(*area, pixel));
}

// An empty reference or an absent audio manager means silence, so callers need no checks of their
// own.
void PlaySfx(const AssetReference& sound) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}

Vec2 LocalIn(const GameObject* parent, Vec2 pixel) {
    return parent && parent->rect() ? PointerSpace::ToLocal(*parent->rect(), pixel) : Vec2(0);
}

}  // namespace

void PaintingMenuDraggableButton::Bind(Fields& fields) {
    FIELDS(m_activeIcon, m_maskIcon, m_draggableIcon, m_sfxMouseDown, m_sfxMouseUp, m_sfxDrop);
}

// The asset is moved into the member, so the name below must be built from m_characterAsset; the
// parameter is empty by then. Without an asset the name ends in 0.
void PaintingMenuDraggableButton::Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu,
                                            Ref<GameObject> draggingZone, Ref<GameObject> draggingDropZone,
                                            Shared<CharacterGameAsset> asset) {
    m_paintingActivity = activity;
    m_parentMenu = menu;
    m_draggingZone = draggingZone;
    m_draggingDropZone = draggingDropZone;
    m_characterAsset = std::move(asset);
    gameObject().name = "DraggableButton - " + std::to_string(m_characterAsset ? m_characterAsset->number() : 0);
}

void PaintingMenuDraggableButton::OnWake() {
    if (m_draggableIcon) m_draggableIcon->gameObject().SetActive(false);
}

// m_enabled is false until this runs, so presses and drags before it are ignored. A picture that
// arrived earlier is applied again here.
void PaintingMenuDraggableButton::OnStart() {
    m_enabled = CheckUnlocked();
    if (m_mainSprite) ShowPicture(m_mainSprite);
    if (m_draggableIcon) m_draggableIcon->gameObject().SetActive(false);
}

// The button and the copy can show different pictures: one given through ShowOnButton keeps its
// place on the button whichever of the two arrives first, while the copy takes this one. A null
// sprite switches the whole button off.
void PaintingMenuDraggableButton::ShowPicture(Shared<Sprite> sprite) {
    m_mainSprite = sprite;
    if (m_activeIcon) m_activeIcon->sprite = m_buttonSprite ? m_buttonSprite : sprite;
    if (m_draggableIcon) {
        m_draggableIcon->SetSprite(sprite);
        m_draggableIcon->outline(true);
    }
    gameObject().SetActive(bool(sprite));
}

// The picture is remembered as well as shown, so that a later ShowPicture does not cover it. It
// does not activate the button; that is left to ShowPicture.
void PaintingMenuDraggableButton::ShowOnButton(Shared<Sprite> sprite) {
    m_buttonSprite = std::move(sprite);
    if (m_activeIcon && m_buttonSprite) m_activeIcon->sprite = m_buttonSprite;
}

// The voice comes from m_characterAsset, which the sticker button's Initalise does not set, so
// picking up a sticker is silent here.
void PaintingMenuDraggableButton::PlayVO() {
    if (m_characterAsset && m_characterAsset->sound() && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlayVO(m_characterAsset->sound());
    }
}

void PaintingMenuDraggableButton::OnPointerDown(const PointerEvent&) {
    if (!m_enabled || !m_draggableIcon) return;
    GameObject& icon = m_draggableIcon->gameObject();
    icon.SetActive(true);
    // The copy leaves the button for the dragging zone, and from then on DraggedPositionAt
    // measures in that zone, because it reads the icon's current parent.
    if (m_draggingZone) icon.SetParent(*m_draggingZone, true);
    // A tween left from an earlier press would go on driving the scale against the new one.
    CancelTweens(icon);
    // Grows to twice its size in half a second, with OutBack going slightly past the target before
    // settling.
    TweenScale(icon, 2.0f, 0.5f).Ease(Ease::OutBack);
    PlaySfx(m_sfxMouseDown);
    PlayVO();
}

void PaintingMenuDraggableButton::OnBeginDrag(const PointerEvent& event) {
    if (!m_enabled) return;
    m_dragging = true;
    // Cleared once per drag, which lets Drop act one time for this drag.
    m_dropped = false;
    // The copy goes under the finger as the drag starts and stays there, centred where the item will be made, however
    // far the finger has gone by the time the press turns into a drag.
    if (const auto icon = m_draggableIcon ? m_draggableIcon->rect() : nullptr) {
        icon->SetAnchoredPosition(DraggedPositionAt(event.position));
    }
    if (m_parentMenu) m_parentMenu->Hide();
}

void PaintingMenuDraggableButton::OnDrag(const PointerEvent& event) {
    // While a second finger is down the copy stays where it was; it catches up at the next drag
    // event with a single touch.
    if (!m_dragging || Input::touchCount() > 1) return;
    if (const auto icon = m_draggableIcon ? m_draggableIcon->rect() : nullptr) {
        icon->SetAnchoredPosition(DraggedPositionAt(event.position));
    }
}

// Works in the space of whatever parent the copy has now, so the copy must already be in the
// dragging zone for the result to fit there. Without an icon, a parent or the parent's rect the
// answer is zero.
Vec2 PaintingMenuDraggableButton::DraggedPositionAt(Vec2 pixel) const {
    const auto icon = m_draggableIcon ? m_draggableIcon->rect() : nullptr;
    const GameObject* parent = icon ? icon->gameObject().parent() : nullptr;
    if (!parent || !parent->rect()) return Vec2(0);
    // an anchored position counts from the anchor in the parent; the pointer's local point, from the parent's pivot
    const Rect area = parent->rect()->localRect();
    // For example, a parent 1000 by 600 with its pivot in the centre has min (-500, -300). With
    // anchorMin (0, 0) the anchor is (-500, -300), so a pointer at local (100, 50) gives (600,
    // 350); with anchorMin (0.5, 0.5) the anchor is (0, 0) and the pointer's point is used
    // unchanged.
    const Vec2 anchor = area.min + area.size() * icon->anchorMin();
    return LocalIn(parent, pixel) - anchor;
}

void PaintingMenuDraggableButton::OnPointerUp(const PointerEvent&) { PutIconBack(); }

// Undoes what the press did to the copy: parent, position and scale. Drop works from the event's
// pixel and not from the copy, so it makes no difference to the drop whether the copy has gone
// back first.
void PaintingMenuDraggableButton::PutIconBack() {
    if (m_draggableIcon) {
        GameObject& icon = m_draggableIcon->gameObject();
        icon.SetActive(false);
        // Must come before the scale is reset, or a grow tween still running would overwrite it.
        CancelTweens(icon);
        icon.SetParent(gameObject(), false);
        icon.transform().SetLocalPosition(Vec3(0));
        if (const auto area = icon.rect()) area->SetAnchoredPosition(Vec2(0));
        icon.transform().SetLocalScale(Vec3(1));
    }
    PlaySfx(m_sfxMouseUp);
}

void PaintingMenuDraggableButton::OnDrop(const PointerEvent& event) { Drop(event.position); }

void PaintingMenuDraggableButton::OnEndDrag(const PointerEvent& event) {
    m_dragging = false;
    // The flag is set even when Drop refused the place, so a drop let go over the menu is not
    // tried a second time here.
    if (m_dropped) {
        Log::Info("[PaintingMenuDraggableButton] On Drop has been called!");
        return;
    }
    // A drop goes to what lies under the finger, so a drag that ends on the paper is dropped from here.
    Log::Info("[PaintingMenuDraggableButton] On Drop not called so running hack!");
    Drop(event.position);
}

// Reached from both OnDrop and OnEndDrag; the first call of a drag decides and later ones return
// at once.
void PaintingMenuDraggableButton::Drop(Vec2 pixel) {
    if (m_dropped) return;
    m_dropped = true;
    // Let go over its own menu, or off the paper: nothing is made.
    GameObject* parent = gameObject().parent();
    // The button sits in the menu's content container, so its grandparent is the area that holds
    // that container.
    GameObject* menuArea = parent ? parent->parent() : nullptr;
    const bool overMenu = menuArea && menuArea->rect() &&
                          menuArea->rect()->localRect().Contains(PointerSpace::ToLocal(*menuArea->rect(), pixel));
    // The menu wins where it lies over the paper. Its rect is read at the moment of the drop,
    // after OnBeginDrag has already told the menu to hide.
    if (overMenu || !Inside(m_draggingDropZone, pixel)) return;
    PlaySfx(m_sfxDrop);
    Create(pixel);
}

void PaintingMenuDraggableButton::OnDestroy() { m_characterAssetLoadHandle.Release(); }

// Starts four independent loads that may finish in any order. The line art makes the button
// visible and follows the finger; the silhouette is kept for Create; the two portrait pictures
// only change what the button itself shows.
void PaintingMenuDraggableOutlineButton::Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu,
                                                   Ref<GameObject> draggingZone, Ref<GameObject> draggingDropZone,
                                                   Shared<CharacterGameAsset> asset) {
    PaintingMenuDraggableButton::Initalise(activity, menu, draggingZone, draggingDropZone, asset);
    gameObject().SetActive(false);  // shown once its line art is in
    if (!m_characterAsset) return;
    m_lineartLoadHandle = Content::Load<Sprite>(m_characterAsset->lineart());
    m_lineartLoadHandle.Then(this, [this](Shared<Sprite> sprite) {
        m_lineartSprite = sprite;
        ShowPicture(sprite);
    });
    m_silhouetteLoadHandle = Content::Load<Sprite>(m_characterAsset->silhouette());
    m_silhouetteLoadHandle.Then(this, [this](Shared<Sprite> sprite) {
        m_silhouetteSprite = sprite;
        if (!sprite) gameObject().SetActive(false);
    });
    // the drawer shows every friend's outline at one cube size, the top of a tall one, so that its numeral can be
    // read; the whole outline follows the finger and is laid on the paper. The drawer's buttons are square, and so is
    // the cut of these pictures.
    const int n = m_characterAsset->number();
    const auto portrait = [n](const char* kind) {
        // The number is padded to three digits: 7 gives
        // "characters/pictures/007/portrait_line_art", and 1234 stays 1234.
        return AssetReference(fmt::format("characters/pictures/{:03}/{}", n, kind));
    };
    m_portraitLoadHandle = Content::Load<Sprite>(portrait("portrait_line_art"));
    m_portraitLoadHandle.Then(this, [this](Shared<Sprite> sprite) {
        // Without a portrait the button goes on showing the whole line art.
        if (sprite) ShowOnButton(std::move(sprite));
    });
    m_portraitMaskLoadHandle = Content::Load<Sprite>(portrait("portrait_silhouette"));
    m_portraitMaskLoadHandle.Then(this, [this](Shared<Sprite> sprite) {
        if (!sprite || !m_maskIcon) return;
        m_maskIcon->sprite = sprite;
        m_maskIcon->gameObject().SetActive(true);
    });
}

// Hands over the whole line art and silhouette, not the portrait cut seen in the menu.
void PaintingMenuDraggableOutlineButton::Create(Vec2 pixel) {
    if (m_paintingActivity) m_paintingActivity->CreateOutline(m_lineartSprite, m_silhouetteSprite, pixel);
}

// The base class releases its own handle first; the four loads started by Initalise are released
// here.
void PaintingMenuDraggableOutlineButton::OnDestroy() {
    PaintingMenuDraggableButton::OnDestroy();
    m_lineartLoadHandle.Release();
    m_silhouetteLoadHandle.Release();
    m_portraitLoadHandle.Release();
    m_portraitMaskLoadHandle.Release();
}

// Reads the digits between the first and second underscore, or up to the end when there is no
// second. In "reward_12_3" the underscores are at 6 and 9, so 9 - 6 - 1 = 2 characters are taken
// and the result is 12; "reward_12" gives 12 too.
int PaintingMenuDraggableStickerButton::NumberOf(const std::string& key) {
    const size_t first = key.find('_');
    if (first == std::string::npos) return -1;
    const size_t second = key.find('_', first + 1);
    const std::string_view digits(key.data() + first + 1,
                                  (second == std::string::npos ? key.size() : second) - first - 1);
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole piece must be a number: "reward_12a_3" stops at the a and gives -1, as do an empty
    // piece and a value too large for int. A minus sign does parse, so "reward_-5_1" gives -5, and
    // the caller has to test for negatives.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? number : -1;
}

// Takes a sticker key where the base takes an asset, so it fills the shared fields itself. Loading
// has two stages: the key's number leads to the character asset, and that asset then loads the
// sticker's picture.
void PaintingMenuDraggableStickerButton::Initalise(Ref<PaintingActivity> activity, Ref<PaintingSubMenu> menu,
                                                   Ref<GameObject> draggingZone, Ref<GameObject> draggingDropZone,
                                                   const std::string& reference) {
    m_type = StickerType::Sticker;
    m_paintingActivity = activity;
    m_parentMenu = menu;
    m_draggingZone = draggingZone;
    m_draggingDropZone = draggingDropZone;
    m_reference = reference;
    gameObject().name = "DraggableButton - " + reference;
    const int number = NumberOf(reference);
    // A negative number and an absent asset manager both end in an empty reference, so one test
    // below covers them together with an unknown character.
    const AssetReference asset = number >= 0 && AssetManager::HasInstance()
                                     ? AssetManager::Instance()->GetCharacterAssetReference(number)
                                     : AssetReference();
    if (!asset) {
        Log::Error("[PaintingMenuDraggableStickerButton] Unable to find Character Game Asset with Reward: {}",
                   reference);
        gameObject().SetActive(false);
        return;
    }
    m_characterLoadHandle = Content::Load<CharacterGameAsset>(asset);
    m_characterLoadHandle.Then(this, &PaintingMenuDraggableStickerButton::HandleAsset);
}

// The base shows a picture that is already in. Otherwise the button is switched off here, and
// ShowPicture switches it on when the picture comes.
void PaintingMenuDraggableStickerButton::OnStart() {
    PaintingMenuDraggableButton::OnStart();
    // Hidden until its picture is in.
    if (!m_mainSprite) gameObject().SetActive(false);
}

void PaintingMenuDraggableStickerButton::HandleAsset(Shared<CharacterGameAsset> asset) {
    if (!m_characterLoadHandle.valid()) {
        Log::Error("[PaintingMenuDraggableStickerButton] Loaded Character Game Asset is not valid: {}", m_reference);
        gameObject().SetActive(false);
        return;
    }
    if (!asset) {
        Log::Error("[PaintingMenuDraggableStickerButton] Loaded Character Game Asset is null: {}", m_reference);
        gameObject().SetActive(false);
        return;
    }
    // Kept in a member so that the asset stays alive while its reward picture loads and
    // afterwards.
    m_characterGameAsset = asset;
    // The picture may arrive after the button is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    asset->LoadRewardSprite(m_reference, [self = Ref<PaintingMenuDraggableStickerButton>(this)](Shared<Sprite> sprite) {
        if (self) self->HandleSpriteLoaded(std::move(sprite));
    });
}

// A picture that failed to load comes as null, and ShowPicture then keeps the button hidden.
void PaintingMenuDraggableStickerButton::HandleSpriteLoaded(Shared<Sprite> sprite) { ShowPicture(std::move(sprite)); }

void PaintingMenuDraggableStickerButton::Create(Vec2 pixel) {
    if (m_paintingActivity) m_paintingActivity->CreateSticker(m_mainSprite, pixel);
}

void PaintingMenuDraggableStickerButton::OnDestroy() {
    PaintingMenuDraggableButton::OnDestroy();
    m_characterLoadHandle.Release();
}

void PaintingSubMenuOutlines::Bind(Fields& fields) {
    PaintingSubMenu::Bind(fields);
    FIELDS(m_paintingActivity, m_draggingZone, m_draggingDropZone, m_buttonPrefab);
}

void PaintingSubMenuOutlines::OnStart() {
    if (!AssetManager::HasInstance()) return;
    // Subscribed before the load is asked for, so that an event raised during that call is not
    // missed.
    AssetManager::Instance()->Event_CharacterAssetsLoaded.Add(this, &PaintingSubMenuOutlines::HandleAssets);
    AssetManager::Instance()->LoadAllCharacterAssets();
}

void PaintingSubMenuOutlines::HandleAssets(std::vector<Shared<DataAsset>> assets, BatchHandle<DataAsset> handle) {
    // Listens for one batch only; a later broadcast would otherwise add a second set of buttons.
    if (AssetManager::HasInstance()) AssetManager::Instance()->Event_CharacterAssetsLoaded.RemoveAll(this);
    // Stored before the early return below, so OnDestroy releases the batch even when no buttons
    // could be made.
    m_characterAssetsLoadHandle = handle;
    if (!m_buttonPrefab || !m_contentContainer) return;
    for (const auto& each : assets) {
        auto asset = std::dynamic_pointer_cast<CharacterGameAsset>(each);
        // Skips assets of another type, for which the cast gives null, and characters that lack
        // the pictures an outline needs.
        if (!asset || !asset->hasLineartAndSilhouette()) continue;
        m_characterAssets.push_back(asset);
        const Ref<GameObject> made = Instantiate(m_buttonPrefab, *m_contentContainer);
        if (const auto button = made ? made->Get<PaintingMenuDraggableOutlineButton>() : nullptr) {
            button->Initalise(m_paintingActivity, Ref<PaintingSubMenu>(this), m_draggingZone, m_draggingDropZone,
                              asset);
        }
    }
}

void PaintingSubMenuOutlines::OnDestroy() { m_characterAssetsLoadHandle.Release(); }

void PaintingSubMenuStickers::Bind(Fields& fields) {
    PaintingSubMenu::Bind(fields);
    FIELDS(m_paintingActivity, m_draggingZone, m_draggingDropZone, m_buttonPrefab, m_emptyNotice);
}

// A coroutine: it sets the columns, waits for the layout, then fits the menu to the measured
// width.
Routine PaintingSubMenuStickers::ResizeContentGrid(int columns) {
    const auto grid = m_contentContainer ? m_contentContainer->Get<GridLayoutGroup>() : nullptr;
    if (!grid) {
        Log::Error("[PaintingSubMenuStickers] ResizeContentGrid: the content has no grid");
        co_return;
    }
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // At least one column, so 0 or a negative count still gives a usable grid.
    grid->constraintCount = std::max(1, columns);
    co_await Seconds(0.25f);
    const auto own = rect();
    // The menu may have been destroyed during the wait, so both the grid and the rect are tested
    // again before use.
    if (!grid || !own) co_return;
    const float width = grid->Measure().preferred.x;
    own->SetSizeDelta(Vec2(width, own->sizeDelta().y));
    // Ten units beyond the width: a grid 300 wide gives -310. It is set before HideNow so that the
    // menu hides at the new place.
    m_hidePos = -10 - width;
    HideNow();
}

void PaintingSubMenuStickers::OnWake() {
    m_defaultHidePos = m_hidePos;
    if (!m_contentContainer) {
        Log::Error("[PaintingSubMenuStickers] No Container Set in inspector");
        return;
    }
    // The children are copied out first, because destroying one changes the child list that the
    // loop would be walking.
    std::vector<Ref<GameObject>> authored;
    for (const auto& child : m_contentContainer->childList()) authored.emplace_back(child.get());
    for (const auto& child : authored) DestroyNow(child);
}

void PaintingSubMenuStickers::OnStart() {
    if (!m_buttonPrefab) {
        Log::Error("[PaintingSubMenuStickers] No Prefab Set in inspector");
        return;
    }
    if (!m_contentContainer) {
        Log::Error("[PaintingSubMenuStickers] No Container Set in inspector");
        return;
    }
    // Shown first and taken away with the first button made, so it stays when there is no player
    // manager or no stickers.
    if (m_emptyNotice) m_emptyNotice->SetActive(true);
    if (!Player::PlayerManager::HasInstance()) return;
    for (Player::PlayerTallycubeData* character : Player::PlayerManager::Instance()->ZivavevuviUnlockedOnly()) {
        if (!character) continue;
        for (Player::PlayerStickerData* sticker : character->Stickers()) {
            if (!sticker) continue;
            const Ref<GameObject> made = Instantiate(m_buttonPrefab, *m_contentContainer);
            const auto button = made ? made->Get<PaintingMenuDraggableStickerButton>() : nullptr;
            if (!button) continue;
            // Activated before Initalise, which switches the button off again for a key it cannot
            // resolve; the other way round, such a button would be left showing.
            made->SetActive(true);
            button->Initalise(m_paintingActivity, Ref<PaintingSubMenu>(this), m_draggingZone, m_draggingDropZone,
                              sticker->StickerKey);
            if (m_emptyNotice) m_emptyNotice->SetActive(false);
        }
    }
}
