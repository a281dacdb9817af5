/*
 * Feeds sources and ready items to bake steps and compares the packed items and problem lines with
 * what each case calls for. Most tests take a Bakery from Fresh, add sources to it, call one step
 * and then read problems() and items(). Bakeries made in the same test share one cache folder on
 * disk, which is how a later one can reuse what an earlier one made. The tool test needs no
 * bakery, and the last test goes through Bake itself, with real files under a root folder and a
 * pack written out.
 */
#include <gtest/gtest.h>

#include "bake/bake.h"
#include "bake/bakery.h"
#include "bake/item_file.h"
#include "bake/steps.h"
#include "engine/content/content_fixture.h"
#include "engine/render/font.h"
#include "support/paths.h"

namespace {

class Baking : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        std::filesystem::create_directories(m_folder / "root/content");
    }
    // Every call builds a new object on the same two folders, so nothing passes from one bakery to
    // the next except what lies on disk.
    std::unique_ptr<Bakery> Fresh() { return std::make_unique<Bakery>(m_folder / "root", m_folder / "cache"); }
    // The result points into the bakery's own list, so it is good only while that bakery lives;
    // null means that no item has the address.
    static const Pack::Item* Find(Bakery& bakery, const std::string& address) {
        for (const auto& item : bakery.items()) {
            if (item.address == address) return &item;
        }
        return nullptr;
    }
    // Matches a part of a line, so a test can leave out wording it does not fix, such as the
    // parser's own message after the file name.
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(Baking, RefusesABadSceneWithFileAndLine) {
    const auto bakery = Fresh();
    bakery->AddSource({"hub/Menu.scene.yaml", R"(
- name: Bell
  components:
    Probe: {m_sped: 2, m_friend: Nobody, m_chime: sfx/none}
    Porbe: {}
- name: Holder
  template: ui/missing
)"});
    bakery->AddSource({"hub/broken.template.yaml", "name: [unclosed\n"});
    bakery->AddSource({"hub/games.assets.yaml", "apples: {type: Vineyard}\npears: {kind: Fruit}\n"});
    BakeObjects(*bakery);
    const auto& problems = bakery->problems();
    EXPECT_TRUE(Has(problems, "content/hub/broken.template.yaml:")) << problems.size();
    EXPECT_TRUE(Has(problems, "content/hub/games.assets.yaml:2: 'pears' needs a type"));
    // Syntax and shape come first; the rest is checked once every file reads.
    EXPECT_EQ(problems.size(), 2u);

    // The same scene again, now without the unreadable template and the record that lacks a type.
    // Those two had kept the scene's faults and the unknown type 'Vineyard' out of the first list.
    const auto second = Fresh();
    second->AddSource({"hub/Menu.scene.yaml", R"(
- name: Bell
  components:
    Probe: {m_sped: 2, m_friend: Nobody, m_chime: sfx/none}
    Porbe: {}
- name: Holder
  template: ui/missing
)"});
    second->AddSource({"hub/games.assets.yaml", "apples: {type: Vineyard}\n"});
    BakeObjects(*second);
    const std::vector<std::string> expected = {
        "content/hub/Menu.scene.yaml:4: Probe has no field 'm_sped'; did you mean m_speed?",
        "content/hub/Menu.scene.yaml:4: 'Probe.m_friend': no object 'Nobody'",
        "content/hub/Menu.scene.yaml:4: 'Probe.m_chime': there is no content at 'sfx/none'",
        "content/hub/Menu.scene.yaml:5: there is no component 'Porbe'; did you mean Probe?",
        "content/hub/Menu.scene.yaml:7: there is no template at 'ui/missing'",
        "content/hub/games.assets.yaml:1: there is no record type 'Vineyard'",
    };
    for (const auto& each : expected) EXPECT_TRUE(Has(second->problems(), each)) << each;
}

TEST_F(Baking, PacksScenesWithTheirAliasAndNeeds) {
    const auto bakery = Fresh();
    bakery->Add({"words/hello", "text", "hello", {}});
    bakery->AddSource({"ui/bell.template.yaml", "name: Bell\ncomponents: {Probe: {m_note: words/hello}}\n"});
    bakery->AddSource({"hub/Menu.scene.yaml", "- name: A\n  template: ui/bell\n"});
    BakeObjects(*bakery);
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(bakery->problems().empty()) << bakery->problems().front();
    const Pack::Item* scene = Find(*bakery, "hub/Menu");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->kind, "scene");
    // The scene itself names only ui/bell; words/hello is reached through the template's Probe.
    // Needs therefore include those of the things needed, and the comparison fixes their order
    // too.
    EXPECT_EQ(scene->needs, (std::vector<std::string>{"ui/bell", "words/hello"}));
    const Pack::Item* alias = Find(*bakery, "scene/menu");
    ASSERT_TRUE(alias);
    // The alias carries no scene, only the full address of the real one as its bytes.
    EXPECT_EQ(alias->bytes, "hub/Menu");
    EXPECT_EQ(Find(*bakery, "ui/bell")->needs, std::vector<std::string>{"words/hello"});
    EXPECT_TRUE(Probe::woke.empty()) << "checking builds objects but never wakes them";
}

TEST_F(Baking, ASecondRunWithNothingChangedReusesTheCache) {
    int made = 0;
    // Both jobs keep their names from call to call and differ only in the input, so a rerun for
    // "b" can come only from the changed input. The counter is captured by reference, so it adds
    // up over all the bakeries.
    const auto jobs = [&](const std::string& input) {
        return std::vector<Job>{{"count", input,
                                 [&made] {
                                     ++made;
                                     return std::vector<Pack::Item>{{"out/count", "text", "one", {"x"}}};
                                 }},
                                {"broken", input, []() -> std::vector<Pack::Item> { throw std::runtime_error("no"); }}};
    };
    const auto first = Fresh();
    const auto results = first->Make("counting", jobs("a"));
    EXPECT_EQ(made, 1);
    // The second job's exception does not leave Make: its text becomes the problem line, and the
    // first job still runs.
    EXPECT_EQ(first->problems(), std::vector<std::string>{"no"});
    const auto second = Fresh();
    EXPECT_TRUE(second->IsCached(jobs("a")[0]));
    EXPECT_FALSE(second->IsCached(jobs("a")[1])) << "a refusal is not cached";
    // Only the job that succeeded is passed here. The counter staying at 1 shows that its function
    // did not run, so the bytes and needs checked below were read back from the cache.
    const auto again = second->Make("counting", {jobs("a")[0]});
    EXPECT_EQ(made, 1);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again[0].size(), 1u);
    EXPECT_EQ(again[0][0].bytes, "one");
    EXPECT_EQ(again[0][0].needs, std::vector<std::string>{"x"});
    second->Make("counting", jobs("b"));
    EXPECT_EQ(made, 2) << "a changed input runs the job again";
}

