/*
 * Plays short generated videos from disk, from a pack and over local HTTP, and checks events,
 * timing and failures. The media files are written once for the suite, while the player and its
 * event log are new for each test. Run moves the world on frame by frame and collects the mixed
 * sound. The length of that mix is the clock on which the tone and the flash are compared. The
 * faulty streams come from a small server on its own thread. The last test needs no world and
 * checks just which protocols an address allows.
 */
#include "engine/video/media_stream_player.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/media/mixer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/video/video_clip_player.h"
#include "support/media_files.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

using MediaEvent = MediaStreamPlayer::MediaEvent;

// Keeps the events in the order they arrived, so tests can check their sequence as well as their
// number.
class EventLog : public Component {
public:
    std::vector<MediaEvent> heard;
    void Heard(MediaEvent event) { heard.push_back(event); }
    int Count(MediaEvent event) const { return int(std::ranges::count(heard, event)); }
};

/// Serves the test videos on 127.0.0.1, and plays a server that stalls or cuts a file short.
class MediaServer {
public:
    explicit MediaServer(const std::filesystem::path& folder) {
        m_server.set_mount_point("/files", folder.string());
        m_server.Get("/stall.mp4", [this](const httplib::Request&, httplib::Response& response) {
            // Announces 1 MiB but sends none of it. The provider naps until the destructor sets
            // m_stopping, then returns false to end the response.
            response.set_content_provider(1 << 20, "video/mp4", [this](size_t, size_t, httplib::DataSink&) {
                while (!m_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        m_server.Get("/cut.mp4", [this, folder](const httplib::Request&, httplib::Response& response) {
            // Shared, because the provider is called after this handler has returned and still
            // needs the bytes.
            auto bytes = std::make_shared<std::string>(TestMedia::Read(folder / "long.mp4"));
            response.set_content_provider(bytes->size(), "video/mp4",
                                          [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                              // Half of the file, then the connection drops.
                                              if (offset >= bytes->size() / 2) return false;
                                              // The full length was announced, so the client can
                                              // tell that the rest is missing. Of 1000 bytes, the
                                              // call at offset 0 sends 500 and the call at offset
                                              // 500 returns false.
                                              sink.write(bytes->data() + offset, bytes->size() / 2 - offset);
                                              return true;
                                          });
        });
        m_server.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        // Bound before the thread starts, so the port is known by the time At builds an address.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Waits up to 1000 * 2 ms = 2 s, so that requests and the destructor's stop find the
        // server listening.
        for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~MediaServer() {
        // Set before stopping: a worker still in the stall loop would not return, and the join
        // would wait for it.
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }
    std::string At(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    // Written by the test's thread and read by the server's workers, hence atomic.
    std::atomic<bool> m_stopping = false;
    int m_port = 0;
    std::thread m_thread;
};

class MediaStreamPlayerTest : public WorldFixture {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test runs that go on at the same time out of each other's files.
        s_folder = std::filesystem::temp_directory_path() / ("tallycubes-media-" + std::to_string(getpid()));
        std::filesystem::create_directories(s_folder / "hls");
        TestMedia media;
        media.Write(s_folder / "flash.mp4");
        media.Write(s_folder / "flash.mkv", "matroska");
        media.Write(s_folder / "hls" / "flash.m3u8", "hls");
        TestMedia quiet;
        quiet.sound = false;
        quiet.seconds = 1.5;
        quiet.Write(s_folder / "quiet.mp4");
        TestMedia longer;
        longer.seconds = 8;
        longer.Write(s_folder / "long.mp4");
        // Has the name of a video but no video structure, so it fails when it is read and not when
        // it is looked up.
        std::ofstream(s_folder / "corrupt.mp4") << std::string(3000, 'x');
        // The name given here is what follows "pack:" in the addresses below.
        Pack::Write(s_folder / "test.pack", {{"clips/flash", "video", TestMedia::Read(s_folder / "flash.mkv"), {}}});
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    void SetUp() override {
        WorldFixture::SetUp();
        RegisterVideoKinds();
        Content::Mount(std::make_shared<Pack>(s_folder / "test.pack"), true);
        // The mixer is shared by the whole process, so sound left over from an earlier test would
        // end up in this one's mix.
        Mixer::Instance().Clear();
        auto& object = GameObject::Create("Screen");
        object.Add<RawImage>();
        m_player = &object.Add<MediaStreamPlayer>();
        // One second, so that a stalled stream fails well within the time a test gives it.
        m_player->m_networkTimeout = 1;
        // The log sits on an object of its own and does not go away when a test destroys the
        // player's.
        m_log = &GameObject::Create("Log").Add<EventLog>();
        m_player->Event_Media.Add(m_log, &EventLog::Heard);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Mixer::Instance().Clear();
        Content::Unmount();
    }

    /// Frames of 1/60 s at the pace of a real screen, the mix taken after each as a device would; stops early once
    /// `done` holds.
    void Run(float seconds, const std::function<bool()>& done = {}) {
        // One frame of stereo sound: 48000 / 60 = 800 samples for each of two channels.
        std::vector<float> block(800 * 2);
        for (int i = 0; i < int(seconds * 60); ++i) {
            World::Step(1.0f / 60);
            // Notes the first frame whose picture has reached 1 s, and no later one. The time is
            // the sound mixed so far: after 60 blocks, 48000 / 48000 = 1 s.
            if (m_player->hasMedia() && m_player->pictureTime() >= 1.0 && m_flashShownAt < 0) {
                m_flashShownAt = double(m_mixed.size() / 2) / 48000;
            }
            Mixer::Instance().Mix(block.data(), 800);
            m_mixed.insert(m_mixed.end(), block.begin(), block.end());
            // Asked after the mix, so the last frame's sound is kept too. An empty `done` counts
            // as false, and Run then takes its full time.
            if (done && done()) return;
            // Really sleeps, since the server and the network work in real time and not in game
            // time.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    /// Seconds into the mix where the tone starts, or -1.
    double ToneHeardAt() const {
        // Looks at the first channel of each pair: index 96000 is sample 48000, which is 1 s.
        for (size_t i = 0; i + 1 < m_mixed.size(); i += 2) {
            if (std::abs(m_mixed[i]) > 0.2f) return double(i / 2) / 48000;
        }
        return -1;
    }
    bool Finished() const { return m_log->Count(MediaEvent::FinishedPlaying) > 0; }
    bool Failed() const { return m_log->Count(MediaEvent::Error) > 0; }

    static inline std::filesystem::path s_folder;
    MediaStreamPlayer* m_player = nullptr;
    EventLog* m_log = nullptr;
    std::vector<float> m_mixed;
    double m_flashShownAt = -1;
};

TEST_F(MediaStreamPlayerTest, KeepsSoundAndPictureTogetherFromEverySource) {
    MediaServer server(s_folder);
    const std::vector<std::string> sources = {(s_folder / "flash.mp4").string(), "pack:clips/flash",
                                              server.At("/files/flash.mp4"), server.At("/files/hls/flash.m3u8")};
    for (const auto& source : sources) {
        SCOPED_TRACE(source);
        // The same player and log serve all four sources, so what the last one left must go. An
        // old flash time would otherwise stay, as Run sets it just once.
        m_mixed.clear();
        m_flashShownAt = -1;
        m_log->heard.clear();
        ASSERT_TRUE(m_player->OpenMedia(source, true));
        // Stops on a failure too, so a broken source does not use up the whole 6 s.
        Run(6, [&] { return Finished() || Failed(); });
        ASSERT_TRUE(Finished()) << m_player->problem() << " picture " << m_player->pictureTime() << " sound "
                                << m_player->soundTime() << " of " << m_player->duration();
        EXPECT_EQ(m_log->Count(MediaEvent::FinishedPlaying), 1);
        EXPECT_EQ(m_log->Count(MediaEvent::Error), 0);
        // Ready, then the first picture, then playing, in that order.
        const auto first = [&](MediaEvent event) { return std::ranges::find(m_log->heard, event) - m_log->heard.begin(); };
        // An event that was not heard gets the index past the end, so this also fails when
        // ReadyToPlay is missing.
        EXPECT_LT(first(MediaEvent::ReadyToPlay), first(MediaEvent::FirstFrameReady));
        EXPECT_LT(first(MediaEvent::FirstFrameReady), first(MediaEvent::Started));
        EXPECT_EQ(m_player->videoWidth(), 0) << "closed at its end";
        const double heard = ToneHeardAt();
        // Both times are -1 when nothing was found. Without these two checks, a missing tone and a
        // missing flash would differ by 0 and pass.
        ASSERT_GT(heard, 0);
        ASSERT_GT(m_flashShownAt, 0);
        // 0.08 s is a little under five frames of 1/60 s.
        EXPECT_LT(std::abs(heard - m_flashShownAt), 0.08) << "tone at " << heard << " s, flash at " << m_flashShownAt;
        EXPECT_FALSE(m_player->hasMedia());
    }
}

TEST_F(MediaStreamPlayerTest, ItsSoundComesBackWhenEverySoundIsStoppedAndStaysInStep) {
    ASSERT_TRUE(m_player->OpenMedia((s_folder / "flash.mp4").string(), true));
    Run(0.5f);
    // Comes half a second in, before the flash at 1 s. The tone can be heard later only if the
    // player starts its sound again, and it has to start at the right place.
    Mixer::Instance().StopAll();
    Run(6, [&] { return Finished(); });
    ASSERT_TRUE(Finished()) << "the picture did not wait for a sound that was gone";
    const double heard = ToneHeardAt();
    ASSERT_GT(heard, 0);
    EXPECT_LT(std::abs(heard - m_flashShownAt), 0.08);
}

TEST_F(MediaStreamPlayerTest, AVideoWithoutSoundKeepsToGameTime) {
    ASSERT_TRUE(m_player->OpenMedia((s_folder / "quiet.mp4").string(), true));
    const double from = Time::now();
    Run(4, [&] { return Finished(); });
    ASSERT_TRUE(Finished());
    // There is no sound to follow, so the clip's 1.5 s are measured in game time. The tolerance
    // also has to cover opening the file.
    EXPECT_NEAR(Time::now() - from, 1.5, 0.25);
}

TEST_F(MediaStreamPlayerTest, WaitsPausedAndPlaysOnFromThere) {
    ASSERT_TRUE(m_player->OpenMedia((s_folder / "flash.mp4").string(), false));
    // Opened without playing, the player still decodes and shows its first picture.
    Run(1, [&] { return m_log->Count(MediaEvent::FirstFrameReady) > 0; });
    ASSERT_EQ(m_log->Count(MediaEvent::FirstFrameReady), 1);
    EXPECT_FALSE(m_player->isPlaying());
    Run(0.5);
    EXPECT_EQ(m_log->Count(MediaEvent::Started), 0) << "it waits for Play";
    // Exactly 0 after half a second of frames: time does not creep on while it waits.
    EXPECT_DOUBLE_EQ(m_player->pictureTime(), 0);
    m_player->Play();
    Run(0.5);
    EXPECT_EQ(m_log->Count(MediaEvent::Started), 1);
    m_player->Pause();
    const double paused = m_player->pictureTime();
    Run(0.5);
    // 0.05 s allows three frames of drift. Playing on would have added 0.5.
    EXPECT_NEAR(m_player->pictureTime(), paused, 0.05) << "a paused video holds its picture";
    m_player->Play();
    Run(5, [&] { return Finished(); });
    EXPECT_TRUE(Finished());
}

TEST_F(MediaStreamPlayerTest, RefusesWhatItCannotOpenAndFailsOnceOnWhatItCannotPlay) {
    expectErrors = true;
    // These are turned down at once: OpenMedia returns false, and there is no medium to close.
    for (const char* address : {"", "ftp://127.0.0.1/a.mp4", "/no/such/file.mp4", "file:/no/such/file.mp4"}) {
        EXPECT_FALSE(m_player->OpenMedia(address, true)) << address;
        EXPECT_FALSE(m_player->hasMedia()) << address;
    }
    // These are accepted at first, and the failure arrives later as an event.
    for (const std::string& address : std::vector<std::string>{(s_folder / "corrupt.mp4").string(), std::string("pack:clips/none")}) {
        m_log->heard.clear();
        ASSERT_TRUE(m_player->OpenMedia(address, true));
        Run(3, [&] { return Failed(); });
        // Runs on a little after the failure, so that an Error reported twice would be counted.
        Run(0.2);
        EXPECT_EQ(m_log->Count(MediaEvent::Error), 1) << address;
        EXPECT_EQ(m_log->Count(MediaEvent::FinishedPlaying), 0) << address;
        EXPECT_FALSE(m_player->hasMedia()) << address;
    }
}

TEST_F(MediaStreamPlayerTest, AStalledOrCutStreamIsAnErrorAndClosingNeverWaits) {
    MediaServer server(s_folder);
    for (const char* path : {"/stall.mp4", "/cut.mp4", "/files/missing.mp4"}) {
        SCOPED_TRACE(path);
        m_log->heard.clear();
        ASSERT_TRUE(m_player->OpenMedia(server.At(path), true));
        // The cut stream may play its half before it fails, and 12 s is longer than the whole 8 s
        // clip.
        Run(12, [&] { return Failed() || Finished(); });
        EXPECT_EQ(m_log->Count(MediaEvent::Error), 1);
        // A stream that breaks off must not pass for a video that reached its end.
        EXPECT_EQ(m_log->Count(MediaEvent::FinishedPlaying), 0);
    }
    // So long that a close which waited for the network would clearly miss the 100 ms below.
    m_player->m_networkTimeout = 30;
    ASSERT_TRUE(m_player->OpenMedia(server.At("/stall.mp4"), true));
    // Gives the request time to reach the server and get stuck there.
    Run(0.3);
    const auto before = std::chrono::steady_clock::now();
    m_player->CloseMedia();
    // Destroying the object and the frame after it are timed as well, since a wait could sit in
    // either. m_player must not be used from here on.
    DestroyNow(m_player->gameObject());
    World::Step(1.0f / 60);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
}

}  // namespace

// What a stream may open on its way is handed to the decoders, who follow redirects and a playlist's parts: a stream
// that begins on https may go nowhere in plain http, and none may open a file on the device.
TEST(MediaStreamProtocols, AStreamThatBeginsOnHttpsStaysOnIt) {
    // The second address has its scheme in capitals, which must lead to the same answer.
    for (const char* address : {"https://videos.example.org/a/b.m3u8", "HTTPS://videos.example.org/v.mp4"}) {
        const std::string allowed = MediaStreamPlayer::NetworkProtocols(address);
        // Compared as a whole, so one more protocol in the list makes this fail.
        EXPECT_EQ(allowed, "https,tls,tcp,crypto") << address;
    }
    const std::string local = MediaStreamPlayer::NetworkProtocols("http://127.0.0.1:8080/v.mp4");
    // The comma matters: "http" alone would also be found inside "https".
    EXPECT_NE(local.find("http,"), std::string::npos);
    for (const char* address : {"https://videos.example.org/v.mp4", "http://127.0.0.1:8080/v.mp4"}) {
        EXPECT_EQ(std::string(MediaStreamPlayer::NetworkProtocols(address)).find("file"), std::string::npos);
    }
}
