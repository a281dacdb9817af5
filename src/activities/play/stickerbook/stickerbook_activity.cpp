/*
 * Runs the sticker book: tabs open main pages, and a button on a main page opens a sub page for
 * one character. Requests for a page go through ChangePage, which hides the old page, releases it
 * and then loads the new one, so one page is shown at a time. Flags for loading, hiding and
 * showing a sub page decide what a tab, a button or Back may do in between. The tabs report their
 * clicks to the activity, while the scroll arrows work on their own scroll view and need nothing
 * from it.
 */
#include "activities/play/stickerbook/stickerbook_activity.h"

#include <algorithm>

#include "activities/play/stickerbook/stickerbook_page.h"
#include "core/audio/audio_manager.h"
#include "core/hub_globals/hub_globals.h"
#include "core/online/analytics_helper.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/scenes.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "hub/help/help_controller.h"

namespace {

// Both constants are only the start of an address. The spacing and the dash at their end are part
// of the prefab names, so they must change together with the content.
const std::string kMainPages = "Assets/_App/App Sections/Games/StickerbookActivity/Prefabs/Pages/StickerbookPage - ";
const std::string kLayouts =
    "Assets/_App/App Sections/Games/StickerbookActivity/Prefabs/Layouts/StickerbookPage - layout - ";

// Gives null when there is no audio service, so callers test the result before they use it.
AudioManager* Audio() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

}  // namespace

void CustomVO::Bind(Fields& fields) { FIELDS(key, assetReference); }

void StickerbookActivity::Bind(Fields& fields) {
    FIELDS(m_pageContainer, m_tabs, m_overlayImage, m_voIntro, m_voLevel1, m_voLevel2, m_voLevel3, m_voLevel4,
           m_voLevel5, m_music, m_helpController);
    ACTIONS(Back, BackToMenu, DoLoadPaintingScene);
}

std::string StickerbookActivity::MainPageAddress(TabType type) {
    return kMainPages + std::string(EnumName(type)) + ".prefab";
}

// There is one layout for each number of stickers: 3 gives an address that ends in "layout -
// 3.prefab".
std::string StickerbookActivity::SubPageAddress(int stickers) {
    return kLayouts + std::to_string(stickers) + ".prefab";
}

// Opens the book on the first tab that is set, behind an overlay that hides the page while it
// loads.
void StickerbookActivity::OnEnable() {
    if (m_overlayImage) {
        m_overlayImage->gameObject().SetActive(true);
        m_overlayImage->SetAlpha(1);
    }
    for (const auto& tab : m_tabs) {
        if (tab) tab->EventClick.Add(this, &StickerbookActivity::HandleTabClick);
    }
    const auto first = std::ranges::find_if(m_tabs, [](const auto& tab) { return bool(tab); });
    if (first != m_tabs.end()) {
        m_currentTab = *first;
        m_currentTab->Select();
        // The tab's line is left out here because OnStart has the intro to say.
        GetMainPage(m_currentTab->tabType(), true);
    }
    if (m_overlayImage) {
        TweenAlpha(m_overlayImage->gameObject(), 0.0f, 0.3f);
        // The overlay is switched off at 0.5 s, after its 0.3 s fade has ended.
        Invoke(&StickerbookActivity::HideOverlay, 0.5f);
    }
    AnalyticsHelper::LogPageView(Hub::HubGlobals::SceneNames::StickerBookActivity);
    AnalyticsHelper::LogStickerbookEnter();
    if (m_helpController) m_helpController->EventHelpStarted.Add(this, &StickerbookActivity::HandleHelpStarted);
}

// When the music is already playing, the intro is left out too.
void StickerbookActivity::OnStart() {
    AudioManager* audio = Audio();
    if (!audio || (m_music && audio->IsPlaying(m_music))) return;
    audio->PlayVO(m_voIntro);
    audio->PlayMusic(m_music);
}

