/*
 * Focuses a text field with a tap, types into it with injected input and checks what it holds,
 * shows and reports. The field's own text and the string in its Text component are separate:
 * during an edit the shown one also carries the caret. Finished edits are collected in `endings`,
 * so a test can check both their text and their number.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/pointer_fixture.h"

namespace {

class TextFieldTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        GameObject& box = Panel("Email", {640, 400}, {400, 60});
        field = &box.Add<TextField>();
        GameObject& letters = GameObject::CreateRect("Letters", box);
        text = &letters.Add<Text>();
        // Taps on the letters pass through to the box, which is what has to get the focus.
        text->raycastTarget = false;
        GameObject& hint = GameObject::CreateRect("Hint", box);
        placeholder = &hint.Add<Graphic>();
        field->SetGraphics(text, placeholder);
        field->onEndEdit.Add(field, [this](std::string ended) { endings.push_back(ended); });
    }
    // Press and release are both injected before the frames run, so the caller looks at the field
    // after both have been handled.
    static void Press(Key key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        Step();
        Step();
    }

    TextField* field = nullptr;
    Text* text = nullptr;
    Graphic* placeholder = nullptr;
    std::vector<std::string> endings;
};

TEST_F(TextFieldTest, ATapGivesItTheKeysAndReturnReportsTheText) {
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
    Tap(PixelOf(field->gameObject()));
    ASSERT_TRUE(field->focused());
    EXPECT_FALSE(placeholder->gameObject().activeSelf());
    Input::InjectText("ab");
    Input::InjectText("\xc3\xa9");  // é, two bytes
    Step();
    EXPECT_EQ(field->text(), "ab\xc3\xa9");
    EXPECT_NE(text->text.find('|'), std::string::npos) << "the caret shows";
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "ab") << "a letter goes, not a byte";
    // The caret moves from behind the b to between the two letters, which is why the x lands in
    // the middle.
    Press(Key::Left);
    Input::InjectText("x");
    Step();
    EXPECT_EQ(field->text(), "axb");
    Press(Key::Return);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(endings, std::vector<std::string>{"axb"});
    // Once the edit is over, the shown string has no caret and equals the field's text.
    EXPECT_EQ(text->text, "axb");
}

TEST_F(TextFieldTest, APressElsewhereEndsTheEditAndTheLimitHolds) {
    field->SetCharacterLimit(4);
    Tap(PixelOf(field->gameObject()));
    Input::InjectText("123456");
    Step();
    // Input that is too long is cut at the limit, not refused as a whole.
    EXPECT_EQ(field->text(), "1234");
    // Far outside the box, which is 400 × 60 around (640, 400).
    Tap({50, 50});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(endings.size(), 1u);

    field->SetText("");
    EXPECT_TRUE(placeholder->gameObject().activeSelf());
}

}  // namespace
