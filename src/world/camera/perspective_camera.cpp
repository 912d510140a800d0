/*
 * Keeps one map from node name to camera for each of the two kinds, and sets their lenses. Enroll
 * and Leave change a kind's map through shared templates, and dressObjects gives a read-only view
 * of that same map.
 */
#include "world/camera/perspective_camera.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace thornvale {
namespace {

template <class Kind>
using Named = std::map<std::string, Handle<Kind>>;

RunLocal<Named<PerspectiveCamera>> perspective;
RunLocal<Named<ExclusiveCamera>> exclusive;

template <class Kind>
void Enter(Named<Kind>& named, Kind& camera) {
  named[camera.GetNode()->name] = &camera;
}

// An earlier camera of the name has been replaced already and takes nothing out.
template <class Kind>
void TakeOut(Named<Kind>& named, Kind& camera) {
  // Looks for the camera itself rather than its node's name, so a node renamed since it entered
  // still loses its old entry.
  const auto mine = std::ranges::find_if(
      named, [&](const auto& entry) { return entry.second == Handle<Kind>(&camera); });
  if (mine != named.end()) named.erase(mine);
}

}  // namespace

const std::map<std::string, Handle<PerspectiveCamera>>& PerspectiveCamera::dressObjects() {
  return *perspective;
}

void PerspectiveCamera::Enroll() { Enter(*perspective, *this); }
void PerspectiveCamera::Leave() { TakeOut(*perspective, *this); }

void PerspectiveCamera::Configure(Camera& camera) {
  camera.orthographic = false;
  camera.fieldOfView = kFieldOfView;
  camera.nearClipPlane = kNearClipPlane;
  camera.farClipPlane = kFarClipPlane;
}

const std::map<std::string, Handle<ExclusiveCamera>>& ExclusiveCamera::dressObjects() {
  return *exclusive;
}

void ExclusiveCamera::Enroll() { Enter(*exclusive, *this); }
void ExclusiveCamera::Leave() { TakeOut(*exclusive, *this); }

void ExclusiveCamera::Configure(Camera& camera) {
  camera.orthographic = true;
  camera.orthographicSize = size;
  // An orthographic near plane may be negative: from -100 to 100, what stands behind the camera's
  // position is drawn too.
  camera.nearClipPlane = kNearClipPlane;
  camera.farClipPlane = kFarClipPlane;
}

}  // namespace thornvale
