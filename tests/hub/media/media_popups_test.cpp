/*
 * Runs the media popups and players from the game's own templates and checks them as a user would
 * meet them: the offline popup, the story loader, the trailer with its parent gate, and the remote
 * video player. The connection is faked through Network::Pretend, while the video files come from
 * a small HTTP server on this machine that notes each request. Tests of plain interface timing use
 * Step; where decoding or requests run on other threads, Play also lets real time pass. Buttons
 * are pressed by calling their click handlers.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "app/types.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/media/mixer.h"
#include "engine/online/network.h"
#include "engine/ui/button.h"
#include "hub/gates/parent_gate.h"
#include "hub/media/offline_popup.h"
#include "hub/media/video_player_manager.h"
#include "hub/media/video_trailer.h"
#include "support/media_files.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using namespace Hub;

// One counter for whichever event a test hangs on it; what the number means depends on that test.
class Heard : public Component {
public:
    int count = 0;
    void Once() { ++count; }
};

/// The shipped templates in a world of their own.
class MediaPopupsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        // The mixer is a single instance that outlives the world, so sounds left by an earlier
        // test are dropped here and again at the end.
        Mixer::Instance().Clear();
        m_heard = &GameObject::Create("Heard").Add<Heard>();
    }
    void TearDown() override {
        // The faked connection is static too; without this, later tests would inherit it.
        Network::Pretend(std::nullopt);
        Log::TakeLines();
        WorldFixture::TearDown();
        Mixer::Instance().Clear();
        // Comes after the world's own teardown, so that no object outlives the content it was made
        // from.
        Content::Unmount();
    }
    // Calls the handler directly, without a pointer position. The assertion is fatal for Tap
    // alone: it returns from here, and the test that called it goes on.
    static void Tap(const Ref<GameObject>& object) {
        ASSERT_TRUE(object);
        object->Get<Button>()->onClick();
    }
    // The result is empty when there is no such component, which is how the tests see that a popup
    // or a trailer has gone.
    template <class T>
    static Ref<T> Only() {
        return World::Find<T>(true);
    }
    /// Steps at a real screen's pace, so that the player's threads keep up.
    static void Play(float seconds) {
        // Sixty rounds to a second, so Play(1.5) makes 90. Each round mixes 800 frames of two
        // channels, 48000 frames a second, and throws them away; the sleep gives the other threads
        // about as much real time as the world is stepped.
        for (int i = 0; i < int(seconds * 60); ++i) {
            Step();
            std::vector<float> block(800 * 2);
            Mixer::Instance().Mix(block.data(), 800);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    Heard* m_heard = nullptr;
};

TEST_F(MediaPopupsTest, AMenuOpenedOfflineStaysBlockedUntilARetryFindsTheNetwork) {
    Network::Pretend(false);
    auto& canvas = GameObject::Create("Canvas");
    auto& menu = GameObject::Create("Menu");
    // Off while the component is added and filled, so that it first wakes with its fields in
    // place, already offline.
    menu.SetActive(false);
    auto& blocker = menu.Add<MenuNotInternet>();
    Fields::Fill(blocker, Data::ParseYaml("{}", "test"));
    menu.SetActive(true);
    Step(0.2f);
    (void)canvas;
    const auto popup = Only<OfflinePopup>();
    ASSERT_TRUE(popup) << "opened without a connection, the menu shows the popup";
    popup->Event_Destroyed.Add(m_heard, &Heard::Once);
    const auto find = [&](const char* path) { return popup->gameObject().Find(path); };
    EXPECT_FALSE(find("Window/Card/Continue")->activeSelf()) << "no Continue for a blocked menu";
    // A close request that must have no effect: the half second after it would be time enough for
    // the window to go.
    popup->UE_CloseWindow();
    Step(0.5f);
    EXPECT_TRUE(find("Window")->activeSelf()) << "nor may it be closed";

    Tap(find("Window/Card/Retry"));
    // The retry takes a moment even when the answer is no: the spinner still turns at 0.3 seconds
    // and has stopped by 0.7.
    Step(0.3f);
    EXPECT_TRUE(find("Window/Card/Spinner")->activeSelf());
    Step(0.4f);
    EXPECT_FALSE(find("Window/Card/Spinner")->activeSelf());
    EXPECT_TRUE(find("Window")->activeSelf()) << "still offline";

    Network::Pretend(true);
    Tap(find("Window/Card/Retry"));
    Step(1.0f);
    EXPECT_FALSE(find("Window")->activeSelf()) << "the connection is back";
    // Hiding the window and removing the popup are two steps. After one second the window is
    // hidden but the object is still there; the event comes with the removal, within the next 1.2
    // seconds.
    EXPECT_EQ(m_heard->count, 0);
    Step(1.2f);
    EXPECT_EQ(m_heard->count, 1);
    EXPECT_FALSE(Only<OfflinePopup>()) << "removed a second after it closed";
}

TEST_F(MediaPopupsTest, AStoryThatCannotLoadShowsThePopupWithContinue) {
    // Words are split at blanks, however many, and joined again with a capital first letter and
    // the rest in small letters, so LITTLE becomes Little. The address uses that title twice, for
    // the folder and for the scene file.
    EXPECT_EQ(LoadStoryManager::SceneTitle("big day"), "BigDay");
    EXPECT_EQ(LoadStoryManager::SceneTitle("  the   LITTLE red hen "), "TheLittleRedHen");
    EXPECT_EQ(LoadStoryManager::StoryAddress("big day"), "Assets/_App/EBooks/Books/BigDay/EBook_BigDay.scene");

    const auto made = Instantiate(Content::LoadNow<Template>("hub/media/LoadStoryManager"));
    ASSERT_TRUE(LoadStoryManager::HasInstance());
    expectErrors = true;
    // The story cannot be loaded here, which is the point: the manager must stop loading and show
    // the popup. The menu to go back to is set by this call and must survive the failure.
    LoadStoryManager::Instance()->LoadStory("big day", 3, HubGlobals::MenuType::Videos);
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Videos);
    Step(0.5f);
    EXPECT_FALSE(LoadStoryManager::Instance()->loading());
    const auto popup = Only<OfflinePopup>();
    ASSERT_TRUE(popup);
    const auto continueButton = popup->gameObject().Find("Window/Card/Continue");
    EXPECT_TRUE(continueButton->activeSelf());
    Tap(continueButton);
    Step(1.5f);
    EXPECT_FALSE(Only<OfflinePopup>()) << "Continue closes it, and it goes";
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Videos);
    (void)made;
}

TEST_F(MediaPopupsTest, TheTrailerPlaysItsClipAndGuardsTheStoreWithTheGate) {
    const auto made = Instantiate(Content::LoadNow<Template>("hub/media/VideoTrailer"));
    const auto trailer = Only<VideoTrailer>();
    ASSERT_TRUE(trailer);
    trailer->Event_OpenURL.Add(m_heard, &Heard::Once);
    // Time for the panel to come in and for the clip to get past its fifth frame.
    Play(1.5f);
    const auto clip = trailer->clipPlayer();
    ASSERT_TRUE(clip && clip->player());
    EXPECT_TRUE(clip->player()->isPlaying());
    EXPECT_GT(clip->player()->frameNumber(), 5) << "the clip plays once the panel is in";
    EXPECT_FALSE(made->Find("Panel/Frame/Screen/Picture")->Get<Button>()->interactable()) << "the hidden button waits";

    Tap(made->Find("Panel/Store"));
    Step();
    auto gate = trailer->gate();
    ASSERT_TRUE(gate);
    // Wrong, then right: only the right code opens the store.
    for (int i = 0; i < 4; ++i) gate->OnClickNumber((gate->code()[size_t(i)] + 1) % 10);
    Step(2.5f);
    EXPECT_EQ(m_heard->count, 0);
    // The code is read again from the same gate, which keeps it after a wrong try. A right code is
    // reported about two seconds after the last digit, hence the 2.5 that follow.
    for (int i = 0; i < 4; ++i) gate->OnClickNumber(gate->code()[size_t(i)]);
    Step(2.5f);
    EXPECT_EQ(m_heard->count, 1);
    Step(0.5f);
    EXPECT_FALSE(Only<ParentGate>()) << "the gate goes once passed";

    // Closing with a gate up takes the gate too, then the trailer.
    Tap(made->Find("Panel/Store"));
    Step();
    ASSERT_TRUE(Only<ParentGate>());
    trailer->OnClick_Close();
    Step(1.0f);
    EXPECT_FALSE(Only<ParentGate>());
    EXPECT_FALSE(Only<VideoTrailer>());
}

TEST_F(MediaPopupsTest, AClosedTrailerLetsGoOfWhatItAloneHeld) {
    Instantiate(Content::LoadNow<Template>("hub/media/VideoTrailer"));
    const auto trailer = Only<VideoTrailer>();
    Play(1);
    // Clears what was unused before the trailer closed, so that the last call counts just what the
    // trailer left behind.
    Content::UnloadUnused();
    trailer->OnClick_Close();
    // Stops as soon as the trailer is gone, with a limit of 60 steps so that a trailer that stays
    // fails the test instead of hanging it.
    for (int i = 0; i < 60 && Only<VideoTrailer>(); ++i) Step();
    ASSERT_FALSE(Only<VideoTrailer>());
    Step();
    EXPECT_EQ(Content::UnloadUnused(), 0u) << "the trailer let go of its clip and pictures itself";
}

TEST_F(MediaPopupsTest, TheTrailersHiddenStoreButtonWakesAfterItsDelay) {
    const auto made = Instantiate(Content::LoadNow<Template>("hub/media/VideoTrailer"));
    const auto hidden = made->Find("Panel/Frame/Screen/Picture")->Get<Button>();
    // The delay is about twenty seconds: the button still sleeps at 19.5 and is awake at 20.5.
    Step(19.5f);
    EXPECT_FALSE(hidden->interactable());
    EXPECT_TRUE(made->Find("Panel/Store")->Get<Button>()->interactable()) << "the visible one works at once";
    Step(1.0f);
    EXPECT_TRUE(hidden->interactable());
    // Each play adds a player of its own.
    const auto clip = Only<VideoTrailer>()->clipPlayer();
    const int before = clip->players();
    clip->Play();
    EXPECT_EQ(clip->players(), before + 1);
}

/// A content-delivery server of video files, which counts what it is asked for.
class Cdn {
public:
    explicit Cdn(const std::filesystem::path& folder) {
        m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::scoped_lock hold(m_lock);
            m_asked.push_back(request.method + " " + request.path);
            // Unhandled passes the request on to the mounted folder; this handler just takes
            // notes.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.set_mount_point("/", folder.string());
        m_server.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        // Any free port will do, and binding before the thread starts means the port is known by
        // the time At builds an address.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits up to about two seconds for the server to run, so that no test sends a request
        // before it listens.
        for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Cdn() {
        // The thread sits in the listening call until the server is stopped; joining first would
        // wait for ever.
        m_server.stop();
        m_thread.join();
    }
    std::string At(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    // Matches method and path exactly, as in "HEAD /hls/a.m3u8", so a check and a download of the
    // same file are counted apart.
    int Count(const std::string& asked) const {
        std::scoped_lock hold(m_lock);
        return int(std::ranges::count(m_asked, asked));
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    // Requests are noted on the server's threads and counted on the test's. It is mutable so that
    // the const Count can take it.
    mutable std::mutex m_lock;
    std::vector<std::string> m_asked;
};

// The remote player set up against the local server, with one folder for streams and one for MP4
// files.
class RemoteVideoTest : public MediaPopupsTest {
protected:
    void SetUp() override {
        MediaPopupsTest::SetUp();
        // A static switch that a stream error turns on for the rest of the run, so it must be off
        // before each test and again after it.
        VideoPlayerManager::IsMp4Only = false;
        // The process number keeps test processes that run side by side out of each other's files.
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-cdn-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder / "hls");
        std::filesystem::create_directories(m_folder / "mp4");
        TestMedia media;
        media.seconds = 1.5;
        // A stream whose file is damaged, and its MP4 twin that plays.
        std::ofstream(m_folder / "hls" / "song01_hls_1_a.m3u8") << "#EXTM3U\nnot a playlist at all";
        media.Write(m_folder / "mp4" / "song01_a.mp4");
        // The file exists and is delivered, so the check passes and the failure comes when it is
        // opened as a video.
        std::ofstream(m_folder / "mp4" / "song02_b.mp4") << std::string(4000, 'x');
        std::ofstream(m_folder / "hls" / "song02_hls_1_b.m3u8") << "#EXTM3U\nbroken";
        m_cdn = std::make_unique<Cdn>(m_folder);
        const auto made = Instantiate(Content::LoadNow<Template>("hub/media/VideoPlayerManager"));
        m_player = Only<VideoPlayerManager>();
        // The ending slash matters: the name of the file is put straight after it.
        m_player->CDN_URL = m_cdn->At("/hls/");
        m_player->CDN_URL_MP4 = m_cdn->At("/mp4/");
        m_player->Event_VideoFinished.Add(m_heard, &Heard::Once);
        m_loading = made->Find("Panel/Frame/Loading");
        expectErrors = true;
    }
    void TearDown() override {
        // The server is stopped before the folder it serves is removed.
        m_cdn.reset();
        std::filesystem::remove_all(m_folder);
        VideoPlayerManager::IsMp4Only = false;
        MediaPopupsTest::TearDown();
    }
    // Counting takes the errors out of the log, so a second call sees just what was logged since
    // the first.
    static int Lines(const std::string& text) {
        int count = 0;
        for (const auto& line : Log::TakeErrors()) count += line.find(text) != std::string::npos;
        return count;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Cdn> m_cdn;
    Ref<VideoPlayerManager> m_player;
    Ref<GameObject> m_loading;
};

TEST_F(RemoteVideoTest, TheMp4NameKeepsTheStartAndEndsInMp4) {
    // Keeps the first six characters, drops the next six and puts mp4 in place of the last four:
    // song01_hls_1_a.m3u8 loses _hls_1 and becomes song01_a.mp4. With twelve characters the last
    // four come out of the first six, so abcdef shrinks to ab and gives abmp4. Eleven are too few.
    EXPECT_EQ(VideoPlayerManager::Mp4Name("song01_hls_1_a.m3u8"), "song01_a.mp4");
    EXPECT_EQ(VideoPlayerManager::Mp4Name("abcdefGHIJKLmnop.m3u8"), "abcdefmnop.mp4");
    EXPECT_EQ(VideoPlayerManager::Mp4Name("abcdefGHIJKL"), "abmp4") << "the shortest name the rule takes";
    for (const char* name : {"", "a.m3u8", "abcdefGHIJK"}) {
        EXPECT_EQ(VideoPlayerManager::Mp4Name(name), "") << name << " is too short for the rule";
    }
}

TEST_F(RemoteVideoTest, AMissingFileLogsBothErrorsAndTheLoadingIconStays) {
    m_player->OpenVideo("nothing_here_at_all.m3u8");
    Play(1);
    // The start of the address is enough, since Lines looks for the text anywhere in a line.
    EXPECT_EQ(Lines("[VideoPlayerManager] LoadVideoFile: Error with the URL. URL=" + m_cdn->At("/hls/nothing")), 1);
    EXPECT_TRUE(m_loading->activeSelf());
    EXPECT_EQ(m_cdn->Count("HEAD /hls/nothing_here_at_all.m3u8"), 1);
}

TEST_F(RemoteVideoTest, AStreamErrorSwitchesTheRunToMp4AndAFailingMp4FailsOnce) {
    m_player->OpenVideo("song01_hls_1_a.m3u8");
    // The stream's file is there, so the check passes and the fault shows on opening. The player
    // then asks for the MP4 twin, and four seconds leave room for both attempts and the clip of
    // 1.5 seconds.
    Play(4);
    EXPECT_TRUE(bool(VideoPlayerManager::IsMp4Only));
    EXPECT_EQ(m_cdn->Count("GET /mp4/song01_a.mp4"), 1);
    EXPECT_EQ(m_heard->count, 1) << "the MP4 played to its end";
    // The stream's errors are done with; the counts below must see the second video's alone.
    Log::TakeErrors();

    // Now straight to MP4; this one is damaged, and it is not tried again and again.
    m_player->OpenVideo("song02_hls_1_b.m3u8");
    Play(3);
    // With the switch on, the stream folder is not even asked.
    EXPECT_EQ(m_cdn->Count("HEAD /hls/song02_hls_1_b.m3u8"), 0);
    EXPECT_EQ(m_cdn->Count("GET /mp4/song02_b.mp4"), 1);
    EXPECT_EQ(Lines("Error with the URL. URL=" + m_cdn->At("/mp4/song02_b.mp4")), 1);

    // A name too short for the rule fails once with the URL error, and nothing goes out.
    m_player->OpenVideo("short.m3u8");
    Play(0.5f);
    EXPECT_EQ(Lines("Error with the URL"), 1);
}

TEST_F(RemoteVideoTest, TheNameAlreadyOpenIsNotLoadedAgain) {
    // Goes straight to the MP4 that plays, so that the damaged stream adds no requests of its own.
    VideoPlayerManager::IsMp4Only = true;
    m_player->OpenVideo("song01_hls_1_a.m3u8");
    Play(0.5f);
    ASSERT_TRUE(m_player->streamPlayer()->hasMedia());
    m_player->OpenVideo("song01_hls_1_a.m3u8");
    Play(0.5f);
    // One check and one download for two openings: the second call found the name already open.
    // Closing then lets go of the media.
    EXPECT_EQ(m_cdn->Count("HEAD /mp4/song01_a.mp4"), 1);
    EXPECT_EQ(m_cdn->Count("GET /mp4/song01_a.mp4"), 1);
    m_player->UE_CloseVideo();
    EXPECT_FALSE(m_player->streamPlayer()->hasMedia());
}

TEST_F(RemoteVideoTest, ANewOpenLeavesNothingOfTheOldChecksAnswer) {
    m_player->OpenVideo("song01_hls_1_a.m3u8");
    Step();  // the check goes out
    // Waits for the server to see the check without stepping the world, so that the player has no
    // chance to read the answer. The limit is about a second.
    for (int wait = 0; wait < 500 && m_cdn->Count("HEAD /hls/song01_hls_1_a.m3u8") == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // and its answer is back, not yet read
    // Opened while the first check's good answer lies waiting. Were that answer taken for the new
    // name's, the first file would be downloaded, which the zero count of its GET rules out.
    m_player->OpenVideo("nothing_here_at_all.m3u8");
    Play(1);
    EXPECT_FALSE(m_player->streamPlayer()->hasMedia()) << "the first file was opened after all";
    EXPECT_EQ(m_cdn->Count("GET /hls/song01_hls_1_a.m3u8"), 0);
    EXPECT_EQ(Lines("Video is invalid. URL=nothing_here_at_all.m3u8"), 1);
    EXPECT_TRUE(m_loading->activeSelf());
}

}  // namespace
