/*
 * Checks that the launcher creates services from a list of template slots, in order, and does not
 * create them again while they live. Each test service adds its type name to a shared list when it
 * registers, so the list shows both which services were made and in what order.
 */
#include "core/boot/launcher.h"

#include <gtest/gtest.h>

#include "core/service.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "support/world_fixture.h"

namespace {

/// The order in which the services registered.
std::vector<std::string> registrations;

// Each service passes itself as T, so it gets its own Service instance and its own name in the
// list.
template <class T>
class Noted : public Service<T> {
protected:
    void OnRegister() override { registrations.push_back(TypeName(typeid(T))); }
};
class Ledger : public Noted<Ledger> {};
class Courier : public Noted<Courier> {};
class Herald : public Noted<Herald> {};

// For Ledger this gives an object named Ledger with one Ledger component and no fields set. The
// type must already be registered under that name.
Shared<Template> ServiceTemplate(const std::string& type) {
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml("name: " + type + "\ncomponents:\n  " + type + ": {}\n", "test");
    return source;
}

class LauncherTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Registry::Add<Ledger>("Ledger");
        Registry::Add<Courier>("Courier");
        Registry::Add<Herald>("Herald");
        // The list is global, so entries from an earlier test have to be dropped.
        registrations.clear();
    }
};

TEST_F(LauncherTest, MakesTheSetServicesInOrderAndSkipsEmptySlots) {
    Launcher::CreateServices(
        {ServiceTemplate("Ledger"), nullptr, ServiceTemplate("Courier"), nullptr, nullptr, ServiceTemplate("Herald")});
    EXPECT_EQ(registrations, (std::vector<std::string>{TypeName(typeid(Ledger)), TypeName(typeid(Courier)),
                                                       TypeName(typeid(Herald))}));
    EXPECT_TRUE(Ledger::HasInstance() && Courier::HasInstance() && Herald::HasInstance());
    EXPECT_TRUE(std::ranges::any_of(Log::TakeLines(), [](const std::string& line) {
        return line.find("[Launcher] Creating Remote Config") != std::string::npos;
    }));
}

TEST_F(LauncherTest, ASecondLaunchMakesNothingWhileTheServicesLive) {
    const std::vector<Shared<Template>> slots = {ServiceTemplate("Ledger"), ServiceTemplate("Courier")};
    Launcher::CreateServices(slots);
    // The services must outlive a cleared scene, or the second launch would have reason to make
    // them again.
    World::ClearScene();
    Step();
    // After this, any entry in the list comes from the second launch.
    registrations.clear();
    Launcher::CreateServices(slots);
    Step();
    EXPECT_TRUE(registrations.empty());
    EXPECT_EQ(World::FindAll<Ledger>().size(), 1u);
    EXPECT_EQ(World::FindAll<Courier>().size(), 1u);
}

}  // namespace
