/*
 * Mounts a small pack built in memory, with a menu scene and a season's scene, and clicks the two
 * faces of a seasonal button. The first face goes through the loading overlay to the season's
 * scene; the second opens a video, which the button closes when the player reports its end. The
 * fixture loads the menu and finds the button and the player by object name, and the tests then
 * step time and call the handlers directly.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "core/audio/audio_fixture.h"
#include "core/hub_globals/hub_globals.h"
#include "core/loading/loading_screen.h"
#include "engine/content/scenes.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "hub/menu/menu_buttons.h"

using Hub::HubGlobals;

namespace {

/// A menu with the overlay, a video player and a two-faced seasonal button, and the season's scene it opens.
class SeasonalButtons : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The scenes name their components as text, so the types are registered before a scene is
        // loaded.
        RegisterTypes();
        const auto scene = [](const char* address, const std::string& yaml) {
            return Pack::Item{address, "scene", Data::ParseYaml(yaml, "test.scene.yaml").Encode(), {}};
        };
        Mount({scene("hub/Menu", R"(
- name: Overlay
  components: {LoadingScreen: {}}
- name: Player
  components: {VideoPlayerVimeoManager: {}}
- {name: Face, active: false}
- name: Seasonal
  components:
    MainMenuSeasonalDoubleBtn: {m_btnRectTransform: /Face, m_showDelay: 0.2, m_targetScene: hub/Snow,
                                _videoPlayer: /Player, _videoId: '76979871'}
)"),
               {"scene/menu", "alias", "hub/Menu", {}},
               scene("hub/Snow", "- name: SnowThing\n"),
               {"scene/snow", "alias", "hub/Snow", {}}});
        Scenes::Load("Menu", true);
        Step(0.1f);
        m_button = World::sceneRoot().Find("Seasonal")->FindComponent<Hub::MainMenuSeasonalDoubleBtn>();
        m_player = World::sceneRoot().Find("Player")->FindComponent<Hub::VideoPlayerVimeoManager>();
    }
    static bool SnowIsIn() { return bool(World::sceneRoot().Find("SnowThing")); }

    Hub::MainMenuSeasonalDoubleBtn* m_button = nullptr;
    Hub::VideoPlayerVimeoManager* m_player = nullptr;
};

TEST_F(SeasonalButtons, TheSeasonsSceneComesInBehindTheOverlayAndOnlyThenDoesTheMenusSoundStop) {
    ASSERT_TRUE(m_button);
    // A full second is well past the 0.2 of m_showDelay, so a face that was going to appear would
    // be up by now.
    Step(1);
    EXPECT_FALSE(World::sceneRoot().Find("Face")->activeSelf()) << "a two-faced button stands where it was put";
    // Games is set first so that the change to Special can be put down to the click.
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Games);
    m_manager->PlayMusic("audio/tune");
    Step(0.2f);

    m_button->UE_OnBtn1Click();
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Special);
    EXPECT_TRUE(LoadingScreen::Instance()->isLoading());
    // The two looks fall 0.5 and 1.2 seconds after the click, one on each side of the scene's
    // arrival.
    Step(0.5f);
    EXPECT_TRUE(m_manager->IsPlaying("tune")) << "the menu's music plays on while the overlay is up";
    EXPECT_FALSE(SnowIsIn());
    Step(0.7f);
    EXPECT_TRUE(SnowIsIn());
    EXPECT_FALSE(m_manager->IsPlaying(AudioGroup::MUSIC)) << "and stops as the season's scene comes in";
}

/// Counts the player's closes.
class Closes : public Object {
public:
    void Heard() { ++count; }
    int count = 0;
};

TEST_F(SeasonalButtons, TheVideoFaceOpensTheVideoAndClosesItOnceItHasPlayedToItsEnd) {
    ASSERT_TRUE(m_button && m_player);
    // no hosting client here: the player says so and offers to try again
    expectErrors = true;
    Closes closes;
    m_player->Event_VideoExit.Add(&closes, &Closes::Heard);

    m_button->UE_OnBtn2Click();
    EXPECT_TRUE(m_player->isOpen());
    Step(0.1f);
    // Raising the event by hand stands for the video reaching its end; the button's listener does
    // the closing.
    m_player->Event_VideoFinished();
    EXPECT_FALSE(m_player->isOpen());
    EXPECT_EQ(closes.count, 1);

    m_button->SetEnabled(false);
    // The handler is called directly, so it still opens the video on a disabled button. Nothing
    // closes it afterwards, and the count stays at 1.
    m_button->UE_OnBtn2Click();
    m_player->Event_VideoFinished();
    EXPECT_TRUE(m_player->isOpen()) << "a disabled button no longer listens";
    EXPECT_EQ(closes.count, 1);
}

}  // namespace
