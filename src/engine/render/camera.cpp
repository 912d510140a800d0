/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport (0 to 1
 * across the view) and screen pixels. The conversions rest on HalfHeightAt and on the axes that
 * Forward and Up derive from the pitch, and they carry the distance along Forward as z. Rays and
 * ground points are built on them. Captures run the layout hooks before they draw.
 */
#include "engine/render/camera.h"

#include <limits>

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

// The size is read before the list is moved into the callback, as arguments are evaluated in no
// fixed order.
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
  // Lowest depth first; cameras of equal depth stay in the order in which they were enabled.
  std::ranges::stable_sort(all, {}, [](const Handle<Camera>& camera) { return camera->depth; });
  return all;
}

void Camera::Awake() {
  // A list of only these layers replaces the mask, and the exceptions are then taken out of the
  // result, so a layer named in both is not drawn. The exchange empties both lists, leaving later
  // changes to the mask alone.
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
  // Untipped, the far plane's rectangle holds the nearer ones. A tipped view needs the bounds of
  // all eight corners of its near and far planes.
  if (pitch == 0) return Rect::FromMinMax(center - reach, center + reach);
  // What a tipped view takes in, from its near plane to its far one.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const float distance : {orthographic ? 0.f : nearClipPlane, farClipPlane}) {
    const float half = HalfHeightAt(distance);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      const Vec3 point = GetNode()->Position() + Forward() * distance +
                         Vec3(corner.x * half * aspect, 0, 0) + Up() * (corner.y * half);
      low = glm::min(low, Vec2(point));
      high = glm::max(high, Vec2(point));
    }
  }
  return Rect::FromMinMax(low, high);
}

// A pitch of 0 looks along +z; 90 looks along -y, with Up along +z. Both stay unit length and at
// right angles to the x axis, which the pitch never turns.
Vec3 Camera::Forward() const {
  const float tip = glm::radians(pitch);
  return {0, -std::sin(tip), std::cos(tip)};
}

Vec3 Camera::Up() const {
  const float tip = glm::radians(pitch);
  return {0, std::cos(tip), std::sin(tip)};
}

float Camera::DistanceTo(Vec3 world) const {
  return glm::dot(world - GetNode()->Position(), Forward());
}

float Camera::HalfHeightAt(float distance) const {
  if (orthographic) return orthographicSize;
  return distance * std::tan(glm::radians(fieldOfView) / 2);
}

bool Camera::Reaches(float distance) const {
  return orthographic || (distance >= nearClipPlane && distance <= farClipPlane);
}

// Orthographic with a half height of 5 and an aspect of 2, a point 5 right and 5 up gives 5 / 2 /
// 10 + 0.5 = 0.75 and 5 / 10 + 0.5 = 1.
Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 along = world - GetNode()->Position();
  const Vec3 offset{along.x, glm::dot(along, Up()), glm::dot(along, Forward())};
  const float height = 2 * HalfHeightAt(offset.z);
  // In a perspective camera's own plane the view has no height to divide by, so the point counts
  // as the centre.
  if (!(height != 0)) return {0.5f, 0.5f, offset.z};
  return {Vec2(offset) / Vec2(Aspect(), 1) / height + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Vec2 offset = (Vec2(viewport) - 0.5f) * Vec2(Aspect(), 1) * (2 * HalfHeightAt(viewport.z));
  return GetNode()->Position() + Vec3(offset.x, 0, 0) + Up() * offset.y + Forward() * viewport.z;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  return ViewportToWorld(screen / Vec3(PixelSize(), 1));
}

// A perspective camera's ray through the point meets the plane as far in front as the plane is.
Vec3 Camera::ScreenToGround(Vec2 screen) const {
  // The ground is the plane z = 0: a camera at z = -10 has it 10 in front. Orthographic views give
  // the same x and y at any distance.
  if (pitch == 0) {
    const float distance = orthographic ? 0 : -GetNode()->Position().z;
    return {Vec2(ScreenToWorld({screen, distance})), 0};
  }
  const auto [from, way] = ScreenPointToRay(screen);
  // A ray parallel to the ground never meets it, so its start stands in. Otherwise, from z = -10
  // with way.z = 0.5, the ray is followed for 20.
  if (way.z == 0) return {Vec2(from), 0};
  return from + way * (-from.z / way.z);
}

std::pair<Vec3, Vec3> Camera::ScreenPointToRay(Vec2 screen) const {
  if (orthographic) return {ScreenToWorld({screen, 0}), Forward()};
  const Vec3 from = GetNode()->Position();
  return {from, glm::normalize(ScreenToWorld({screen, 1}) - from)};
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