// Undoes the subscriptions and puts the selected tab back, so that OnEnable can start afresh.
void StickerbookActivity::OnDisable() {
    for (const auto& tab : m_tabs) {
        if (tab) tab->EventClick.RemoveAll(this);
    }
    if (m_currentTab) m_currentTab->Deselect();
    m_currentTab = nullptr;
    if (m_helpController) {
        m_helpController->EventHelpStarted.RemoveAll(this);
        m_helpController->StopHelp();
        m_helpController->Hide();
    }
}

void StickerbookActivity::HideOverlay() {
    if (m_overlayImage) m_overlayImage->gameObject().SetActive(false);
}

// Level5 leaves the switch for the shared return at the end, so a value that matches no case gets
// that line too.
const AssetReference& StickerbookActivity::TabLine(TabType type) const {
    switch (type) {
        case TabType::Level1:
            return m_voLevel1;
        case TabType::Level2:
            return m_voLevel2;
        case TabType::Level3:
            return m_voLevel3;
        case TabType::Level4:
            return m_voLevel4;
        case TabType::Level5:
            break;
    }
    return m_voLevel5;
}

void StickerbookActivity::GetMainPage(TabType type, bool skipVO) {
    if (!skipVO && TabLine(type)) {
        if (AudioManager* audio = Audio()) audio->PlayVO(TabLine(type));
    }
    // Remembered so that Back can return here from a sub page.
    m_lastMainPageKey = MainPageAddress(type);
    ChangePage(m_lastMainPageKey, "");
}

// Moves to another page in two passes. With a page on show, it stores the request, hides the page
// and stops; FinishHiding then calls it again with no page left, and it loads. Both keys must be
// taken by value, since FinishHiding passes m_targetKey itself and the second pass clears that
// member before it uses the key.
void StickerbookActivity::ChangePage(std::string key, std::string characterKey) {
    if (m_helpController) m_helpController->StopHelp();
    m_targetCharacterKey = characterKey;
    m_loading = true;
    // Tabs are blocked while a page loads but Back is not. Pressing Back within 0.25 s of opening
    // a sub page lands here: the main page replaces the sub page as the target, and the sub page
    // is never loaded.
    if (m_hiding) {
        // The page on its way out makes room for the newest request only.
        m_targetKey = key;
        return;
    }
    if (m_currentPage) {
        m_targetKey = key;
        if (AudioManager* audio = Audio()) audio->StopAll(AudioGroup::VO);
        m_currentPage->Hide();
        // A page on its way out must not start the hand or open another page.
        m_currentPage->EVENT_READY.RemoveAll(this);
        m_currentPage->EVENT_BUTTON_CLICK.RemoveAll(this);
        m_hiding = true;
        Invoke(&StickerbookActivity::FinishHiding, 0.25f);
        return;
    }
    m_targetKey.clear();
    // Lets go of what the handle still holds, such as a page asked for earlier that has not
    // arrived yet.
    m_pageHandle.Release();
    m_pageHandle = Content::Instantiate(AssetReference(key), m_pageContainer);
    m_pageHandle.Then(this, &StickerbookActivity::HandlePageLoaded);
    AnalyticsHelper::LogStickerbookLetter(key);
}

void StickerbookActivity::FinishHiding() {
    // Must be cleared before ChangePage is called again, which would otherwise only store the key
    // and return.
    m_hiding = false;
    m_currentPage = nullptr;
    // Releasing the instance destroys the page object.
    m_pageHandle.Release();
    if (m_targetKey.empty()) {
        Log::Warning("[StickerbookActivity] No Target Page Set");
        return;
    }
    ChangePage(m_targetKey, m_targetCharacterKey);
}

// Takes over the page that ChangePage asked for. Tabs work again once the page has been found and
// connected.
void StickerbookActivity::HandlePageLoaded(Ref<GameObject> page) {
    const Ref<StickerbookPage> found = page ? page->Get<StickerbookPage>() : Ref<StickerbookPage>();
    if (!found) {
        Log::Error("[StickerbookActivity] Loading failed for Key {}", m_pageHandle.key());
        return;
    }
    m_currentPage = found;
    // Main pages are requested with an empty character key, so only sub pages are set up for a
    // character.
    if (!m_targetCharacterKey.empty()) m_currentPage->Init(m_targetCharacterKey);
    m_currentPage->EVENT_READY.Add(this, &StickerbookActivity::HandlePageReady);
    m_currentPage->EVENT_BUTTON_CLICK.Add(this, &StickerbookActivity::HandleButtonClick);
    m_loading = false;
}

