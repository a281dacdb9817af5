#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/input/pointer.h"

class CharacterGameAsset;
class Collider;
class QuizQuestionObject;
class Sprite;
class SpriteRenderer;
class StateMachine;
class TextRenderer;

/// One answer the child can tap on the quiz stage: a character with its number, a numeral or a picture. It pops in
/// and out, tints itself for enabled, disabled, chosen and right, and reports a tap with its value. What is right,
/// and when to show it, is for the question to decide.
class QuizAnswerButton : public Component, public IPointerDown, public IPointerUp, public IPointerClick {
public:
    void Bind(Fields& fields) override;

    Event<QuizAnswerButton*, int> EVENT_CLICK;
    Event<QuizAnswerButton*> EVENT_FIGURE_ARRIVED;

    void SetupTallycube(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose);
    /// The friend's whole figure, for cards that show friends side by side at one cube size: once its picture has
    /// come (`EVENT_FIGURE_ARRIVED`), `ShowFigure` or `FitFigures` sizes it.
    void SetupFigure(const Shared<CharacterGameAsset>& characterAsset);
    /// Shows the figure at `unitsPerCube` card units a cube: whole when it fits the card, else its top, with its
    /// face and digit, cut clean at the card's floor.
    void ShowFigure(float unitsPerCube);
    /// Gives the figures on these cards one cube size: the largest at which the tallest of them stands whole, kept
    /// between the cards' least and most. A card whose picture is still coming is left out until it comes.
    static void FitFigures(const std::vector<Ref<QuizAnswerButton>>& buttons);
    /// Cubes from the figure's feet to the top of its digit, once its picture has come; 0 before, or in another look.
    float figureCubes() const;
    void SetupPipling(const Shared<CharacterGameAsset>& characterAsset);
    /// The numeral look for a number whose character is not loaded.
    void SetupPipling(int value);
    void SetupImage(int value, const Shared<QuizQuestionObject>& obj);

    void Show(float delay);
    void Hide();
    void ForceHide();
    void Enable();
    void Disable(float delay);
    void Select(bool correct);
    void SetCharacterModel(const Shared<Template>& characterTemplate);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool selected() const { return m_selected; }
    bool isShowing() const { return m_isShowing; }
    bool clickable() const { return m_enabled; }
    bool forceHidden() const { return m_forceHide; }
    int value() const { return m_value; }

    Color m_enabledColor{1, 1, 1, 1}, m_disabledColor{0.6f, 0.6f, 0.6f, 1}, m_selectedColor{1, 0.85f, 0.4f, 1},
        m_correctColor{0.5f, 0.9f, 0.5f, 1};
    Ref<StateMachine> m_stateMachine;
    Ref<GameObject> m_stateImage, m_statePipling, m_stateTallycube;
    Ref<SpriteRenderer> m_background, m_valueBackground;
    Ref<SpriteRenderer> m_imageImage;
    Ref<TextRenderer> m_piplingText;
    Ref<TextRenderer> m_tallyncubeValueText;
    Ref<SpriteRenderer> m_tallycubeImage;
    /// The box a pose picture is fitted into, standing on its pivot; zero keeps the picture at its authored size.
    Vec2 m_tallycubeImageSize{0};
    /// Where the picture's foot rests: the picture's own place in the card, read when the first one arrives.
    std::optional<float> m_tallycubeFloor;
    Ref<GameObject> m_tallycubeContainer;
    /// Texels a cube in the figure pictures, as the bake frames every friend.
    float m_figurePixelsPerCube = 64;
    /// Card units a cube for figures: at most, so that a small friend is no larger than on the game's other cards,
    /// and at least, below which a tall friend shows its top rather than shrinking to a sliver.
    float m_figureMostCube = 0.52f, m_figureLeastCube = 0.255f;
    /// World units below the resting place, where the button rises from and sinks to.
    float m_targetYPos = -1.5f;

private:
    void OnWake() override;
    void OnDestroy() override;
    void ShowLook(const Ref<GameObject>& look);
    void TweenBackgrounds(Color color);
    void SetClickable(bool clickable);
    void DoDisable();
    void HandleZivavevuvIpriteLoaded(Shared<Sprite> sprite);
    void HandleFigureLoaded(Shared<Sprite> sprite);
    void RemoveCurrentTallycube();

    Ref<Collider> m_collider;
    bool m_enabled = false, m_isShowing = false, m_selected = false, m_forceHide = false;
    int m_value = -1;
    /// Which set-up a late pose picture belongs to.
    int m_setupCount = 0;
    /// Where the friend is painted in its figure picture, in texels: left, bottom (its feet), right, top.
    struct FigureExtent {
        int left = 0, bottom = 0, right = 0, top = 0;
    };
    Shared<Sprite> m_figure;
    std::optional<FigureExtent> m_figureExtent;
    bool m_figureMode = false;
};
