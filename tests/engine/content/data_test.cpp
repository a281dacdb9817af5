/*
 * Checks that YAML text becomes a tree whose nodes remember their key, text, file and line, and
 * that the tree survives being encoded to bytes and decoded again. ErrorOf turns a refused parse
 * into its message, so that a table of bad inputs can be matched by part of the text. The encoding
 * tests start from parsed YAML, then compare trees or damage the bytes before decoding them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/data.h"

namespace {

std::string ErrorOf(const std::string& yaml) {
    try {
        // The expected messages in the table of bad inputs start with this file name, so the two
        // have to change together.
        Data::ParseYaml(yaml, "menu.scene.yaml");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Data, EveryNodeKnowsItsFileAndLine) {
    const Data data = Data::ParseYaml("- name: Bell\n  components:\n    Probe: {m_speed: 2}\n", "a/b.yaml");
    ASSERT_TRUE(data.isList());
    const Data& bell = data.items[0];
    EXPECT_EQ(bell["name"].text, "Bell");
    EXPECT_EQ(bell["components"].Where(), "a/b.yaml:2");
    const Data& speed = bell["components"]["Probe"]["m_speed"];
    EXPECT_EQ(speed.text, "2");
    EXPECT_EQ(speed.key, "m_speed");
    EXPECT_EQ(speed.Where(), "a/b.yaml:3");
    // Asking for an absent key gives a null node instead of throwing.
    EXPECT_TRUE(bell["missing"].isNull());
}

TEST(Data, BadYamlIsRefusedWithFileAndLine) {
    const struct {
        const char* yaml;
        const char* expected;
    } cases[] = {
        {"name: Bell\nscale: [1, 2\n", "menu.scene.yaml:3"},
        {"name: Bell\nposition: [0, 1]\nname: Other\n", "menu.scene.yaml:3: 'name' is repeated (first at line 1)"},
        {"a:\n  b: 1\n  c: 2\n  b: 3\n", "menu.scene.yaml:4: 'b' is repeated"},
        {"a: 1\n---\nb: 2\n", "only one document"},
    };
    for (const auto& each : cases) EXPECT_NE(ErrorOf(each.yaml).find(each.expected), std::string::npos) << each.yaml;
}

TEST(Data, AnchorsAndAliasesCopyTheirTree) {
    const Data data = Data::ParseYaml("base: &b {x: 1}\nagain: *b\n", "f.yaml");
    EXPECT_EQ(data["again"]["x"].text, "1");
    // The copied tree takes the key it now sits under, neither the anchor's b nor the original
    // base.
    EXPECT_EQ(data["again"].key, "again");
}

TEST(Data, EncodingRoundTripsEveryPart) {
    const Data data = Data::ParseYaml("list: [1, two, {three: 3}]\nempty: ~\ntext: \"a: b\"\n", "round.yaml");
    const Data back = Data::Decode(data.Encode());
    // Equal bytes cannot show a part that Encode leaves out, since both sides would lack it; the
    // checks below look at the decoded parts themselves.
    EXPECT_EQ(back.Encode(), data.Encode());
    EXPECT_EQ(back["list"].items[2]["three"].Where(), "round.yaml:1");
    EXPECT_TRUE(back["empty"].isNull());
    EXPECT_EQ(back["text"].text, "a: b");
}

TEST(Data, FuzzedBytesAreRefusedOrReadSafely) {
    const std::string bytes = Data::ParseYaml("a: [1, 2, {b: c}]\nd: e\n", "damaged.yaml").Encode();
    // Every shortening, and a stray byte on the end, must be noticed rather than read past.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Data::Decode(std::string_view(bytes).substr(0, size)), std::runtime_error) << size;
    }
    EXPECT_THROW(Data::Decode(bytes + "x"), std::runtime_error);
    std::string huge = bytes;
    huge[1] = char(0x7f);  // a kind that does not exist
    EXPECT_THROW(Data::Decode(huge), std::runtime_error);
    // Flipped bytes may decode to something else, but never crash.
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string flipped = bytes;
        flipped[at] = char(~flipped[at]);
        try {
            // Only std::runtime_error is caught, so any other exception, such as a failed
            // allocation from a flipped length, fails the test.
            Data::Decode(flipped);
        } catch (const std::runtime_error&) {
        }
    }
}

}  // namespace
