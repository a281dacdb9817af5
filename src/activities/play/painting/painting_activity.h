#pragma once

#include <future>

#include "activities/play/painting/painting_events.h"
#include "activities/play/painting/painting_gallery.h"
#include "engine/content/content.h"
#include "engine/input/pointer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

class Image;
class Text;
class PaintingBrushController;
class PaintingMainMenu;
class PaintinCameraCapture;

/// The words of the save prompts.
class AbstractPaintingActivityCopy : public DataAsset {};

/// Each text is shown as the line of that key in the child's language, or as it stands when there is no such line.
class PaintingActivityCopy : public AbstractPaintingActivityCopy {
public:
    void Bind(Fields& fields) override;
    const std::string& saveErrorBody() const { return m_saveErrorBodyAndroid; }

    std::string saveAuthoriseTitle = "Parents!";
    std::string saveAuthoriseBody = "To be able to save artwork to your device we need your permission to do so.";
    std::string saveSuccessTitle = "Artwork saved!";
    std::string saveErrorTitle = "Parents!";
    std::string m_saveErrorBodyAndroid = kErrorBody, m_saveErrorBodyKindle = kErrorBody,
                m_saveErrorBodyIOS = kErrorBody;

private:
    static constexpr const char* kErrorBody =
        "An error has occured while trying to save your artwork. Please goto Settings on your device and ensure we "
        "are able to save to your Photos.";
};

/// A box that a scene button shows and hides: the save prompts and the background chooser.
class PaintingPopover : public Component {
public:
    void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }
};

/// One picture to colour in, in the background chooser.
class PaintingBackgroundButton : public Component, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<AssetReference> EventClickHandler;
    /// The picture, loaded only once it is chosen.
    AssetReference m_spriteReference;
    AssetReference m_sfxClick;
};

class PaintingActivity;

/// The chooser of the picture to colour in, open when the studio opens. Only the first choice counts.
class PaintingBackgroundSelectPopover : public PaintingPopover {
public:
    void Bind(Fields& fields) override;
    void HandleClose();

    Ref<PaintingActivity> m_paintingActivity;
    Ref<GameObject> m_container;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleChoice(AssetReference reference);
    void HideLater() { Hide(); }

    std::vector<Ref<PaintingBackgroundButton>> m_buttons;
    bool m_backgroundSet = false;
};

/// The painting studio: what the finger acts on, the picture to colour in, saving into the album, and the way home.
class PaintingActivity : public Component {
public:
    /// The studio that is open, if any.
    static inline Ref<PaintingActivity> inst;

    void Bind(Fields& fields) override;

    void SetActivityState(PaintingActivityStates state);
    /// The picture to colour in; an unset reference only counts as a choice.
    void SetPaintingBackground(const AssetReference& reference);
    /// Lays a friend's outline on the paper, centred at a window pixel.
    void CreateOutline(Shared<Sprite> lineart, Shared<Sprite> silhouette, Vec2 screenPosition);
    /// Sticks a sticker on the paper, centred at a window pixel.
    void CreateSticker(Shared<Sprite> sprite, Vec2 screenPosition);
    void HandleSaveImage();
    void HandleSavePermissionRequest();
    void HandleBack();
    void DoLoadPaintingScene() { HandleBack(); }
    void HidePopovers();

    Ref<PaintingBrushController> brushController() const { return m_paintingBrushController; }
    Ref<PaintingMainMenu> mainMenu() const { return m_paintingMainMenu; }
    PaintingActivityStates state() const { return m_activityState; }
    bool saving() const;
    /// Keeps the picture and writes it into the album, off the main thread.
    void SaveImageToCameraRoll(Shared<Texture> texture);

    /// The album saves go to; the user's own unless a test points elsewhere.
    std::filesystem::path m_album;

    Ref<PaintingBrushController> m_paintingBrushController;
    Ref<PaintingMainMenu> m_paintingMainMenu;
    Ref<Image> m_paintingBackground;
    /// Where placed outlines and stickers go, the templates they are made from, and the paper they stay on.
    Ref<GameObject> m_rudoverizavContainer, m_stickerContainer, m_dragZone;
    Shared<Template> m_outlinePrefab, m_stickerPrefab;
    /// Reads the part of the screen that a save keeps: the paper, the paint and the picture to colour in.
    Ref<PaintinCameraCapture> m_cameraCapture;
    Ref<GameObject> m_overlayImage;
    Ref<PaintingPopover> m_saveAuthorisePopover, m_saveErrorPopover, m_saveSuccessPopover;
    Shared<PaintingActivityCopy> m_copyObject;
    Ref<Text> m_saveAuthoriseTitleText, m_saveAuthoriseBodyText, m_saveErrorBodyText;
    /// The other two titles, so that every prompt speaks the child's language.
    Ref<Text> m_saveErrorTitleText, m_saveSuccessTitleText;
    AssetReference m_voInstruction, m_voFeedback, m_voAskForHelp, m_voSaved, m_sfxSaved;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void FillCopy();
    void ShowBackground(Shared<Sprite> sprite);
    void PlayInstruction();
    void PlayFeedback();
    void PlayAskForHelp();
    void Capture();
    void HandleImageSaveComplete(const PaintingGallery::Result& result);

    PaintingActivityStates m_activityState = PaintingActivityStates::Painting;
    bool m_backgroundSelected = false;
    Shared<Texture> m_saveTexture;
    std::future<PaintingGallery::Result> m_saving;
    Handle<Sprite> m_backgroundSpriteLoadHandle;
};
