/*
 * Drives the debug list of activities with small templates and records made in code, then reads
 * the resulting children to check their order, texts and colours. A second test checks that the
 * menu releases unused content both as it wakes and after its first step. The fixture points the
 * store at a temporary folder, because marking a record as viewed writes to it.
 */
#include "hub/debug/debug_menu.h"

#include <gtest/gtest.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using namespace TCDebugging;

namespace {

class DebugMenuTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
    }
    // The order matters: the world goes first, then the stores are closed and pointed away from
    // the temporary folder, which is deleted with the fixture after this method returns.
    void TearDown() override {
        WorldFixture::TearDown();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    static Shared<Template> Made(const std::string& yaml) {
        auto source = std::make_shared<Template>();
        source->data = Data::ParseYaml(yaml, "test.template.yaml");
        return source;
    }
    static Shared<ActivityConfigBase> Record(const std::string& label, int id, int level) {
        auto record = std::make_shared<ActivityData::ActivityConfigQuiz>();
        // Doubled braces are fmt's escape for literal ones, so this yields a YAML map such as
        // {m_label: a, m_id: 7, m_level: 1}.
        Fields::Fill(*record, Data::ParseYaml(fmt::format("{{m_label: {}, m_id: {}, m_level: {}}}", label, id, level),
                                              "test.assets.yaml"));
        return record;
    }
    // The menu sits on the parent and its entries go under the child, which is kept in m_content
    // so that a test can pass it to SetParts.
    DebugMenu& Menu() {
        GameObject& list = GameObject::Create("List");
        m_content = &GameObject::Create("Content", list);
        return list.Add<DebugMenu>();
    }
    TempFolder m_folder;
    GameObject* m_content = nullptr;
};

TEST_F(DebugMenuTest, HeadersFollowTheRecordsOrderAndPlayedRecordsShowGreen) {
    DebugMenu& menu = Menu();
    auto buttons = Made(
        "name: Launch\ncomponents: {Image: {}, DebugActivityButton: {m_label: Label}}\n"
        "children: [{name: Label, components: {Text: {}}}]\n");
    auto header = Made("name: Header\nchildren: [{name: Label, components: {Text: {}}}]\n");
    auto none = Made("name: None\n");
    menu.SetParts(*m_content, buttons, header, none);

    // The levels run 1, 1, 2, 1 on purpose: a header appears whenever the level differs from the
    // record before, so level 1 gets a second header instead of its records being gathered under
    // one.
    const Configs records = {Record("a", 7, 1), Record("b", 8, 1), Record("c", 9, 2), Record("d", 10, 1)};
    records[2]->SetViewed(true);
    menu.ChangeActivity(ActivityType::Quiz, records);
    Step();
    std::vector<std::string> shown;
    for (const auto& child : menu.container()->children()) {
        if (const auto text = child->GetInChildren<Text>(true)) shown.push_back(text->text);
    }
    const std::vector<std::string> expected = {"Quiz Level: 1",    "Quiz Activity: 7", "Quiz Activity: 8",
                                               "Quiz Level: 2",    "Quiz Activity: 9", "Quiz Level: 1",
                                               "Quiz Activity: 10"};
    EXPECT_EQ(shown, expected);
    const auto children = menu.container()->children();
    // Headers count as children: 0 is the level 1 header, 1 and 2 are activities 7 and 8, 3 is the
    // level 2 header and 4 is activity 9, the one marked as viewed.
    EXPECT_EQ(children[4]->Get<Image>()->color(), Color(0, 1, 0, 1));
    EXPECT_NE(children[1]->Get<Image>()->color(), Color(0, 1, 0, 1));

    // An empty list replaces the earlier entries with the single 'None' part.
    menu.ChangeActivity(ActivityType::Song, {});
    Step();
    ASSERT_EQ(menu.container()->childCount(), 1);
    EXPECT_EQ(menu.container()->children().front()->name, "None");
}

TEST_F(DebugMenuTest, TheListLetsGoOfWhatNothingHoldsAsItOpensAndOnceItIsUp) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    Content::LoadNow<Template>("hub/media/VideoTrailer");  // left behind by the last activity
    // No step runs before the next check, so the release has to happen while the menu is being
    // added. The template is then loaded again to give the later release something to let go of.
    Menu();
    EXPECT_EQ(Content::UnloadUnused(), 0u) << "let go of as the list woke";
    Content::LoadNow<Template>("hub/media/VideoTrailer");
    Step();
    EXPECT_EQ(Content::UnloadUnused(), 0u) << "let go of once the list was up";
    Content::Unmount();
}

}  // namespace
