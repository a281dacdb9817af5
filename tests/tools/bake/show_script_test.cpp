/*
 * Checks the script of a show as a function of time: MomentAt is asked for single instants, and
 * the friends, falling cubes and camera it returns are compared with the beats. The first tests
 * use short scripts written in place and Column as a simple measure of each friend, so heights can
 * be worked out by hand. The ShippedShows tests run the real generator once, keep the parsed shows
 * for the whole suite and check rules that all of them must meet.
 */
#include "bake/show_script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/content/data.h"
#include "engine/scene/log.h"
#include "support/paths.h"

namespace {

namespace fs = std::filesystem;

// The file name given to the parser is only a label; the text comes straight from the argument.
Show Read(const std::string& yaml) {
    Show show;
    Fields::Fill(show, Data::ParseYaml(yaml, "test.show.yaml"));
    return show;
}

/// A friend is as many cubes high as its number, and one wide.
Vec3 Column(int, int number) { return {2, float(number) + 1, 1}; }

// The result points into the moment, so the moment must outlive it; null means that nobody stands
// at that place.
const StageFriend* At(const ShowMoment& moment, int place) {
    for (const StageFriend& pose : moment.friends) {
        if (pose.place == place) return &pose;
    }
    return nullptr;
}

TEST(ShowScript, AFriendStandsFromTheFirstFrameAndBecomesTheNextOnlyOnceItsCubesHaveLanded) {
    const Show show = Read(R"(
seconds: 10
towers: [{x: 0.5, start: 1}]
beats:
  - {at: 1, tower: 0, add: 7}
  - {at: 4, clear: true}
)");
    // Five fall abreast, the other two a moment later, and the friend changes when the last have landed.
    const float landed = 1 + kFallEvery + kFall;
    // Here falling is the number of cubes the moment holds.
    struct Case {
        float time;
        int number;
        size_t falling;
    };
    // The friend stays 1 until all seven cubes are down, then turns into 1 + 7 = 8. The first five
    // are still listed just before landed, so cubes leave together and not row by row. The clear
    // at 4 brings back the starting 1.
    for (const Case& c :
         {Case{0, 1, 0}, Case{0.99f, 1, 0}, Case{1.02f, 1, 5}, Case{1.1f, 1, 7}, Case{landed - 0.01f, 1, 7},
          Case{landed + 0.01f, 8, 0}, Case{3.9f, 8, 0}, Case{4.01f, 1, 0}}) {
        const ShowMoment moment = MomentAt(show, c.time, Column);
        const StageFriend* pose = At(moment, 0);
        ASSERT_NE(pose, nullptr) << "at " << c.time;
        EXPECT_EQ(pose->number, c.number) << "at " << c.time;
        EXPECT_EQ(moment.cubes.size(), c.falling) << "at " << c.time;
    }
    // A cube falls from above the frame towards the friend's head.
    const ShowMoment falling = MomentAt(show, 1.05f, Column);
    ASSERT_FALSE(falling.cubes.empty());
    EXPECT_GT(falling.cubes[0].y, 2 * falling.fits * kGround);
    // Column makes friend 1 two units high, so a cube about to land rests at 2; the 0.05 allows
    // for the last hundredth of a second.
    EXPECT_GE(MomentAt(show, landed - 0.01f, Column).cubes[0].y, 2.0f - 0.05f);
}

TEST(ShowScript, AFriendJumpsOntoAnotherAndTheTwoBecomeOne) {
    const Show show = Read(R"(
seconds: 6
towers: [{x: 0.3, start: 2}, {x: 0.7, start: 3}]
beats:
  - {at: 1, tower: 0, join: 1}
)");
    const ShowMoment before = MomentAt(show, 0.5f, Column);
    ASSERT_EQ(before.friends.size(), 2u);
    const ShowMoment midway = MomentAt(show, 1 + kSlide / 2, Column);
    // Tower 0 is the one that stays and the friend from place 1 does the moving, so its x lies
    // between 0.7 and 0.3 halfway through.
    const StageFriend* mover = At(midway, 1);
    ASSERT_NE(mover, nullptr);
    EXPECT_LT(mover->x, 0.7f);
    EXPECT_GT(mover->x, 0.3f);
    EXPECT_GT(mover->lift, 2.0f) << "over the other's head";
    const ShowMoment after = MomentAt(show, 1 + kSlide + 0.05f, Column);
    ASSERT_EQ(after.friends.size(), 1u);
    EXPECT_EQ(after.friends[0].place, 0);
    EXPECT_EQ(after.friends[0].number, 5);
    // The cast holds pairs of place and number and includes the friend made by the join, 2 + 3 = 5
    // at place 0.
    EXPECT_EQ(CastOf(show), (std::vector<std::pair<int, int>>{{0, 2}, {0, 5}, {1, 3}}));
}

TEST(ShowScript, TheCameraComesNoCloserThanMeetAndTraceAndGoesBackToFitATallFriend) {
    const Show show = Read("seconds: 1\ntowers: [{x: 0.5, start: 2}]\n");
    EXPECT_FLOAT_EQ(MomentAt(show, 0, Column).fits, kNearest);
    const Show tall = Read("seconds: 1\ntowers: [{x: 0.5, start: 20}]\n");
    const float fits = MomentAt(tall, 0, Column).fits;
    // The friend's top stays under the caption.
    EXPECT_GE(2 * fits * (kGround - kTopmost), 21.0f);
    // Counted cubes are kept for the stage; a count of 0 forgets them.
    const Show counted = Read(R"(
seconds: 3
towers: [{x: 0.5, start: 3}]
beats:
  - {at: 1, tower: 0, count: 2}
  - {at: 2, tower: 0, count: 0}
)");
    // The moment is a temporary that lives to the end of this statement, so the pointer from At is
    // valid for just this one read.
    EXPECT_EQ(At(MomentAt(counted, 1.5f, Column), 0)->lit, 2);
    EXPECT_EQ(At(MomentAt(counted, 2.5f, Column), 0)->lit, 0);
}

/// The songs and videos that the game ships, as their generator writes them.
class ShippedShows : public ::testing::Test {
protected:
    // Runs once for the suite, since starting Python for each test would be wasteful. The
    // generator writes into the current folder, hence the cd; the process id keeps runs side by
    // side apart, and the bytecode setting keeps Python's cache files out of the project.
    static void SetUpTestSuite() {
        s_folder = fs::temp_directory_path() / fmt::format("tallycube_shows_{}", ::getpid());
        fs::create_directories(s_folder);
        const auto root = ProjectFolder();
        const std::string command =
            fmt::format("cd '{}' && PYTHONPATH='{}' PYTHONDONTWRITEBYTECODE=1 python3 '{}'", s_folder.string(),
                        (root / "tools/art").string(), (root / "content/hub/media/media.gen.py").string());
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        for (const char* kind : {"song", "video"}) {
            for (int land = 1; land <= 5; ++land) {
                std::ifstream file(s_folder / fmt::format("{}_{}.show.yaml", kind, land));
                std::stringstream text;
                text << file.rdbuf();
                s_shows.push_back({fmt::format("{}_{}", kind, land), Read(text.str())});
            }
        }
    }
    static void TearDownTestSuite() { fs::remove_all(s_folder); }

