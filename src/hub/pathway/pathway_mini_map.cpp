#include "hub/pathway/pathway_mini_map.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "hub/pathway/pathway_state_manager.h"

namespace Hub {

void PathwayMiniMap::Bind(Fields& fields) {
    FIELDS(_modal, _modalAlpha, _mapSmall, _mapBig, _indicatorsSmall, _indicatorsBig, _vo, _btnTap, bigMapStartingScale,
           bigMapFinalScale);
    ACTIONS(UE_OnMapClick, UE_OnIndicatorClick, UE_OnModalClick);
}

void PathwayMiniMap::OnWake() {
    _button = Get<Button>();
    if (_mapSmall) _mapSmall->SetActive(true);
    if (_mapBig) {
        _mapBig->SetActive(false);
        _mapBig->transform().SetLocalScale(Vec3(bigMapStartingScale, bigMapStartingScale, 1));
    }
    if (_modal) {
        TweenAlpha(*_modal, 0, 0);
        _modal->SetActive(false);
    }
}

void PathwayMiniMap::Init() {
    _level = PathwayStateManager::CURRENT_LEVEL_INDEX;
    ShowIndicators(_level);
}

void PathwayMiniMap::ShowIndicators(int level) {
    for (const auto* list : {&_indicatorsSmall, &_indicatorsBig}) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i]) (*list)[i]->SetActive(int(i) == level);
        }
    }
}

void PathwayMiniMap::TakeTaps(bool value) {
    if (_button) _button->SetInteractable(value);
    // Faded away while the big map is open, the button lets a tap in its corner through to the dimmer below.
    if (const auto group = Get<CanvasGroup>()) group->blocksRaycasts = !_isOpen;
}

void PathwayMiniMap::PlayTap() {
    if (_btnTap && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(_btnTap);
}

void PathwayMiniMap::UE_OnMapClick() {
    if (_clicked || _isOpen || !m_interactive) return;
    PlayTap();
    _isOpen = true;
    TakeTaps(false);
    StopFades();
    if (_mapBig) {
        // From nothing when it was away; from where it stands when tapped open again while still closing.
        if (!_mapBig->activeSelf()) m_fades.push_back(TweenAlpha(*_mapBig, 0, 0));
        _mapBig->SetActive(true);
        m_fades.push_back(TweenScale(*_mapBig, Vec3(bigMapFinalScale, bigMapFinalScale, 1), 0.3f).Ease(Ease::OutBack));
        m_fades.push_back(TweenAlpha(*_mapBig, 1, 0.1f));
    }
    if (_mapSmall) m_fades.push_back(TweenAlpha(*_mapSmall, 0, 0.1f).Delay(0.1f));
    if (_modal) {
        _modal->SetActive(true);
        m_fades.push_back(TweenAlpha(*_modal, _modalAlpha, 0.3f));
    }
}

void PathwayMiniMap::UE_OnIndicatorClick(int level) {
    if (_clicked) return;
    PlayTap();
    if (level == _level) return;
    _clicked = true;
    m_chosen = level;
    TakeTaps(false);
    ShowIndicators(level);
    const AssetReference line = level >= 0 && level < int(_vo.size()) ? _vo[size_t(level)] : AssetReference{};
    if (line && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlayVO(line, 0, Callback<>(this, &PathwayMiniMap::LineEnded));
    } else {
        LineEnded();
    }
}

void PathwayMiniMap::LineEnded() {
    Close();
    Event_ChangeLevel(m_chosen);
}

void PathwayMiniMap::UE_OnModalClick() {
    if (_clicked) return;
    Close();
}

void PathwayMiniMap::StopFades() {
    // A tap back mid-way starts from where the last change had got to; left running, its tweens would fight the new
    // ones and finish after them, and its completions would switch off a map that is open again.
    for (const Tween& tween : m_fades) tween.Cancel();
    m_fades.clear();
}

void PathwayMiniMap::Close() {
    _isOpen = false;
    TakeTaps(!_clicked);
    StopFades();
    constexpr float kShrink = 0.2f, kFade = 0.1f;
    if (_mapBig) {
        Ref<GameObject> big = _mapBig;
        m_fades.push_back(
            TweenScale(*_mapBig, Vec3(bigMapStartingScale, bigMapStartingScale, 1), kShrink).OnComplete(this, [big] {
                if (big) big->SetActive(false);
            }));
        m_fades.push_back(TweenAlpha(*_mapBig, 0, kFade).Delay(kShrink - kFade));
    }
    // The small map comes back as the big one goes, never over it while it is still shrinking.
    if (_mapSmall) m_fades.push_back(TweenAlpha(*_mapSmall, 1, kFade).Delay(_mapBig ? kShrink : 0));
    if (_modal) {
        Ref<GameObject> modal = _modal;
        m_fades.push_back(TweenAlpha(*_modal, 0, kFade).OnComplete(this, [modal] {
            if (modal) modal->SetActive(false);
        }));
    }
}

}  // namespace Hub
