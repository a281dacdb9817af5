#include "hub/reward/reward_sticker.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "characters/assets/one_cube_size.h"
#include "core/audio/audio_manager.h"
#include "core/outline/outline_image.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"

namespace Tc {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPulseSeconds = 2;
constexpr float kChosenScale = 1.5f;
/// The badge's white round, as a part of the badge's width (a radius of 138 in a picture 300 across).
constexpr float kRoundInBadge = 138.0f / 300;
/// Canvas units between the farthest of the picture and the round's edge, so that it never seems to touch it.
constexpr float kClearOfTheEdge = 5;
/// Texels of the white outline drawn round the picture, which must lie inside the round as well.
constexpr float kOutlineTexels = 6;

void PlaySfx(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

}  // namespace

void RewardItem::Bind(Fields& fields) { FIELDS(character, key, picture, sound); }

void RewardSticker::Bind(Fields& fields) { FIELDS(m_image, m_inner, m_empty, m_sfxClick, m_sfxReveal, m_sfxTwinkle); }

void RewardSticker::OnWake() {
    transform().SetLocalScale(Vec3(0));
    SetTappable(false);
    m_selected = false;
    if (m_inner) m_innerPosition = m_inner->transform().localPosition();
    pictureRoom();
}

void RewardSticker::OnDestroy() {
    CancelTweens(gameObject());
    // The picture goes with the sticker, wherever it is shown.
    m_pictureHandle.Release();
    m_arriving = nullptr;
    if (m_image && m_characterRewardItem) m_image->SetSprite(nullptr);
}

void RewardSticker::Setup(const RewardItem& item) {
    m_characterRewardItem = item;
    m_pictureHandle.Release();
    m_pictureHandle = {};
    m_picture = nullptr;
    m_pictureReach = {};
    m_arriving = nullptr;
    if (m_arrivingReach.valid()) m_arrivingReach.wait();
    m_arrivingReach = {};
    if (m_image && m_image->rect()) {
        m_image->rect()->SetSize(pictureRoom());
        m_image->rect()->SetAnchoredPosition(Vec2(0));
    }
    if (!item.picture) return;
    m_pictureHandle = Content::Load<Sprite>(item.picture);
    m_pictureHandle.Then(this, &RewardSticker::PictureLoaded);
}

void RewardSticker::PictureLoaded(Shared<Sprite> sprite) {
    if (!sprite || !m_image) return;
    const auto& texture = sprite->texture();
    // A run that must repeat exactly shows it in the frame it arrives.
    if (Content::lockstep() || !texture) return ShowPicture(sprite, OneCubeSize::ReachOf(*sprite, kOutlineTexels));
    m_arrivingReach = std::async(
        std::launch::async,
        [read = texture->PixelsReader(), texels = Vec2i(texture->width(), texture->height()), rect = sprite->rect(),
         ppu = sprite->pixelsPerUnit()] { return OneCubeSize::ReachOf(read(), texels, rect, ppu, kOutlineTexels); });
    m_arriving = std::move(sprite);
    // Hidden or not: the sticker may be shown before the frame after next.
    RunTask(*this, ShowArrivingPicture());
}

Routine RewardSticker::ShowArrivingPicture() {
    co_await Until([this] {
        return !m_arrivingReach.valid() ||
               m_arrivingReach.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // Another picture was asked for meanwhile.
    if (!m_arrivingReach.valid()) co_return;
    ShowPicture(std::exchange(m_arriving, nullptr), m_arrivingReach.get());
}

void RewardSticker::ShowPicture(Shared<Sprite> sprite, const OneCubeSize::Reach& reach) {
    if (!sprite || !m_image) return;
    m_picture = sprite;
    m_pictureReach = reach;
    m_image->SetSprite(sprite);
    m_image->outline(true);
    EventPictureLoaded(this);
}

Vec2 RewardSticker::pictureRoom() {
    // the picture's place as it was made, before any picture was sized to it
    if (m_pictureRoom == Vec2(0) && m_image && m_image->rect()) m_pictureRoom = m_image->rect()->size();
    return m_pictureRoom;
}

float RewardSticker::roundRadius() const {
    const auto own = rect();
    return own ? std::max(0.0f, own->size().x * kRoundInBadge - kClearOfTheEdge) : 0;
}

void RewardSticker::SetCubeSize(float unitsPerCube) {
    if (!m_picture || !m_image || !m_image->rect() || unitsPerCube <= 0) return;
    m_image->rect()->SetSize(m_picture->size() * unitsPerCube);
    // the middle of the least round about the picture on the middle of the badge
    m_image->rect()->SetAnchoredPosition(-m_pictureReach.middle * unitsPerCube);
}

void RewardSticker::Reset() {
    CancelTweens(gameObject());
    if (m_inner) {
        CancelTweens(*m_inner);
        m_inner->transform().SetLocalPosition(m_innerPosition);
    }
    transform().SetLocalScale(Vec3(0));
}

void RewardSticker::Pop(float delay, float scale) {
    TweenScale(gameObject(), scale, kPopSeconds).Ease(Ease::OutBack).Delay(delay);
    TweenScale(gameObject(), scale + 0.1f, kPulseSeconds).Ease(Ease::InOutSine).PingPong().Delay(delay + kPopSeconds);
    PlaySfx(m_sfxReveal, delay);
}

void RewardSticker::Show(float delay, float scale) {
    Reset();
    m_selected = false;
    SetTappable(m_characterRewardItem.has_value());
    SetImageShown(m_characterRewardItem.has_value());
    Pop(delay, scale);
}

void RewardSticker::Select(float delay) {
    Reset();
    SetTappable(false);
    m_selected = true;
    SetImageShown(true);
    Pop(delay, kChosenScale);
}

void RewardSticker::OnPointerClick(const PointerEvent&) {
    if (!m_active) return;
    SetTappable(false);
    m_selected = true;
    PlaySfx(m_sfxClick);
    EventClick(this);
}

void RewardSticker::Hide(bool force) {
    if (!force && m_selected) return;
    SetTappable(false);
    CancelTweens(gameObject());
    TweenScale(gameObject(), 0.0f, 0.2f).Ease(Ease::InBack);
}

void RewardSticker::Focus() {
    if (!m_selected) return;
    CancelTweens(gameObject());
    TweenMoveLocal(gameObject(), Vec3(0), 0.2f).Ease(Ease::OutCubic);
    TweenScale(gameObject(), kChosenScale, 0.2f).Ease(Ease::OutBack);
    // A gentle breath once it has arrived, so the chosen sticker stays alive on screen.
    TweenScale(gameObject(), kChosenScale + 0.08f, kPulseSeconds).Ease(Ease::InOutSine).PingPong().Delay(0.2f);
    if (m_inner) TweenMoveLocal(*m_inner, Vec3(0), 0.2f).Ease(Ease::InOutSine);
    PlaySfx(m_sfxTwinkle);
}

void RewardSticker::ForceHide() { SetActive(false); }

void RewardSticker::SetImageShown(bool shown) {
    if (m_image) m_image->gameObject().SetActive(shown);
    // A place with nothing to win says so with its own picture, never as a bare circle.
    if (m_empty) m_empty->SetActive(!shown);
}

void RewardSticker::SetTappable(bool tappable) {
    m_active = tappable;
    // Only a sticker that can still be chosen catches a finger; the rest let taps through to the end buttons.
    if (const auto badge = Get<Image>()) badge->raycastTarget = tappable;
}

}  // namespace Tc
