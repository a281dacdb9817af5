#include <chrono>
#include <thread>
#include "engine/content/content_fixture.h"

#include "engine/content/scenes.h"
#include "engine/scene/time.h"

namespace {

class ContentLoading : public ContentFixture {
protected:
    /// An owner for callbacks.
    static GameObject& Owner() { return GameObject::Create("Owner"); }
    /// In lockstep a load comes by the next frame; otherwise frames go by until a loader thread has it, for up to
    /// five seconds of the clock, however busy the machine is.
    void WaitFor(bool lockstep, const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && (lockstep ? false : std::chrono::steady_clock::now() < until)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        if (lockstep && !done()) Step();
    }
};

TEST_F(ContentLoading, DeliversInALaterFrameNeverInsideTheCall) {
    for (const bool lockstep : {true, false}) {
        Mount({Text("words/hello", "hello")}, lockstep);
        GameObject& owner = Owner();
        std::vector<std::string> got;
        const auto handle = Content::Load<TextAsset>("words/hello").Then(&owner, [&](const Shared<TextAsset>& text) {
            got.push_back(text ? text->text : "(failed)");
        });
        EXPECT_FALSE(handle.done());
        EXPECT_TRUE(got.empty());
        Content::Deliver(true);
        EXPECT_TRUE(got.empty()) << "a load that is not a sound waits for the next frame";
        WaitFor(lockstep, [&] { return !got.empty(); });
        EXPECT_EQ(got, std::vector<std::string>{"hello"});
        EXPECT_TRUE(handle.succeeded());
        // Once done, a new callback runs at once; a second load of what is in memory still waits a frame.
        handle.Then(&owner, [&](const Shared<TextAsset>&) { got.push_back("again"); });
        EXPECT_EQ(got.size(), 2u);
        const auto second = Content::Load<TextAsset>("words/hello");
        EXPECT_FALSE(second.done());
        // In lockstep it comes in the very next frame; otherwise when a loader thread has it, however busy the machine.
        Step();
        WaitFor(lockstep, [&] { return second.done(); });
        EXPECT_TRUE(second.succeeded());
        EXPECT_EQ(second.result(), handle.result());
        DestroyNow(owner);
    }
}

TEST_F(ContentLoading, LockstepArrivesInTheVeryNextFrame) {
    Mount({Text("a", "1"), Text("b", "2"), Text("c", "3")});
    const auto batch = Content::LoadBatch<TextAsset>({"a", "b", "", "a", "c"});
    Step();
    ASSERT_TRUE(batch.succeeded());
    ASSERT_EQ(batch.result().size(), 3u);
    EXPECT_EQ(batch.result()[2]->text, "3");
    const auto all = Content::LoadAll<TextAsset>("");
    Step();
    EXPECT_EQ(all.result().size(), 3u);
}

TEST_F(ContentLoading, AMissingOrWronglyTypedLoadFails) {
    expectErrors = true;
    Mount({Text("a", "1"), TemplateItem("ui/bell", "name: Bell\n")});
    const auto missing = Content::Load<TextAsset>("nothing/here");
    const auto wrong = Content::Load<TextAsset>("ui/bell");
    const auto some = Content::LoadBatch<TextAsset>({"a", "nothing"});
    Step();
    EXPECT_EQ(missing.status(), LoadStatus::Failed);
    EXPECT_EQ(wrong.status(), LoadStatus::Failed);
    EXPECT_EQ(some.status(), LoadStatus::Failed);
    EXPECT_GE(Log::TakeErrors().size(), 3u);
}

TEST_F(ContentLoading, ASecondReleaseIsHarmless) {
    Mount({Text("words/hello", "hello")});
    GameObject& owner = Owner();
    int calls = 0;
    const auto handle = Content::Load<TextAsset>("words/hello").Then(&owner, [&] { ++calls; });
    const auto copy = handle;
    handle.Release();
    copy.Release();
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.valid());
    EXPECT_FALSE(handle.result());
    handle.Release();
}

