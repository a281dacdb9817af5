/*
 * Builds a language picker from YAML and checks that a tap on a button changes the language, the
 * stored choice, the border colours and the font in use. Each button knows its code and the name
 * of its border object, and the picker lists the buttons. The current language belongs to
 * Localization and is shared by all of them, so the fixture sets it to French before the scene
 * wakes. The code xx has a button but no locale behind it, which gives the failing case.
 */
#include "core/locale/language_buttons.h"

#include "core/locale/localization.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/platform/settings.h"
#include "support/world_fixture.h"

namespace {

/// Stands in for the border image.
class Tint : public Component, public ITintable {
public:
    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }
    // Starts grey, neither the selected green nor the unselected white, so a border that was never
    // painted can be told from one that was.
    Color m_color{0.5f, 0.5f, 0.5f, 1};
};

class LanguageButtonsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The scene names its components as text, so the types have to be registered before it is
        // built.
        REGISTER_TYPES(LanguageBtn, LanguageSelection, Tint);
        StoredSettings::Close();
        Localization::Initialise("fr");
        std::string yaml = "- name: Picker\n  components:\n    LanguageSelection: {_languageBtns: [";
        for (const char* code : {"en", "fr", "ko", "xx"})
            yaml += std::string(code == std::string("en") ? "" : ", ") + code;
        yaml += "]}\n  children:\n";
        for (const char* code : {"en", "fr", "ko", "xx"}) {
            // Doubled braces are fmt's way to write a single one. For ko this gives a button ko
            // with a child ko_border that carries the Tint.
            yaml += fmt::format(
                "  - name: {0}\n    components:\n      LanguageBtn: {{_code: {0}, _border: {0}_border}}\n"
                "    children:\n    - name: {0}_border\n      components:\n        Tint: {{}}\n",
                code);
        }
        m_data = Data::ParseYaml(yaml, "picker.yaml");
        SceneBuilder(m_data, World::sceneRoot()).Wake();
        Log::TakeLines();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        StoredSettings::Close();
    }
    static Color Border(const std::string& code) {
        // The code must be one of the four built in SetUp, since the lookup is not checked.
        return World::sceneRoot().Find("Picker/" + code + "/" + code + "_border")->Get<Tint>()->m_color;
    }
    static void Tap(const std::string& code) {
        World::sceneRoot().Find("Picker/" + code)->Get<LanguageBtn>()->UE_Selected();
    }

    Data m_data;
};

constexpr Color kGreen{0x37 / 255.0f, 0xc2 / 255.0f, 0x6b / 255.0f, 1}, kWhite{1, 1, 1, 1};

}  // namespace

TEST_F(LanguageButtonsTest, OnlyTheSelectedLanguageShowsGreen) {
    Step();
    EXPECT_EQ(Border("fr"), kGreen);
    EXPECT_NE(Border("en"), kGreen);
    EXPECT_NE(Border("ko"), kGreen);
}

TEST_F(LanguageButtonsTest, TappingKoreanSelectsItAfterLookingAtEachLanguageBeforeIt) {
    Step();
    // Empties the log so that the count below covers only the lines of this tap.
    Log::TakeLines();
    Tap("ko");
    EXPECT_EQ(Localization::code(), "ko");
    EXPECT_EQ(StoredSettings::GetString(Localization::kStoredKey), "ko");
    EXPECT_EQ(Border("ko"), kGreen);
    // A button that loses the selection turns white and does not go back to its starting grey.
    EXPECT_EQ(Border("fr"), kWhite);
    int looked = 0;
    for (const auto& line : Log::TakeLines()) looked += line.find("name=") != std::string::npos;
    EXPECT_EQ(looked, 6);
}

TEST_F(LanguageButtonsTest, AnUnknownCodeIsLoggedAndLeavesTheLanguage) {
    Step();
    // Tells the fixture that errors are part of this test.
    expectErrors = true;
    Tap("xx");
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Could not find locale. Locale=xx"), std::string::npos);
    EXPECT_EQ(Localization::code(), "fr");
}

TEST_F(LanguageButtonsTest, AFontHolderKeepsTheSelectedLanguagesFontWhileEnabled) {
    expectErrors = true;  // no pack is mounted, so the fonts themselves do not load
    auto& holder = GameObject::Create("Fonts").Add<LocalizedFontHolder>();
    Step();
    // The key is the address asked for, so it can be compared although no font was loaded.
    EXPECT_EQ(holder.font().key(), Localization::FontAddress());
    const std::string latin = holder.font().key();
    Tap("ko");
    EXPECT_NE(holder.font().key(), latin);
    EXPECT_EQ(holder.font().key(), Localization::FontAddress());
    holder.SetEnabled(false);
    EXPECT_FALSE(holder.font().valid());
    // A disabled holder gives up its font and ignores a change of language, so it stays without
    // one.
    Tap("fr");
    EXPECT_FALSE(holder.font().valid());
}
