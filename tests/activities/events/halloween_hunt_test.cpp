/*
 * Plays the item hunt and the outfit shuffle on tiny scenes written as YAML, with time moved on by
 * hand. A hunt puts items up at its places, a click on an active place counts as finding one, and
 * the state machine leaves Hunt for After when the hunt is done. The tests watch this through the
 * current state's name, the active places and the lists the hunt exposes. The shuffle is judged by
 * which objects of each slot are active.
 */
#include <gtest/gtest.h>

#include "activities/events/clothing_item.h"
#include "app/types.h"
#include "activities/events/halloween_dress_up.h"
#include "activities/events/halloween_hunt.h"
#include "engine/content/content_fixture.h"
#include "engine/input/pointer.h"
#include "engine/scene/state_machine.h"

namespace {

using Halloween::ClothingItem;
using Halloween::DressUpTallycube;
using Halloween::HalloweenHunt;

class EventPieces : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The YAML names its components by type, so the types are registered before a test builds
        // a scene.
        RegisterTypes();
    }

    // Gives an empty string while no state is current. The scene must hold Steps with its machine,
    // as neither is checked here.
    static std::string Current() {
        const auto machine = World::sceneRoot().Find("Steps")->Get<StateMachine>();
        return machine->currentState() ? machine->currentState()->name : "";
    }
};

// A garden with fewer hiding places than the pool is cut to once the hunt is nearly done, so that empty entries are
// drawn: the hunt must still go on until every kind is found.
constexpr const char* kSmallGarden = R"(
- name: Place0
  components: {ClothingItem: {_holder: Holder, _clothingItems: [Holder/A, Holder/B, Holder/C, Holder/D]}}
  children:
    - {name: Holder, children: [{name: A}, {name: B}, {name: C}, {name: D}]}
- name: Place1
  components: {ClothingItem: {_holder: Holder, _clothingItems: [Holder/A, Holder/B, Holder/C, Holder/D]}}
  children:
    - {name: Holder, children: [{name: A}, {name: B}, {name: C}, {name: D}]}
- name: Steps
  components: {StateMachine: {m_defaultState: Hunt}}
  children:
    - name: Hunt
      components:
        HalloweenHunt: {_numItems: 4, _itemLocations: [/Place0, /Place1], _activeThreads: 2, _showDuration: [1, 2],
                        _hideDuration: [0.5, 1], _glyphcraftDelay: 0.5, _spawnResizeThreshold: 5, _spawnResizeSize: 6}
    - name: After
      active: false
)";

TEST_F(EventPieces, TheHuntGoesOnUntilEveryKindIsFoundWhenThePoolHoldsEmptyEntries) {
    // The draws are random, so one seed could finish by luck; twenty make a stall hard to miss.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // The last garden goes first, so that the lookups by name find the new one. Seeding comes
        // before the build so that draws made at the start repeat too.
        World::Shutdown();
        Random::Seed(seed);
        Build(Yaml(kSmallGarden));
        Step();
        const auto hunt = World::sceneRoot().Find("Steps/Hunt")->Get<HalloweenHunt>();
        std::vector<Ref<ClothingItem>> places{World::sceneRoot().Find("Place0")->Get<ClothingItem>(),
                                              World::sceneRoot().Find("Place1")->Get<ClothingItem>()};
        // At most 600 rounds of half a second, so that a stalled hunt ends as a failure instead of
        // looping for ever.
        for (float seconds = 0; seconds < 300 && Current() == "Hunt"; seconds += 0.5f) {
            for (const auto& place : places) {
                // The click is handed straight to the place, so the test needs no camera or hit
                // testing.
                if (place && place->active()) static_cast<IPointerClick&>(*place).OnPointerClick(PointerEvent{});
            }
            Step(0.5f);
        }
        EXPECT_EQ(Current(), "After") << "seed " << seed << ": stalled with " << hunt->itemsFound().size() << " found";
        // Shows that the run did get as far as the smaller pool; without this the test could pass
        // without reaching the case it is for.
        EXPECT_TRUE(hunt->reduced()) << "seed " << seed;
    }
}

TEST_F(EventPieces, AnItemLeftUntouchedHidesAndComesBackAtARandomPlace) {
    Build(Yaml(kSmallGarden));
    Step();
    const auto hunt = World::sceneRoot().Find("Steps/Hunt")->Get<HalloweenHunt>();
    Step(1.2f);  // the first shows within a second
    const auto showing = [&] {
        int count = 0;
        // An empty entry in the places counts as not showing.
        for (const auto& place : hunt->places()) count += place && place->active();
        return count;
    };
    EXPECT_GE(showing(), 1);
    int shown = 0;
    // 240 looks a quarter of a second apart cover a minute of play.
    for (int i = 0; i < 240; ++i) {
        Step(0.25f);
        // Two is both the number of places and the _activeThreads of the garden above.
        EXPECT_LE(showing(), 2);
        shown += showing() > 0;
    }
    // Something must be up in more than half of the 240 looks.
    EXPECT_GT(shown, 120) << "items kept coming while nobody tapped";
    EXPECT_TRUE(hunt->itemsFound().empty());
    // Each of the four kinds is either waiting or up: with two showing, two must wait.
    EXPECT_EQ(hunt->waitingKinds().size() + size_t(showing()), 4u) << "no kind is lost or shown twice";
}

// A friend with two hats and two masks; its other slots are empty.
constexpr const char* kFriend = R"(
- name: Friend
  components:
    DressUpTallycube: {_holder: Holder, _itemsHats: [Holder/Hat0, Holder/Hat1], _itemsMasks: [Holder/Mask0, Holder/Mask1]}
  children:
    - name: Holder
      children: [{name: Hat0}, {name: Hat1}, {name: Mask0}, {name: Mask1}]
)";

TEST_F(EventPieces, TheShuffleStopsAfterItsFourStagesOnOneOutfit) {
    Build(Yaml(kFriend));
    auto& friendly = *World::sceneRoot().Find("Friend")->Get<DressUpTallycube>();
    // Gives the index of the one active item, -1 when none is active and -2 when several are, so
    // Mask1 alone gives 1 and both masks give -2.
    const auto on = [](const std::vector<Ref<GameObject>>& slot) {
        int count = 0, which = -1;
        for (int i = 0; i < int(slot.size()); ++i) {
            if (slot[size_t(i)]->activeSelf()) ++count, which = i;
        }
        return count > 1 ? -2 : which;
    };
    int emptyMasks = 0;
    for (int round = 0; round < 8; ++round) {
        // The hats' chance 1 always draws the first; the masks' 5 leaves them off three times in five.
        friendly.Randomise(0, 0, 0, 5, round % 2);
        Step(11.5f);  // fifty steps take 11.4 s
        const int masks = on(friendly.masks());
        // The masks were noted just after the last change was due; a shuffle still running would
        // have time to alter them now.
        Step(1.5f);
        EXPECT_EQ(on(friendly.hats()), 0);
        EXPECT_NE(on(friendly.masks()), -2);
        EXPECT_EQ(on(friendly.masks()), masks) << "the outfit of the last step stays";
        emptyMasks += on(friendly.masks()) == -1;
    }
    // Over the eight rounds the masks must be left off at least once and put on at least once.
    EXPECT_GT(emptyMasks, 0);
    EXPECT_LT(emptyMasks, 8);
}

}  // namespace