// Sets up the pointing hand for main pages; a sub page gets none.
void StickerbookActivity::HandlePageReady() {
    if (!m_currentPage || m_showingSubPage || !m_helpController) return;
    // The hand points only at friends the child can open; with none met on this page it stays away.
    const auto positions = m_currentPage->GetButtonPositions();
    if (positions.empty()) return;
    m_helpController->Setup(positions, 1, true);
    m_helpController->StartHelp();
}

// Opens the clicked tab's main page, also from a sub page. The old tab is put back before the new
// one is selected, so the order also holds when both are the same tab.
void StickerbookActivity::HandleTabClick(Ref<StickerbookPageTab> tab) {
    if (m_loading || !tab) return;
    m_showingSubPage = false;
    GetMainPage(tab->tabType(), false);
    if (m_currentTab) m_currentTab->Deselect();
    m_currentTab = tab;
    m_currentTab->Select();
}

// The tab is deselected but stays in m_currentTab. It can then be clicked to return to its main
// page, and Back knows which tab to select again.
void StickerbookActivity::HandleButtonClick(std::string characterKey, int count) {
    m_showingSubPage = true;
    ChangePage(SubPageAddress(count), characterKey);
    if (m_currentTab) m_currentTab->Deselect();
}

void StickerbookActivity::HandleHelpStarted() {
    if (m_currentPage) m_currentPage->PlayHelpVO();
}

// Goes one level up: from a sub page to the main page it was opened from, and from a main page to
// the menu.
void StickerbookActivity::Back() {
    if (!m_showingSubPage) {
        BackToMenu();
        return;
    }
    m_showingSubPage = false;
    ChangePage(m_lastMainPageKey, "");
    if (m_currentTab) m_currentTab->Select();
}

void StickerbookActivity::BackToMenu() {
    AnalyticsHelper::LogStickerbookDuration();
    Hub::HubGlobals::BackToMenu(false);
}

void StickerbookActivity::DoLoadPaintingScene() {
    Scenes::Load(Hub::HubGlobals::SceneName(Hub::HubGlobals::SceneNames::PaintingActivity));
}

void StickerbookPageTab::Bind(Fields& fields) { FIELDS(m_tabType, m_selectedXOffset, m_sfxReference); }

// The resting place has to be read before the first Select moves the tab.
void StickerbookPageTab::OnWake() {
    if (const auto own = rect()) m_defaultPosition = own->anchoredPosition();
}

void StickerbookPageTab::OnDisable() { CancelTweens(*this); }

// A selected tab ignores clicks, so the page already open is not loaded again.
void StickerbookPageTab::OnPointerClick(const PointerEvent&) {
    if (m_isSelected) return;
    if (m_sfxReference) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(m_sfxReference);
    }
    EventClick(Ref<StickerbookPageTab>(this));
}

// The target is counted from the resting place, not from where the tab is now, so repeated calls
// do not push it further out. A tab resting at x 100 with an offset of 20 goes to 120 each time.
void StickerbookPageTab::Select() {
    m_isSelected = true;
    TweenAnchored(*this, Axis::X, m_defaultPosition.x + m_selectedXOffset, 0.25f).Ease(Ease::OutBack);
}

void StickerbookPageTab::Deselect() {
    m_isSelected = false;
    TweenAnchored(*this, m_defaultPosition, 0.25f).Ease(Ease::OutSine);
}

// The size as seen on screen after scaling: content 1000 wide at a scale of 0.5 counts as 500.
Vec2 StickerbookScrollViewButton::ShownSize(const RectTransform& content) {
    return content.size() * Vec2(content.transform().localScale());
}

void StickerbookScrollViewButton::Bind(Fields& fields) { FIELDS(m_scrollRect, m_direction, m_padding, m_sfxClick); }

