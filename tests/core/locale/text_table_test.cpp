/*
 * Checks that text lookups follow the selected locale, using a small pack written to a temporary
 * file. Each table is parsed from YAML, encoded and packed under "text/" plus its locale, and the
 * pack is mounted before localization starts. The same key is then looked up again after each
 * change of locale.
 */
#include "core/locale/text_table.h"

#include <unistd.h>

#include <filesystem>

#include "core/locale/localization.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/platform/settings.h"
#include "support/world_fixture.h"

namespace {

Pack::Item Table(const std::string& locale, const std::string& yaml) {
    return {"text/" + locale, "texttable", Data::ParseYaml(yaml, "text.yaml").Encode(), {}};
}

}  // namespace

using TextTableTest = WorldFixture;

TEST_F(TextTableTest, TextsFollowTheSelectedLanguageAndAMissingOneShowsItsKey) {
    RegisterLocaleKinds();
    StoredSettings::Close();
    // The process id in the name keeps test processes running side by side from writing the same
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("tallycubes-texts-" + std::to_string(getpid()));
    Pack::Write(file, {Table("en", "menu_welcome: Hello!"), Table("fr", "menu_welcome: Bonjour !")});
    Content::Mount(std::make_shared<Pack>(file), true);

    Localization::Initialise("en");
    EXPECT_EQ(Localization::Text("menu_welcome"), "Hello!");
    Localization::SelectLocale(Localization::FindLocale("fr"));
    EXPECT_EQ(Localization::Text("menu_welcome"), "Bonjour !");
    EXPECT_EQ(Localization::Text("menu_unknown"), "menu_unknown");
    Localization::SelectLocale(Localization::FindLocale("ko"));  // no table packed for it
    EXPECT_EQ(Localization::Text("menu_welcome"), "menu_welcome");

    EXPECT_THROW(TextTable::Decode("not a table"), std::runtime_error);
    // The pack is unmounted before its file is deleted.
    Content::Unmount();
    std::filesystem::remove(file);
}
