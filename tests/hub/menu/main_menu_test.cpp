/*
 * Checks which scene each menu kind leads to, and that clicking an entry whose scene can't be
 * opened requests nothing, logs one error and leaves the current menu as it was.
 */
#include "hub/menu/main_menu.h"

#include <gtest/gtest.h>

#include "core/profile/player_manager.h"
#include "engine/platform/store.h"
#include "engine/scene/enum_names.h"
#include "support/hub_fixture.h"

using Hub::HubGlobals;
using Hub::MainMenu;
using Menu = HubGlobals::MenuType;

namespace {

using MainMenuTest = HubFixture;

TEST_F(MainMenuTest, EachMenuKindOpensItsSceneAndThePathwayTheProfilesLevel) {
    auto& player = GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    player.SetPathwayLevel(3);
    // The level set above is 3 and the expected name ends in 04, so the pathway's number is the
    // stored level plus one, padded to two digits. Five of the kinds share the filter scene.
    const std::vector<std::pair<Menu, std::string>> cases = {
        {Menu::Pathway, "hub_pathway_menu_04"},     {Menu::Videos, "hub_filter_menu"},
        {Menu::Stories, "hub_filter_menu"},         {Menu::Songs, "hub_filter_menu"},
        {Menu::Games, "hub_filter_menu"},           {Menu::New, "hub_filter_menu"},
        {Menu::Stickerbook, "StickerBookActivity"}, {Menu::Painting, "PaintingActivity"}};
    for (const auto& [menu, scene] : cases) EXPECT_EQ(MainMenu::SceneFor(menu), scene) << EnumName(menu);
}

TEST_F(MainMenuTest, AMenuWhoseSceneIsMissingKeepsTheChildOnTheMenu) {
    expectErrors = true;
    auto& menu = GameObject::Create("Menu").Add<MainMenu>();
    Step();
    EXPECT_EQ(HubGlobals::CurrentMenu(), Menu::Special);
    menu.UE_ClickNew();
    EXPECT_TRUE(m_watcher->requested.empty());
    EXPECT_EQ(HubGlobals::CurrentMenu(), Menu::Special);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
