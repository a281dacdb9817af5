/*
 * Dresses the stops of a path for their activities and turns taps into events. Init prepares a
 * stop for its record, Show then gives it the locked, open or completed look, and UE_Click raises
 * one of two events: show the preview while it is closed, launch once it is open. The click itself
 * never opens the preview; Selected does that. Two flags gate every tap: _isDisabled marks a
 * locked stop, and _isInteractive can be raised by SetInteractive only while the stop is not
 * disabled. The character stop swaps the icons for three pictures and shares the rest.
 */
#include "hub/pathway/activity_button.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "hub/reward/reward_burst.h"

namespace Hub {
namespace {

using ActivityData::ActivityType;

const std::string kThumbnails = "Assets/_App/App Sections/Hub/Textures/Thumbnails/";
/// The face of a button still out of reach, so that it reads as grey whatever the land's colour.
// How much larger the newly opened stop grows as it breathes.
constexpr float kBreath = 1.1f;
const Color kLocked{0xc3 / 255.f, 0xc5 / 255.f, 0xd4 / 255.f, 1};
const Color kInactiveIcon = Color::Hex(0xcdcdcd);
const Color kQuizStar{1, 235 / 255.f, 4 / 255.f, 1};
const Color kWhite{1, 1, 1, 1};

void Burst(const Ref<GameObject>& particles) {
    if (!particles) return;
    particles->SetActive(true);
    if (const auto burst = particles->Get<Tc::RewardBurst>()) burst->Play();
}

// Compares the whole name in lower case: "Star" matches, "Star 2" does not. The cast matters
// because tolower is undefined for negative char values.
bool IsStar(const Image& item) {
    std::string name = item.gameObject().name;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name == "star";
}

// Changes the alpha alone and keeps the tint, so it has to follow any SetColor, which would
// overwrite the alpha.
void SetAlpha(const Ref<Image>& image, float alpha) {
    if (!image) return;
    Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void ActivityButton::Bind(Fields& fields) {
    FIELDS(_stateCompleted, _holder, _previewHolder, _lock, _soundClick, _iconVideos, _iconSongs, _iconQuiz,
           _iconGamesCountingBed, _iconGamesCountingBoat, _iconGamesCountingBus, _iconGamesCountingTrain,
           _iconGamesSidescrollerBoat, _iconGamesSidescrollerCar, _iconGamesSidescrollerSkateboard,
           _iconGamesSidescrollerUFO, _coloredItems, _previwThumbnailHolderVideo, _particlesCompleted,
           _particlesUnlocked);
    ACTIONS(UE_Click);
}

float ActivityButton::Reach() const {
    const float centre = transform().position().x;
    // The holder may be caught mid-breath; measure it at rest and add the breath itself.
    const float breath = _holder ? std::max(std::abs(_holder->transform().localScale().x), 1e-3f) : 1.0f;
    // Takes the farther of the two edges, so a part that sits off centre counts by its longer
    // side. A missing part reaches 0.
    const auto reachOf = [centre](const Ref<GameObject>& part) {
        const auto rect = part ? part->rect() : nullptr;
        if (!rect) return 0.0f;
        const Bounds bounds = rect->worldBounds();
        return std::max(std::abs(bounds.min.x - centre), std::abs(bounds.max.x - centre));
    };
    // Dividing takes out the current breath and multiplying puts in the fullest one: a disc
    // measured at 52.5 while at scale 1.05 is 50 at rest and reaches 55.
    float reach = reachOf(_holder) / breath * kBreath;
    for (const auto* badge : {&_lock, &_stateCompleted}) reach = std::max(reach, reachOf(*badge) / breath);
    return reach;
}

// The rest positions have to be read before KeepPreviewClear first moves the card, because every
// later shift is measured from them. Without a preview the tail stays null and is skipped.
void ActivityButton::OnWake() {
    m_restScale = transform().localScale();
    if (!_previewHolder) return;
    if (const auto rect = _previewHolder->rect()) m_previewRest = rect->anchoredPosition();
    if (const auto tail = _previewHolder->Find("Tail")) m_tail = tail->rect();
    if (m_tail) m_tailRest = m_tail->anchoredPosition();
}

// Settles the height first, then the sides. Example: area 0..1000 by 0..600, card x 850..1050 and
// y 500..650, one button at x 900..1000 and y 540..600. The card drops by 50 to y 450..600, the
// button then lowers the right limit to 900, and the result is (-150, -50).
Vec2 ActivityButton::ClearShift(Rect card, Rect area, const std::vector<Rect>& keepOut) {
    Vec2 shift{0};
    if (card.min.y < area.min.y) {
        shift.y = area.min.y - card.min.y;
    } else if (card.max.y > area.max.y) {
        shift.y = area.max.y - card.max.y;
    }
    // The buttons are compared with the height the card ends up at, not the one it came with.
    // Edges that merely touch do not count as overlapping.
    const float bottom = card.min.y + shift.y, top = card.max.y + shift.y;
    float left = area.min.x, right = area.max.x;
    const float middle = area.center().x;
    for (const Rect& out : keepOut) {
        if (out.empty() || out.max.y <= bottom || out.min.y >= top) continue;
        // Each rectangle narrows the gap from the side its centre lies on, and one exactly in the
        // middle counts as right. The max and min keep the tightest limit whatever the order of
        // the list.
        if (out.center().x < middle) {
            left = std::max(left, out.max.x);
        } else {
            right = std::min(right, out.min.x);
        }
    }
    // This also catches a gap that has closed altogether, where right lies below left and no card
    // could fit. A card already inside the limits keeps a sideways shift of 0.
    if (card.size().x > right - left) {
        shift.x = (left + right) * 0.5f - card.center().x;
    } else if (card.min.x < left) {
        shift.x = left - card.min.x;
    } else if (card.max.x > right) {
        shift.x = right - card.max.x;
    }
    return shift;
}

void ActivityButton::KeepPreviewClear(Rect window, const std::vector<Rect>& keepOut) {
    const auto canvas = Get<Canvas>();
    const auto rect = _previewHolder ? _previewHolder->rect() : nullptr;
    if (!canvas || !rect) return;
    // Measured where the card stands at rest and full size, not where it is now, so that it neither chases itself
    // nor jumps while it grows.
    const auto pixel = [&](Vec2 local) { return canvas->WorldToScreen(transform().TransformPoint(Vec3(local, 0))); };
    // The card is taken to be centred on its rest position, half its size to each side.
    const Vec2 half = rect->size() * 0.5f;
    const Vec2 a = pixel(m_previewRest - half), b = pixel(m_previewRest + half);
    // Sorted per axis, so the rectangle stays valid even if the canvas turns an axis round.
    const Rect card{glm::min(a, b), glm::max(a, b)};
    // Pixels per local unit on each axis; subtracting the origin removes the stop's own position.
    // With 2 pixels to a unit, a shift of 30 pixels becomes 15 units.
    const Vec2 unit = pixel(Vec2(1, 1)) - pixel(Vec2(0));
    // A stop scaled down to nothing has no usable ratio, and dividing by it would throw the card
    // far away, so the card stays where it is.
    if (std::abs(unit.x) < 1e-6f || std::abs(unit.y) < 1e-6f) return;
    const Vec2 shift = ClearShift(card, window, keepOut) / unit;
    rect->SetAnchoredPosition(m_previewRest + shift);
    if (m_tail) {
        // The tail stays over the stop as far as the card's rounded corners allow.
        const float reach = std::max(0.f, half.x - m_tail->size().x);
        // The tail moves against the card. With a half width of 150 and a tail 30 wide the limit
        // is 120: from a rest of 0, a card shifted by 40 puts the tail at -40, and one shifted by
        // 200 stops it at -120. The limit is kept from going below 0 because clamp needs its
        // bounds in order.
        m_tail->SetAnchoredPosition(Vec2(std::clamp(m_tailRest.x - shift.x, -reach, reach), m_tailRest.y));
    }
}

// The breath runs on the holder, a separate object, so it is cancelled by name here.
void ActivityButton::OnDestroy() {
    if (_holder) CancelTweens(*_holder);
}

// Returns the member's address so that two cases stay apart: null means the kind or theme has no
// icon, while an empty Ref behind a valid pointer means the scene bound none. Callers have to test
// both.
const Ref<Image>* ActivityButton::IconMember(const ActivityConfigBase& record) const {
    using ActivityData::ActivityCountingTheme;
    using ActivityData::ActivitySideScrollingTheme;
    switch (record.type()) {
        case ActivityType::Counting: {
            const auto* counting = dynamic_cast<const ActivityData::ActivityConfigCounting*>(&record);
            // A record that is not really a counting config is treated as the Car theme, which has
            // no icon. The side scroller below falls back to Racing, which does have one.
            switch (counting ? counting->Theme() : ActivityCountingTheme::Car) {
                case ActivityCountingTheme::Bed:
                    return &_iconGamesCountingBed;
                case ActivityCountingTheme::Bus:
                    return &_iconGamesCountingBus;
                case ActivityCountingTheme::Boat:
                    return &_iconGamesCountingBoat;
                case ActivityCountingTheme::Train:
                    return &_iconGamesCountingTrain;
                case ActivityCountingTheme::Car:
                    return nullptr;
            }
            return nullptr;
        }
        case ActivityType::Quiz:
            return &_iconQuiz;
        case ActivityType::SideScroller: {
            const auto* scroller = dynamic_cast<const ActivityData::ActivityConfigSideScroller*>(&record);
            switch (scroller ? scroller->Theme() : ActivitySideScrollingTheme::Racing) {
                case ActivitySideScrollingTheme::Racing:
                    return &_iconGamesSidescrollerCar;
                case ActivitySideScrollingTheme::Sailing:
                    return &_iconGamesSidescrollerBoat;
                case ActivitySideScrollingTheme::Space:
                    return &_iconGamesSidescrollerUFO;
                case ActivitySideScrollingTheme::Park:
                    return &_iconGamesSidescrollerSkateboard;
            }
            return nullptr;
        }
        case ActivityType::Song:
            return &_iconSongs;
        case ActivityType::Video:
            return &_iconVideos;
        default:
            Log::Error("No option set in switch statement.");
            return nullptr;
    }
}

// At most one icon is active, since SetUp hides them all and Init then shows one. Character stops
// keep _icons empty and so get null here.
Ref<Image> ActivityButton::shownIcon() const {
    for (const auto& icon : _icons) {
        if (icon && icon->gameObject().activeSelf()) return icon;
    }
    return nullptr;
}

std::string ActivityButton::ThumbnailFolder(const ActivityConfigBase& record) {
    switch (record.type()) {
        case ActivityType::Song:
            return "Songs";
        case ActivityType::Video:
            return "Videos";
        default:
            return "Games";
    }
}

// A song labelled "abc" with no picture of its own gives the thumbnails folder followed by
// "Songs/abc.png".
std::string ActivityButton::ThumbnailAddress(const ActivityConfigBase& record) {
    if (record.thumbnail()) return record.thumbnail().address;
    return kThumbnails + ThumbnailFolder(record) + "/" + record.label() + ".png";
}

// Runs before Init shows the chosen icon, as it would hide it again. Both lists are rebuilt from
// scratch, so a second Init does not gather borders twice. _icons may hold empty entries, which is
// why each loop over it tests them.
void ActivityButton::SetUp() {
    if (_previewHolder) _previewHolder->SetActive(false);
    m_previewOpen = false;
    if (_stateCompleted) _stateCompleted->SetActive(false);
    if (_lock) _lock->SetActive(false);
    _icons = {_iconVideos,
              _iconSongs,
              _iconQuiz,
              _iconGamesCountingBed,
              _iconGamesCountingBoat,
              _iconGamesCountingBus,
              _iconGamesCountingTrain,
              _iconGamesSidescrollerBoat,
              _iconGamesSidescrollerCar,
              _iconGamesSidescrollerSkateboard,
              _iconGamesSidescrollerUFO};
    _iconBorders.clear();
    for (const auto& icon : _icons) {
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        // An icon's border is the object beside or under it named after it.
        const std::string name = icon->gameObject().name + "Border";
        // Looks under the icon first and turns to its parent only when that finds nothing.
        Ref<GameObject> border = icon->gameObject().Find(name);
        if (GameObject* parent = icon->gameObject().parent(); !border && parent) border = parent->Find(name);
        if (const auto image = border ? border->Get<Image>() : nullptr) _iconBorders.push_back(image);
    }
}

// Can be called again to give the stop another record. With no record it stores the values and
// leaves the looks alone. It clears _isDisabled but does not touch _isInteractive, so a fresh stop
// ignores taps until SetInteractive(true).
void ActivityButton::Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) {
    m_index = index;
    _activity = std::move(activity);
    _levelColor = levelColor;
    if (!_activity) return;
    gameObject().name = fmt::format("Button - Activity {}/{}/{}", EnumName(_activity->type()), _activity->displayName(),
                                    _activity->level());
    SetUp();
    ColoriseItem();
    if (const Ref<Image>* icon = IconMember(*_activity); icon && *icon) (*icon)->gameObject().SetActive(true);
    LoadThumbnail();
    _isDisabled = false;
}

void ActivityButton::LoadThumbnail() {
    if (!_activity) return;
    m_thumbnailFolder = ThumbnailFolder(*_activity);
    Content::Load<Sprite>(AssetReference(ThumbnailAddress(*_activity))).Then(this, &ActivityButton::ThumbnailLoaded);
}

// Arrives some time after LoadThumbnail. On failure the holder keeps whatever state it had, and
// the folder saved at the request is used for the log line.
void ActivityButton::ThumbnailLoaded(Shared<Sprite> sprite) {
    if (!sprite) {
        Log::Error("[ActivityButton] Thumbnail failed to load. Folder={}, label={}", m_thumbnailFolder,
                   _activity ? _activity->label() : "");
        return;
    }
    if (!_previwThumbnailHolderVideo) return;
    _previwThumbnailHolderVideo->gameObject().SetActive(true);
    // White leaves the sprite's own colours untinted.
    _previwThumbnailHolderVideo->SetColor(kWhite);
    _previwThumbnailHolderVideo->sprite = sprite;
}

void ActivityButton::ColoriseItem() {
    const bool quiz = _activity && _activity->type() == ActivityType::Quiz;
    for (const auto& item : _coloredItems) {
        if (item) item->SetColor(quiz && IsStar(*item) ? kQuizStar : _levelColor);
    }
}

void ActivityButton::SetIconsAlpha(float alpha) {
    for (const auto& icon : _icons) SetAlpha(icon, alpha);
    for (const auto& border : _iconBorders) SetAlpha(border, alpha);
}

// Changes the looks and stops taps, but leaves _isDisabled to Show. That flag is what keeps a
// later SetInteractive(true) from waking the stop.
void ActivityButton::ShowInactive() {
    _isInteractive = false;
    for (const auto& icon : _icons) {
        if (icon) icon->SetColor(kInactiveIcon);
    }
    GreyItems();
    if (_lock) _lock->SetActive(true);
}

// The grey counterpart of ColoriseItem, which undoes it. A quiz's star turns white here, so it
// still stands out from the grey around it.
void ActivityButton::GreyItems() {
    const bool quiz = _activity && _activity->type() == ActivityType::Quiz;
    for (const auto& item : _coloredItems) {
        if (!item) continue;
        if (quiz && IsStar(*item)) {
            item->SetColor(kWhite);
        } else {
            item->SetColor(kLocked);
        }
    }
}

void ActivityButton::ShowCompleted() {
    if (_stateCompleted) _stateCompleted->SetActive(true);
    ColoriseItem();
}

// Locked wins over completed: Show(true, true) returns before the tick. Show(false, ...) does not
// clear _isDisabled; only Init and NewlySelectedWithParticles do.
void ActivityButton::Show(bool isDisableDefault, bool isCompleted) {
    if (isDisableDefault) {
        _isDisabled = true;
        ShowInactive();
        return;
    }
    if (_lock) _lock->SetActive(false);
    ColoriseItem();
    for (const auto& icon : _icons) {
        if (icon) icon->SetColor(kWhite);
    }
    // The icons are already opaque from the white above, so this step is for their borders.
    SetIconsAlpha(1);
    if (isCompleted) ShowCompleted();
}

bool ActivityButton::completed() const { return _stateCompleted && _stateCompleted->activeSelf(); }

void ActivityButton::OpenPreview() {
    if (_previewHolder && !m_previewOpen) {
        _previewHolder->SetActive(true);
        // Starts from nothing so that the card grows out; a card that is already open is not made
        // to grow again.
        _previewHolder->transform().SetLocalScale(Vec3(0));
        TweenScale(*_previewHolder, 1.0f, 0.4f).Ease(Ease::OutBack);
    }
    // Set even when there is no preview object, so the next tap still launches instead of asking
    // for a preview forever.
    m_previewOpen = true;
}

// Gives the reached look whatever came before, but leaves both tap flags alone.
void ActivityButton::Selected() {
    OpenPreview();
    if (_lock) _lock->SetActive(false);
    for (const auto& icon : _icons) {
        if (icon) icon->SetColor(kWhite);
    }
    SetIconsAlpha(1);
    ColoriseItem();
}

void ActivityButton::HidePreview() {
    if (!m_previewOpen) return;
    // Cleared before the shrinking starts, so a tap during those 0.2 seconds counts as a first tap
    // and asks for the preview again.
    m_previewOpen = false;
    if (!_previewHolder) return;
    Ref<GameObject> preview = _previewHolder;
    TweenScale(*_previewHolder, 0.0f, 0.2f).Ease(Ease::OutSine).OnComplete(this, [this, preview] {
        // If the preview was opened again while it was shrinking, the flag is true by now and the
        // object has to stay on.
        if (preview && !m_previewOpen) preview->SetActive(false);
    });
}

// Unlocks the stop, so SetInteractive(true) has an effect only if it is called after this. The
// breath then swings the holder between its own scale and 1.1 until a tap or OnDestroy cancels it.
void ActivityButton::NewlySelectedWithParticles() {
    _isDisabled = false;
    Selected();
    Burst(_particlesUnlocked);
    if (_holder) TweenScale(*_holder, Vec3(kBreath, kBreath, 1), 0.6f).Ease(Ease::InOutSine).PingPong();
}

void ActivityButton::JustCompletedWithParticles() {
    ShowCompleted();
    if (_stateCompleted) {
        // The tick pops on rather than just appearing, since the child has just earned it.
        _stateCompleted->transform().SetLocalScale(Vec3(0));
        TweenScale(*_stateCompleted, 1.0f, 0.4f).Ease(Ease::OutBack);
    }
    Burst(_particlesCompleted);
}

void ActivityButton::UE_Click() {
    if (_isDisabled || !_isInteractive) return;
    if (_holder) {
        // The breath can be caught anywhere up to 1.1, so the holder is put back to 1, which this
        // code takes as its rest size.
        CancelTweens(*_holder);
        _holder->transform().SetLocalScale(Vec3(1));
    }
    if (_soundClick && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_soundClick);
    // Pulses from the saved rest scale, not the current one, so quick taps do not make the button
    // creep larger.
    TweenPulse(gameObject(), m_restScale, Vec3(1.05f), 0.1f, 2);
    if (m_previewOpen) {
        // Lowered before the event, so a second tap cannot launch the activity twice, and a
        // listener that calls SetInteractive(true) during the event is not overruled. Without such
        // a call the stop stays deaf to taps.
        _isInteractive = false;
        Event_ButtonClickLaunchActivity(_activity, m_index);
    } else {
        Event_ButtonClickShowPreview(this);
    }
}

void ActivityButtonCharacter::Bind(Fields& fields) {
    ActivityButton::Bind(fields);
    FIELDS(_iconColour, _iconOutline, _iconDisabled);
}

// Pads the number to three digits: folder "Default" and number 7 end in "Default/007.png".
std::string ActivityButtonCharacter::PictureAddress(const std::string& folder, int number) {
    return fmt::format("{}/{}/{:03}.png", HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, folder, number);
}

// Stands in for the base Init and does not call it. With _icons and _iconBorders empty, the base
// methods that loop over them do nothing, and the three pictures take the icons' place.
void ActivityButtonCharacter::Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) {
    m_index = index;
    _activity = std::move(activity);
    _levelColor = levelColor;
    _icons.clear();
    _iconBorders.clear();
    if (!_activity) return;
    gameObject().name =
        fmt::format("Button - {} - {}/{}", EnumName(_activity->type()), _activity->displayName(), _activity->level());
    if (_previewHolder) _previewHolder->SetActive(false);
    m_previewOpen = false;
    if (_stateCompleted) _stateCompleted->SetActive(false);
    if (_lock) _lock->SetActive(false);
    ColoriseItem();
    LoadThumbnail();
    LoadPicture("Default", _iconColour);
    LoadPicture("Outlined", _iconOutline);
    LoadPicture("Silhouette", _iconDisabled);
    ShowColour(true);
    _isDisabled = false;
}

// A record of another type leaves the images as they are. The callback holds its own copy of the
// Ref, since it may run after this call has returned.
void ActivityButtonCharacter::LoadPicture(const std::string& folder, const Ref<Image>& into) {
    const auto* meet = dynamic_cast<const ActivityData::ActivityConfigMeetTheTC*>(_activity.get());
    if (!meet || !into) return;
    Ref<Image> target = into;
    // The handles are kept so that OnDestroy can release them.
    m_pictures.push_back(Content::Load<Sprite>(AssetReference(PictureAddress(folder, meet->tallycubeID())))
                             .Then(this, [target](Shared<Sprite> sprite) {
                                 if (sprite && target) target->sprite = std::move(sprite);
                             }));
}

// Outline and silhouette go together and are always the opposite of the colour picture.
void ActivityButtonCharacter::ShowColour(bool colour) {
    if (_iconColour) _iconColour->gameObject().SetActive(colour);
    if (_iconOutline) _iconOutline->gameObject().SetActive(!colour);
    if (_iconDisabled) _iconDisabled->gameObject().SetActive(!colour);
}

void ActivityButtonCharacter::ShowInactive() {
    _isInteractive = false;
    ShowColour(false);
    // Grey like every other stop not reached yet, so a locked friend never looks ready to play.
    GreyItems();
    if (_lock) _lock->SetActive(true);
}

// The locked case is dealt with here, so the base is only called with false and adds the colours,
// the hidden lock and the tick.
void ActivityButtonCharacter::Show(bool isDisableDefault, bool isCompleted) {
    if (isDisableDefault) {
        _isDisabled = true;
        ShowInactive();
        return;
    }
    ShowColour(true);
    ActivityButton::Show(false, isCompleted);
}

void ActivityButtonCharacter::Selected() {
    ShowColour(true);
    ActivityButton::Selected();
}

void ActivityButtonCharacter::JustCompletedWithParticles() {
    ShowColour(true);
    ActivityButton::JustCompletedWithParticles();
}

// Releases the pictures first, then lets the base cancel the holder's tweens.
void ActivityButtonCharacter::OnDestroy() {
    for (const auto& picture : m_pictures) picture.Release();
    m_pictures.clear();
    ActivityButton::OnDestroy();
}

void PathwayArrowBtn::Bind(Fields& fields) {
    FIELDS(_sfx);
    ACTIONS(UE_OnClick);
}

// The event is raised on every click, with or without a sound to play; repeated clicks are not
// held back here.
void PathwayArrowBtn::UE_OnClick() {
    Log::Info("CLICK");
    if (_sfx && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_sfx);
    Event_Click();
}

}  // namespace Hub