TEST_F(ContentLoading, UnloadingForgetsOnlyWhatNothingHolds) {
    Mount({Text("words/hello", "hello"), Text("words/bye", "bye")});
    auto kept = Content::LoadNow<TextAsset>("words/hello");
    auto dropped = Content::LoadNow<TextAsset>("words/bye");
    std::weak_ptr<TextAsset> was = dropped;
    dropped.reset();
    EXPECT_EQ(Content::UnloadUnused(), 1u);
    EXPECT_EQ(Content::UnloadUnused(), 0u) << "nothing is left to forget";
    EXPECT_EQ(Content::LoadNow<TextAsset>("words/hello"), kept) << "what is in use is the same asset";
    const auto again = Content::LoadNow<TextAsset>("words/bye");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "bye");
    EXPECT_TRUE(was.expired());
}

TEST_F(ContentLoading, LifetimeOwnerDestroyedBeforeItsLoadArrives) {
    Mount({Text("words/hello", "hello"), TemplateItem("ui/bell", "name: Bell\ncomponents: {Probe: {}}\n")});
    int calls = 0;
    GameObject& owner = Owner();
    Content::Load<TextAsset>("words/hello").Then(&owner, [&] { ++calls; });
    GameObject& parent = GameObject::Create("Parent");
    const auto instance = Content::Instantiate("ui/bell", parent);
    // Outside a frame, so at once: in the game, what a frame destroys is gone before the next frame's deliveries.
    DestroyNow(owner);
    DestroyNow(parent);
    Step();
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(instance.status(), LoadStatus::Failed);
    EXPECT_TRUE(Probe::woke.empty());
    // And unmounting with loads still on their way drops them.
    Content::Load<TextAsset>("words/hello").Then(&Owner(), [&] { ++calls; });
    Content::Unmount();
    Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(ContentLoading, LifetimeOwnerDestroyedInsideItsOwnLoadCallback) {
    Mount({Text("words/hello", "hello"), Text("words/bye", "bye")});
    int later = 0;
    GameObject& owner = Owner();
    Content::Load<TextAsset>("words/hello").Then(&owner, [&owner] { DestroyNow(owner); });
    Content::Load<TextAsset>("words/bye").Then(&owner, [&later] { ++later; });
    Step();
    Step();
    EXPECT_EQ(later, 0) << "a callback of an owner that died in the same delivery is dropped";
}

TEST_F(ContentLoading, LifetimeSceneUnloadedWithLoadsInFlight) {
    Mount({Text("words/hello", "hello"), TemplateItem("ui/bell", "name: Bell\n"),
           TemplateItem("scene/first", "- {name: A, components: {Probe: {}}}\n", "scene"),
           TemplateItem("scene/second", "- {name: B}\n", "scene")});
    Scenes::Load("first");
    Step();
    Step();
    ASSERT_TRUE(World::sceneRoot().Find("A"));
    int calls = 0;
    GameObject& a = *World::sceneRoot().Find("A");
    for (int i = 0; i < 5; ++i) Content::Load<TextAsset>("words/hello").Then(&a, [&calls] { ++calls; });
    const auto instance = Content::Instantiate("ui/bell", a);
    Scenes::Load("second");
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_FALSE(World::sceneRoot().Find("A"));
    EXPECT_TRUE(World::sceneRoot().Find("B"));
    EXPECT_FALSE(instance.result()) << "nothing is built under an object of the scene that went";
}

TEST_F(ContentLoading, InstantiatesByAddressAndReleasingDestroysTheInstance) {
    Mount({TemplateItem("ui/bell", "name: Bell\ncomponents: {Probe: {}}\n")});
    const auto instance = Content::Instantiate("ui/bell");
    Step();
    ASSERT_TRUE(instance.succeeded());
    const Ref<GameObject> bell = instance.result();
    ASSERT_TRUE(bell);
    EXPECT_EQ(Probe::woke, std::vector<std::string>{"Bell"});
    instance.Release();
    Step();
    EXPECT_FALSE(bell);
}

}  // namespace

namespace {

/// Stands for a sound: in memory, it is delivered within the frame.
class Beep : public Asset {
public:
    bool Urgent() const override { return true; }
};

/// Asks for the beep in its first update, and notes the frames of asking and of hearing.
class Tapper : public Component {
public:
    uint64_t asked = 0, heard = 0;

private:
    void OnUpdate() override {
        if (asked) return;
        asked = Time::frame();
        Content::Load<Beep>("sfx/beep").Then(this, [this] { heard = Time::frame(); });
        EXPECT_EQ(heard, 0u) << "never inside the call";
    }
};

TEST_F(ContentLoading, ASoundInMemoryArrivesWithinTheFrame) {
    Registry::AddKind("beep", [](std::string) -> Shared<Asset> { return std::make_shared<Beep>(); });
    Mount({{"sfx/beep", "beep", "", {}}});
    const auto first = Content::Load<Beep>("sfx/beep");
    Step();
    ASSERT_TRUE(first.succeeded());
    auto& tapper = GameObject::Create("Tapper").Add<Tapper>();
    Step();
    Step();
    ASSERT_NE(tapper.asked, 0u);
    EXPECT_EQ(tapper.heard, tapper.asked);
}

}  // namespace

