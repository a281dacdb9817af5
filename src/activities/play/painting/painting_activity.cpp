#include "activities/play/painting/painting_activity.h"

#include <cmath>

#include "activities/play/painting/painting_brush_controller.h"
#include "activities/play/painting/painting_main_menu.h"
#include "activities/play/painting/painting_sticker.h"
#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void PaintingActivityCopy::Bind(Fields& fields) {
    FIELDS(saveAuthoriseTitle, saveAuthoriseBody, saveSuccessTitle, saveErrorTitle, m_saveErrorBodyAndroid,
           m_saveErrorBodyKindle, m_saveErrorBodyIOS);
}

void PaintingBackgroundButton::Bind(Fields& fields) { FIELDS(m_sprite, m_sfxClick); }

void PaintingBackgroundButton::OnPointerDown(const PointerEvent&) {
    TweenScale(*this, Vec3(0.9f, 0.9f, 1), 0.2f).Ease(Ease::OutQuad);
}

void PaintingBackgroundButton::OnPointerUp(const PointerEvent&) {
    TweenScale(*this, Vec3(1), 0.2f).Ease(Ease::OutBack);
}

void PaintingBackgroundButton::OnPointerClick(const PointerEvent&) {
    EventClickHandler(m_sprite);
    if (m_sfxClick && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(m_sfxClick);
}

void PaintingBackgroundSelectPopover::Bind(Fields& fields) {
    FIELDS(m_paintingActivity, m_container);
    ACTIONS(HandleClose);
}

void PaintingBackgroundSelectPopover::OnWake() {
    if (m_container) m_buttons = m_container->GetAllInChildren<PaintingBackgroundButton>(true);
}

void PaintingBackgroundSelectPopover::OnEnable() {
    for (const auto& button : m_buttons) {
        if (button) button->EventClickHandler.Add(this, &PaintingBackgroundSelectPopover::HandleChoice);
    }
}

void PaintingBackgroundSelectPopover::OnDisable() {
    for (const auto& button : m_buttons) {
        if (button) button->EventClickHandler.RemoveAll(this);
    }
}

void PaintingBackgroundSelectPopover::HandleChoice(Shared<Sprite> sprite) {
    if (m_backgroundSet) return;
    m_backgroundSet = true;
    if (m_paintingActivity) m_paintingActivity->SetPaintingBackground(std::move(sprite));
    Invoke(&PaintingBackgroundSelectPopover::HideLater, 0.5f);
}

void PaintingBackgroundSelectPopover::HandleClose() {
    m_backgroundSet = true;
    if (m_paintingActivity) m_paintingActivity->SetPaintingBackground(nullptr);
    Hide();
}

void PaintingActivity::Bind(Fields& fields) {
    FIELDS(m_paintingBrushController, m_paintingMainMenu, m_paintingBackground, m_rudoverizavContainer,
           m_stickerContainer, m_dragZone, m_outlinePrefab, m_stickerPrefab, m_captureRect, m_overlayImage,
           m_saveAuthorisePopover, m_saveErrorPopover, m_saveSuccessPopover, m_voInstruction, m_voFeedback,
           m_voAskForHelp, m_voSaved, m_sfxSaved, m_copyObject, m_saveAuthoriseTitleText, m_saveAuthoriseBodyText,
           m_saveErrorBodyText, m_saveErrorTitleText, m_saveSuccessTitleText);
    ACTIONS(HandleSaveImage, HandleSavePermissionRequest, HandleBack, DoLoadPaintingScene, HidePopovers);
}

void PaintingActivity::OnWake() {
    Log::Info("[PaintingActivity]");
    inst = Ref<PaintingActivity>(this);
    FillCopy();
    if (m_album.empty()) m_album = PaintingGallery::Album();
    if (m_paintingBackground) m_paintingBackground->gameObject().SetActive(false);
}

void PaintingActivity::OnEnable() {
    SetActivityState(PaintingActivityStates::Painting);
    if (m_overlayImage) {
        m_overlayImage->SetActive(true);
        TweenAlpha(m_overlayImage, 0.0f, 0.3f).OnComplete(this, [this] {
            TweenDelay(*this, 0.5f, Callback<>(this, [this] {
                if (m_overlayImage) m_overlayImage->SetActive(false);
            }));
        });
    }
    AnalyticsHelper::LogPageView(Hub::HubGlobals::SceneNames::PaintingActivity);
    AnalyticsHelper::LogPaintingEnter();
}

void PaintingActivity::FillCopy() {
    if (!m_copyObject) return;
    const auto font = Content::LoadNow<Font>(Localization::FontAddress());
    const std::pair<Ref<Text>, std::string> texts[] = {
        {m_saveAuthoriseTitleText, m_copyObject->saveAuthoriseTitle},
        {m_saveAuthoriseBodyText, m_copyObject->saveAuthoriseBody},
        {m_saveErrorBodyText, m_copyObject->saveErrorBody()},
        {m_saveErrorTitleText, m_copyObject->saveErrorTitle},
        {m_saveSuccessTitleText, m_copyObject->saveSuccessTitle}};
    for (const auto& [text, words] : texts) {
        if (!text) continue;
        text->text = Localization::Text(words);
        if (font) text->style.font = font;
    }
}

void PaintingActivity::OnStart() { Invoke(&PaintingActivity::PlayInstruction, 1.0f); }

void PaintingActivity::OnDisable() {
    PaintingEvents::PaintChange.Clear();
    PaintingEvents::StateChange.Clear();
    AnalyticsHelper::LogPaintingDuration();
}

void PaintingActivity::PlayInstruction() {
    if (!m_backgroundSelected && m_voInstruction && AudioManager::HasInstance()) {
        AudioManager::Instance()->PlayVO(m_voInstruction);
    }
}

void PaintingActivity::PlayFeedback() {
    if (m_voFeedback && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(m_voFeedback);
}

void PaintingActivity::PlayAskForHelp() {
    if (m_voAskForHelp && AudioManager::HasInstance()) AudioManager::Instance()->PlayVO(m_voAskForHelp);
}

void PaintingActivity::SetActivityState(PaintingActivityStates state) {
    m_activityState = state;
    PaintingEvents::StateChange(state);
}

void PaintingActivity::SetPaintingBackground(Shared<Sprite> sprite) {
    m_backgroundSelected = true;
    if (m_paintingMainMenu) m_paintingMainMenu->ResetToPainting();
    if (!sprite || !m_paintingBackground) return;
    m_paintingBackground->sprite = std::move(sprite);
    m_paintingBackground->gameObject().SetActive(true);
    Color colour = m_paintingBackground->color();
    colour.a = 0;
    m_paintingBackground->SetColor(colour);
    TweenAlpha(m_paintingBackground, 1.0f, 0.5f);
    Invoke(&PaintingActivity::PlayFeedback, 1.0f);
}

void PaintingActivity::CreateOutline(Shared<Sprite> lineart, Shared<Sprite> silhouette, Vec2 screenPosition) {
    if (!m_outlinePrefab || !m_rudoverizavContainer) return;
    const Ref<GameObject> made = Instantiate(m_outlinePrefab, *m_rudoverizavContainer);
    const auto outline = made ? made->Get<PaintingOutline>() : nullptr;
    if (!outline) return;
    outline->Initalise(std::move(lineart), std::move(silhouette), m_dragZone ? m_dragZone->rect() : nullptr,
                       screenPosition);
    CancelInvoke(&PaintingActivity::PlayFeedback);
    Invoke(&PaintingActivity::PlayFeedback, 1.0f);
}

void PaintingActivity::CreateSticker(Shared<Sprite> sprite, Vec2 screenPosition) {
    if (!m_stickerPrefab || !m_stickerContainer) return;
    const Ref<GameObject> made = Instantiate(m_stickerPrefab, *m_stickerContainer);
    const auto sticker = made ? made->Get<PaintingSticker>() : nullptr;
    if (!sticker) return;
    sticker->Initalise(std::move(sprite), m_dragZone ? m_dragZone->rect() : nullptr, screenPosition);
    CancelInvoke(&PaintingActivity::PlayFeedback);
    Invoke(&PaintingActivity::PlayFeedback, 1.0f);
}

void PaintingActivity::HidePopovers() {
    for (const auto& popover : {m_saveAuthorisePopover, m_saveErrorPopover, m_saveSuccessPopover}) {
        if (popover) popover->Hide();
    }
}

void PaintingActivity::HandleSaveImage() {
    if (saving()) return;
    const auto permission = PaintingGallery::CheckPermission(m_album);
    Log::Info("[PaintingActivity] Permission: {}", EnumName(permission));
    HidePopovers();
    if (permission == PaintingGallery::Permission::Granted) {
        Capture();
        return;
    }
    Invoke(&PaintingActivity::PlayAskForHelp, 1.0f);
    const auto popover =
        permission == PaintingGallery::Permission::ShouldAsk ? m_saveAuthorisePopover : m_saveErrorPopover;
    if (popover) popover->Show();
}

void PaintingActivity::HandleSavePermissionRequest() {
    PaintingGallery::RequestPermission(m_album);
    HandleSaveImage();
}

void PaintingActivity::Capture() {
    // The menus slide away at once and the picture is read from a frame drawn without them.
    if (m_paintingMainMenu) m_paintingMainMenu->HideAllNow();
    m_captureFrames = 1;
}

void PaintingActivity::OnLateUpdate() {
    if (m_saving.valid() && m_saving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        HandleImageSaveComplete(m_saving.get());
    }
    if (m_captureFrames == 0 || --m_captureFrames > 0) return;

    Log::Info("[PaintingActivity] Saving Image to Camera Roll");
    // Drawn here, not taken from the last frame shown: that one still had the menus, and a window that is not
    // drawn every frame may have none at all.
    Renderer::Draw();
    Renderer::Frame frame = Renderer::ReadPixels();
    Rect area{Vec2(0), Vec2(float(frame.width), float(frame.height))};
    if (m_captureRect && m_captureRect->rect()) {
        const Bounds bounds = m_captureRect->rect()->worldBounds();
        const Ref<Canvas> canvas = m_captureRect->GetInParent<Canvas>();
        if (canvas) {
            const Vec2 p0 = canvas->WorldToScreen(bounds.min), p2 = canvas->WorldToScreen(bounds.max);
            area = area.Intersection(Rect{p0, p2});
        }
    }
    // Whole pixels inside the paper only, so that no sliver of the frame shows at an edge.
    const int x0 = int(std::ceil(area.min.x)), y0 = int(std::ceil(area.min.y));
    const int width = int(std::floor(area.max.x)) - x0, height = int(std::floor(area.max.y)) - y0;
    if (width <= 0 || height <= 0 || frame.rgba.size() < size_t(frame.width) * frame.height * 4) {
        HandleImageSaveComplete({});
        return;
    }
    // Window pixels count from the bottom; the frame's rows go from the top.
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        const int frameRow = frame.height - 1 - (y0 + height - 1 - row);
        const uint8_t* from = frame.rgba.data() + (size_t(frameRow) * frame.width + x0) * 4;
        uint8_t* to = rgb.data() + size_t(row) * width * 3;
        for (int x = 0; x < width; ++x) {
            to[x * 3 + 0] = from[x * 4 + 0];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    const std::string name = PaintingGallery::FileName(Time::LocalNow());
    m_saving = std::async(std::launch::async, [album = m_album, name, width, height, rgb = std::move(rgb)] {
        return PaintingGallery::Save(album, name, width, height, rgb);
    });
}

void PaintingActivity::HandleImageSaveComplete(const PaintingGallery::Result& result) {
    Log::Info("[PaintingActivity] Save Image Complete: {}, {}", result.success ? "True" : "False",
              result.path.string());
    const auto popover = result.success ? m_saveSuccessPopover : m_saveErrorPopover;
    if (popover) popover->Show();
    if (!result.success || !AudioManager::HasInstance()) return;
    AudioManager* audio = AudioManager::Instance();
    if (m_sfxSaved) audio->PlaySFX(m_sfxSaved);
    if (m_voSaved) audio->PlayVO(m_voSaved, 0.4f);
}

void PaintingActivity::HandleBack() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::MUSIC);
    Hub::HubGlobals::LoadScene(Hub::HubGlobals::SceneName(Hub::HubGlobals::SceneNames::hub_main_menu));
}