float StickerbookScrollViewButton::Step(float current, float viewport, float content, float paddingBefore,
                                        float paddingAfter, bool forward) {
    const float room = content - paddingBefore - paddingAfter;
    // Content that fits, or a padding as wide as the content, leaves one step from end to end.
    const float step = room > 0 ? viewport / room : 1.0f;
    return std::clamp(current + (forward ? step : -step), 0.0f, 1.0f);
}

void StickerbookScrollViewButton::OnPointerClick(const PointerEvent&) {
    if (!m_scrollRect || !m_scrollRect->content() || !m_scrollRect->viewport()) return;
    const Vec2 viewport = m_scrollRect->viewport()->size(), content = ShownSize(*m_scrollRect->content());
    const Vec2 from = m_scrollRect->normalizedPosition();
    const bool horizontal = m_direction == ScrollDirection::Left || m_direction == ScrollDirection::Right;
    // Right and Up raise the normalized position; Left and Down lower it.
    const bool forward = m_direction == ScrollDirection::Right || m_direction == ScrollDirection::Up;
    const float to = horizontal ? Step(from.x, viewport.x, content.x, m_padding.left, m_padding.right, forward)
                                : Step(from.y, viewport.y, content.y, m_padding.top, m_padding.bottom, forward);
    // Movement left over from a drag would work against the tween.
    m_scrollRect->StopMovement();
    const Ref<ScrollRect> scroll = m_scrollRect;
    TweenValue(*m_scrollRect, horizontal ? from.x : from.y, to, 1.0f,
               Callback<float>(this,
                               [scroll, horizontal](float value) {
                                   if (!scroll) return;
                                   // The position is read again on each step and only one axis is
                                   // replaced, so scrolling on the other axis is kept.
                                   Vec2 position = scroll->normalizedPosition();
                                   (horizontal ? position.x : position.y) = value;
                                   scroll->SetNormalizedPosition(position);
                               }))
        .Ease(Ease::OutQuart);
    if (m_sfxClick) {
        if (AudioManager* audio = Audio()) audio->PlaySFX(m_sfxClick);
    }
}

// Checked every frame, since the content's size and the scroll position can change without a click
// on the arrow.
void StickerbookScrollViewButton::OnLateUpdate() {
    // An arrow shows only while there is more to see its way.
    const auto image = Get<Image>();
    if (!image || !m_scrollRect || !m_scrollRect->content() || !m_scrollRect->viewport()) return;
    const Vec2 viewport = m_scrollRect->viewport()->size(), content = ShownSize(*m_scrollRect->content());
    const Vec2 at = m_scrollRect->normalizedPosition();
    const bool horizontal = m_direction == ScrollDirection::Left || m_direction == ScrollDirection::Right;
    const bool forward = m_direction == ScrollDirection::Right || m_direction == ScrollDirection::Up;
    // One unit of slack keeps rounding from showing an arrow with nothing to scroll to: content of
    // 401 in a viewport of 400 still fits.
    const bool fits = horizontal ? content.x <= viewport.x + 1 : content.y <= viewport.y + 1;
    const float position = horizontal ? at.x : at.y;
    // A scroll may come to rest just short of its end, so 0.999 and 0.001 count as arrived.
    const bool atEnd = forward ? position >= 0.999f : position <= 0.001f;
    const bool shown = !fits && !atEnd;
    // Set at once and not after the fade, so an arrow that is fading out no longer takes clicks
    // meant for what lies beneath.
    image->raycastTarget = shown;
    const float alpha = shown ? 1.0f : 0.0f;
    if (!m_settled) {
        // A page opens with its arrows as they are to be: one it does not need is never seen, not even fading out.
        m_settled = true;
        CancelTweens(gameObject());
        for (const auto& drawn : gameObject().GetAllInChildren<Image>(true)) drawn->SetAlpha(alpha);
        return;
    }
    // The tween test keeps a new fade from starting on each frame of the last one. If the arrow's
    // state turns in the middle of a fade, that fade ends first and the next one corrects it.
    if (image->color().a != alpha && !IsTweening(*this)) TweenAlpha(gameObject(), alpha, 0.2f);
}
