#include "world/camera/perspective_camera.h"

#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace thornvale {
namespace {

RunLocal<std::map<std::string, Handle<PerspectiveCamera>>> named;

}  // namespace

const std::map<std::string, Handle<PerspectiveCamera>>& PerspectiveCamera::dressObjects() {
  return *named;
}

void PerspectiveCamera::Awake() {
  _texture = MakeRef<Texture>(Bitmap(RoundToInt(wh.x), RoundToInt(wh.y)));
  (*named)[GetNode()->name] = this;
}

void PerspectiveCamera::Start() {
  const Handle<Camera> camera = GetNode()->Add<Camera>();
  camera->SetEnabled(false);
  camera->background = {0, 0, 0, 0};
  camera->cullingMask = LayerBit(kLayer);
  camera->orthographic = false;
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = kNearClipPlane;
  camera->farClipPlane = kFarClipPlane;
  camera->target = _texture;
  camera->SetEnabled(true);
  GetNode()->SetLocalPosition(kPlace);
}

void PerspectiveCamera::OnDestroy() {
  const auto mine = std::ranges::find_if(
      *named, [&](const auto& entry) { return entry.second == Handle<PerspectiveCamera>(this); });
  if (mine != named->end()) named->erase(mine);
}

void PerspectiveCamera::addAUse() {
  ++countUse;
  GetNode()->SetActive(true);
}

void PerspectiveCamera::clearAUse() {
  if (--countUse < 1) GetNode()->SetActive(false);
}

}  // namespace thornvale
