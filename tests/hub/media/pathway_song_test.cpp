/*
 * Runs the whole game headless through text commands while an HTTP server in the same process
 * answers its video lookups and file requests. Open starts the server, then the game, and brings
 * it to a song stop; a test then taps at screen coordinates and steps the game until its state
 * text or its player shows the expected result. Handlers run on the server's own threads, so the
 * fault switch is atomic and the request logs are locked. Checks compare those logs with the
 * game's route index, its player and its log lines.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/online/online_settings.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "playtest/playtest.h"
#include "support/media_files.h"
#include "support/paths.h"

using Hub::HubGlobals;

namespace {

// The server's check, the written config and the search through the log lines share this one
// value, so a change here reaches all three.
constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
// An index on land 0: moving on from the song takes GetPathwayIndex(0) from 5 to 6.
constexpr int kFirstSong = 5;

/// Plays the video-hosting service on 127.0.0.1: a video's file list for the right bearer token, and the files. Its
/// answers can be spoiled one way or another to play a broken service.
class HostingServer {
public:
    // WrongToken, Unknown and BadJson spoil the lookup's answer itself. Stalled, Cut and Corrupt
    // give a good answer whose 360p link leads to a bad file. UserInLinks changes the host part of
    // every link.
    enum class Fault { None, WrongToken, Unknown, BadJson, Stalled, Cut, Corrupt, UserInLinks };

    // Registers all routes before the listening thread starts, and gives the constructor's caller
    // a server that is already running unless the wait at the end runs out.
    explicit HostingServer(const std::filesystem::path& folder) {
        // Any identifier of word characters gets the same file list, so the logged path is what
        // tells a test which video was asked for.
        m_server.Get(R"(/videos/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Read once, so that a Spoil from the test thread halfway through cannot mix two
            // faults in one answer.
            const Fault fault = m_fault;
            {
                std::scoped_lock hold(m_lock);
                // Logged before any fault is acted on, so refused lookups count too; the retry
                // checks rely on that.
                m_asked.push_back({request.path, request.get_header_value("Authorization")});
            }
            // WrongToken refuses even the right token. Without it the header must match in full,
            // prefix included.
            if (fault == Fault::WrongToken ||
                request.get_header_value("Authorization") != std::string("bearer ") + kToken) {
                response.status = 401;
                response.set_content(R"({"error": "unauthorized"})", "application/json");
                return;
            }
            if (fault == Fault::Unknown) {
                response.status = 404;
                return;
            }
            if (fault == Fault::BadJson) {
                // The status stays a success and the text breaks off inside an object, so the
                // failure shows up when the body is parsed.
                response.set_content(R"({"files": [{"link": )", "application/json");
                return;
            }
            // Just the 360p link is swapped; 240p and 720p stay good. The file faults therefore
            // bite only when the player picks the 360p rendition.
            const std::string file = fault == Fault::Stalled   ? "/stall/360.mp4"
                                     : fault == Fault::Cut     ? "/cut/360.mp4"
                                     : fault == Fault::Corrupt ? "/files/corrupt.mp4"
                                                               : "/files/360.mp4";
            // With a user before the host, plain http that looks bound for this machine goes wherever the host says;
            // here it is this server again, so that nothing leaves the machine.
            const std::string base =
                (fault == Fault::UserInLinks ? "http://127.0.0.1:80@127.0.0.1:" : "http://127.0.0.1:") +
                std::to_string(m_port);
            // The 360p entry stands third and is neither the lowest nor the highest, so choosing
            // by position or by an extreme height would ask for another path. The last entry has
            // no height at all.
            response.set_content(nlohmann::json{{"files",
                                                 {{{"quality", "sd"},
                                                   {"rendition", "240p"},
                                                   {"type", "video/mp4"},
                                                   {"height", 240},
                                                   {"link", base + "/files/240.mp4"}},
                                                  {{"quality", "hd"},
                                                   {"rendition", "720p"},
                                                   {"type", "video/mp4"},
                                                   {"height", 720},
                                                   {"link", base + "/files/720.mp4"}},
                                                  {{"quality", "sd"},
                                                   {"rendition", "360p"},
                                                   {"type", "video/mp4"},
                                                   {"height", 360},
                                                   {"link", base + file}},
                                                  {{"quality", "hls"}, {"link", base + "/files/hls.m3u8"}}}}}
                                     .dump(),
                                 "application/json");
        });
        // Runs ahead of the mounted folder and the routes, so files served without a handler here
        // are logged as well. Returning Unhandled lets the normal routing go on.
        m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            if (request.path.rfind("/videos/", 0) != 0) {
                std::scoped_lock hold(m_lock);
                m_files.push_back({request.path, request.get_header_value("Authorization")});
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.set_mount_point("/files", folder.string());
        m_server.Get("/stall/360.mp4", [this](const httplib::Request&, httplib::Response& response) {
            // Promises 1 << 20 bytes, 1048576, and sends none: the worker sits in the loop until
            // the destructor sets the flag, then gives the transfer up.
            response.set_content_provider(1 << 20, "video/mp4", [this](size_t, size_t, httplib::DataSink&) {
                while (!m_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        m_server.Get("/cut/360.mp4", [folder](const httplib::Request&, httplib::Response& response) {
            // The provider runs after this handler has returned, so the bytes are shared into the
            // lambda to keep them alive.
            auto bytes = std::make_shared<std::string>(TestMedia::Read(folder / "360.mp4"));
            response.set_content_provider(bytes->size(), "video/mp4",
                                          [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                              // The full size is announced but a third is sent.
                                              // With 9000 bytes, the call at offset 0 writes 3000;
                                              // the next one, at 3000, returns false and the
                                              // connection ends short.
                                              if (offset >= bytes->size() / 3) return false;
                                              sink.write(bytes->data() + offset, bytes->size() / 3 - offset);
                                              return true;
                                          });
        });
        m_server.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        // The port is known before the listening thread exists, so handlers can read m_port
        // without a lock.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Gives the thread up to about two seconds, 1000 waits of 2 ms, to begin accepting.
        for (int wait = 0; wait < 1000 && !m_server.is_running(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // The flag has to be set before the join: the listening thread waits for its workers, and a
    // stalled one leaves its loop only once it sees the flag.
    ~HostingServer() {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Holds for lookups from now on until the next call; a link already handed out still leads
    // where it did.
    void Spoil(Fault fault) { m_fault = fault; }
    // The authorization is empty when the request carried no such header, which is how a test sees
    // that the token was not sent.
    struct Asked {
        std::string path, authorization;
    };
    // Hands out a copy made under the lock, as server threads may append while the test reads.
    std::vector<Asked> asked() const {
        std::scoped_lock hold(m_lock);
        return m_asked;
    }
    std::vector<Asked> files() const {
        std::scoped_lock hold(m_lock);
        return m_files;
    }

private:
    httplib::Server m_server;
    std::atomic<Fault> m_fault = Fault::None;
    std::atomic<bool> m_stopping = false;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    // Lookups go to the first list and all other requests to the second; m_lock guards both.
    std::vector<Asked> m_asked, m_files;
};

/// The shipped game on the first land with its song as the current stop, its songs and videos streamed from the
/// loopback service (or, with no service set, from the game itself).
class PathwaySongTest : public ::testing::Test {
protected:
    // The clips are made once for all tests. The process id in the folder name keeps test
    // processes running side by side out of each other's files.
    static void SetUpTestSuite() {
        s_folder = std::filesystem::temp_directory_path() / ("tallycubes-song-" + std::to_string(getpid()));
        std::filesystem::create_directories(s_folder / "files");
        TestMedia media;
        // Short enough for a song to play to its end within the twelve seconds StepUntil allows by
        // default.
        media.seconds = 2.5;
        for (const char* name : {"240.mp4", "360.mp4", "720.mp4"}) media.Write(s_folder / "files" / name);
        // This file arrives complete and under an mp4 name, so the download succeeds and what
        // fails is reading it as video.
        std::ofstream(s_folder / "files" / "corrupt.mp4") << std::string(5000, 'x');
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    // The server starts even without a service set, so that a test can show it was not asked. It
    // must come before the config, which names a port chosen at bind time.
    void Open(bool withService) {
        m_server = std::make_unique<HostingServer>(s_folder / "files");
        const auto data = s_folder / "data";
        // Progress and settings saved by an earlier test would otherwise change where this one
        // begins.
        std::filesystem::remove_all(data);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.dataDir = data;
        options.runtime.headless = true;
        options.runtime.seed = 5;
        if (withService) {
            options.runtime.config = s_folder / "config.yaml";
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the game is created.
            std::ofstream(options.runtime.config)
                << "videos:\n  address: \"" << m_server->address() << "\"\n  token: \"" << kToken << "\"\n";
        }
        m_game = std::make_unique<Playtest>(options);
        Do("step 8");
        Do("tap 640 340");
        Do("step 4");
        // Goes straight to the song without playing the stops before it. The fault test repeats
        // this sequence to return after each close.
        Players().PathwaySetIndex(kFirstSong, 0);
        HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
        HubGlobals::BackToMenu(false);
        Do("step 4");
    }
    // The game goes first, so its streaming ends while the server still answers. Default online
    // settings then keep this test's address and token from reaching the next one.
    void TearDown() override {
        m_game.reset();
        m_server.reset();
        Online::Configure(OnlineSettings{});
    }
    std::string Do(const std::string& command) { return m_game->Handle(command); }
    static Player::PlayerManager& Players() { return *Player::PlayerManager::Instance(); }
    static Ref<Hub::VideoPlayerVimeoManager> Player() { return World::Find<Hub::VideoPlayerVimeoManager>(true); }
    // The quotes make it match a whole path: "Media/Panel/Frame" is not found in
    // "Media/Panel/Frame/Paused".
    bool Shows(const std::string& path) { return Do("state").find("\"" + path + "\"") != std::string::npos; }
    /// Steps in short frames, letting the streaming threads keep up, until `done` or `seconds` of real time.
    void StepUntil(const std::function<bool()>& done, float seconds = 12) {
        // The limit is real time while each pass moves the game by 0.05, so 12 seconds allow at
        // most 600 passes, or 30 seconds of play. Running out reports nothing; callers must check
        // the condition themselves afterwards.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
        while (!done() && std::chrono::steady_clock::now() < until) {
            Do("step 0.05");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    bool InState(const char* state) { return Do("state").find(std::string("\"") + state + "\"") != std::string::npos; }
    /// The open preview of the current stop, wherever the view puts it.
    void TapPreview() {
        const auto state = nlohmann::json::parse(Do("state"));
        for (const auto& target : state["targets"]) {
            if (!target["path"].get<std::string>().ends_with("/Preview")) continue;
            // The rect holds x, y, width and height, and the tap lands in its middle: [100, 200,
            // 80, 40] gives 140, 220.
            const auto rect = target["rect"];
            Do(fmt::format("tap {} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                           rect[1].get<float>() + rect[3].get<float>() / 2));
            return;
        }
        ADD_FAILURE() << "no preview open";
    }
    // A failed assertion here leaves just this helper; the calling test carries on.
    void TapSong() {
        TapPreview();
        Do("step 0.5");
        ASSERT_TRUE(InState("Video_Player"));
    }

    static inline std::filesystem::path s_folder;
    std::unique_ptr<HostingServer> m_server;
    std::unique_ptr<Playtest> m_game;
};

TEST_F(PathwaySongTest, ASongFromTheServicePlaysToItsEndAndEarnsItsStar) {
    Open(true);
    TapSong();
    StepUntil([&] { return InState("User_Control"); });
    ASSERT_TRUE(InState("User_Control")) << "the song ended";
    // Finishing the furthest stop moves the route by one, from 5 to 6.
    EXPECT_EQ(Players().GetPathwayIndex(0), kFirstSong + 1);
    const auto asked = m_server->asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].path, "/videos/70000011") << "the English song";
    EXPECT_EQ(asked[0].authorization, std::string("bearer ") + kToken);
    const auto files = m_server->files();
    ASSERT_FALSE(files.empty());
    // The player may fetch the file in several requests, so each is checked and their number is
    // left open.
    for (const auto& file : files) {
        EXPECT_EQ(file.path, "/files/360.mp4") << "the rendition nearest 360p";
        EXPECT_EQ(file.authorization, "") << "the token goes to the service alone";
    }
    EXPECT_TRUE(Player()->activityConfig()->Viewed());
    // The default of 1 also covers a setting that was not stored, so this fails when the song
    // leaves some other value behind.
    EXPECT_EQ(StoredSettings::GetInt("AudioMusicOn", 1), 1);
    for (const auto& line : Log::TakeLines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// The lookup itself succeeds with well-formed JSON, so the refusal has to come between reading the
// link and opening it. The empty file log proves that no request went out.
TEST_F(PathwaySongTest, ALinkThatTheGameMayNotOpenIsNeverFetched) {
    Open(true);
    m_server->Spoil(HostingServer::Fault::UserInLinks);
    TapSong();
    StepUntil([&] { return Player()->popupShown(); });
    EXPECT_TRUE(Player()->popupShown());
    EXPECT_EQ(m_server->asked().size(), 1u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_server->files().empty()) << m_server->files().front().path;
}

TEST_F(PathwaySongTest, EveryFaultEndsInThePopupWhoseRetryAndCloseWork) {
    Open(true);
    using Fault = HostingServer::Fault;
    // WrongToken has to stay first: the index check after closing expects that pass alone to move
    // the route from 5 to 6, and the later ones to stay at 5.
    for (const Fault fault :
         {Fault::WrongToken, Fault::Unknown, Fault::BadJson, Fault::Stalled, Fault::Cut, Fault::Corrupt}) {
        SCOPED_TRACE(int(fault));
        m_server->Spoil(fault);
        TapSong();
        // A stalled file sends neither data nor an end, so the player has to give up by itself,
        // which takes longer than meeting a bad answer.
        StepUntil([&] { return Player()->popupShown(); }, fault == Fault::Stalled ? 20 : 8);
        ASSERT_TRUE(Player()->popupShown());
        EXPECT_TRUE(InState("Video_Player")) << "the panel stays open under the pop-up";
        // The line streams, so it may start a frame or two after the pop-up.
        StepUntil([&] { return Do("state").find("\"media_offline\"") != std::string::npos; }, 1);
        EXPECT_NE(Do("state").find("\"media_offline\""), std::string::npos) << "the pop-up says why";
        Do("step 0.5");
        // Retry asks again: still broken, the pop-up comes back.
        const size_t before = m_server->asked().size();
        Do("tap 550 470");
        // The pop-up from the first failure could satisfy popupShown alone; the grown lookup count
        // shows that this one follows the retry.
        StepUntil([&] { return m_server->asked().size() > before && Player()->popupShown(); },
                  fault == Fault::Stalled ? 20 : 8);
        EXPECT_GT(m_server->asked().size(), before);
        ASSERT_TRUE(Player()->popupShown());
        Do("step 0.5");  // it pops in
        // Close leaves the song: the route moves on without a star.
        const int index = Players().GetPathwayIndex(0);
        const auto started = std::chrono::steady_clock::now();
        Do("tap 730 470");
        // Real time is taken around the single command, so a close that blocked on a streaming
        // thread would show here.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500)) << "closing never waits";
        StepUntil([&] { return InState("User_Control"); }, 5);
        EXPECT_FALSE(Player()->popupShown());
        // The first time it is the furthest stop and the route moves on; later it is a replay and stays.
        EXPECT_EQ(Players().GetPathwayIndex(0), fault == Fault::WrongToken ? index + 1 : index);
        // Back to the song for the next fault.
        Players().PathwaySetIndex(kFirstSong, 0);
        HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Pathway);
        HubGlobals::BackToMenu(false);
        Do("step 4");
    }
    // A retry once the service works again plays the song.
    m_server->Spoil(Fault::Unknown);
    TapSong();
    StepUntil([&] { return Player()->popupShown(); });
    Do("step 0.5");
    // The service is mended while the pop-up is open and before Retry is tapped, so the new lookup
    // is the first to meet it working.
    m_server->Spoil(Fault::None);
    Do("tap 550 470");
    StepUntil([&] { return Player()->streamPlayer()->isPlaying(); });
    EXPECT_TRUE(Player()->streamPlayer()->isPlaying());
    StepUntil([&] { return InState("User_Control"); });
    EXPECT_TRUE(InState("User_Control")) << "played to its end";
    // Empties the error log of what the faults left there, so that it does not carry over.
    Log::TakeErrors();
}

TEST_F(PathwaySongTest, WithNoServiceTheGamesOwnSongPlaysWithPauseAndClose) {
    Open(false);
    TapSong();
    StepUntil([&] { return Player()->streamPlayer()->isPlaying() && Player()->streamPlayer()->pictureTime() > 1; });
    ASSERT_GT(Player()->streamPlayer()->pictureTime(), 1) << "the bundled clip plays";
    EXPECT_TRUE(m_server->asked().empty());
    // A tap on the picture pauses; a second within half a second is ignored; one after it goes on.
    Do("tap 640 400");
    // The second tap comes 0.3 seconds after the first, inside the half second, so the clip must
    // still be paused. The third comes about 1.4 seconds after the first and resumes it.
    Do("step 0.3");
    Do("tap 640 400");
    Do("step 0.1");
    EXPECT_FALSE(Player()->streamPlayer()->isPlaying());
    EXPECT_TRUE(Shows("Media/Panel/Frame/Paused"));
    const double held = Player()->streamPlayer()->pictureTime();
    Do("step 1");
    // A whole second of stepping may shift the held picture by no more than 0.05.
    EXPECT_NEAR(Player()->streamPlayer()->pictureTime(), held, 0.05);
    Do("tap 640 400");
    Do("step 0.1");
    EXPECT_TRUE(Player()->streamPlayer()->isPlaying());
    Do("tap 1206 74");
    StepUntil([&] { return InState("User_Control"); }, 4);
    EXPECT_EQ(Players().GetPathwayIndex(0), kFirstSong + 1) << "a left song moves the route on";
}

}  // namespace

namespace {

// Opens a video directly on the manager, not through a stop, so Retry has just the identifier to
// go by. The two lookups are the refused one and its repeat.
TEST_F(PathwaySongTest, RetryAfterABareIdentifierAsksForThatIdentifierAgain) {
    Open(true);
    m_server->Spoil(HostingServer::Fault::Unknown);
    const auto player = Player();
    const auto before = player->activityConfig();
    player->OpenVideoWithId("80000011");
    StepUntil([&] { return player->popupShown(); });
    ASSERT_TRUE(player->popupShown());
    Do("step 0.5");
    m_server->Spoil(HostingServer::Fault::None);
    Do("tap 550 470");
    StepUntil([&] { return player->streamPlayer()->isPlaying(); });
    EXPECT_TRUE(player->streamPlayer()->isPlaying());
    const auto asked = m_server->asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].path, "/videos/80000011");
    // Compared with the value taken before opening, so a record left over from the earlier
    // identifier or made up for it would fail.
    EXPECT_EQ(player->activityConfig(), before) << "a bare identifier keeps no record";
    Log::TakeErrors();
}

}  // namespace
