#include "engine/video/video_clip_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/media_files.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

class FinishWatcher : public Component {
public:
    std::vector<double> finishedAt;
    void Heard(VideoClipPlayer&) { finishedAt.push_back(Time::now()); }
};

class VideoClipPlayerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterVideoKinds();
        const std::string clip = OneCubeClip(m_folder.path() / "clip.mkv");
        Pack::Write(m_folder.path() / "test.pack",
                    {{"clips/cubes", "video", clip, {}}, {"clips/broken", "video", std::string(4000, 'x'), {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
        m_player = &GameObject::Create("Intro").Add<VideoClipPlayer>();
        m_watcher = &GameObject::Create("Watcher").Add<FinishWatcher>();
        m_player->Event_Finished.Add(m_watcher, &FinishWatcher::Heard);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        Content::Unmount();
    }
    void Play(const char* address) {
        m_player->m_clip = AssetReference(address);
        m_player->Play();
    }

    TempFolder m_folder;
    VideoClipPlayer* m_player = nullptr;
    FinishWatcher* m_watcher = nullptr;
};

TEST_F(VideoClipPlayerTest, ATowerWearsTheColourOfTheCharacterOfItsNumber) {
    // the start-up clip's one is red, as one is everywhere else, whatever colour its tower was written with
    const std::string clip = OneCubeClip(m_folder.path() / "own.mkv", true);
    Pack::Write(m_folder.path() / "own.pack", {{"clips/own", "video", clip, {}}});
    Content::Mount(std::make_shared<Pack>(m_folder.path() / "own.pack"), true);
    Play("clips/own");
    Step(0.5f);
    ASSERT_EQ(m_player->framePixels().size(), 64u * 36 * 4);
    const uint8_t* middle = &m_player->framePixels()[(18 * 64 + 32) * 4];
    EXPECT_GT(middle[0], 150);
    EXPECT_LT(middle[2], 90) << "not the blue it was written with";
}

TEST_F(VideoClipPlayerTest, AClipOfFiguresDrawsEachFriendFromItsPicture) {
    const std::string clip = OneFigureClip(m_folder.path() / "figure.mkv");
    Pack::Write(m_folder.path() / "figure.pack", {{"clips/figure", "video", clip, {}}});
    Content::Mount(std::make_shared<Pack>(m_folder.path() / "figure.pack"), true);
    Play("clips/figure");
    Step(0.5f);
    ASSERT_EQ(m_player->framePixels().size(), 64u * 36 * 4);
    // the picture stands on the ground in the middle, blue, in place of the red tower it was written as; rows run
    // from the bottom up
    const uint8_t* standing = &m_player->framePixels()[(13 * 64 + 32) * 4];
    EXPECT_GT(standing[2], 180);
    EXPECT_LT(standing[0], 90);
}

TEST_F(VideoClipPlayerTest, PlaysAClipThroughToItsEndOnGameTime) {
    Play("clips/cubes");
    Step(0.5f);
    EXPECT_TRUE(m_player->isPlaying());
    EXPECT_EQ(m_player->frameWidth(), 64);
    ASSERT_EQ(m_player->framePixels().size(), 64u * 36 * 4);
    const uint8_t* middle = &m_player->framePixels()[(18 * 64 + 32) * 4];
    EXPECT_GT(middle[0], 200);
    EXPECT_LT(middle[1], 60) << "the red cube stands in the middle";
    // rows run from the bottom up, as a texture takes them: the lawn first, the sky last
    const uint8_t* lawn = &m_player->framePixels()[4 * 4];
    const uint8_t* sky = &m_player->framePixels()[(35 * 64 + 4) * 4];
    EXPECT_GT(sky[2], 200);
    EXPECT_LT(lawn[2], 160);
    EXPECT_GT(lawn[1], lawn[0]);
    EXPECT_GT(m_player->frameNumber(), 2);
    Step(1);
    ASSERT_EQ(m_watcher->finishedAt.size(), 1u);
    EXPECT_NEAR(m_watcher->finishedAt[0], 1.0, 0.15);
    EXPECT_FALSE(m_player->isPlaying());
}

// A clip shown smaller than it was made is scaled where it is decoded: each of its frames then goes up to the GPU no
// larger than the picture it makes, rather than whole to be shrunk there.
TEST_F(VideoClipPlayerTest, FramesAreMadeAtTheSizeTheirPictureIsShown) {
    auto& canvas = GameObject::CreateRect("Canvas");
    canvas.Add<Canvas>();
    auto& screen = GameObject::CreateRect("Screen", canvas);
    screen.Add<RawImage>();
    m_player = &screen.Add<VideoClipPlayer>();
    struct Case {
        Vec2 shown;
        Vec2i frame;
    } cases[] = {
        {{32, 18}, {32, 18}},   // half the clip's size
        {{24, 24}, {43, 24}},   // a square keeps the clip's shape, tall enough to fill it
        {{200, 90}, {64, 36}},  // larger than the clip: the clip's own, never scaled up
    };
    for (const Case& c : cases) {
        screen.rect()->SetSizeDelta(c.shown);
        Play("clips/cubes");
        Step(0.5f);
        EXPECT_EQ(m_player->frameWidth(), c.frame.x) << c.shown.x << "x" << c.shown.y;
        EXPECT_EQ(m_player->frameHeight(), c.frame.y) << c.shown.x << "x" << c.shown.y;
        EXPECT_EQ(m_player->framePixels().size(), size_t(c.frame.x) * c.frame.y * 4);
        ASSERT_TRUE(screen.Get<RawImage>()->texture);
        EXPECT_EQ(screen.Get<RawImage>()->texture->width(), c.frame.x);
    }
    // the middle of the half-sized frame is still the red cube's
    screen.rect()->SetSizeDelta({32, 18});
    Play("clips/cubes");
    Step(0.5f);
    const uint8_t* middle = &m_player->framePixels()[(9 * 32 + 16) * 4];
    EXPECT_GT(middle[0], 180);
    EXPECT_LT(middle[1], 100);
}

TEST(VideoFrameSize, IsTheClipsOwnWithoutAKnownPictureSize) {
    EXPECT_EQ(VideoClipPlayer::FrameSize({1280, 720}, {0, 0}), Vec2i(1280, 720));
    EXPECT_EQ(VideoClipPlayer::FrameSize({1280, 720}, {960, 540}), Vec2i(960, 540));
    EXPECT_EQ(VideoClipPlayer::FrameSize({1280, 720}, {1, 1}), Vec2i(2, 2));
}

TEST_F(VideoClipPlayerTest, AMissingOrUndecodableClipCountsAsPlayedToItsEnd) {
    for (const char* address : {"clips/broken", "clips/not_there"}) {
        m_watcher->finishedAt.clear();
        Play(address);
        Step(0.2f);
        EXPECT_EQ(m_watcher->finishedAt.size(), 1u) << address;
        EXPECT_FALSE(m_player->isPlaying());
        EXPECT_FALSE(Log::TakeErrors().empty()) << address;
    }
}

// A headless run steps game time far faster than the decoder: the frame waits for it, but not a moment past the
// clip's end or its failure.
TEST_F(VideoClipPlayerTest, TheEndOrTheFailureOfAClipReleasesAFrameWaitingForIt) {
    for (const char* address : {"clips/cubes", "clips/broken"}) {
        m_watcher->finishedAt.clear();
        Play(address);
        const auto began = std::chrono::steady_clock::now();
        Step(3);  // the whole clip is due in this one frame
        const auto waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        EXPECT_LT(waited, 2.0) << address;
        Step();
        EXPECT_EQ(m_watcher->finishedAt.size(), 1u) << address;
        Log::TakeErrors();
    }
}

// On the clock, as the game runs, a frame never waits for the decoder: a frame far past the clip's end takes only the
// pictures decoded so far, and the clip still plays to its end as they come.
TEST_F(VideoClipPlayerTest, OnTheClockAFrameShowsWhatIsDecodedRatherThanWaiting) {
    Content::SetLockstep(false);
    Play("clips/cubes");
    for (int frame = 0; frame < 200 && m_player->frameNumber() == 0; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GT(m_player->frameNumber(), 0);
    Step(3);
    Step();
    EXPECT_TRUE(m_watcher->finishedAt.empty()) << "the decoder keeps only a couple of pictures ahead";
    for (int frame = 0; frame < 500 && m_watcher->finishedAt.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    EXPECT_EQ(m_watcher->finishedAt.size(), 1u);
    EXPECT_FALSE(m_player->isPlaying());
}

}  // namespace