TEST_F(Baking, DrawsEachFontsGlyphsForTheCharactersOfTheWordsAsTheGameWould) {
    const auto bakery = Fresh();
    // Read from the system's font folder, so this test needs the Quicksand font installed at that
    // path.
    const std::string quicksand = ReadFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    bakery->Add({"font/test", "font", quicksand, {}});
    bakery->Add({"words/greeting", "text", "{\"hello\": \"Ça va\"}", {}});
    BakeGlyphs(*bakery);
    EXPECT_TRUE(bakery->problems().empty());
    const auto font = Font::FromBytes(quicksand);
    // Null has two causes: the font has no glyph for the character, or no drawing of it was
    // packed.
    const auto drawnFor = [&](char32_t character) -> const Pack::Item* {
        const auto indices = font->IndicesOf(std::u32string(1, character));
        return indices.empty() ? nullptr : Find(*bakery, Font::DrawnAddress("font/test", indices.front()));
    };
    // Ç and a occur in the greeting; 7 and ~ do not, and must be drawn all the same.
    for (const char32_t character : std::u32string(U"Ça7~")) {
        const Pack::Item* drawn = drawnFor(character);
        ASSERT_TRUE(drawn) << uint32_t(character);
        EXPECT_EQ(drawn->kind, "glyph");
        const auto decoded = Font::Decode(drawn->bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->field, font->Draw(font->IndicesOf(std::u32string(1, character)).front())->field);
    }
    // Shows first that the font does have this glyph, so that the null on the next check can only
    // mean that it was not packed.
    ASSERT_FALSE(font->IndicesOf(U"ß").empty());
    EXPECT_FALSE(drawnFor(U'ß')) << "no word uses it";
    EXPECT_FALSE(drawnFor(U' ')) << "a space has nothing to draw";
}

