#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Image;
class Sprite;
class Text;

namespace Parents {

/// A tab of the older grown-ups' panel: its picture and label say whether its panel is the one shown.
class ParentsTab : public Component {
public:
    Event<> Action_Click;

    void Bind(Fields& fields) override;

    void Selected(bool value);
    void SetTitle(const std::string& text);
    /// Bound to the tab's tap; heard only while the tab can be chosen.
    void UE_Click();
    bool selected() const { return m_selected; }

private:
    void OnWake() override;

    Ref<Image> image;
    Shared<Sprite> panelOn, panelOff;
    Ref<Text> label;
    Color textColorOff{1, 1, 1, 1}, textColorOn{1, 1, 1, 1};
    bool isSelectable = true;
    bool m_selected = false;
};

/// One panel of the older grown-ups' panel, with its tab.
class ParentsPanel : public Component {
public:
    Event<ParentsPanel&> Action_Selected;

    void Bind(Fields& fields) override;

    /// Nothing in the game writes it.
    const std::string& Title() const { return m_title; }
    void Init();
    void Selected(bool value);
    void Disable();
    void OpenAppUrl() {}
    Ref<ParentsTab> Tab() const { return tab; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void SetupTab();
    void TabClicked();

    std::string title;
    Ref<ParentsTab> tab;
    std::string m_title;
};

/// A set of panels with one tab each, of which one is shown.
class ParentSection : public Component {
public:
    Event<std::string> Action_SectionChanged;
    Event<> Action_Close;

    void Bind(Fields& fields) override;

    void Show();
    void OnCloseBtnClick();
    void Select(ParentsPanel& panel);

private:
    void OnWake() override;
    void OnDestroy() override;

    std::vector<Ref<ParentsPanel>> panels, disabledPanels;
    Ref<ParentsPanel> firstPanel;
};

/// A link of the older grown-ups' panel: it tells its listeners and opens its address in the system's browser.
class ParentsOpenURL : public Component {
public:
    Event<std::string> Action_OpenURL;

    void Bind(Fields& fields) override;
    void OnClickOpenURL();

    std::string url;
};

}  // namespace Parents
