/*
 * Runs a loader against a real content pack and checks which shape maps reach its listener. The
 * fixture mounts either the baked pack or a small one written for the test. Load connects the
 * listener before it starts loading, then steps the world once so that the events can arrive.
 * Listener keeps each batch of maps and counts failures, and the tests read those two fields.
 */
#include "characters/shapes/tallycube_loader.h"

#include <gtest/gtest.h>

#include "characters/shapes/shape_text.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Listens to one loader, as the builder does, and notes what arrives.
class Listener : public Object {
public:
    void Listen(TallycubeLoader& loader) {
        loader.Event_Complete.Add(this, &Listener::OnComplete);
        loader.Event_Failed.Add(this, [this](int, int) { ++failed; });
    }
    void OnComplete(const std::vector<ZivavevuviMap>& maps) { received.push_back(maps); }

    std::vector<std::vector<ZivavevuviMap>> received;
    int failed = 0;
};

class ShapeLoading : public WorldFixture {
protected:
    void TearDown() override {
        Content::Unmount();
        WorldFixture::TearDown();
        // Only MountOwn sets this path, so the baked pack is never deleted.
        if (!m_pack.empty()) std::filesystem::remove(m_pack);
    }
    void MountOwn(const std::vector<Pack::Item>& items) {
        // The process id keeps test runs side by side from writing the same file.
        m_pack = std::filesystem::temp_directory_path() / fmt::format("tallycube_loader_{}.pack", ::getpid());
        Pack::Write(m_pack, items);
        Content::Mount(std::make_shared<Pack>(m_pack), true);
    }
    void Load(int number) {
        m_listener.Listen(m_loader);
        m_loader.Load(number, true);
        Step(0.1f);
    }

    TallycubeLoader m_loader;
    Listener m_listener;
    std::filesystem::path m_pack;
};

TEST_F(ShapeLoading, TheShippedShapesArriveDefaultFirst) {
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    Load(23);
    ASSERT_EQ(m_listener.received.size(), 1u);
    const auto& maps = m_listener.received.front();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_TRUE(maps[0].IsDefault());
    EXPECT_TRUE(maps[1].IsHero());
    EXPECT_EQ(maps[0].TallycubeNumber, 23);
}

TEST_F(ShapeLoading, ADamagedShapeOrAMissingCharacterEndsWithoutAnEvent) {
    const std::string good =
        ShapeText(1, 1, {{"Body", {1}}, {"Cages", {0}}, {"Empty", {}}, {"FaceLimbsPipling", {24}}});
    MountOwn({{"characters/shapes/TC_Map_001/default", "text", good, {}},
              {"characters/shapes/TC_Map_001/hero", "text", "{\"width\": 1, \"height\": ", {}}});
    // The first character has one good map and one whose JSON breaks off, and the good one is not
    // delivered alone. The second character has no maps in the pack.
    expectErrors = true;
    Load(1);
    Load(2);
    EXPECT_TRUE(m_listener.received.empty());
    EXPECT_EQ(m_listener.failed, 0);
    EXPECT_FALSE(Log::TakeErrors().empty());
}

}  // namespace
