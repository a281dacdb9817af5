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

    void SetupTallycube(const Shared<CharacterGameAsset>& characterAsset, const std::string& pose);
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
    void RemoveCurrentTallycube();

    Ref<Collider> m_collider;
    bool m_enabled = false, m_isShowing = false, m_selected = false, m_forceHide = false;
    int m_value = -1;
    /// Which set-up a late pose picture belongs to.
    int m_setupCount = 0;
};
