/*
 * Drives two number-pad gates by calling their click handlers directly and checks what each
 * reports. One gate takes a birth year in four text boxes, the other a four-digit code given as
 * words. Each fixture builds its gate by hand, hangs a listener on the gate's events and then
 * types digits. A gate answers after a delay in several cases, so the tests move the world's time
 * with Step before they look again.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "hub/gates/parent_gate.h"
#include "hub/gates/parent_gate_2.h"
#include "support/world_fixture.h"

using Hub::ParentGate;
using Hub::ParentGate2;

namespace {

// Keeps the answers in the order they came, so that an empty list means silence and a single false
// means a reported refusal.
class Results : public Component {
public:
    std::vector<bool> heard;
    int closed = 0;
    void Heard(bool passed) { heard.push_back(passed); }
    void Closed() { ++closed; }
};

class BirthYearGateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Ages are counted from this date, so the years in the tests keep their meaning whatever
        // day the suite runs.
        Time::SetLocalNow(DateTime{.year = 2026, .month = 5, .day = 4});
        m_modal = &GameObject::Create("Modal");
        GameObject& window = GameObject::CreateRect("Window", *m_modal);
        std::array<Ref<Text>, 4> boxes;
        for (int i = 0; i < 4; ++i) {
            boxes[size_t(i)] = &GameObject::CreateRect("Box" + std::to_string(i), window).Add<Text>();
            boxes[size_t(i)]->text = "_";
            m_boxes[size_t(i)] = boxes[size_t(i)].get();
        }
        m_gate = &window.Add<ParentGate2>();
        m_gate->SetTextBoxes(boxes);
        m_results = &GameObject::Create("Results").Add<Results>();
        m_gate->Event_Complete.Add(m_results, &Results::Heard);
        Step();
    }
    void TearDown() override {
        // The date was set by a static call, outside the world, so it is lifted here and later
        // tests do not go on living in 2026.
        Time::SetLocalNow(std::nullopt);
        WorldFixture::TearDown();
    }
    // Takes decimal digits: '7' - '0' gives the 7 that the button handler expects.
    void Type(const std::string& digits) {
        for (char digit : digits) m_gate->OnClickNumber(digit - '0');
    }
    std::string Shown() const {
        std::string shown;
        for (const Text* box : m_boxes) shown += box->text;
        return shown;
    }

    GameObject* m_modal = nullptr;
    ParentGate2* m_gate = nullptr;
    std::array<Text*, 4> m_boxes{};
    Results* m_results = nullptr;
};

TEST_F(BirthYearGateTest, PassesOnlyForAnAgeFromSixteenTo129) {
    // Both limits from both sides: 2026 - 2010 is 16 and passes, 2011 gives 15 and fails; 1897
    // gives 129 and passes, 1896 gives 130 and fails. 2027 gives an age below zero.
    const std::vector<std::pair<std::string, bool>> cases = {{"2010", true},  {"2011", false}, {"1897", true},
                                                             {"1896", false}, {"2027", false}, {"1990", true}};
    for (const auto& [year, passes] : cases) {
        // A fresh gate and a fresh listener for each year; otherwise the true heard for 2010 would
        // still be in the list when 2011 is judged.
        SetUp();
        Type(year.substr(0, 3));
        EXPECT_TRUE(m_results->heard.empty()) << year << ": three digits never check";
        Type(year.substr(3));
        if (passes) {
            EXPECT_EQ(m_results->heard, std::vector<bool>{true}) << year;
        } else {
            EXPECT_TRUE(m_results->heard.empty()) << year;
            Step(0.6f);
            EXPECT_EQ(Shown(), "____") << year << ": a wrong year is cleared";
            EXPECT_EQ(m_gate->index(), 0);
        }
    }
}

TEST_F(BirthYearGateTest, PassingDestroysTheWindowAndClosingTheWholeModal) {
    Type("1980");
    Step(0.6f);
    EXPECT_EQ(m_modal->childCount(), 0);
    // Passing destroyed the window and the gate on it, so m_gate needs a new gate to point to
    // before closing can be tried.
    SetUp();
    m_gate->OnClickClose();
    // The second tap comes before the closing is over and must add no second answer.
    m_gate->OnClickClose();
    EXPECT_EQ(m_results->heard, std::vector<bool>{false});
    // The raw m_modal cannot tell whether its object still exists; this reference turns false once
    // the object is destroyed.
    Ref<GameObject> modal = *m_modal;
    Step(0.6f);
    EXPECT_FALSE(modal);
}

TEST_F(BirthYearGateTest, TappingABoxMovesTheCursorAndAFifthDigitOverwritesTheLast) {
    m_gate->OnClickTextBox(1);
    Type("7");
    EXPECT_EQ(Shown(), "_7__");
    EXPECT_EQ(m_gate->index(), 2);
    m_gate->OnClickTextBox(0);
    Type("2031");
    // 2031 is in the future: wrong, and the boxes clear after a moment. Before that a fifth digit lands in the last.
    Type("5");
    EXPECT_EQ(Shown(), "2035");
    EXPECT_TRUE(m_results->heard.empty());
    Step(0.6f);
    Type("1999");
    EXPECT_EQ(m_results->heard, std::vector<bool>{true});
}

class WordGateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameObject& object = GameObject::CreateRect("Gate");
        // The object stays off while boxes, words and listeners are put in place; Show comes last.
        object.SetActive(false);
        for (int i = 0; i < 4; ++i) GameObject::CreateRect("Box" + std::to_string(i), object).Add<Text>();
        m_gate = &object.Add<ParentGate>();
        // Each word stands at the index of its own digit, so a code of 3 and 0 reads as three and
        // zero.
        m_gate->SetWords({"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"});
        m_results = &GameObject::Create("Results").Add<Results>();
        m_gate->Event_Success.Add(m_results, &Results::Heard);
        m_gate->Event_Close.Add(m_results, &Results::Closed);
        m_gate->Show();
    }
    void Type(const std::vector<int>& digits) {
        for (int digit : digits) m_gate->OnClickNumber(digit);
    }
    ParentGate* m_gate = nullptr;
    Results* m_results = nullptr;
};

TEST_F(WordGateTest, TheWordsPlacesPassAndAnythingElseClearsWithTheSameWords) {
    const std::vector<int> code = m_gate->code();
    ASSERT_EQ(code.size(), 4u);
    std::vector<int> wrong = code;
    // Changes one place and stays within 0 to 9: a 4 becomes 5 and a 9 becomes 0, so the code is
    // wrong whatever was drawn.
    wrong[2] = (wrong[2] + 1) % 10;
    Type(wrong);
    EXPECT_TRUE(m_gate->judging());
    Type({1, 1});  // ignored while judging
    EXPECT_EQ(m_gate->entered(), wrong);
    Step(1.1f);
    EXPECT_FALSE(m_gate->judging());
    // An empty place is held as -1, since 0 is a digit that can be entered.
    EXPECT_EQ(m_gate->entered(), std::vector<int>(4, -1));
    EXPECT_EQ(m_gate->code(), code);
    Type(code);
    // Success is reported late: still silent 1.9 seconds after the last digit, heard by 2.1.
    Step(1.9f);
    EXPECT_TRUE(m_results->heard.empty());
    Step(0.2f);
    EXPECT_EQ(m_results->heard, std::vector<bool>{true});
    m_gate->OnCloseClick();
    EXPECT_EQ(m_results->closed, 1);
    EXPECT_FALSE(m_gate->gameObject().activeSelf());
}

}  // namespace
