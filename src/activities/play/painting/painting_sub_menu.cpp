/*
 * Moves a toolbar panel between its open and closed x, and turns presses on its buttons into
 * events and brush settings. OnEnable places the panel at the closed position and subscribes to
 * the buttons; OnDisable undoes the subscriptions. The tools and paint menus extend both steps,
 * add handlers of their own and hand the choice to the brush controller. m_showing records which
 * way the panel was last sent, so it changes as a slide begins, not when it ends.
 */
#include "activities/play/painting/painting_sub_menu.h"

#include "activities/play/painting/painting_brush_configuration.h"
#include "activities/play/painting/painting_brush_controller.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

void PaintingSubMenu::Bind(Fields& fields) {
    FIELDS(m_contentContainer, m_showPos, m_hidePos, m_animationTime, m_animationOvershoot, m_arrowTop, m_arrowBtm,
           m_sfxShow, m_sfxHide);
}

std::vector<Ref<PaintingMenuButton>> PaintingSubMenu::Buttons() const {
    if (!m_contentContainer) return {};
    return m_contentContainer->GetAllInChildren<PaintingMenuButton>();
}

void PaintingSubMenu::OnEnable() {
    // Only x belongs to the slide; y is read back and kept, so the layout decides the height.
    if (const auto own = rect()) own->SetAnchoredPosition(Vec2(m_hidePos, own->anchoredPosition().y));
    m_showing = false;
    for (const auto& button : Buttons()) button->EventSelected.Add(this, &PaintingSubMenu::HandleSelected);
}

void PaintingSubMenu::OnDisable() {
    for (const auto& button : Buttons()) button->EventSelected.RemoveAll(this);
}

void PaintingSubMenu::HandleSelected(bool selected, Ref<PaintingMenuButton> button) {
    if (selected) EventToolSelected(button);
}

void PaintingSubMenu::Show(bool delayed) {
    if (m_showing) return;
    // A slide still running from Hide would pull x the other way, so it is cancelled first.
    CancelTweens(*this);
    // The slide and its sound share this delay and so start together. IsOpen() already answers
    // true during the wait, which lets a Hide in that quarter second cancel the opening.
    const float delay = delayed ? 0.25f : 0;
    TweenAnchored(*this, Axis::X, m_showPos, m_animationTime).Ease(Ease::OutBack).Delay(delay);
    if (m_sfxShow && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(m_sfxShow, delay);
    m_showing = true;
}

void PaintingSubMenu::Hide() {
    if (!m_showing) return;
    CancelTweens(*this);
    TweenAnchored(*this, Axis::X, m_hidePos, m_animationTime).Ease(Ease::InOutSine);
    if (m_sfxHide && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(m_sfxHide);
    m_showing = false;
}

// Unlike Hide, this does not test m_showing: after Hide the flag is already false while the panel
// may still be sliding, and that slide has to be cut short too.
void PaintingSubMenu::HideNow() {
    CancelTweens(*this);
    if (const auto own = rect()) own->SetAnchoredPosition(Vec2(m_hidePos, own->anchoredPosition().y));
    m_showing = false;
}

// The base menu remembers no choice, so it takes the first button; PaintingSubMenuTools overrides
// this with a real memory.
void PaintingSubMenu::SelectLast() {
    const auto buttons = Buttons();
    if (!buttons.empty()) buttons.front()->Select();
}

void PaintingSubMenuTools::Bind(Fields& fields) {
    PaintingSubMenu::Bind(fields);
    FIELDS(m_paintingBrushController, m_eraser, m_tools);
}

void PaintingSubMenuTools::OnEnable() {
    PaintingSubMenu::OnEnable();
    for (const auto& tool : m_tools) {
        if (tool) tool->EventSelected.Add(this, &PaintingSubMenuTools::HandleTool);
    }
    if (m_eraser) m_eraser->EventSelected.Add(this, &PaintingSubMenuTools::HandleEraser);
}

void PaintingSubMenuTools::OnDisable() {
    PaintingSubMenu::OnDisable();
    // The tools come from their own list, which need not match the buttons under
    // m_contentContainer, so they are unsubscribed here as well as in the base.
    for (const auto& tool : m_tools) {
        if (tool) tool->EventSelected.RemoveAll(this);
    }
    if (m_eraser) m_eraser->EventSelected.RemoveAll(this);
}

void PaintingSubMenuTools::HandleTool(bool, Ref<PaintingMenuButton> tool) {
    if (!tool) return;
    if (m_currentlySelected && m_currentlySelected != tool) m_currentlySelected->Deselect();
    if (m_paintingBrushController) {
        m_paintingBrushController->AssignCofigurationProvider(
            tool->gameObject().FindComponent<PaintingBrushConfiguration>());
    }
    m_currentlySelected = tool;
}

// The eraser changes the brush but leaves m_currentlySelected alone, so SelectLast can go back to
// the tool used before it.
void PaintingSubMenuTools::HandleEraser(bool, Ref<PaintingMenuButton> eraser) {
    if (eraser && m_paintingBrushController) {
        m_paintingBrushController->AssignCofigurationProvider(
            eraser->gameObject().FindComponent<PaintingBrushConfiguration>());
    }
}

void PaintingSubMenuTools::SelectLast() {
    Ref<PaintingMenuButton> tool = m_currentlySelected;
    if (!tool) {
        for (const auto& each : m_tools) {
            if (each) {
                tool = each;
                break;
            }
        }
    }
    if (!tool) return;
    // Called directly so that the brush gets this tool's configuration even if it is already the
    // remembered one, as after the eraser.
    HandleTool(true, tool);
    tool->Select();
}

void PaintingSubMenuPaint::Bind(Fields& fields) {
    PaintingSubMenu::Bind(fields);
    FIELDS(m_paintingBrushController, m_swatchContainer);
}

std::vector<Ref<PaintingPaint>> PaintingSubMenuPaint::Swatches() const {
    std::vector<Ref<PaintingPaint>> swatches;
    if (!m_swatchContainer) return swatches;
    // Looks at direct children alone and skips those without a PaintingPaint, so spacers and
    // decorations may sit among the swatches.
    for (const auto& child : m_swatchContainer->children()) {
        if (const auto swatch = child->Get<PaintingPaint>()) swatches.push_back(swatch);
    }
    return swatches;
}

void PaintingSubMenuPaint::OnEnable() {
    PaintingSubMenu::OnEnable();
    for (const auto& swatch : Swatches()) swatch->EventSelected.Add(this, &PaintingSubMenuPaint::HandleSwatch);
}

void PaintingSubMenuPaint::OnDisable() {
    PaintingSubMenu::OnDisable();
    for (const auto& swatch : Swatches()) swatch->EventSelected.RemoveAll(this);
}

void PaintingSubMenuPaint::OnStart() {
    const auto swatches = Swatches();
    if (swatches.empty()) return;
    // Gives the brush a paint from the start: the first swatch in child order.
    HandleSwatch(true, Ref<PaintingMenuButton>(swatches.front().get()));
    swatches.front()->Select();
}

void PaintingSubMenuPaint::HandleSwatch(bool, Ref<PaintingMenuButton> button) {
    // The event carries the base button type; a button that is not a paint gives null here and is
    // ignored.
    const Ref<PaintingPaint> swatch = button.As<PaintingPaint>();
    if (!swatch) return;
    if (m_currentlySelected && m_currentlySelected != swatch) m_currentlySelected->Deselect();
    if (m_paintingBrushController) m_paintingBrushController->AssignPaint(swatch);
    m_currentlySelected = swatch;
}