TEST_F(Baking, RasterisesPicturesWithTheirSettings) {
    const auto bakery = Fresh();
    bakery->AddSource({"common/panel.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20" )"
                       R"(data-pivot="0.5 0" data-border="4 5 6 7" data-detail="3" data-repeat="true">)"
                       R"(<rect width="40" height="20" fill="#ff5d73"/></svg>)"});
    bakery->AddSource({"common/bad.svg", "<svg width='10'"});
    BakePictures(*bakery);
    ASSERT_EQ(bakery->problems().size(), 1u);
    EXPECT_TRUE(Has(bakery->problems(), "content/common/bad.svg"));
    const Pack::Item* panel = Find(*bakery, "common/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->kind, "sprite");
    const size_t line = panel->bytes.find('\n');
    // The detail of 3 scales the border, 4 5 6 7 becoming 12 15 18 21, and gives 300 as 3 times
    // 100. The pivot is a fraction of the picture and stays 0.5 0; the final 1 is the repeat
    // setting.
    EXPECT_EQ(panel->bytes.substr(0, line), "sprite 300 0.5 0 12 15 18 21 1");
    const std::string png = panel->bytes.substr(line + 1);
    // A PNG holds its width at byte 16 and its height at byte 20, four bytes each, so the reads
    // below reach byte 23.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG numbers put the high byte first. Each char goes through uint8_t because a signed char of
    // 0x80 or more would otherwise spread its sign over the upper bits.
    const auto word = [&](size_t at) {
        return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
               uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3]));
    };
    // 40 by 20 units at detail 3 make 120 by 60 pixels.
    EXPECT_EQ(word(16), 120u);
    EXPECT_EQ(word(20), 60u);
}

TEST(BakeTools, RunToolReturnsWhatItPrintedAndFailsLoudly) {
    EXPECT_EQ(RunTool({"cat"}, "/", "fed through"), "fed through");
    EXPECT_EQ(RunTool({"pwd"}, "/tmp"), "/tmp\n");
    try {
        RunTool({"sh", "-c", "echo trouble >&2; exit 3"}, "/");
        // Records the failure without throwing, so the catch below cannot swallow it.
        ADD_FAILURE() << "a failing tool must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("trouble"), std::string::npos);
    }
    // The length is given because a string built from the bare literal would end at its zero byte;
    // the round trip must keep both bytes.
    EXPECT_EQ(DecodeItems(EncodeItems({{"a", "b", std::string("\0\1", 2), {"n"}}}))[0].bytes, std::string("\0\1", 2));
}

}  // namespace

namespace {

TEST_F(Baking, ASecondWholeBakeWithNothingChangedRunsNothingAgain) {
    const auto root = m_folder / "root";
    const auto pack = m_folder / "out.pack";
    // The generator imports kit, so the module has to be present under this test's own root.
    WriteFile(root / "tools/art/kit.py", ReadFile(ProjectFolder() / "tools/art/kit.py"));
    // The generator leaves a mark beside itself each time it runs.
    const auto generator = [&](const char* sound) {
        // fmt turns each doubled brace into a single one, and the lone pair takes the sound's
        // address. A different sound therefore changes the generator's text as well as the scene
        // it writes.
        WriteFile(root / "content/art/dots.gen.py", fmt::format(R"(
from pathlib import Path
from kit import save, circle, write
with open(Path(__file__).parent / "runs.txt", "a") as runs:
    runs.write("ran\n")
save("dot", 20, 20, circle(10, 10, 8, "#37c26b"), pivot=(0.5, 0))
write("Dots.scene.yaml", "- name: Dot\n  components: {{Probe: {{m_chime: {}}}}}\n")
)",
                                                                sound));
    };
    generator("art/nothing");
    EXPECT_EQ(Bake(root, pack, m_folder / "cache"), 1) << "the scene names content that does not exist";
    EXPECT_FALSE(std::filesystem::exists(pack));
    Log::TakeErrors();

    generator("art/dot");
    ASSERT_EQ(Bake(root, pack, m_folder / "cache"), 0);
    ASSERT_EQ(Bake(root, pack, m_folder / "cache"), 0);
    // Three bakes leave two marks: one from the refused bake, one after the generator's text
    // changed, and none from the third.
    EXPECT_EQ(ReadFile(root / "content/art/runs.txt"), "ran\nran\n") << "the unchanged generator ran again";
    const Pack baked(pack);
    ASSERT_NE(baked.Find("scene/dots"), nullptr);
    EXPECT_EQ(baked.Find("scene/dots")->address, "art/Dots");
    ASSERT_NE(baked.Find("art/dot"), nullptr);
    // The header with its line break is 27 characters; the 28th is 0x89, the first byte of a PNG.
    EXPECT_EQ(baked.Read(*baked.Find("art/dot")).substr(0, 28), "sprite 200 0.5 0 0 0 0 0 0\n\x89");
    EXPECT_NE(baked.Find("font/andika"), nullptr);
}

}  // namespace
