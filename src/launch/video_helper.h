#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace thornvale {

class VideoPlayer;

// What plays before the game has loaded.
class VideoHelper {
 public:
  // Fills the camera's view with the video, and calls back once when it is over. Throws when there
  // is no camera or no such video.
  static Handle<VideoPlayer> PlayByCamera(Handle<Camera> camera, const std::string& resourcePath,
                                          Callback<> playedCallBack);
  // Shows the logo and calls back when it has faded. It stays until DestroySplashView.
  static Task<> PlayByStatic(Callback<> playedCallBack);
  static void DestroySplashView();
};

}  // namespace thornvale
