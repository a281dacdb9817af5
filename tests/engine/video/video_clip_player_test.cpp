#include "engine/video/video_clip_player.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class FinishWatcher : public Component {
public:
    int finished = 0;
    void Heard(VideoClipPlayer&) { ++finished; }
};

using VideoClipPlayerTest = WorldFixture;

TEST_F(VideoClipPlayerTest, AMissingClipCountsAsPlayedToItsEnd) {
    auto& player = GameObject::Create("Intro").Add<VideoClipPlayer>();
    auto& watcher = GameObject::Create("Watcher").Add<FinishWatcher>();
    player.Event_Finished.Add(&watcher, &FinishWatcher::Heard);
    player.m_clip = AssetReference("video/not_there");
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    Step();
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_FALSE(player.isPlaying());
    Step(0.5f);
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_FALSE(Log::TakeErrors().empty());
}

}  // namespace
