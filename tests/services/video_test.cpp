/*
 * Plays a small made-up film through the video manager and counts how often its end is announced.
 * Each player that Start makes draws to the fixture's one image and adds to the one counter, so
 * the count covers all players of a test.
 */
#include "engine/assets/template.h"
#include "engine/widgets/image.h"
#include "services/video/video_manager.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

class Videos : public ServicesTest {
 protected:
  Videos() {
    // Two seconds long on a red ground, which the pixel check looks for.
    Content::AddFile("Video/Intro.xml", R"(<Timeline>
        <Set.clips><Clip name="film" length="2"><Track node="Actor" x="0; 1"/></Clip></Set.clips>
        <Camera background="#ff0000" pos="0 0 -10"/><Node name="Actor"/></Timeline>)");
  }

  Handle<VideoPlayer> Start(const std::string& name, bool loop) {
    // The callback keeps a pointer to the counter, so the fixture must outlive the player.
    return VideoManager::PlayVideo({image, name, loop, {kNoOwner, [count = &ends] { ++*count; }}});
  }

  Handle<RawImage> image = SpawnXml("<Node size='64 36'><With.RawImage/></Node>")->Get<RawImage>();
  int ends = 0;
};

TEST_F(Videos, AVideoFillsItsImageEndsOnceAndCanBeWoundBack) {
  // The second video takes over the image, so this loop must add no ends.
  Start("Intro.mp4", true);
  const Handle<VideoPlayer> player = Start("Intro.mp4", false);
  Play(5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(image->texture->Size(), Vec2(64, 36));
  EXPECT_EQ(image->texture->Pixels().At(5, 5).r, 255);

  // Pausing on the last frame is not an end. Going on from second 1 leaves one second to run, so
  // 1.2 seconds reach the end again.
  VideoManager::VideoPauseFrame(player, player->FrameCount() - 1);
  Play(1);
  EXPECT_EQ(ends, 1);
  VideoManager::VideoContinueToTime(player, 1);
  Play(1.2f);
  EXPECT_EQ(ends, 2);
}

TEST_F(Videos, ALoopEndsEveryTimeRoundUntilItIsDisposedAndAMissingVideoNever) {
  const Handle<VideoPlayer> player = Start("Intro.mp4", true);
  // Five seconds hold the ends at 2 and 4; after disposal no more are counted.
  Play(5);
  VideoManager::Dispose(player);
  Start("None.mp4", false);
  Play(5);
  EXPECT_EQ(ends, 2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Missing asset: Video/None"));
}

}  // namespace
}  // namespace thornvale
