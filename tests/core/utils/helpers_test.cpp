/*
 * Checks that SetOneObjectActive leaves just the chosen object of a list active, refuses an index
 * outside the list, and copes with objects that have been destroyed.
 */
#include "core/utils/helpers.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/world_fixture.h"

namespace {

using namespace Games::Utils;

using Helping = WorldFixture;

// Follows every reference, so the list may hold living objects only; the last test, which destroys
// one, asks its survivor directly.
std::vector<bool> ActiveStates(const std::vector<Ref<GameObject>>& objects) {
    std::vector<bool> states;
    for (const auto& object : objects) states.push_back(object->activeSelf());
    return states;
}

TEST_F(Helping, SetOneObjectActiveShowsOnlyTheChosenOne) {
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"One", "Two", "Three"}) objects.push_back(GameObject::Create(name));
    Helpers::SetOneObjectActive(objects, 1);
    EXPECT_EQ(ActiveStates(objects), std::vector<bool>({false, true, false}));
    // Starting from the state the first call left, this shows that "Two" is switched off again and
    // "Three" back on.
    Helpers::SetOneObjectActive(objects, 2);
    EXPECT_EQ(ActiveStates(objects), std::vector<bool>({false, false, true}));
}

TEST_F(Helping, AnIndexPastTheEndLogsAndChangesNothing) {
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"One", "Two", "Three"}) objects.push_back(GameObject::Create(name));
    // A mixed state to begin with, so that a refused call that switched everything on or off would
    // show.
    objects[1]->SetActive(false);
    for (const int index : {3, -1}) {
        Helpers::SetOneObjectActive(objects, index);
        EXPECT_EQ(ActiveStates(objects), std::vector<bool>({true, false, true}));
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"Array GameObject[] is smaller than requested index."});
    }
}

TEST_F(Helping, ObjectsAlreadyGoneArePassedOver) {
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"One", "Two"}) objects.push_back(GameObject::Create(name));
    // The dead reference stays in the list, so the calls below meet it once as the chosen object
    // and once as one to switch off.
    DestroyNow(objects[0]);
    Helpers::SetOneObjectActive(objects, 0);
    Helpers::SetOneObjectActive(objects, 1);
    EXPECT_TRUE(objects[1]->activeSelf());
}

}  // namespace
