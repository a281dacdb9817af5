#include "hub/pathway/activity_button.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "hub/reward/reward_burst.h"

namespace Hub {
namespace {

const Color kLocked{0xc3 / 255.f, 0xc5 / 255.f, 0xd4 / 255.f, 1};

void Burst(const Ref<GameObject>& particles) {
    if (!particles) return;
    particles->SetActive(true);
    if (const auto burst = particles->Get<Tc::RewardBurst>()) burst->Play();
}

}  // namespace

void ActivityButton::Bind(Fields& fields) {
    FIELDS(_stateCompleted, _holder, _previewHolder, _lock, _icon, _face, _thumbnail, _soundClick, _particlesCompleted,
           _particlesUnlocked);
    ACTIONS(UE_Click);
}

void ActivityButton::OnDestroy() {
    if (_holder) CancelTweens(*_holder);
}

std::string ActivityButton::IconFor(const ActivityConfigBase& record) {
    using ActivityData::ActivityType;
    switch (record.type()) {
        case ActivityType::Counting: {
            const auto* counting = dynamic_cast<const ActivityData::ActivityConfigCounting*>(&record);
            if (counting && counting->Theme() == ActivityData::ActivityCountingTheme::Car) return "";
            return "common/icon/dice";
        }
        case ActivityType::MeetTheTC:
            return "common/icon/heart";
        case ActivityType::Quiz:
            return "common/icon/question";
        case ActivityType::SideScroller:
            return "common/icon/wheel";
        case ActivityType::Song:
            return "common/icon/music";
        case ActivityType::Video:
            return "common/icon/video";
        default:
            Log::Error("No option set in switch statement.");
            return "";
    }
}

void ActivityButton::Init(int index, Shared<ActivityConfigBase> activity, Color levelColor) {
    m_index = index;
    _activity = std::move(activity);
    _levelColor = levelColor;
    _isDisabled = false;
    if (!_activity) return;
    gameObject().name = fmt::format("Button - Activity {}/{}/{}", EnumName(_activity->type()), _activity->displayName(),
                                    _activity->level());
    if (_previewHolder) _previewHolder->SetActive(false);
    m_previewOpen = false;
    if (_stateCompleted) _stateCompleted->SetActive(false);
    if (_lock) _lock->SetActive(false);
    Colour(_levelColor);
    const std::string icon = IconFor(*_activity);
    if (_icon) {
        _icon->gameObject().SetActive(!icon.empty());
        if (!icon.empty()) _icon->sprite = Content::LoadNow<Sprite>(icon);
    }
    if (_thumbnail && _activity->thumbnail()) {
        Content::Load<Sprite>(_activity->thumbnail()).Then(this, &ActivityButton::ThumbnailLoaded);
    }
}

void ActivityButton::ThumbnailLoaded(Shared<Sprite> sprite) {
    if (!sprite) {
        Log::Error("[ActivityButton] Thumbnail failed to load. label={}", _activity ? _activity->label() : "");
        return;
    }
    if (!_thumbnail) return;
    _thumbnail->sprite = sprite;
    _thumbnail->SetColor(Color(1, 1, 1, 1));
}

void ActivityButton::Colour(Color color) {
    if (_face) _face->SetColor(color);
}

void ActivityButton::Show(bool isDisableDefault, bool isCompleted) {
    if (isDisableDefault) {
        _isDisabled = true;
        _isInteractive = false;
        Colour(kLocked);
        if (_lock) _lock->SetActive(true);
        if (_icon) _icon->SetColor(Color(1, 1, 1, 0.7f));
        return;
    }
    if (_lock) _lock->SetActive(false);
    Colour(_levelColor);
    if (_icon) _icon->SetColor(Color(1, 1, 1, 1));
    if (isCompleted && _stateCompleted) _stateCompleted->SetActive(true);
}

bool ActivityButton::completed() const { return _stateCompleted && _stateCompleted->activeSelf(); }

void ActivityButton::Selected() {
    if (_previewHolder && !m_previewOpen) {
        m_previewOpen = true;
        _previewHolder->SetActive(true);
        _previewHolder->transform().SetLocalScale(Vec3(0));
        TweenScale(*_previewHolder, 1.0f, 0.4f).Ease(Ease::OutBack);
    }
    m_previewOpen = true;
    if (_icon) _icon->SetColor(Color(1, 1, 1, 1));
    Colour(_levelColor);
}

void ActivityButton::HidePreview() {
    if (!m_previewOpen) return;
    m_previewOpen = false;
    if (!_previewHolder) return;
    Ref<GameObject> preview = _previewHolder;
    TweenScale(*_previewHolder, 0.0f, 0.2f).Ease(Ease::OutSine).OnComplete(this, [this, preview] {
        if (preview && !m_previewOpen) preview->SetActive(false);
    });
}

void ActivityButton::NewlySelectedWithParticles() {
    _isDisabled = false;
    if (_lock) _lock->SetActive(false);
    Selected();
    Burst(_particlesUnlocked);
    if (_holder) TweenScale(*_holder, Vec3(1.1f, 1.1f, 1), 0.6f).Ease(Ease::InOutSine).PingPong();
}

void ActivityButton::JustCompletedWithParticles() {
    if (_stateCompleted) {
        _stateCompleted->SetActive(true);
        _stateCompleted->transform().SetLocalScale(Vec3(0));
        TweenScale(*_stateCompleted, 1.0f, 0.4f).Ease(Ease::OutBack);
    }
    Colour(_levelColor);
    Burst(_particlesCompleted);
}

void ActivityButton::UE_Click() {
    if (_isDisabled || !_isInteractive) return;
    if (_holder) {
        CancelTweens(*_holder);
        _holder->transform().SetLocalScale(Vec3(1));
    }
    if (_soundClick && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_soundClick);
    TweenScale(gameObject(), transform().localScale() * 1.05f, 0.1f).Ease(Ease::OutQuad).PingPong(2);
    if (m_previewOpen) {
        _isInteractive = false;
        Event_ButtonClickLaunchActivity(_activity, m_index);
    } else {
        Event_ButtonClickShowPreview(this);
    }
}

void PathwayArrowBtn::Bind(Fields& fields) {
    FIELDS(_sfx);
    ACTIONS(UE_OnClick);
}

void PathwayArrowBtn::UE_OnClick() {
    Log::Info("CLICK");
    if (_sfx && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_sfx);
    Event_Click();
}

}  // namespace Hub
