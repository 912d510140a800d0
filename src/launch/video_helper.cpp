/*
 * Plays a packaged video in front of the game, and separately shows the splash view. For a video,
 * a node with its own canvas shows a screen-sized texture that is also given to the player, and
 * the end of playback destroys that node. The splash node stays in a run-wide handle from
 * PlayByStatic until DestroySplashView.
 */
#include "launch/video_helper.h"

#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/base/run_local.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "guide/views/splash_view.h"
#include "services/video/video_player.h"

namespace thornvale {
namespace {

constexpr int kInFrontOfAll = 30000;

RunLocal<Handle<Node>> splashView;

// A node that covers the camera's view with the texture.
Handle<Node> CreateScreen(Handle<Camera> camera, const Ref<Texture>& texture) {
  const Handle<Node> node = Node::CreateRect("[Video Player]");
  // Playback may outlast the current scene, and the end callback depends on this node still being
  // there.
  node->KeepAcrossScenes();
  const Handle<Canvas> canvas = node->Add<Canvas>();
  canvas->SetCamera(camera);
  canvas->sortingOrder = kInFrontOfAll;
  const Handle<Node> picture = Node::CreateRect("Picture", node);
  picture->Stretch();
  picture->Add<RawImage>()->texture = texture;
  return node;
}

}  // namespace

Handle<VideoPlayer> VideoHelper::PlayByCamera(Handle<Camera> camera,
                                              const std::string& resourcePath,
                                              Callback<> playedCallBack) {
  if (!camera || resourcePath.empty()) {
    throw std::invalid_argument("Play video error. path : " + resourcePath);
  }
  // Straight from the package: the resources service loads nothing before the hot update.
  const Handle<Node> video = LoadTemplate(resourcePath);
  if (!video) throw std::runtime_error("Cideo clip error. path : " + resourcePath);
  const auto texture = MakeRef<Texture>(Bitmap(Screen::Width(), Screen::Height()));
  const Handle<Node> screen = CreateScreen(camera, texture);
  const Handle<VideoPlayer> player = screen->Add<VideoPlayer>();
  player->Stage(video, texture);
  // Set before Play so that even a very early end is caught. The screen goes before the callback
  // runs, so that it does not cover what the callback shows.
  player->reachedAction = {screen, [screen, playedCallBack] {
                             screen->DestroyNow();
                             playedCallBack();
                           }};
  player->Play();
  return player;
}

Task<> VideoHelper::PlayByStatic(Callback<> playedCallBack) {
  *splashView = Spawn("Prefab/UI/Splash/SplashView", Node::FindInScene("UICanvas"));
  co_await (*splashView)->Get<SplashView>()->PlayVideo();
  playedCallBack();
}

void VideoHelper::DestroySplashView() {
  // The exchange empties the handle, so a second call finds nothing to destroy.
  if (const Handle<Node> view = std::exchange(*splashView, {})) view->Destroy();
}

}  // namespace thornvale
