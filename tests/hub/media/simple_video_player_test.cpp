/*
 * Plays a small generated clip from a pack written on the spot and counts the events the player
 * raises. The fixture puts clip player and video player on one object and a listener on another,
 * then the test steps the world and compares the counts with the clip's frame number.
 */
#include "hub/media/simple_video_player.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/video/video_clip_player.h"
#include "support/media_files.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

// Counts instead of setting flags, so that an event raised twice is noticed.
class Listener : public Component {
public:
    int firstFrames = 0, completes = 0;
    void FirstFrame() { ++firstFrames; }
    void Complete() { ++completes; }
};

class SimpleVideoPlayerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterVideoKinds();
        const std::string clip = OneCubeClip(m_folder.path() / "clip.mkv");
        // The entry's name must equal the AssetReference given to the clip player below.
        Pack::Write(m_folder.path() / "test.pack", {{"clips/intro", "video", clip, {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
        GameObject& screen = GameObject::Create("Clip");
        m_clip = &screen.Add<VideoClipPlayer>();
        m_clip->m_clip = AssetReference("clips/intro");
        m_player = &screen.Add<SimpleVideoPlayer>();
        m_player->SetVideoPlayer(*m_clip);
        m_listener = &GameObject::Create("Quiz").Add<Listener>();
        m_player->EVENT_FIRSTFRAME_READY.Add(m_listener, &Listener::FirstFrame);
        m_player->EVENT_COMPLETE.Add(m_listener, &Listener::Complete);
    }
    // The world goes first, while the pack its clip came from is still mounted.
    void TearDown() override {
        WorldFixture::TearDown();
        Content::Unmount();
    }

    TempFolder m_folder;
    VideoClipPlayer* m_clip = nullptr;
    SimpleVideoPlayer* m_player = nullptr;
    Listener* m_listener = nullptr;
};

// The quiz slides its clip in on the first picture and only then lets it run, so the clip must wait there.
TEST_F(SimpleVideoPlayerTest, TheFirstPictureWaitsUntilTheClipIsPlayedOnFromIt) {
    m_player->ShowFirstFrame();
    // Two seconds exceed the 1.5 in which the clip later finishes, so a clip that was not held
    // would have completed here.
    Step(2);
    EXPECT_EQ(m_listener->firstFrames, 1);
    EXPECT_EQ(m_clip->frameNumber(), 1) << "held on its first picture";
    EXPECT_EQ(m_listener->completes, 0) << "a held clip never reaches its end";
    m_player->PlayVideo(false);
    Step(0.5f);
    EXPECT_GT(m_clip->frameNumber(), 2);
    EXPECT_EQ(m_listener->completes, 0);
    Step(1);
    EXPECT_EQ(m_listener->completes, 1);
    // Playing on from the held picture must not announce a first frame again.
    EXPECT_EQ(m_listener->firstFrames, 1);
}

}  // namespace
