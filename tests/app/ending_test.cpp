#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/paths.h"
#include "support/temp_folder.h"

// The game itself, in a window on an X server of its own, ended from outside as a desktop ends it.
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path Program(const char* name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

/// Starts a program with its output to `output` (nowhere when empty) and nothing on its input.
pid_t Spawn(const std::vector<std::string>& words, const std::vector<std::string>& environment, int keepOpen = -1,
            const fs::path& output = {}) {
    const pid_t child = fork();
    if (child != 0) return child;
    for (const auto& each : environment) putenv(const_cast<char*>(each.c_str()));
    const int quiet = open(output.empty() ? "/dev/null" : output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, 1);
    dup2(quiet, 2);
    for (int descriptor = 3; descriptor < 256; ++descriptor) {
        if (descriptor != keepOpen) close(descriptor);
    }
    std::vector<char*> argv;
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

/// The exit status, or -1 when it was still running after `seconds` (it is then killed).
int WaitFor(pid_t child, double seconds, bool& signalled) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > until) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    signalled = WIFSIGNALED(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

/// An X server on a display number of its own choosing; gone with the holder unless killed before.
class XServer {
public:
    XServer() {
        int ends[2];
        if (pipe(ends) != 0) return;
        m_pid = Spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                      {}, ends[1]);
        close(ends[1]);
        // It writes the number and then the line's end; a pipe closed between the two ends the server, and a game
        // started on it finds no display.
        std::string number;
        char chunk[16];
        for (ssize_t got; !number.ends_with('\n') && (got = read(ends[0], chunk, sizeof chunk)) > 0;)
            number.append(chunk, size_t(got));
        close(ends[0]);
        if (number.ends_with('\n')) m_display = ":" + std::to_string(std::atoi(number.c_str()));
    }
    ~XServer() { Kill(); }
    const std::string& display() const { return m_display; }
    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        // What it leaves behind, the next server that picks its number takes for stale and clears. Clearing it
        // here could take away the files of a server that has just picked the number.
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

/// A store left open leaves its write-ahead files beside it.
std::vector<std::string> OpenStores(const fs::path& folder) {
    std::vector<std::string> left;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder / "data", none)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-wal") || name.ends_with("-shm")) left.push_back(name);
    }
    return left;
}

bool InMainMenu(const fs::path& folder) {
    return Read(folder / "state/tallycubes.log").find("[Main Menu]") != std::string::npos;
}

/// The game started on `display`, with its folders in `folder`, once `ready` holds (by default, its main menu is up).
pid_t StartGame(const std::string& display, const fs::path& folder,
                const std::function<bool(const fs::path&)>& ready = InMainMenu) {
    const pid_t game = Spawn({Program("tallycubes").string(), "--data-dir", folder.string(), "--size", "640x480"},
                             {"DISPLAY=" + display, "TALLYCUBES_PACK=" + PackFile().string(), "SDL_AUDIODRIVER=dummy"},
                             -1, folder / "output.txt");
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < until && !ready(folder)) {
        if (waitpid(game, nullptr, WNOHANG) != 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return game;
}

class GameLifetime : public testing::Test {
protected:
    void SetUp() override {
        if (system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
        if (m_server.display().empty()) GTEST_SKIP() << "Xvfb did not start";
        m_game = StartGame(m_server.display(), m_folder.path());
        ASSERT_GT(m_game, 0) << "the game ended before its main menu: " << Read(m_folder.path() / "output.txt");
        ASSERT_FALSE(OpenStores(m_folder.path()).empty()) << "the stores should be open while the game runs";
    }
    std::string Log() const { return Read(m_folder.path() / "state/tallycubes.log"); }

    XServer m_server;
    TempFolder m_folder;
    pid_t m_game = -1;
};

TEST_F(GameLifetime, ASignalToEndClosesTheStoresAndSaysSoInTheLog) {
    struct Case {
        int signal;
        const char* line;
    };
    const Case cases[] = {{SIGTERM, "[Runtime] The game ends on SIGTERM"},
                          {SIGHUP, "[Runtime] The game ends on SIGHUP"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        // A game a case, each on the same profile.
        if (&each != &cases[0]) {
            std::error_code ignored;
            fs::remove_all(m_folder.path() / "state", ignored);
            m_game = StartGame(m_server.display(), m_folder.path());
            ASSERT_GT(m_game, 0) << Log();
        }
        kill(m_game, each.signal);
        bool signalled = true;
        // Under the sanitizers a leak or a fault changes the status too.
        EXPECT_EQ(WaitFor(m_game, 60, signalled), 128 + each.signal) << Read(m_folder.path() / "output.txt");
        EXPECT_FALSE(signalled) << "it should end by itself, not be ended by the signal";
        EXPECT_EQ(OpenStores(m_folder.path()), std::vector<std::string>{});
        EXPECT_EQ(Count(Log(), each.line), 1) << Log();
    }
}

void ExpectEndedByALostDisplay(pid_t game, const fs::path& folder) {
    bool signalled = true;
    EXPECT_EQ(WaitFor(game, 60, signalled), 1) << Read(folder / "output.txt");
    EXPECT_FALSE(signalled) << "it aborted";
    EXPECT_EQ(OpenStores(folder), std::vector<std::string>{});
    const std::string log = Read(folder / "state/tallycubes.log");
    EXPECT_EQ(Count(log, "[Runtime] The display went away; the game ends"), 1) << log;
}

// Not among the lifetime tests that also run under the sanitizers: there, with many games at once, a game now and
// then draws on for over a minute before it notices that its server has gone.
using DisplayLoss = GameLifetime;

TEST_F(DisplayLoss, ALostDisplayEndsTheGameAsASignalDoesWithExitOne) {
    m_server.Kill();
    ExpectEndedByALostDisplay(m_game, m_folder.path());
}

// Early on, the GL driver reports refusals of its own once the server has gone, and the window is still being
// shown: each of these ended the game on the spot.
TEST(DisplayLossEarly, ADisplayLostAsTheGameStartsEndsItTheSameWay) {
    if (system("command -v Xvfb > /dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
    for (const double after : {0.0, 0.3, 0.6}) {
        SCOPED_TRACE(after);
        TempFolder folder;
        XServer server;
        ASSERT_FALSE(server.display().empty());
        const pid_t game = StartGame(server.display(), folder.path(),
                                     [](const fs::path& data) { return !OpenStores(data).empty(); });
        ASSERT_GT(game, 0) << Read(folder.path() / "output.txt");
        std::this_thread::sleep_for(std::chrono::duration<double>(after));
        server.Kill();
        ExpectEndedByALostDisplay(game, folder.path());
    }
}

// Under the sanitizers the drivers' own leftovers are left out of the leak report, and a program that ends well
// ends with 0 however it ends.
TEST(ProgramLifetime, AHeadlessRunThatQuitsEndsWithExitZero) {
    TempFolder folder;
    const fs::path commands = folder.path() / "commands.txt", output = folder.path() / "output.txt";
    std::ofstream(commands) << "step 5\nquit\n";
    const pid_t playtest = fork();
    if (playtest == 0) {
        const int in = open(commands.c_str(), O_RDONLY);
        dup2(in, 0);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        setenv("TALLYCUBES_PACK", PackFile().c_str(), 1);
        const std::string program = Program("playtest").string(), data = (folder.path() / "data").string();
        execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    bool signalled = true;
    EXPECT_EQ(WaitFor(playtest, 120, signalled), 0) << Read(output);
    EXPECT_EQ(Read(output).find("Sanitizer"), std::string::npos) << Read(output);
}

}  // namespace
