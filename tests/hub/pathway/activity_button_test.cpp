/*
 * Checks the buttons that stand for activities on the pathway. The first tests build a button
 * template from text, make small records of each activity kind, and look at the icon, the colours,
 * the locked state and the clicks that open a preview and then launch. A further test runs a level
 * zone with a fixed button for a special activity. The last two parts stand apart: one works out
 * how far a preview card must move to stay clear of the window's edge and corners, the other
 * samples the real thumbnails from a baked pack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <fmt/ranges.h>

#include "app/types.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "hub/activity_data/activity_catalogue.h"
#include "hub/activity_data/activity_config.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/level_zone.h"
#include "hub/pathway/pathway_state_manager.h"
#include "support/paths.h"
#include "support/world_fixture.h"

using namespace Hub;

namespace {

// This list and kFields are read in step by index, so a new icon needs an entry at the same
// position in both. The names differ in places: ScrollerSkate goes with
// _iconGamesSidescrollerSkateboard.
constexpr const char* kIcons[] = {"Videos",       "Songs",         "Quiz",          "CountingBed",
                                  "CountingBoat", "CountingBus",   "CountingTrain", "ScrollerBoat",
                                  "ScrollerCar",  "ScrollerSkate", "ScrollerUFO"};
constexpr const char* kFields[] = {"_iconVideos",
                                   "_iconSongs",
                                   "_iconQuiz",
                                   "_iconGamesCountingBed",
                                   "_iconGamesCountingBoat",
                                   "_iconGamesCountingBus",
                                   "_iconGamesCountingTrain",
                                   "_iconGamesSidescrollerBoat",
                                   "_iconGamesSidescrollerCar",
                                   "_iconGamesSidescrollerSkateboard",
                                   "_iconGamesSidescrollerUFO"};

class ActivityButtonTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        std::string fields, children;
        // For index 0 this gives the field _iconVideos: IconVideos and a child IconVideos that
        // holds IconVideosBorder. The doubled braces come out of fmt::format as single ones.
        for (size_t i = 0; i < std::size(kIcons); ++i) {
            fields += fmt::format("{}: Icon{}, ", kFields[i], kIcons[i]);
            children += fmt::format(
                "  - {{name: Icon{0}, rect: {{}}, components: {{Image: {{}}}}, children: "
                "[{{name: Icon{0}Border, rect: {{}}, components: {{Image: {{}}}}}}]}}\n",
                kIcons[i]);
        }
        m_prefab = std::make_shared<Template>();
        // The collected fields end in a comma and a space, so _coloredItems can follow them
        // directly.
        m_prefab->data =
            Data::ParseYaml("name: B\nrect: {}\ncomponents: {ActivityButton: {" + fields +
                                "_coloredItems: [Face, Star], _stateCompleted: Done}}\nchildren:\n" + children +
                                "  - {name: Face, rect: {}, components: {Image: {}}}\n"
                                "  - {name: Star, rect: {}, components: {Image: {}}}\n"
                                "  - {name: Done, rect: {}}\n",
                            "test.template.yaml");
    }
    void TearDown() override {
        // The records name no thumbnail and none is filed under their labels.
        Log::TakeErrors();
        WorldFixture::TearDown();
    }
    // The extra fields are pasted in before the closing brace and so must begin with a comma: ",
    // m_theme: Bed" gives {m_label: r, m_level: 1, m_theme: Bed}. An empty string adds nothing.
    template <class Record>
    static Shared<ActivityConfigBase> Make(const std::string& fields) {
        auto record = std::make_shared<Record>();
        Fields::Fill(*record, Data::ParseYaml("{m_label: r, m_level: 1" + fields + "}", "test.assets.yaml"));
        return record;
    }
    Ref<ActivityButton> Button(const Shared<ActivityConfigBase>& record, Color colour = Color(0.2f, 0.4f, 0.6f, 1)) {
        // Each call makes a new button from the shared template, so the tests can hold several
        // side by side.
        const auto made = Instantiate(m_prefab);
        const auto button = made->Get<ActivityButton>();
        button->Init(0, record, colour);
        return button;
    }

    Shared<Template> m_prefab;
};

TEST_F(ActivityButtonTest, EachKindAndThemeShowsItsOwnIconAndOnlyThat) {
    using namespace ActivityData;
    // The counting theme Car and the fruit salad stand for records without an icon; an empty name
    // means that none may show.
    const std::vector<std::pair<Shared<ActivityConfigBase>, std::string>> cases = {
        {Make<ActivityConfigCounting>(", m_theme: Bed"), "IconCountingBed"},
        {Make<ActivityConfigCounting>(", m_theme: Bus"), "IconCountingBus"},
        {Make<ActivityConfigCounting>(", m_theme: Boat"), "IconCountingBoat"},
        {Make<ActivityConfigCounting>(", m_theme: Train"), "IconCountingTrain"},
        {Make<ActivityConfigCounting>(", m_theme: Car"), ""},
        {Make<ActivityConfigQuiz>(""), "IconQuiz"},
        {Make<ActivityConfigSideScroller>(", m_theme: Racing"), "IconScrollerCar"},
        {Make<ActivityConfigSideScroller>(", m_theme: Sailing"), "IconScrollerBoat"},
        {Make<ActivityConfigSideScroller>(", m_theme: Space"), "IconScrollerUFO"},
        {Make<ActivityConfigSideScroller>(", m_theme: Park"), "IconScrollerSkate"},
        {Make<ActivityConfigSong>(""), "IconSongs"},
        {Make<ActivityConfigVideo>(""), "IconVideos"},
        {Make<ActivityConfigFruitSalad>(""), ""},
    };
    for (const auto& [record, icon] : cases) {
        const auto button = Button(record);
        int shown = 0;
        // Each active icon adds one to the count, so a leftover from the template shows up as 2 or
        // more.
        for (const char* name : kIcons) shown += button->gameObject().Find(std::string("Icon") + name)->activeSelf();
        EXPECT_EQ(shown, icon.empty() ? 0 : 1) << icon;
        const auto seen = button->shownIcon();
        EXPECT_EQ(seen ? seen->gameObject().name : "", icon);
    }
    const auto errors = Log::TakeErrors();
    // Two of the cases show no icon, yet the message appears once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "No option set in switch statement."), 1);
}

TEST_F(ActivityButtonTest, ItemsTakeTheLevelColourAQuizStarIsYellowAndALockedButtonIsGrey) {
    const Color colour(0.2f, 0.4f, 0.6f, 1);
    const auto quiz = Button(Make<ActivityData::ActivityConfigQuiz>(""), colour);
    const auto song = Button(Make<ActivityData::ActivityConfigSong>(""), colour);
    const auto faceOf = [](const Ref<ActivityButton>& b) { return b->gameObject().Find("Face")->Get<Image>(); };
    const auto starOf = [](const Ref<ActivityButton>& b) { return b->gameObject().Find("Star")->Get<Image>(); };
    EXPECT_EQ(faceOf(quiz)->color(), colour);
    // The star of a quiz keeps its own yellow whatever colour the level has, while the song's star
    // follows the level.
    EXPECT_EQ(starOf(quiz)->color(), Color(1, 235 / 255.f, 4 / 255.f, 1));
    EXPECT_EQ(starOf(song)->color(), colour);

    // The first argument locks the button and the second marks it completed. Locking also takes
    // the star from yellow to white.
    quiz->Show(true, false);
    EXPECT_TRUE(quiz->disabled());
    EXPECT_EQ(quiz->shownIcon()->color(), Color::Hex(0xcdcdcd));
    EXPECT_EQ(starOf(quiz)->color(), Color(1, 1, 1, 1));
    // A locked button stays closed to clicks even when it is told to be interactive.
    quiz->SetInteractive(true);
    EXPECT_FALSE(quiz->interactive());

    song->Show(false, true);
    EXPECT_TRUE(song->completed());
    EXPECT_EQ(song->shownIcon()->color().a, 1);
    EXPECT_EQ(song->gameObject().Find("IconSongs/IconSongsBorder")->Get<Image>()->color().a, 1);
}

TEST_F(ActivityButtonTest, AFriendNotReachedYetIsGreyAndTakesItsColourWhenItOpens) {
    const auto prefab = std::make_shared<Template>();
    prefab->data = Data::ParseYaml(
        "name: F\nrect: {}\ncomponents: {ActivityButtonCharacter: {_coloredItems: [Disc], _iconColour: Colour, "
        "_iconDisabled: Silhouette}}\nchildren:\n"
        "  - {name: Disc, rect: {}, components: {Image: {}}}\n"
        "  - {name: Colour, rect: {}, components: {Image: {}}}\n"
        "  - {name: Silhouette, rect: {}, components: {Image: {}}}\n",
        "test.template.yaml");
    const Color colour(0.2f, 0.4f, 0.6f, 1);
    const auto button = Instantiate(prefab)->Get<ActivityButtonCharacter>();
    button->Init(0, Make<ActivityData::ActivityConfigMeetTheTC>(", m_tallycubeID: 7"), colour);
    const auto disc = button->gameObject().Find("Disc")->Get<Image>();
    // Locked, the disc is grey and the silhouette stands in for the coloured icon; the call
    // further down reverses both without a new Init.
    button->Show(true, false);
    EXPECT_EQ(disc->color(), Color::Hex(0xc3c5d4));
    EXPECT_TRUE(button->gameObject().Find("Silhouette")->activeSelf());
    button->NewlySelectedWithParticles();
    EXPECT_EQ(disc->color(), colour);
    EXPECT_TRUE(button->gameObject().Find("Colour")->activeSelf());
}

TEST_F(ActivityButtonTest, SpecialsTakeTheScenesFixedButtonsAndShareThePreviewAndLaunch) {
    // The current level is static and outlives a test, so it is set here and not left to whatever
    // ran before.
    PathwayStateManager::CURRENT_LEVEL_INDEX = 0;
    // The fixed button stands in the scene before the zone runs.
    GameObject& level = GameObject::Create("Level");
    GameObject& holder = GameObject::Create("Buttons", level);
    const auto extra = Instantiate(m_prefab, level)->Get<ActivityButton>();
    auto& zone = level.Add<LevelZone>();
    // The template, the holder, the fixed buttons and the records are all handed over before Init,
    // which puts them together.
    zone.ButtonManager().SetParts(m_prefab, holder);
    zone.ButtonManager().SetSpecialButtons({extra});
    zone.SetSteps({}, nullptr);
    // The second special is null, like an empty cell in the data. It is reported as an error and
    // passed over, which leaves one button.
    zone.SetSpecials({Make<ActivityData::ActivityConfigSong>(""), nullptr});
    zone.Init();
    ASSERT_EQ(zone.ButtonManager().SpecialButtons().size(), 1u);
    // Specials are kept out of the activity count, so a zone with no steps has 0.
    EXPECT_EQ(zone.ActivityCount(), 0);
    EXPECT_EQ(extra->shownIcon()->gameObject().name, "IconSongs");

    std::vector<int> launched;
    zone.ButtonManager().Event_OpenActivity.Add(
        &zone, [&](Shared<ActivityConfigBase>, int index) { launched.push_back(index); });
    zone.ButtonManager().EnableButtons();
    // The first click opens the preview and the second launches, with the special's index 0.
    extra->UE_Click();
    EXPECT_TRUE(extra->previewOpen());
    extra->UE_Click();
    EXPECT_EQ(launched, std::vector<int>{0});

    const auto errors = Log::TakeErrors();
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "[ButtonManager] Activity SPECIAL is null. Check the Scriptable Objects for an empty cell."),
              errors.end());
}

}  // namespace

namespace {

TEST_F(ActivityButtonTest, QuickTapsPulseFromTheButtonsOwnSizeAndLeaveItThere) {
    const auto button = Button(Make<ActivityData::ActivityConfigQuiz>(""));
    button->SetInteractive(true);
    button->UE_Click();
    Step(0.05f);
    // The second click comes 0.05 seconds after the first, while the button may still be swollen.
    // Were that size taken as the one to return to, the button would end up larger with each quick
    // tap.
    button->UE_Click();
    Step(1);
    EXPECT_NEAR(button->transform().localScale().x, 1, 1e-5f);
}

}  // namespace

namespace {

// Window pixels from the bottom left: a 1280 by 720 window less a margin, Back top left and the map top right.
TEST(PreviewPlaceTest, ACardMovesInsideTheWindowAndPastTheCornerButtonsAtItsHeight) {
    // The window less 12 pixels on each side; the first corner is Back and the second the map.
    const Rect area{Vec2(12), Vec2(1268, 708)};
    const std::vector<Rect> corners{{Vec2(10, 582), Vec2(138, 710)}, {Vec2(1134, 574), Vec2(1270, 710)}};
    struct Case {
        const char* what;
        Rect card;
        Vec2 shift;
    };
    // Beside Back the card's left edge goes from -86 to 138, which is Back's right edge; under the
    // map the right edge goes from 1300 to 1134, the map's left. Lower down the corners don't
    // matter, and -40 moves to 12. The gap between the corners is 996 wide, so the 1100 card can't
    // fit and is centred in it: its middle goes from 550 to 636, overlapping each side by 52.
    for (const Case& c : {
             Case{"clear already", {Vec2(400, 430), Vec2(700, 660)}, Vec2(0)},
             Case{"off the left, beside Back", {Vec2(-86, 430), Vec2(214, 660)}, Vec2(224, 0)},
             Case{"under the map", {Vec2(1000, 430), Vec2(1300, 660)}, Vec2(-166, 0)},
             Case{"below the corner buttons, only the window's edge", {Vec2(-40, 200), Vec2(260, 430)}, Vec2(52, 0)},
             Case{"over the top", {Vec2(400, 600), Vec2(700, 830)}, Vec2(0, -122)},
             Case{"wider than the gap", {Vec2(0, 430), Vec2(1100, 660)}, Vec2(86, 0)},
         }) {
        const Vec2 shift = ActivityButton::ClearShift(c.card, area, corners);
        EXPECT_NEAR(shift.x, c.shift.x, 1e-3f) << c.what;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-3f) << c.what;
    }
}

}  // namespace

namespace {

/// Whether the band along the top of a stop's picture, between the corners and clear of any badge, sun or moon, is a
/// bright day sky.
bool ShowsADaySky(const Sprite& picture) {
    const Rect area = picture.rect();
    Color sum{0, 0, 0, 0};
    int count = 0;
    // The samples are counted as they are taken, since adding up float steps may or may not reach
    // the last value of each range.
    for (float down = 0.04f; down <= 0.09f; down += 0.01f) {
        for (float across = 0.3f; across <= 0.7f; across += 0.05f) {
            const Vec2 at = area.min + area.size() * Vec2(across, 1 - down);  // rows run bottom-up
            const Color c = picture.texture()->GetPixel(int(at.x), int(at.y));
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
            ++count;
        }
    }
    const Color mean{sum.r / float(count), sum.g / float(count), sum.b / float(count), 1};
    // Blue alone would let a deep night blue through, so the weighted brightness has to be high
    // too. A mean of 0.5, 0.8, 1 has brightness 0.73 and passes; 0.1, 0.1, 0.8 has 0.18 and
    // doesn't.
    return mean.b > 0.75f && 0.3f * mean.r + 0.59f * mean.g + 0.11f * mean.b > 0.6f;
}

class StopPictures : public WorldFixture {
protected:
    void TearDown() override {
        // The mounted pack would otherwise stay in place for the tests that follow.
        Content::Unmount();
        WorldFixture::TearDown();
    }
};

// A stop's bubble shows its picture over the land it stands in: on the night land, no stop shows a day sky. The first
// land's friends and rides show one, so that the probe is seen to tell them apart.
TEST_F(StopPictures, NoStopOfTheNightLandShowsADaySky) {
    RegisterTypes();
    // Without a baked pack there are no pictures to look at, so the test is skipped and not
    // failed.
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    std::map<int, std::vector<std::string>> daySkies;
    int night = 0;
    for (const auto& entry : ActivityCatalogue::All()) {
        const auto record = Content::LoadNow<ActivityData::ActivityConfigBase>(entry.address);
        // Level 1 is the first land and level 5 the night land. Records of other levels, and
        // entries that load as null, are passed over.
        if (!record || (record->level() != 1 && record->level() != 5)) continue;
        const auto picture = Content::LoadNow<Sprite>(ActivityButton::ThumbnailAddress(*record));
        ASSERT_TRUE(picture && picture->texture()) << record->label();
        if (ShowsADaySky(*picture)) daySkies[record->level()].push_back(record->label());
        night += record->level() == 5;
    }
    // Guards against passing with little or nothing checked: with no night stops found, the list
    // below would be empty as well.
    EXPECT_GE(night, 15) << "the night land's stops";
    EXPECT_TRUE(daySkies[5].empty()) << fmt::format("{}", fmt::join(daySkies[5], ", "));
    // If the probe stopped recognising a day sky, the night check would pass for every picture;
    // these four known ones would then fail.
    for (const char* day : {"meet_1", "meet_5", "ride_car_dice_1", "ride_boat_dotlings_1"}) {
        EXPECT_NE(std::ranges::find(daySkies[1], day), daySkies[1].end()) << day;
    }
}

}  // namespace
