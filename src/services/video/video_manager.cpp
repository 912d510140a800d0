/*
 * Plays video templates into the texture of a raw image. The image's node carries the player, so a
 * second PlayVideo on the same image reuses it with new settings and a new texture. The handle
 * that PlayVideo returns is what the pause, continue and dispose calls work on.
 */
#include "services/video/video_manager.h"

#include "core/log.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"

namespace thornvale {
namespace {

constexpr float kUsualAspect = 16.0f / 9;

// A blank picture of the image's size, or as wide as the screen while the image has none.
Ref<Texture> MakeTarget(Vec2 size) {
  const int width = size.x >= 1 ? TruncateToInt(size.x) : Screen::Width();
  // An image of 1000 by 500 gives aspect 2 and a height of 500. An image without a size on a
  // screen 1920 wide gives 1920 by 1080.
  const float aspect = size.x >= 1 && size.y >= 1 ? size.x / size.y : kUsualAspect;
  // A width of 1 at the usual aspect would truncate to height 0, so the height is raised to 1.
  const int height = std::max(1, TruncateToInt(static_cast<float>(width) / aspect));
  return MakeRef<Texture>(width, height, [width, height] { return Bitmap(width, height); });
}

}  // namespace

Handle<VideoPlayer> VideoManager::PlayVideo(const VideoData& videoData) {
  const Handle<Node> node = videoData.rawimage->GetNode();
  const Handle<VideoPlayer> player = node->GetOrAdd<VideoPlayer>();
  player->isLooping = videoData.isLooping;
  player->reachedAction = videoData.reachedAction;
  videoData.rawimage->texture = MakeTarget(node->Size());

  // Cuts at the last dot, so "a.b.mp4" becomes "Video/a.b"; a name without a dot stays whole.
  const std::string path = "Video/" + videoData.videoName.substr(0, videoData.videoName.rfind('.'));
  if (!player->Open(path, videoData.rawimage->texture)) {
    Log::Debug("OnVideo OnReceived there is no video " + path);
  }
  player->Play();
  return player;
}

void VideoManager::Dispose(const Handle<VideoPlayer>& videoPlayer) {
  if (!videoPlayer) return;
  // Cleared before closing, so that the end action cannot run from the close or after it.
  videoPlayer->reachedAction = nullptr;
  videoPlayer->Close();
}

void VideoManager::VideoPauseFrame(const Handle<VideoPlayer>& videoplayer, int64_t framecount) {
  if (framecount != 0) {
    // The cast keeps the fraction: at a rate of 30, frame 45 would be 1.5 seconds.
    videoplayer->SetTime(static_cast<double>(framecount) / VideoPlayer::kFrameRate);
  }
  videoplayer->Pause();
}

void VideoManager::VideoContinueToTime(const Handle<VideoPlayer>& videoplayer, double time) {
  // The time is set first, so that playback does not resume from the old place.
  videoplayer->SetTime(time);
  videoplayer->Play();
}

}  // namespace thornvale