    static inline fs::path s_folder;
    static inline std::vector<std::pair<std::string, Show>> s_shows;
};

TEST_F(ShippedShows, EachOpensOnItsFriendsHasItsOwnThumbnailAndIsUnlikeTheOthers) {
    // Two kinds with five lands each; the sets below reach 10 only if no two shows share a
    // thumbnail or a cast.
    ASSERT_EQ(s_shows.size(), 10u);
    std::set<std::vector<std::pair<int, int>>> casts;
    std::set<std::string> thumbnails;
    for (const auto& [name, show] : s_shows) {
        EXPECT_FALSE(MomentAt(show, 0, Column).friends.empty()) << name << " opens on an empty meadow";
        EXPECT_FALSE(MomentAt(show, show.thumbnailAt, Column).friends.empty()) << name;
        EXPECT_LT(show.thumbnailAt, show.seconds) << name;
        EXPECT_GT(show.bpm, 0) << name << " has its friends bounce to the tune";
        thumbnails.insert(show.thumbnail);
        casts.insert(CastOf(show));
    }
    EXPECT_EQ(thumbnails.size(), 10u);
    EXPECT_EQ(casts.size(), 10u) << "every show has friends of its own";
}

TEST_F(ShippedShows, ASongsFriendIsTheNumberSungWheneverItIsSung) {
    for (const auto& [name, show] : s_shows) {
        if (show.badge != "song") continue;
        int sung = 0;
        for (const ShowBeat& beat : show.beats) {
            // A beat counts as sung when it has a hop, a caption and a tower; the others are
            // passed over.
            if (!beat.hop || beat.caption.empty() || beat.tower < 0) continue;
            // Looks a hundredth of a second after the beat, so that the beat has already taken
            // effect.
            const ShowMoment moment = MomentAt(show, beat.at + 0.01f, Column);
            const StageFriend* pose = At(moment, beat.tower);
            ASSERT_NE(pose, nullptr) << name << " at " << beat.at;
            EXPECT_EQ(std::to_string(pose->number), beat.caption) << name << " at " << beat.at;
            ++sung;
        }
        // Without this a song whose beats were all passed over would succeed with nothing
        // compared.
        EXPECT_GE(sung, 10) << name;
    }
}

}  // namespace
