#include "hub/menu/main_menu.h"

#include <gtest/gtest.h>

#include "core/profile/player_manager.h"
#include "engine/platform/store.h"
#include "engine/scene/enum_names.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using Hub::HubGlobals;
using Hub::MainMenu;
using Menu = HubGlobals::MenuType;

namespace {

class SceneWatcher : public Component {
public:
    std::vector<std::string> requested;
    void Heard(std::string scene) { requested.push_back(std::move(scene)); }
};

class MainMenuTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
    }
    void TearDown() override {
        Log::TakeLines();
        WorldFixture::TearDown();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    TempFolder m_folder;
};

TEST_F(MainMenuTest, EachMenuKindOpensItsSceneAndThePathwayTheProfilesLevel) {
    auto& player = GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    player.SetPathwayLevel(3);
    const std::vector<std::pair<Menu, std::string>> cases = {
        {Menu::Pathway, "hub_pathway_menu_04"},     {Menu::Videos, "hub_filter_menu"},
        {Menu::Stories, "hub_filter_menu"},         {Menu::Songs, "hub_filter_menu"},
        {Menu::Games, "hub_filter_menu"},           {Menu::New, "hub_filter_menu"},
        {Menu::Stickerbook, "StickerBookActivity"}, {Menu::Painting, "PaintingActivity"}};
    for (const auto& [menu, scene] : cases) EXPECT_EQ(MainMenu::SceneFor(menu), scene) << EnumName(menu);
}

TEST_F(MainMenuTest, AMenuWhoseSceneIsMissingKeepsTheChildOnTheMenu) {
    expectErrors = true;
    auto& watcher = GameObject::Create("Watcher").Add<SceneWatcher>();
    HubGlobals::Event_SceneRequested.Add(&watcher, &SceneWatcher::Heard);
    auto& menu = GameObject::Create("Menu").Add<MainMenu>();
    Step();
    EXPECT_EQ(HubGlobals::CurrentMenu(), Menu::Special);
    menu.UE_ClickNew();
    EXPECT_TRUE(watcher.requested.empty());
    EXPECT_EQ(HubGlobals::CurrentMenu(), Menu::Special);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
