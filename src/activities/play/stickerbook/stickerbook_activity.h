#pragma once

#include <string>
#include <vector>

#include "engine/content/handle.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"

class Image;
class ScrollRect;
class StickerbookPage;
namespace Hub {
class HelpController;
}

/// A line with the key it is known by.
struct CustomVO {
    std::string key;
    AssetReference assetReference;

    void Bind(Fields& fields);
};

class StickerbookPageTab;

/// The sticker book: five level tabs down the album's edge, a page of each level's friends, and each friend's own
/// page of stickers. Pages are made from their templates when the child turns to them and thrown away after.
class StickerbookActivity : public Component {
public:
    enum class TabType { Level1, Level2, Level3, Level4, Level5 };

    void Bind(Fields& fields) override;

    void Back();
    void BackToMenu();
    void DoLoadPaintingScene();

    static std::string MainPageAddress(TabType type);
    static std::string SubPageAddress(int stickers);

    Ref<StickerbookPage> currentPage() const { return m_currentPage; }
    Ref<StickerbookPageTab> currentTab() const { return m_currentTab; }
    bool loading() const { return m_loading; }
    bool showingSubPage() const { return m_showingSubPage; }

    Ref<GameObject> m_pageContainer;
    std::vector<Ref<StickerbookPageTab>> m_tabs;
    Ref<Image> m_overlayImage;
    AssetReference m_voIntro, m_voLevel1, m_voLevel2, m_voLevel3, m_voLevel4, m_voLevel5, m_music;
    Ref<Hub::HelpController> m_helpController;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void GetMainPage(TabType type, bool skipVO);
    /// By value: the target it is often handed is a member that it clears.
    void ChangePage(std::string key, std::string characterKey);
    void FinishHiding();
    void HandlePageLoaded(Ref<GameObject> page);
    void HandlePageReady();
    void HandleTabClick(Ref<StickerbookPageTab> tab);
    void HandleButtonClick(std::string characterKey, int count);
    void HandleHelpStarted();
    void HideOverlay();
    const AssetReference& TabLine(TabType type) const;

    Ref<StickerbookPageTab> m_currentTab;
    Ref<StickerbookPage> m_currentPage;
    bool m_loading = false, m_showingSubPage = false, m_hiding = false;
    std::string m_targetKey, m_targetCharacterKey, m_lastMainPageKey;
    InstanceHandle m_pageHandle;
};

/// A bookmark of the album: tapped, it opens its level's page and slides out to show it is the one open.
class StickerbookPageTab : public Component, public IPointerClick {
public:
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Select();
    void Deselect();
    StickerbookActivity::TabType tabType() const { return m_tabType; }
    bool isSelected() const { return m_isSelected; }

    Event<Ref<StickerbookPageTab>> EventClick;

    StickerbookActivity::TabType m_tabType = StickerbookActivity::TabType::Level1;
    float m_selectedXOffset = 30;  // canvas units
    AssetReference m_sfxReference;

private:
    void OnWake() override;
    void OnDisable() override;

    Vec2 m_defaultPosition{0};
    bool m_isSelected = false;
};

/// An arrow beside a page that scrolls it by one viewport's worth.
class StickerbookScrollViewButton : public Component, public IPointerClick {
public:
    enum class ScrollDirection { Up, Down, Left, Right };
    void Bind(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// The normalised position one step on from `current`, clamped to 0..1.
    static float Step(float current, float viewport, float content, float paddingBefore, float paddingAfter,
                      bool forward);
    /// A content's size as it shows in its viewport, which a page may have scaled to fit its tiles.
    static Vec2 ShownSize(const RectTransform& content);

    Ref<ScrollRect> m_scrollRect;
    ScrollDirection m_direction = ScrollDirection::Right;
    /// Room at the content's edges that a step leaves out, in canvas units.
    Padding m_padding;
    AssetReference m_sfxClick;

private:
    void OnEnable() override { m_settled = false; }
    void OnLateUpdate() override;

    /// Whether the arrow has taken its state since its page opened; until then it takes it at once, without a fade.
    bool m_settled = false;
};
