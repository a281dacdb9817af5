/*
 * Exercises counting beds, buses and groups of blobs built from the baked pack, with no activity
 * or question around them. Set-up registers the component types before mounting the pack, and
 * skips the test when there is no pack file to read. Make turns a template address into its pieces
 * of one type, and the tests then call Drop, Release, Show and the pointer handlers directly.
 * Timed behaviour is checked by advancing the world with Step, never by waiting.
 */
#include <gtest/gtest.h>

#include "activities/learning/counting/counting_dotling.h"
#include "activities/learning/counting/counting_target.h"
#include "app/types.h"
#include "characters/blobs/dotling.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// The shipped beds and groups, made from their templates as a question makes them.
class CountingPieces : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
    }
    void TearDown() override {
        // The world goes first, while the content its objects were made from is still mounted.
        // This also runs after a skipped set-up.
        World::Shutdown();
        Content::Unmount();
        WorldFixture::TearDown();
    }
    // A failed load records a failure and returns an empty list, so a caller can assert on the
    // size before taking front().
    template <class T>
    std::vector<Ref<T>> Make(const std::string& address) {
        const auto made = Instantiate(Content::LoadNow<Template>(address));
        EXPECT_TRUE(made) << address;
        return made ? made->GetAllInChildren<T>(true) : std::vector<Ref<T>>{};
    }
    /// Which places show a blob.
    static std::vector<bool> Shown(const CountingDraggableTarget& target) {
        std::vector<bool> shown;
        for (const auto& slot : target.children()) shown.push_back(slot->gameObject().activeSelf());
        return shown;
    }
};

// Counts events, so a test can tell raised once from raised twice or not at all.
class Listener : public Object {
public:
    void Full(CountingDraggableTarget*) { ++full; }
    void Tapped(CountingDraggableTarget*) { ++taps; }
    int full = 0, taps = 0;
};

TEST_F(CountingPieces, ABedFillsPlaceByPlaceAndIsFullOnceWhatDoesNotFitIsLeftOut) {
    const auto beds = Make<CountingDraggableTarget>("activities/counting/targets/bed_10");
    ASSERT_EQ(beds.size(), 1u);
    auto& bed = *beds.front();
    ASSERT_EQ(bed.children().size(), 10u);
    Listener listener;
    bed.EVENT_COMPLETE.Add(&listener, &Listener::Full);
    bed.Drop(4);
    bed.Drop(4);
    EXPECT_EQ(bed.count(), 8);
    EXPECT_FALSE(bed.isFull());
    // Eight of ten places are taken, so two of these five go in and three are dropped.
    bed.Drop(5);
    EXPECT_EQ(bed.count(), 10);
    EXPECT_TRUE(bed.isFull());
    EXPECT_EQ(listener.full, 1);
    // Each blob wears the colour of the group it came with.
    EXPECT_EQ(bed.children()[7]->m_dotling->m_value, 4);
    // Places count from zero: 7 took the last blob of the second four, 8 and 9 the two that
    // fitted.
    EXPECT_EQ(bed.children()[8]->m_dotling->m_value, 5);
    EXPECT_EQ(bed.children()[9]->m_dotling->m_value, 5);
}

TEST_F(CountingPieces, ReleasingEmptiesFromTheEndAndATapOnAnEmptyBedSaysNothing) {
    auto& bed = *Make<CountingDraggableTarget>("activities/counting/targets/bus_10").front();
    Listener listener;
    bed.EVENT_CLICKED.Add(&listener, &Listener::Tapped);
    bed.OnPointerClick({});
    EXPECT_EQ(listener.taps, 0);
    bed.Drop(6);
    bed.Release(2);
    EXPECT_EQ(bed.count(), 4);
    EXPECT_FALSE(bed.isFull());
    // Four blobs are left, so asking for nine stops at zero.
    bed.Release(9);
    EXPECT_EQ(bed.count(), 0) << "never fewer than nothing";
    bed.Drop(2);
    bed.OnPointerClick({});
    EXPECT_EQ(listener.taps, 1);
    // The places stay switched on while their blobs hide, and the next drop fills from the first free one.
    EXPECT_EQ(Shown(bed), (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));
}

TEST_F(CountingPieces, AGroupPopsInABlobATenthOfASecondApartAndGoesHomeAtTenUnitsASecond) {
    const auto groups = Make<CountingDraggableObject>("activities/counting/objects/05-50");
    ASSERT_EQ(groups.size(), 10u);
    auto& group = *groups.front();
    ASSERT_EQ(group.m_dotlings.size(), 5u);
    group.Show(1.0f);
    EXPECT_TRUE(group.isEnabled());
    const auto scale = [&](size_t i) { return group.m_dotlings[i]->m_modelTransform->transform().localScale().y; };
    // Blob i is due at 1.0 + 0.1 * i seconds. At 1.05 the first has begun and the fifth, due at
    // 1.4, has not; by 1.65 it has.
    Step(1.05f);
    EXPECT_GT(scale(0), 0);
    EXPECT_EQ(scale(4), 0);
    Step(0.6f);
    EXPECT_GT(scale(4), 0);

    const Vec3 home = group.transform().localPosition();
    group.OnPointerUp({});
    EXPECT_FALSE(group.isEnabled());
    // An offset of (3, 4, 0) is exactly five units long, so 0.4 s covers four of them and 0.6 s is
    // past the arrival.
    group.transform().SetLocalPosition(home + Vec3(3, 4, 0));
    group.DropReset();
    Step(0.4f);
    EXPECT_FALSE(group.isEnabled()) << "still on its way: five units take half a second";
    Step(0.2f);
    EXPECT_TRUE(group.isEnabled());
    EXPECT_NEAR(glm::length(group.transform().localPosition() - home), 0, 1e-3);
}

}  // namespace
