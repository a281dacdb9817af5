/*
 * Runs the painting studio: the chooser hands a picture to PaintingActivity, which loads it and
 * fades it in, and outlines and stickers are laid on the paper on request. A save starts in
 * HandleSaveImage, gets its pixels through the callback given in Capture, writes them on another
 * thread and comes back through OnUpdate, so the result is shown on the main thread. A refusal, a
 * failed capture and a failed write all lead to the error popover. saving() spans both capture and
 * write and keeps a second save from starting meanwhile.
 */
#include "activities/play/painting/painting_activity.h"

#include <cmath>

#include "activities/play/painting/painting_brush_controller.h"
#include "activities/play/painting/painting_camera_capture.h"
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

void PaintingBackgroundButton::Bind(Fields& fields) { FIELDS(m_spriteReference, m_sfxClick); }

void PaintingBackgroundButton::OnPointerDown(const PointerEvent&) {
    TweenScale(*this, Vec3(0.9f, 0.9f, 1), 0.2f).Ease(Ease::OutQuad);
}

void PaintingBackgroundButton::OnPointerUp(const PointerEvent&) {
    TweenScale(*this, Vec3(1), 0.2f).Ease(Ease::OutBack);
}

void PaintingBackgroundButton::OnPointerClick(const PointerEvent&) {
    // The choice is raised before the sound, so a missing sound or audio manager does not hold it
    // back. The button just passes on its reference; the listener decides whether the tap counts.
    EventClickHandler(m_spriteReference);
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
        // Undoes the Add in OnEnable. Without it, showing the chooser again would subscribe a
        // second time to the same button.
        if (button) button->EventClickHandler.RemoveAll(this);
    }
}

void PaintingBackgroundSelectPopover::HandleChoice(AssetReference reference) {
    // The chooser stays open for half a second after a choice, and this flag turns down taps made
    // meanwhile.
    if (m_backgroundSet) return;
    m_backgroundSet = true;
    if (m_paintingActivity) m_paintingActivity->SetPaintingBackground(reference);
    Invoke(&PaintingBackgroundSelectPopover::HideLater, 0.5f);
}

void PaintingBackgroundSelectPopover::HandleClose() {
    m_backgroundSet = true;
    // An empty reference loads nothing but still counts as a choice: it silences the instruction
    // and resets the main menu to painting.
    if (m_paintingActivity) m_paintingActivity->SetPaintingBackground({});
    Hide();
}

void PaintingActivity::Bind(Fields& fields) {
    FIELDS(m_paintingBrushController, m_paintingMainMenu, m_paintingBackground, m_rudoverizavContainer,
           m_stickerContainer, m_dragZone, m_outlinePrefab, m_stickerPrefab, m_cameraCapture, m_overlayImage,
           m_saveAuthorisePopover, m_saveErrorPopover, m_saveSuccessPopover, m_voInstruction, m_voFeedback,
           m_voAskForHelp, m_voSaved, m_sfxSaved, m_copyObject, m_saveAuthoriseTitleText, m_saveAuthoriseBodyText,
           m_saveErrorBodyText, m_saveErrorTitleText, m_saveSuccessTitleText);
    ACTIONS(HandleSaveImage, HandleSavePermissionRequest, HandleBack, DoLoadPaintingScene, HidePopovers);
}

void PaintingActivity::OnWake() {
    Log::Info("[PaintingActivity]");
    inst = Ref<PaintingActivity>(this);
    FillCopy();
    // A path set before waking is kept; the gallery's album is just the fallback.
    if (m_album.empty()) m_album = PaintingGallery::Album();
    if (m_paintingBackground) m_paintingBackground->gameObject().SetActive(false);
}

