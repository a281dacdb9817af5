/*
 * Turns taps on the toolbar's buttons into an open menu, a chosen button and what the finger acts
 * on. Button clicks, tool picks and paint changes arrive as events, and their handlers share three
 * pieces of state: the current menu, the current button and the eraser flag. Putting away a hint
 * works on whichever button is current, so menus are hidden and hints stopped before the current
 * button is replaced.
 */
#include "activities/play/painting/painting_main_menu.h"

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_menu_button.h"
#include "activities/play/painting/painting_sub_menu.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

void PaintingMainMenu::Bind(Fields& fields) {
    FIELDS(m_paintingActivity, m_toolsButton, m_coloursButton, m_outlinesButton, m_stickersButton, m_eraserButton,
           m_subMenuTools, m_subMenuColours, m_subMenuOutlines, m_subMenuStickers);
}

void PaintingMainMenu::OnEnable() {
    for (const auto& button : {m_toolsButton, m_coloursButton, m_outlinesButton, m_stickersButton, m_eraserButton}) {
        if (button) button->EventSelected.Add(this, &PaintingMainMenu::HandleButton);
    }
    if (m_subMenuTools) m_subMenuTools->EventToolSelected.Add(this, &PaintingMainMenu::HandleTool);
    PaintingEvents::PaintChange.Add(this, &PaintingMainMenu::HandlePaint);
}

void PaintingMainMenu::OnDisable() {
    for (const auto& button : {m_toolsButton, m_coloursButton, m_outlinesButton, m_stickersButton, m_eraserButton}) {
        if (button) button->EventSelected.RemoveAll(this);
    }
    if (m_subMenuTools) m_subMenuTools->EventToolSelected.RemoveAll(this);
    PaintingEvents::PaintChange.RemoveAll(this);
}

// Start chooses the tools button without opening its menu or announcing a state.
void PaintingMainMenu::OnStart() { SelectButton(m_toolsButton); }

void PaintingMainMenu::SetState(PaintingActivityStates state) {
    if (m_paintingActivity) m_paintingActivity->SetActivityState(state);
}

// An empty button deselects the current one and leaves none chosen. The same button again skips
// the deselect, so its hint is not stopped.
void PaintingMainMenu::SelectButton(Ref<PaintingMenuButton> button) {
    if (m_currentMenuButton && m_currentMenuButton != button) {
        PutAwayHint();
        m_currentMenuButton->Deselect();
    }
    m_currentMenuButton = button;
    if (button) button->Select();
}

void PaintingMainMenu::HideMenu() {
    if (m_currentSubMenu) {
        m_currentSubMenu->Hide();
        PutAwayHint();
    }
    m_currentSubMenu = {};
}

void PaintingMainMenu::PutAwayHint() {
    // A hint belongs to the chosen button and often points into the menu it opened: with the button left or the menu
    // gone it would point at nothing.
    if (!m_currentMenuButton || !m_currentMenuButton->m_helpController) return;
    m_currentMenuButton->m_helpController->StopHelp();
}

// HideMenu forgets a menu as soon as it tells it to hide, so one still on its way out is reached
// only by going through all four.
void PaintingMainMenu::HideAllNow() {
    for (const Ref<PaintingSubMenu>& menu :
         {Ref<PaintingSubMenu>(m_subMenuTools), m_subMenuColours, m_subMenuOutlines, m_subMenuStickers}) {
        if (menu) menu->HideNow();
    }
    PutAwayHint();
    m_currentSubMenu = {};
}

// With no menu, or one already open, nothing changes, the activity state included.
void PaintingMainMenu::ShowMenu(Ref<PaintingSubMenu> menu, PaintingActivityStates state) {
    if (!menu || menu->IsOpen()) return;
    // Read before HideMenu, which clears m_currentSubMenu; read after it, this would always be
    // false.
    const bool delayed = bool(m_currentSubMenu);
    HideMenu();
    menu->Show(delayed);
    m_currentSubMenu = menu;
    SetState(state);
}

void PaintingMainMenu::CheckEraserSelected() {
    if (!m_eraserSelected) return;
    // Cleared before SelectLast, so whatever that call sets off here already finds the eraser put
    // down.
    m_eraserSelected = false;
    if (m_subMenuTools) m_subMenuTools->SelectLast();
}

void PaintingMainMenu::HandleButton(bool, Ref<PaintingMenuButton> button) {
    struct Way {
        Ref<PaintingMenuButton> button;
        Ref<PaintingSubMenu> menu;
        PaintingActivityStates state;
    };
    if (button && button == m_eraserButton) {
        // The eraser has no menu of its own. Hiding comes first so that the hint put away is the
        // old button's.
        HideMenu();
        SelectButton(m_eraserButton);
        m_eraserSelected = true;
        SetState(PaintingActivityStates::Painting);
        return;
    }
    const Way ways[] = {{m_toolsButton, m_subMenuTools, PaintingActivityStates::Painting},
                        {m_coloursButton, m_subMenuColours, PaintingActivityStates::Painting},
                        {m_outlinesButton, m_subMenuOutlines, PaintingActivityStates::Outlines},
                        {m_stickersButton, m_subMenuStickers, PaintingActivityStates::Stickers}};
    for (const Way& way : ways) {
        if (!button || button != way.button) continue;
        // A second tap on a button closes its open menu. Colours then hands the choice back to
        // tools, while the others stay chosen.
        if (way.menu && way.menu->IsOpen()) {
            HideMenu();
            if (button == m_coloursButton) SelectButton(m_toolsButton);
            return;
        }
        // Must come before ShowMenu: if bringing the last tool back raises EventToolSelected,
        // HandleTool hides the current menu, which would be the one just opened.
        CheckEraserSelected();
        ShowMenu(way.menu, way.state);
        SelectButton(button);
        return;
    }
}

void PaintingMainMenu::HandleTool(Ref<PaintingMenuButton> tool) {
    if (tool && m_toolsButton && m_toolsButton->m_icon && tool->m_icon) {
        m_toolsButton->m_icon->sprite = tool->m_icon->sprite;
    }
    m_eraserSelected = false;
    HideMenu();
}

void PaintingMainMenu::HandlePaint(Ref<PaintingPaint>) {
    CheckEraserSelected();
    HideMenu();
}

// Only colours gives way to tools here. Outlines and stickers stay chosen because their state goes
// on after their menu has closed.
void PaintingMainMenu::CloseOpenMenu() {
    HideMenu();
    if (m_currentMenuButton && m_currentMenuButton == m_coloursButton) SelectButton(m_toolsButton);
}

void PaintingMainMenu::ResetToPainting() {
    SelectButton(m_toolsButton);
    SetState(PaintingActivityStates::Painting);
}
