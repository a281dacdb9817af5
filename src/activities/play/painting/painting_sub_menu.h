#pragma once

#include "activities/play/painting/painting_menu_button.h"
#include "engine/scene/component.h"

class PaintingBrushController;
class PaintingPaint;

/// A menu that slides out from the toolbar and passes on the button chosen in it.
class PaintingSubMenu : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(bool delayed);
    void Hide();
    /// Slides out of sight at once, as before a picture of the painting is taken.
    void HideNow();
    virtual void SelectLast();
    bool IsOpen() const { return m_showing; }

    Event<Ref<PaintingMenuButton>> EventToolSelected;

    Ref<GameObject> m_contentContainer;
    /// Anchored x of the open and the closed menu.
    float m_showPos = 0, m_hidePos = -400;
    float m_animationTime = 0.35f;
    float m_animationOvershoot = 1.70158f;
    /// The scroll arrows, which look after themselves.
    Ref<GameObject> m_arrowTop, m_arrowBtm;
    AssetReference m_sfxShow, m_sfxHide;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Ref<PaintingMenuButton>> Buttons() const;

private:
    void HandleSelected(bool selected, Ref<PaintingMenuButton> button);

    bool m_showing = false;
};

/// The brush tools; the eraser button also gives the brush its tool.
class PaintingSubMenuTools : public PaintingSubMenu {
public:
    void Bind(Fields& fields) override;
    void SelectLast() override;

    Ref<PaintingBrushController> m_paintingBrushController;
    Ref<PaintingMenuButton> m_eraser;
    std::vector<Ref<PaintingMenuButton>> m_tools;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SelectLast(); }
    void HandleTool(bool selected, Ref<PaintingMenuButton> tool);
    void HandleEraser(bool selected, Ref<PaintingMenuButton> eraser);

    Ref<PaintingMenuButton> m_currentlySelected;
};

/// The colour swatches, the rainbow among them.
class PaintingSubMenuPaint : public PaintingSubMenu {
public:
    void Bind(Fields& fields) override;

    Ref<PaintingBrushController> m_paintingBrushController;
    Ref<GameObject> m_swatchContainer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void HandleSwatch(bool selected, Ref<PaintingMenuButton> swatch);
    std::vector<Ref<PaintingPaint>> Swatches() const;

    Ref<PaintingPaint> m_currentlySelected;
};
