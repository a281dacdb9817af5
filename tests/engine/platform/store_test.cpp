/*
 * Puts the key-value store through reopening, damage, refused writes, a full disk and sudden
 * kills, and checks both what it still holds and what it logs. Log::TakeErrors hands over the
 * errors gathered so far, so tests call it once to drop old ones and again to see their own. Cases
 * that need other permissions, a small disk or a violent end run in a child process, which reports
 * back through its exit status, an outcome or a pipe. The settings test works one layer up, on the
 * shared store folder, and has to put that back when done.
 */
#include "engine/platform/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/platform/settings.h"
#include "engine/scene/log.h"
#include "support/confined_child.h"
#include "support/temp_folder.h"

namespace {

std::vector<std::filesystem::path> Damaged(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

}  // namespace

TEST(KeyValueFile, KeepsValuesAcrossReopeningAndWritesTransactionsWhole) {
    TempFolder folder;
    const auto file = folder.path() / "saves.db";
    {
        // The inner scope closes this store, so the one opened after it has to read from the file.
        KeyValueFile store(file, "SaveStore");
        EXPECT_TRUE(store.onDisk());
        EXPECT_FALSE(store.Has("a"));
        EXPECT_TRUE(store.Set("a", "one"));
        EXPECT_TRUE(store.Set("a", "two"));
        EXPECT_TRUE(store.Set({{"b", "{\"x\": 1}"}, {"c", ""}}));
        EXPECT_TRUE(store.Set("gone", "soon"));
        EXPECT_TRUE(store.Remove("gone"));
    }
    KeyValueFile store(file, "SaveStore");
    EXPECT_EQ(store.Get("a"), "two");
    EXPECT_EQ(store.Get("b"), "{\"x\": 1}");
    // An empty value is still a value: this differs from the removed key below, for which Get
    // returns nothing.
    EXPECT_EQ(store.Get("c"), "");
    EXPECT_FALSE(store.Get("gone"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST(KeyValueFile, MovesADamagedFileAsideAndStartsAfresh) {
    TempFolder folder;
    const auto file = folder.path() / "saves.db";
    const std::string junk(8192, 'x');
    std::ofstream(file) << junk;
    // Drops errors left by earlier tests, so that those taken below come from opening the junk
    // file.
    Log::TakeErrors();

    KeyValueFile store(file, "SaveStore");
    EXPECT_TRUE(store.onDisk());
    EXPECT_FALSE(store.Has("anything"));
    EXPECT_TRUE(store.Set("fresh", "1"));

    const auto aside = Damaged(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside.front());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk) << "the damaged file is kept as it was";
    const auto errors = Log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("[SaveStore]"), std::string::npos);
}

/// Runs `check` in a child process that permissions bind (as nobody, when the tests run as the superuser); true when
/// every expectation in it held.
template <class F>
bool InBoundChild(const std::filesystem::path& folder, F check) {
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: handing over the folder and changing the group both need the
        // superuser's rights, which setuid gives up for good.
        if (geteuid() == 0) {
            if (chown(folder.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        }
        // _exit leaves without running the exit handlers and static destructors copied from the
        // parent. The check returns a bool because a gtest failure recorded here would stay in the
        // child's memory.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was killed by a signal counts as failed too, as does one that could not change
    // its user.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(KeyValueFile, AFailedWriteKeepsWhatWasStored) {
    TempFolder folder;
    const auto file = folder.path() / "saves.db";
    { KeyValueFile(file, "SaveStore").Set("level", "3"); }
    // The store was made by the superuser, so its files go to the user the child will become; only
    // their owner may then change their permissions.
    if (geteuid() == 0) {
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        }
    }
    EXPECT_TRUE(InBoundChild(folder.path(), [&] {
        // Takes away writing to the folder as well as to the file, so that no new file can be made
        // beside the store either.
        std::filesystem::permissions(folder.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        Log::TakeErrors();
        KeyValueFile store(file, "SaveStore");
        const bool kept = store.Get("level") == "3";
        const bool refused = !store.Set("level", "4");
        const bool logged = !Log::TakeErrors().empty();
        const bool still = store.Get("level") == "3";
        // Gives the rights back, since nothing can be removed from a folder its user may not write
        // to.
        std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
        return kept && refused && logged && still;
    }));
    EXPECT_TRUE(Damaged(folder.path()).empty()) << "a store that cannot be written is not damaged";
}

bool Mentions(const std::vector<std::string>& lines, const std::string& words) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

// A disk that is full when the game starts: the store that was there still reads, and its saves fail as a full disk,
// not as a read-only store; a store that could not even be begun says why it lives in memory.
TEST(KeyValueFile, AFullDiskIsLoggedAsAFullDisk) {
    TempFolder folder;
    const auto disk = folder.path();
    const auto outcome =
        ConfinedChild::Run([&] { return ConfinedChild::MountSmallDiskAt(disk); },
                           [&] {
                               { KeyValueFile(disk / "saves.db", "SaveStore").Set("level", "3"); }
                               // The order sets up the case: the store has to exist with its value
                               // before the space runs out.
                               ConfinedChild::FillDisk(disk);
                               Log::TakeErrors();
                               KeyValueFile store(disk / "saves.db", "SaveStore");
                               const bool kept = store.Get("level") == "3";
                               const bool refused = !store.Set("level", "4");
                               const auto errors = Log::TakeErrors();
                               const bool said = Mentions(errors, "Could not save 'level': the disk is full") &&
                                                 !Mentions(errors, "readonly");

                               KeyValueFile fresh(disk / "settings.db", "StoredSettings");
                               const bool inMemory = !fresh.onDisk() && Mentions(Log::TakeErrors(), "the disk is full");
                               return kept && refused && said && inMemory;
                           });
    // Mounting may not be allowed where the tests run, so that outcome skips the test and does not
    // fail it.
    if (outcome == ConfinedChild::Outcome::Unavailable) GTEST_SKIP() << "no disk of its own can be mounted here";
    EXPECT_EQ(outcome, ConfinedChild::Outcome::Held);
}

// A child saves in a loop and reports each save that returned; it is killed at a random moment, and the store must
// reopen holding at least the last reported save, with the pair written in one transaction still equal.
TEST(KeyValueFile, EverySaveThatReturnedSurvivesAKill) {
    TempFolder folder;
    const auto file = folder.path() / "saves.db";
    // A fixed seed gives the same row of delays on each run, though where a kill lands still
    // depends on the machine.
    std::mt19937 random(20261229);
    for (int round = 0; round < 200; ++round) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            KeyValueFile store(file, "SaveStore");
            // Each round counts from its own base, so round 3 starts at 300000. A value left over
            // from an earlier round is then too small to pass for one of this round's saves.
            for (int n = round * 100000;; ++n) {
                // Up to 699 extra characters make the size of the values change from save to save.
                const std::string value = std::to_string(n) + std::string(size_t(n % 700), '#');
                if (!store.Set({{"left", value}, {"right", value}, {"count", std::to_string(n)}})) _exit(3);
                // The number is sent only after Set has returned, so whatever the parent reads
                // stands for a finished save.
                if (write(pipe_ends[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        // The parent must close its own copy of the writing end, or the reading loop below would
        // wait forever instead of seeing the end of the pipe.
        close(pipe_ends[1]);
        // Waits up to 30 milliseconds. A short wait can kill the child before its first save, and
        // then acknowledged stays at -1.
        usleep(useconds_t(std::uniform_int_distribution<int>(0, 30000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so the store is not reopened while the child still
        // has it open.
        waitpid(child, &status, 0);
        int acknowledged = -1, n = 0;
        while (read(pipe_ends[0], &n, sizeof n) == sizeof n) acknowledged = n;
        close(pipe_ends[0]);

        KeyValueFile store(file, "SaveStore");
        ASSERT_TRUE(store.onDisk());
        const auto left = store.Get("left"), right = store.Get("right"), count = store.Get("count");
        // Holds as well when neither key exists yet, because two empty results are equal.
        ASSERT_EQ(left, right) << "round " << round;
        if (acknowledged >= 0) {
            ASSERT_TRUE(count) << "round " << round;
            // The count may be higher than the last number read: the kill can fall between a save
            // and its report.
            ASSERT_GE(std::stoi(*count), acknowledged) << "round " << round;
        }
    }
    EXPECT_TRUE(Damaged(folder.path()).empty());
}

TEST(StoredSettings, ReadsWhatWasSetAndFallsBackOnAbsentOrMalformedValues) {
    TempFolder folder;
    StoreFolder::Set(folder.path());
    // Closes stores opened earlier, so that the next use opens one in the new folder.
    StoreFolder::CloseAll();
    EXPECT_EQ(StoredSettings::GetInt("AudioMusicOn", 1), 1);
    StoredSettings::SetInt("AudioMusicOn", 0);
    StoredSettings::SetString("name", "seven");
    EXPECT_EQ(StoredSettings::GetInt("AudioMusicOn", 1), 0);
    // The stored text "seven" is no number, so the caller's fallback of 5 comes back.
    EXPECT_EQ(StoredSettings::GetInt("name", 5), 5);
    // Closing here makes the checks below read from the file again.
    StoreFolder::CloseAll();
    EXPECT_TRUE(StoredSettings::HasKey("AudioMusicOn"));
    EXPECT_EQ(StoredSettings::GetString("name"), "seven");
    StoredSettings::DeleteKey("name");
    EXPECT_FALSE(StoredSettings::HasKey("name"));
    // Closes the stores while the temporary folder still exists, then clears the folder choice for
    // later tests.
    StoreFolder::CloseAll();
    StoreFolder::Set({});
}
