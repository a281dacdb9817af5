#pragma once

#include "activities/play/painting/painting_events.h"
#include "engine/scene/component.h"

class PaintingActivity;
class PaintingMenuButton;
class PaintingPaint;
class PaintingSubMenu;
class PaintingSubMenuTools;

/// The painting toolbar: tools, colours, outlines, stickers and the eraser. It opens one sliding menu at a time and
/// sets what the finger acts on.
class PaintingMainMenu : public Component {
public:
    void Bind(Fields& fields) override;

    void CloseOpenMenu();
    void ResetToPainting();
    /// Every menu out of sight at once.
    void HideAllNow();
    Ref<PaintingSubMenu> currentSubMenu() const { return m_currentSubMenu; }
    Ref<PaintingMenuButton> currentButton() const { return m_currentMenuButton; }
    bool eraserSelected() const { return m_eraserSelected; }

    Ref<PaintingActivity> m_paintingActivity;
    Ref<PaintingMenuButton> m_toolsButton, m_coloursButton, m_outlinesButton, m_stickersButton, m_eraserButton;
    Ref<PaintingSubMenuTools> m_subMenuTools;
    Ref<PaintingSubMenu> m_subMenuColours, m_subMenuOutlines, m_subMenuStickers;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void SelectButton(Ref<PaintingMenuButton> button);
    void HideMenu();
    void ShowMenu(Ref<PaintingSubMenu> menu, PaintingActivityStates state);
    void CheckEraserSelected();
    void PutAwayHint();
    void SetState(PaintingActivityStates state);

    void HandleButton(bool selected, Ref<PaintingMenuButton> button);
    void HandleTool(Ref<PaintingMenuButton> tool);
    void HandlePaint(Ref<PaintingPaint> paint);

    Ref<PaintingSubMenu> m_currentSubMenu;
    Ref<PaintingMenuButton> m_currentMenuButton;
    bool m_eraserSelected = false;
};
