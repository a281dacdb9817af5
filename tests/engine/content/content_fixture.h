/*
 * Gives content tests a pack of their own and a component that records what happens to it. A test
 * lists its items and calls Mount, which writes them to a pack file in a temporary folder and
 * mounts that; scenes can also be built straight from YAML without a pack. Probe notes its waking,
 * enabling and actions in static lists, which outlive the probes and are cleared before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "support/world_fixture.h"

enum class Mood { Calm, Cheerful, Sleepy };

/// A component with one field of each sort that content binds, which notes what it had when it woke.
class Probe : public Component {
public:
    static inline std::vector<std::string> woke;
    /// What `m_friend` named at the moment each probe woke, empty for none.
    static inline std::vector<std::string> friendAtWake;
    static inline std::vector<std::string> rung;
    /// Wakes and enables, in order.
    static inline std::vector<std::string> steps;

    void Bind(Fields& fields) override {
        // Content uses the members' own names for these, while the event below goes by "onTap".
        // The two actions cover a call without an argument and one with a text.
        FIELDS(m_speed, m_count, m_label, m_friend, m_mood, m_tint, m_note, m_chime, m_steps);
        fields("onTap", Event_Tap);
        ACTIONS(Ring, Say);
    }

    Event<> Event_Tap;
    float m_speed = 1;
    int m_count = 0;
    std::string m_label;
    Ref<Probe> m_friend;
    Mood m_mood = Mood::Calm;
    Color m_tint;
    Shared<TextAsset> m_note;
    AssetReference m_chime;
    std::vector<int> m_steps;

    void Ring() { rung.push_back(name() + " rang"); }
    void Say(std::string words) { rung.push_back(name() + " said " + words); }

private:
    void OnWake() override {
        woke.push_back(name());
        // Noted during the wake itself, so a test can tell whether a reference to another object
        // was already filled in by then.
        friendAtWake.push_back(m_friend ? m_friend->name() : "");
        steps.push_back(name() + " woke");
    }
    void OnEnable() override { steps.push_back(name() + " enabled"); }
};

/// A world with a pack of the test's own, mounted in lockstep.
class ContentFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Has to come before a test builds anything that names Probe.
        Registry::Add<Probe>("Probe");
        Probe::woke.clear();
        Probe::friendAtWake.clear();
        Probe::rung.clear();
        Probe::steps.clear();
        // The process id and the test's name keep test processes running side by side out of each
        // other's folders.
        m_folder =
            std::filesystem::temp_directory_path() / ("tallycubes-test-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        // The pack is let go first, because its file lies in the folder removed at the end.
        Content::Unmount();
        WorldFixture::TearDown();
        std::filesystem::remove_all(m_folder);
    }

    static Data Yaml(const std::string& text, const std::string& file = "test.yaml") {
        return Data::ParseYaml(text, file);
    }
    static Pack::Item Text(std::string address, std::string words) { return {std::move(address), "text", words, {}}; }
    // Encodes the YAML into the form the pack stores. Scenes go in the same way, with "scene" as
    // the kind.
    static Pack::Item TemplateItem(std::string address, const std::string& yaml, std::string kind = "template") {
        return {address, std::move(kind), Yaml(yaml, address + ".yaml").Encode(), {}};
    }
    // Each call writes the same file anew, so a test may mount again with other items. In lockstep
    // a load arrives by the next frame; without it a loader thread decides when.
    void Mount(const std::vector<Pack::Item>& items, bool lockstep = true) {
        Pack::Write(m_folder / "test.pack", items);
        Content::Mount(std::make_shared<Pack>(m_folder / "test.pack"), lockstep);
    }
    /// Builds and wakes the objects at the scene's root.
    static Ref<GameObject> Build(const Data& data) { return SceneBuilder(data, World::sceneRoot()).Wake(); }
    // The path must lead to an object that has a Probe, as neither lookup is checked.
    static Probe& ProbeOf(const char* path) { return *World::sceneRoot().Find(path)->Get<Probe>(); }

    std::filesystem::path m_folder;
};
