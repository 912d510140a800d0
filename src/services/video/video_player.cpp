/*
 * Acts a video template out on its own stage and films it into a texture. Open loads the template
 * and passes it to Stage, which makes a copy of it, and the playback calls then work on the copy's
 * Timeline. Close undoes both, and runs before each Open and on destruction.
 */
#include "services/video/video_player.h"

#include "core/game_app.h"
#include "engine/anim/timeline.h"
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "services/resources/resources_service.h"

namespace thornvale {
namespace {

RunLocal<int> stagesBuilt;

// Videos that play together stand side by side, out of each other's sight.
Vec3 NextStagePosition() {
  // Eight places are used in turn: x runs from -2000 to -2700, and the ninth stage is back at
  // -2000.
  constexpr int kStages = 8;
  constexpr float kSpacing = 100;
  constexpr float kFarAway = -2000;
  return {kFarAway - kSpacing * static_cast<float>((*stagesBuilt)++ % kStages), kFarAway, 0};
}

}  // namespace

bool VideoPlayer::Open(const std::string& path, const Ref<Texture>& target) {
  // The old video goes first, so a path without a video leaves the player empty.
  Close();
  _original = GameApp::Resolve<IResourcesService>()->LoadAsset(path);
  if (!_original) return false;
  Stage(_original, target);
  return true;
}

// _original stays unset when a caller comes here directly, so Close won't unload that caller's
// asset.
void VideoPlayer::Stage(const Handle<Node>& video, const Ref<Texture>& target) {
  _stage = Instantiate(video);
  _stage->KeepAcrossScenes();
  _stage->SetPosition(NextStagePosition());
  _camera = _stage->GetInChildren<Camera>();
  _camera->target = target;
  _timeline = _stage->Get<Timeline>();
  _timeline->onStopped.Add({this, &VideoPlayer::OnReachedEnd});
}

void VideoPlayer::Close() {
  if (_timeline) _timeline->onStopped.Clear();
  if (_stage) _stage->DestroyNow();
  const Ref<IResourcesService> resources = GameApp::Resolve<IResourcesService>();
  if (_original && resources) resources->UnloadAssets(_original);
  _original = nullptr;
}

void VideoPlayer::Play() {
  if (_timeline) _timeline->Play();
}

void VideoPlayer::Pause() {
  if (_timeline) _timeline->Pause();
}

bool VideoPlayer::IsPlaying() const { return _timeline && _timeline->IsPlaying(); }

double VideoPlayer::Time() const { return _timeline ? _timeline->Time() : 0; }

void VideoPlayer::SetTime(double seconds) {
  if (_timeline) _timeline->SetTime(Clamp(seconds, 0, Length()));
}

double VideoPlayer::Length() const { return _timeline ? _timeline->Duration() : 0; }

void VideoPlayer::OnEnable() {
  if (_camera) _camera->SetEnabled(true);
}

void VideoPlayer::OnDisable() {
  Pause();
  if (_camera) _camera->SetEnabled(false);
}

void VideoPlayer::OnReachedEnd() {
  // Restarts before the callback, so a callback that pauses or closes the video has the last word.
  if (isLooping) Play();
  reachedAction();
}

}  // namespace thornvale
