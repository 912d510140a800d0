/*
 * Renders one layer into a texture of its own through a camera made at start, and keeps the node
 * active while a count of users is above zero.
 */
#include "world/camera/dress_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace thornvale {

void DressCamera::Awake() {
  _texture = MakeRef<Texture>(Bitmap(RoundToInt(wh.x), RoundToInt(wh.y)));
  Enroll();
}

void DressCamera::Start() {
  const Handle<Camera> camera = GetNode()->Add<Camera>();
  // Kept off until the texture is attached, so it cannot draw to the screen half configured.
  camera->SetEnabled(false);
  camera->background = {0, 0, 0, 0};
  camera->cullingMask = LayerBit(kLayer);
  Configure(*camera);
  SetTargetTexture(*camera, _texture);
  camera->SetEnabled(true);
  GetNode()->SetLocalPosition(Place());
}

void DressCamera::OnDestroy() { Leave(); }

void DressCamera::addAUse() {
  ++countUse;
  GetNode()->SetActive(true);
}

void DressCamera::clearAUse() {
  // With two users the first call leaves the node active, and the second switches it off.
  if (--countUse < 1) GetNode()->SetActive(false);
}

}  // namespace thornvale

namespace thornvale {

void DressCamera::SetTargetTexture(Camera& camera, Ref<Texture> texture) {
  camera.target = std::move(texture);
}

}  // namespace thornvale