namespace {

/// A record as the game's would be.
class Orchard : public DataAsset {
public:
    std::string label;
    int trees = 0;
    Shared<TextAsset> song;
    void Bind(Fields& fields) override { FIELDS(label, trees, song); }
};

TEST_F(ContentLoading, RecordsArriveBoundAndBringWhatTheyName) {
    Registry::Add<Orchard>("Orchard");
    const Data apples = Yaml("apples: {type: Orchard, label: Apples, trees: 4, song: songs/apple}\n")["apples"];
    Mount({{"games/apples", "record", apples.Encode(), {"songs/apple"}},
           {"games/pears", "record", Yaml("type: Orchard\nlabel: Pears\n").Encode(), {}},
           Text("songs/apple", "la la")});
    const auto all = Content::LoadAll<Orchard>("games");
    Step();
    ASSERT_TRUE(all.succeeded());
    ASSERT_EQ(all.result().size(), 2u);
    const Orchard& first = *all.result()[0];
    EXPECT_EQ(first.address(), "games/apples");
    EXPECT_EQ(first.label, "Apples");
    EXPECT_EQ(first.trees, 4);
    ASSERT_TRUE(first.song);
    EXPECT_EQ(first.song->text, "la la");
    EXPECT_EQ(all.result()[1]->label, "Pears");
}

}  // namespace

namespace {

/// Stands for a tap's sound: small and asked for again and again.
class Chirp : public Asset {
public:
    bool Urgent() const override { return true; }
    bool KeptForScene() const override { return true; }
};

/// Asks for the chirp in its first update, and notes the frames of asking and of hearing.
class ChirpTapper : public Component {
public:
    uint64_t asked = 0, heard = 0;

private:
    void OnUpdate() override {
        if (asked) return;
        asked = Time::frame();
        Content::Load<Chirp>("sfx/chirp").Then(this, [this] { heard = Time::frame(); });
    }
};

TEST_F(ContentLoading, WhatIsKeptForTheSceneIsDecodedOnceTillTheSceneChangesAndAskedAtOnceOnlyOnce) {
    static std::atomic<int> decoded;
    decoded = 0;
    // Slow enough that loads asked for together are on several loader threads at once.
    Registry::AddKind("chirp", [](std::string) -> Shared<Asset> {
        ++decoded;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::make_shared<Chirp>();
    });
    Mount({{"sfx/chirp", "chirp", "", {}},
           Text("words/hello", "hello"),
           TemplateItem("hub/Next", "- name: NextThing\n", "scene"),
           {"scene/next", "alias", "hub/Next", {}}});
    std::vector<Handle<Chirp>> together;
    for (int i = 0; i < 4; ++i) together.push_back(Content::Load<Chirp>("sfx/chirp"));
    Step();
    for (const auto& handle : together) ASSERT_TRUE(handle.succeeded());
    EXPECT_EQ(decoded, 1) << "asked for by four at once";
    const Asset* first = together.front().result().get();
    for (const auto& handle : together) handle.Release();
    together.clear();

    // Nothing holds it now, and it is still there, and comes within the frame.
    auto& tapper = GameObject::Create("Tapper").Add<ChirpTapper>();
    Step();
    Step();
    ASSERT_NE(tapper.asked, 0u);
    EXPECT_EQ(tapper.heard, tapper.asked);
    EXPECT_EQ(Content::LoadNow<Chirp>("sfx/chirp").get(), first);
    EXPECT_EQ(decoded, 1);
    // What is not kept goes as before once nothing holds it.
    std::weak_ptr<TextAsset> words = Content::LoadNow<TextAsset>("words/hello");
    EXPECT_TRUE(words.expired());

    Scenes::Load("next");
    Step();
    Content::LoadNow<Chirp>("sfx/chirp");
    EXPECT_EQ(decoded, 2) << "let go of when the scene changed";
}

}  // namespace
