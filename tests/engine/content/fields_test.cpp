/*
 * Checks how YAML values reach the fields of components and plain structs, and what is logged when
 * a name or value is refused. The scene tests mount content, build a scene from text and then read
 * the Probe on a named object. Tests that provoke refusals set expectErrors first and collect the
 * logged lines through Problems. The last test fills a struct directly, with no scene at all.
 */
#include "engine/content/content_fixture.h"

namespace {

class FieldBinding : public ContentFixture {
protected:
    /// Builds the scene and returns the errors that it logged.
    std::vector<std::string> Problems(const std::string& yaml) {
        // This name and the line within the text form the start of each expected message, as in
        // bell.scene.yaml:4.
        Build(Yaml(yaml, "bell.scene.yaml"));
        return Log::TakeErrors();
    }
    // Matches a part of a line, so a caller can leave out whatever follows the words it cares
    // about.
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(FieldBinding, ReadsEachSortOfField) {
    // The addresses in m_note and m_chime are checked while the scene is built, so their content
    // has to be mounted before that.
    Mount({Text("words/hello", "hello there"), Text("sfx/chime", "ding")});
    Build(Yaml(R"(
- name: Bell
  components:
    Probe: {m_speed: 2.5, m_count: -3, m_label: Ding, m_mood: Sleepy, m_tint: coral, m_note: words/hello,
            m_chime: sfx/chime, m_steps: [1, 2, 3]}
)"));
    const Probe& bell = ProbeOf("Bell");
    EXPECT_FLOAT_EQ(bell.m_speed, 2.5f);
    EXPECT_EQ(bell.m_count, -3);
    EXPECT_EQ(bell.m_label, "Ding");
    EXPECT_EQ(bell.m_mood, Mood::Sleepy);
    EXPECT_EQ(bell.m_tint, *Color::Parse("coral"));
    ASSERT_TRUE(bell.m_note);
    EXPECT_EQ(bell.m_note->text, "hello there");
    // The chime is checked by the address it holds, while the note above has to lead to its loaded
    // text.
    EXPECT_EQ(bell.m_chime.address, "sfx/chime");
    EXPECT_EQ(bell.m_steps, (std::vector<int>{1, 2, 3}));
}

TEST_F(FieldBinding, MisspeltNamesAreRefusedWithTheNearestName) {
    expectErrors = true;
    Mount({});
    const auto problems = Problems(R"(
- name: Bell
  components:
    Probe: {m_sped: 2}
    Prob: {}
- name: Other
  positon: [1, 2]
)");
    EXPECT_TRUE(Has(problems, "bell.scene.yaml:4: Probe has no field 'm_sped'; did you mean m_speed?"));
    EXPECT_TRUE(Has(problems, "bell.scene.yaml:5: there is no component 'Prob'; did you mean Probe?"));
    EXPECT_TRUE(Has(problems, "bell.scene.yaml:7: this entry has no field 'positon'; did you mean position?"));
    // One mistake does not stop the rest from being found, and none is reported twice.
    EXPECT_EQ(problems.size(), 3u);
}

TEST_F(FieldBinding, BadValuesAreRefusedAndLeaveTheFieldAsItWas) {
    expectErrors = true;
    Mount({});
    const struct {
        const char* fields;
        const char* expected;
    } cases[] = {
        {"m_speed: fast", "'Probe.m_speed': expected a number, not 'fast'"},
        {"m_count: 1.5", "'Probe.m_count': expected a whole number"},
        {"m_mood: Grumpy", "'Probe.m_mood': 'Grumpy' is not one of Calm, Cheerful, Sleepy"},
        {"m_mood: Cheerfull",
         "'Probe.m_mood': 'Cheerfull' is not one of Calm, Cheerful, Sleepy; did you mean Cheerful?"},
        {"m_tint: mauve", "'Probe.m_tint': expected a colour"},
        {"m_note: words/missing", "'Probe.m_note': there is no content at 'words/missing'"},
        {"m_chime: sfx/missing", "'Probe.m_chime': there is no content at 'sfx/missing'"},
        {"m_steps: 3", "'Probe.m_steps': expected a list, not '3'"},
        {"m_friend: Nobody", "'Probe.m_friend': no object 'Nobody' as seen from 'Bell'"},
    };
    for (const auto& each : cases) {
        // Each case builds another Bell, so the one before has to go first, or the checks below
        // could read the wrong object.
        World::ClearScene();
        const auto problems = Problems(std::string("- name: Bell\n  components:\n    Probe:\n      ") + each.fields);
        EXPECT_TRUE(Has(problems, std::string("bell.scene.yaml:4: ") + each.expected)) << each.fields;
        const Probe& bell = ProbeOf("Bell");
        // These are the values of a Probe that nothing has set, and they are checked after every
        // case, whichever field was refused.
        EXPECT_EQ(bell.m_speed, 1);
        EXPECT_EQ(bell.m_count, 0);
        EXPECT_EQ(bell.m_mood, Mood::Calm);
        EXPECT_FALSE(bell.m_note);
    }
}

TEST_F(FieldBinding, WiresActionsToEvents) {
    Mount({});
    Build(Yaml(R"(
- name: Button
  components:
    Probe:
      onTap: [{target: Holder, action: Ring}, {target: Holder, action: Say, value: hello}]
- name: Holder
  components: {Probe: {}}
)"));
    ProbeOf("Button").Event_Tap();
    // The listeners run in the order listed, and Say receives the value written beside it.
    EXPECT_EQ(Probe::rung, (std::vector<std::string>{"Holder rang", "Holder said hello"}));
    // The listener goes with the object that holds it.
    DestroyNow(World::sceneRoot().Find("Holder"));
    ProbeOf("Button").Event_Tap();
    // The second tap added nothing: the count is still the two lines from the first.
    EXPECT_EQ(Probe::rung.size(), 2u);
}

TEST_F(FieldBinding, AnUnknownActionIsRefusedWithTheNearest) {
    expectErrors = true;
    Mount({});
    const auto problems = Problems(R"(
- name: Button
  components:
    Probe:
      onTap: [{target: Button, action: Rnig}]
)");
    EXPECT_TRUE(Has(problems, "bell.scene.yaml:5: 'Button' has no action 'Rnig'; did you mean Ring?"));
}

struct Outfit {
    std::string hat = "none";
    std::map<std::string, int> sizes;
    std::optional<float> lean;
    // Bind lists the members that keys of the same name fill, so a new member has to be added here
    // as well.
    void Bind(Fields& fields) { FIELDS(hat, sizes, lean); }
};

TEST_F(FieldBinding, FillsPlainStructsOutsideAScene) {
    Outfit outfit;
    Fields::Fill(outfit, Yaml("hat: cap\nsizes: {small: 1, large: 3}\nlean: 0.5\n"));
    EXPECT_EQ(outfit.hat, "cap");
    EXPECT_EQ(outfit.sizes, (std::map<std::string, int>{{"small", 1}, {"large", 3}}));
    // Comparing an optional with a plain number also fails when the optional is empty, so no
    // separate check is needed.
    EXPECT_EQ(outfit.lean, 0.5f);
}

}  // namespace