void PaintingActivity::OnEnable() {
    SetActivityState(PaintingActivityStates::Painting);
    if (m_overlayImage) {
        m_overlayImage->SetActive(true);
        // The overlay fades for 0.3 s, then stays active but transparent for another 0.5 s before
        // it is switched off, 0.8 s in all.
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
    // With no content mounted there is no font to load; font stays null, the words are still
    // filled in and the texts keep the font they have.
    const auto font = Content::Mounted() ? Content::LoadNow<Font>(Localization::FontAddress()) : nullptr;
    const std::pair<Ref<Text>, std::string> texts[] = {{m_saveAuthoriseTitleText, m_copyObject->saveAuthoriseTitle},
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
    // Clear empties both shared events, listeners of other components included, so whatever still
    // needs them has to subscribe again.
    PaintingEvents::PaintChange.Clear();
    PaintingEvents::StateChange.Clear();
    if (m_backgroundSpriteLoadHandle.valid()) m_backgroundSpriteLoadHandle.Release();
    AnalyticsHelper::LogPaintingDuration();
}

void PaintingActivity::PlayInstruction() {
    // Runs one second after the start and looks at the flag only then, so picking a picture or
    // closing the chooser within that second leaves the instruction unsaid.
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
    // Stored before the event goes out, so a listener that asks state() already gets the new
    // value.
    m_activityState = state;
    PaintingEvents::StateChange(state);
}

void PaintingActivity::SetPaintingBackground(const AssetReference& reference) {
    // Set ahead of the checks below, so an empty or invalid reference counts as a choice as well.
    m_backgroundSelected = true;
    if (m_paintingMainMenu) m_paintingMainMenu->ResetToPainting();
    if (!reference) return;
    if (!reference.valid()) {
        Log::Error("Unable to load Addressable Asset background Sprite: {}", reference.address);
        return;
    }
    // One handle holds one picture, so the earlier load is given back before the handle is
    // overwritten.
    if (m_backgroundSpriteLoadHandle.valid()) m_backgroundSpriteLoadHandle.Release();
    m_backgroundSpriteLoadHandle = Content::Load<Sprite>(reference);
    // The address is copied into the callback because the reference belongs to the caller and may
    // be gone when the load ends. A null sprite is logged and leaves the background as it was.
    m_backgroundSpriteLoadHandle.Then(this, [this, address = reference.address](Shared<Sprite> sprite) {
        if (!sprite) {
            Log::Error("Unable to load Addressable Asset background Sprite: {}", address);
            return;
        }
        ShowBackground(std::move(sprite));
    });
}

void PaintingActivity::ShowBackground(Shared<Sprite> sprite) {
    if (!m_paintingBackground) return;
    m_paintingBackground->sprite = std::move(sprite);
    m_paintingBackground->gameObject().SetActive(true);
    Color colour = m_paintingBackground->color();
    // Starting from alpha 0 makes the tween below a full fade-in whatever alpha the image had; its
    // red, green and blue are kept.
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
    // The drag zone is optional: without one the outline is given a null rectangle, whereas a
    // missing template or container stops the method at its top.
    outline->Initalise(std::move(lineart), std::move(silhouette), m_dragZone ? m_dragZone->rect() : nullptr,
                       screenPosition);
    // Restarts the one-second wait, so quick additions share one spoken line: pieces laid at 0 s
    // and 0.6 s bring it once, at 1.6 s.
    CancelInvoke(&PaintingActivity::PlayFeedback);
    Invoke(&PaintingActivity::PlayFeedback, 1.0f);
}

void PaintingActivity::CreateSticker(Shared<Sprite> sprite, Vec2 screenPosition) {
    if (!m_stickerPrefab || !m_stickerContainer) return;
    const Ref<GameObject> made = Instantiate(m_stickerPrefab, *m_stickerContainer);
    const auto sticker = made ? made->Get<PaintingSticker>() : nullptr;
    if (!sticker) return;
    sticker->Initalise(std::move(sprite), m_dragZone ? m_dragZone->rect() : nullptr, screenPosition);
    // The wait is shared with CreateOutline, so an outline followed at once by a sticker also
    // brings a single line.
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
    if (permission == PaintingGallery::Permission::Denied) {
        Log::Error("[PaintingActivity] The painting cannot be saved: {}", PaintingGallery::DeniedReason(m_album));
    }
    Invoke(&PaintingActivity::PlayAskForHelp, 1.0f);
    // Granted has already returned, so ShouldAsk leads to the question and everything else to the
    // error popover. The spoken call for help accompanies both.
    const auto popover =
        permission == PaintingGallery::Permission::ShouldAsk ? m_saveAuthorisePopover : m_saveErrorPopover;
    if (popover) popover->Show();
}

void PaintingActivity::HandleSavePermissionRequest() {
    if (saving()) return;
    // The answer is the reason for a refusal, so an empty string means go on. HandleSaveImage then
    // checks the permission afresh instead of taking it as granted.
    const std::string refused = PaintingGallery::RequestPermission(m_album);
    if (refused.empty()) {
        HandleSaveImage();
        return;
    }
    // Asking again would only bring the same question back: the save ends in the error popover, which closes.
    Log::Error("[PaintingActivity] The album {} cannot be made: {}", m_album.string(), refused);
    HidePopovers();
    Invoke(&PaintingActivity::PlayAskForHelp, 1.0f);
    if (m_saveErrorPopover) m_saveErrorPopover->Show();
}

// A save has two stages: the capture is pending until the pixels arrive, then the future is valid
// until OnUpdate takes its result.
bool PaintingActivity::saving() const { return (m_cameraCapture && m_cameraCapture->pending()) || m_saving.valid(); }

void PaintingActivity::Capture() {
    // The menus and the hint slide away at once, so the picture is read from a frame drawn without them.
    if (m_paintingMainMenu) m_paintingMainMenu->HideAllNow();
    if (!m_cameraCapture) {
        // Takes the same ending as a failed write, so the error is logged and the error popover
        // shown.
        HandleImageSaveComplete({.path = m_album, .error = "there is nothing to read the painting off the screen"});
        return;
    }
    m_cameraCapture->Capture(Callback<Shared<Texture>>(
        this, [this](Shared<Texture> texture) { SaveImageToCameraRoll(std::move(texture)); }));
}

void PaintingActivity::SaveImageToCameraRoll(Shared<Texture> texture) {
    Log::Info("[PaintingActivity] Saving Image to Camera Roll");
    m_saveTexture = texture;
    // A missing or empty texture must stop here, since the copy below reads its pixels and sizes
    // its buffer from width and height.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        HandleImageSaveComplete({.path = m_album, .error = "the painting could not be read off the screen"});
        return;
    }
    const int width = texture->width(), height = texture->height();
    const std::vector<uint8_t>& rgba = texture->GetPixels();
    // The album wants rows from the top down, without alpha.
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        // The texture's rows run from the bottom up, so they are read in reverse. For a picture 4
        // wide and 3 high, row 0 reads from byte (3 - 1 - 0) * 4 * 4 = 32 and writes at 0, while
        // row 2 reads from 0 and writes at 24. The size_t casts keep the products from overflowing
        // int on large pictures.
        const uint8_t* from = rgba.data() + size_t(height - 1 - row) * width * 4;
        uint8_t* to = rgb.data() + size_t(row) * width * 3;
        for (int x = 0; x < width; ++x) {
            to[x * 3 + 0] = from[x * 4 + 0];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    const std::string name = PaintingGallery::FileName(Time::LocalNow());
    // The task owns copies of the album and name and the moved pixels, and touches no member, so
    // it needs no lock. A future from std::async waits in its destructor, so destroying the studio
    // during a write blocks until the write ends.
    m_saving = std::async(std::launch::async, [album = m_album, name, width, height, rgb = std::move(rgb)] {
        return PaintingGallery::Save(album, name, width, height, rgb);
    });
}

void PaintingActivity::OnUpdate() {
    // A zero wait polls without holding up the frame, and valid() must come first because waiting
    // on an empty future is undefined. get() empties the future, so the result is handled once and
    // saving() turns false before the popover appears.
    if (m_saving.valid() && m_saving.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        HandleImageSaveComplete(m_saving.get());
    }
}

void PaintingActivity::HandleImageSaveComplete(const PaintingGallery::Result& result) {
    if (result.success) {
        Log::Info("[PaintingActivity] Save Image Complete: True, {}", result.path.string());
    } else {
        Log::Error("[PaintingActivity] Save Image Complete: False, {}: {}", result.path.string(), result.error);
    }
    const auto popover = result.success ? m_saveSuccessPopover : m_saveErrorPopover;
    if (popover) popover->Show();
    // The popover is already up at this point; what follows is just sound, which a failed save or
    // a missing audio manager skips.
    if (!result.success || !AudioManager::HasInstance()) return;
    AudioManager* audio = AudioManager::Instance();
    if (m_sfxSaved) audio->PlaySFX(m_sfxSaved);
    if (m_voSaved) audio->PlayVO(m_voSaved, 0.4f);
}

void PaintingActivity::HandleBack() {
    // Stops the music group alone, before the hub scene is asked for; effects and voice lines are
    // not stopped here.
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::MUSIC);
    Hub::HubGlobals::LoadScene(Hub::HubGlobals::SceneName(Hub::HubGlobals::SceneNames::hub_main_menu));
}
