/*
 * Checks the rules by which services and singletons register, replace one another and go away. A
 * persisting service keeps the first instance, a non-persisting one gives way to the newest, and
 * the singleton creates itself on first use. The tests add components to fresh objects, then step
 * the world or clear the scene to see which instance remains.
 */
#include "core/service.h"

#include <gtest/gtest.h>

#include "core/services/singleton.h"
#include "engine/scene/world.h"
#include "support/world_fixture.h"

namespace {

class Jukebox : public Service<Jukebox> {
public:
    // Counts the calls of OnRegister, which shows that a rejected duplicate never registered.
    int registrations = 0;

protected:
    void OnRegister() override { ++registrations; }
};

class Scoreboard : public Service<Scoreboard> {
public:
    // Turned off in the constructor, so the setting is in place before the component registers.
    Scoreboard() { _dontDestroyOnLoad = false; }
};

class Modal : public Fernwick::Singleton<Modal> {};

using ServiceTest = WorldFixture;

bool Contains(const std::vector<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines, [&](const auto& line) { return line.find(text) != std::string::npos; });
}

TEST_F(ServiceTest, InstanceBeforeRegistrationLogsAndYieldsNone) {
    EXPECT_FALSE(Jukebox::HasInstance());
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(Contains(Log::TakeErrors(), "Jukebox"));
}

TEST_F(ServiceTest, ASecondPersistingServiceDestroysItselfAndTheFirstStays) {
    Jukebox& first = GameObject::Create("Audio").Add<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_EQ(first.gameObject().parent(), nullptr);
    // The object has been moved under the kept root, which is why clearing the scene later leaves
    // it alone.
    EXPECT_TRUE(first.gameObject().IsAtOrUnder(World::keptRoot()));

    GameObject& again = GameObject::Create("Audio again");
    Jukebox& second = again.Add<Jukebox>();
    // A Ref turns empty once its object is destroyed, so it can be tested after the step, where a
    // plain reference could not.
    const Ref<GameObject> secondObject = again;
    EXPECT_EQ(second.registrations, 0);
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Jukebox::Instance(), &first);
    EXPECT_EQ(first.registrations, 1);

    World::ClearScene();
    Step();
    EXPECT_EQ(Jukebox::Instance(), &first) << "a persisting service outlives its scene";
}

TEST_F(ServiceTest, ANonPersistingServiceReplacesTheRegisteredOneAndStaysInItsScene) {
    Scoreboard& first = GameObject::Create("Board").Add<Scoreboard>();
    Scoreboard& second = GameObject::Create("Board").Add<Scoreboard>();
    EXPECT_EQ(Scoreboard::Instance(), &second);
    EXPECT_EQ(first.gameObject().parent(), nullptr);
    // The replaced service stays alive in the scene. It has merely stopped being the registered
    // instance.
    EXPECT_FALSE(first.gameObject().IsAtOrUnder(World::keptRoot()));
    World::ClearScene();
    EXPECT_FALSE(Scoreboard::HasInstance());
}

TEST_F(ServiceTest, TheOwnSingletonIsMadeOnceWithItsNameAndNeverAfterADestruction) {
    EXPECT_FALSE(Modal::HasInstance());
    // Asking for the instance creates it, while HasInstance above only looks.
    Modal* made = Modal::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "(singleton) " + TypeName(typeid(Modal)));
    EXPECT_EQ(Modal::Instance(), made);
    EXPECT_EQ(World::FindAll<Modal>().size(), 1u);

    // The duplicate is removed without a step in between. Its destruction is enough to make
    // Instance() return null from then on, although the first Modal is still in the world.
    GameObject::Create("Another").Add<Modal>();
    EXPECT_EQ(World::FindAll<Modal>().size(), 1u) << "the newer one is destroyed at once";
    Log::TakeLines();
    EXPECT_EQ(Modal::Instance(), nullptr);
    EXPECT_TRUE(Contains(Log::TakeLines(), "already destroyed on application quit"));
}

}  // namespace
