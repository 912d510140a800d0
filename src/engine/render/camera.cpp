#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_local.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

RunLocal<std::vector<Handle<Camera>>> running;

LayerBits BitsOf(const std::vector<std::string>& names) {
  LayerBits bits = 0;
  for (const std::string& name : names) bits |= LayerBit(LayerNamed(name));
  return bits;
}

Ref<Texture> TextureOf(DrawList list) {
  const Vec2i size(list.width, list.height);
  return MakeRef<Texture>(size.x, size.y, [list = std::move(list)] { return Rasterize(list); });
}

}  // namespace

Handle<Camera> Camera::Main() {
  for (const Handle<Camera>& camera : *running) {
    if (camera && camera->isMain) return camera;
  }
  return {};
}

std::vector<Handle<Camera>> Camera::All() {
  std::vector<Handle<Camera>> all = *running;
  std::ranges::stable_sort(all, {}, [](const Handle<Camera>& camera) { return camera->depth; });
  return all;
}

void Camera::Awake() {
  if (!_only.empty()) cullingMask = BitsOf(std::exchange(_only, {}));
  cullingMask &= ~BitsOf(std::exchange(_except, {}));
}

void Camera::OnEnable() { running->emplace_back(this); }

void Camera::OnDisable() { std::erase(*running, Handle<Camera>(this)); }

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Rect Camera::ViewRect() const { return ViewRect(Aspect()); }

Rect Camera::ViewRect(float aspect) const {
  const Vec2 center(GetNode()->Position());
  const float halfHeight = HalfHeightAt(farClipPlane);
  const Vec2 reach(halfHeight * aspect, halfHeight);
  return Rect::FromMinMax(center - reach, center + reach);
}

float Camera::HalfHeightAt(float distance) const {
  if (orthographic) return orthographicSize;
  return distance * std::tan(glm::radians(fieldOfView) / 2);
}

bool Camera::Reaches(float distance) const {
  return orthographic || (distance >= nearClipPlane && distance <= farClipPlane);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 offset = world - GetNode()->Position();
  const float height = 2 * HalfHeightAt(offset.z);
  if (!(height != 0)) return {0.5f, 0.5f, offset.z};
  return {Vec2(offset) / Vec2(Aspect(), 1) / height + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec2 offset = (Vec2(viewport) - 0.5f) * Vec2(Aspect(), 1) * (2 * HalfHeightAt(viewport.z));
  return GetNode()->Position() + Vec3(offset, viewport.z);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(PixelSize(), 1));
}

// A perspective camera's ray through the point meets the plane as far in front as the plane is.
Vec3 Camera::ScreenToGround(Vec2 screen) const {
  const float distance = orthographic ? 0 : -GetNode()->Position().z;
  return {Vec2(ScreenToWorld({screen, distance})), 0};
}

Ref<Texture> Camera::Capture(int width, int height) {
  RunFrameHooks(FramePhase::Layout);
  return TextureOf(DrawCamera(*this, width, height));
}

Ref<Texture> CaptureScreen(int width, int height) {
  RunFrameHooks(FramePhase::Layout);
  return TextureOf(DrawScreen(width, height));
}

}  // namespace engine
