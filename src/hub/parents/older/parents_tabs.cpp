/*
 * Shows one panel of a set at a time, each with a tab that looks on or off. A tap goes from
 * ParentsTab::UE_Click to its ParentsPanel, which raises Action_Selected with itself, and
 * ParentSection::Select then hides the rest and shows that panel. ParentSection wires this up on
 * waking, and a separate link component opens its address in the system's browser.
 */
#include "hub/parents/older/parents_tabs.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/parents/web_pages.h"

namespace Parents {

void ParentsTab::Bind(Fields& fields) {
    FIELDS(image, panelOn, panelOff, label, textColorOff, textColorOn, isSelectable);
    ACTIONS(UE_Click);
}

void ParentsTab::OnWake() {
    if (image && panelOff) image->sprite = panelOff;
}

void ParentsTab::Selected(bool value) {
    m_selected = value;
    if (image) {
        // A state without a sprite keeps the picture as it is; the label's colour still changes.
        if (const auto& sprite = value ? panelOn : panelOff) image->sprite = sprite;
    }
    if (label) label->SetColor(value ? textColorOn : textColorOff);
}

void ParentsTab::SetTitle(const std::string& text) {
    if (label) label->text = text;
}

void ParentsTab::UE_Click() {
    // A selected tab is not clickable.
    if (isSelectable && !m_selected) Action_Click();
}

void ParentsPanel::Bind(Fields& fields) { FIELDS(title, tab); }

void ParentsPanel::OnWake() { SetupTab(); }

void ParentsPanel::SetupTab() {
    if (!tab) return;
    tab->SetTitle(title);
    tab->Selected(false);
    // SetupTab runs from both OnWake and Init, in either order. Removing first leaves one
    // listener, so a tap selects the panel once.
    tab->Action_Click.RemoveAll(this);
    tab->Action_Click.Add(this, &ParentsPanel::TabClicked);
}

void ParentsPanel::Init() { SetupTab(); }

void ParentsPanel::OnDestroy() {
    if (tab) tab->Action_Click.RemoveAll(this);
}

void ParentsPanel::TabClicked() { Action_Selected(*this); }

void ParentsPanel::Selected(bool value) {
    gameObject().SetActive(value);
    if (tab) tab->Selected(value);
}

void ParentsPanel::Disable() {
    if (tab) tab->SetActive(false);
    gameObject().SetActive(false);
}

void ParentSection::Bind(Fields& fields) {
    FIELDS(panels, disabledPanels, firstPanel);
    ACTIONS(Show, OnCloseBtnClick);
}

void ParentSection::OnWake() {
    for (const auto& panel : panels) {
        if (!panel) continue;
        panel->Init();
        panel->Action_Selected.Add(this, &ParentSection::Select);
    }
    for (const auto& panel : disabledPanels) {
        if (panel) panel->Disable();
    }
    // All panels start hidden, then firstPanel is chosen through Select, so listeners hear of it
    // as they would of a tap. Without a firstPanel nothing is shown until a tab is tapped.
    for (const auto& panel : panels) {
        if (panel) panel->Selected(false);
    }
    if (firstPanel) Select(*firstPanel);
}

void ParentSection::OnDestroy() {
    for (const auto& panel : panels) {
        if (panel) panel->Action_Selected.RemoveAll(this);
    }
}

void ParentSection::Select(ParentsPanel& chosen) {
    // Hiding the whole set first means the previous panel need not be remembered.
    for (const auto& panel : panels) {
        if (panel) panel->Selected(false);
    }
    chosen.Selected(true);
    Action_SectionChanged(chosen.Title());
}

void ParentSection::Show() { gameObject().SetActive(true); }

void ParentSection::OnCloseBtnClick() { Action_Close(); }

void ParentsOpenURL::Bind(Fields& fields) {
    FIELDS(url);
    ACTIONS(OnClickOpenURL);
}

void ParentsOpenURL::OnClickOpenURL() {
    Action_OpenURL(url);
    WebPages::OpenInSystemBrowser(url);
}

}  // namespace Parents
