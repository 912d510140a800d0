#pragma once

#include <string>

#include "services/video/video_player.h"

namespace engine {
class RawImage;
}

namespace thornvale {

struct VideoData {
  Handle<RawImage> rawimage;
  // "Intro.mp4" is the template "Video/Intro".
  std::string videoName;
  bool isLooping = false;
  Callback<> reachedAction;
};

// Shows videos in the raw images of views.
class VideoManager {
 public:
  // Replaces what the image was playing. A missing video is reported, and never reaches its end.
  static Handle<VideoPlayer> PlayVideo(const VideoData& videoData);
  static void Dispose(const Handle<VideoPlayer>& videoPlayer);

  // Frame 0 stands for wherever the video is now.
  static void VideoPauseFrame(const Handle<VideoPlayer>& videoplayer, int64_t framecount);
  static void VideoContinue(const Handle<VideoPlayer>& videoplayer) { videoplayer->Play(); }
  static void VideoContinueToTime(const Handle<VideoPlayer>& videoplayer, double time);
};

}  // namespace thornvale
