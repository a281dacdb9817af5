#pragma once

#include "engine/content/content.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "hub/help/help_controller.h"

class Image;

/// A button of the painting toolbar or of one of its sliding menus: it swells its backing while selected, clicks,
/// then says what it is. With a hint hand, the first time it is chosen the hand shows what to do next, and says so.
class PaintingMenuButton : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Select();
    void Deselect();
    void Toggle();
    /// The hint, once for the button.
    void PlayHelp();
    bool selected() const { return m_selected; }
    bool visited() const { return m_visited; }

    /// The button's selected flag, and the button.
    Event<bool, Ref<PaintingMenuButton>> EventSelected;

    Ref<Image> m_icon;
    Ref<GameObject> m_shadow, m_backgroundColor;
    bool m_allowToggle = false;
    AssetReference m_sfxClick, m_vo, m_helpVO;
    Hub::HelpController::AnimationStates m_helpAnimationState = Hub::HelpController::AnimationStates::default_click;
    float m_helpScale = 1;
    /// Where the hand goes: what the child should touch next. The button itself when none is set.
    Ref<GameObject> m_helpTarget;
    Ref<Hub::HelpController> m_helpController;

protected:
    bool m_selected = false;
    bool m_visited = false;

private:
    void OnDisable() override;
    void AimHelp();
    void HandleHelpStarted();
};

/// A colour swatch.
class PaintingPaint : public PaintingMenuButton {
public:
    void Bind(Fields& fields) override;

    virtual ::Color Color() const { return m_color; }
    void SetColor(::Color color);
    virtual bool rainbow() const { return false; }

    Ref<Image> m_colorImage;
    ::Color m_color{0, 0, 0, 1};

private:
    void OnWake() override { SetColor(m_color); }
};

/// The rainbow swatch: its colour walks round the hues, so a stroke in it changes colour as it goes.
class PaintingPaintRainbow : public PaintingPaint {
public:
    void Bind(Fields& fields) override;

    ::Color Color() const override;
    bool rainbow() const override { return true; }
    /// The colour of a hue (0..1, clamped) at a saturation and value, opaque.
    static ::Color FromHsv(float hue, float saturation, float value);

    /// Turns round the hues a second.
    float frequency = 0.25f;
    float saturation = 0.95f;
    float value = 1;
};
