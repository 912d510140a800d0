#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <span>

#include "engine/assets/component_registry.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/render_index.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"

namespace engine {
namespace {

// From the world to the target's pixels, for what lies so far in front of the camera. The world
// lands on whole pixels, so that a camera that moves shifts every point alike.
Affine ToTarget(const Camera& camera, const DrawList& list, float distance) {
  const float scale = list.height / (2 * camera.HalfHeightAt(distance));
  const Vec2 center(camera.GetNode()->Position());
  return {{scale, 0},
          {0, -scale},
          glm::round(Vec2(-center.x, center.y) * scale + Vec2(list.width, list.height) / 2.0f)};
}

// A tipped camera draws the renderer flat, at the size and place of its node's point.
Affine Facing(const Camera& camera, const DrawList& list, Vec3 origin) {
  const Vec3 viewport = camera.WorldToViewport(origin);
  const float scale = list.height / (2 * camera.HalfHeightAt(viewport.z));
  const Vec2 at(viewport.x * static_cast<float>(list.width),
                (1 - viewport.y) * static_cast<float>(list.height));
  return {{scale, 0}, {0, -scale}, at - Vec2(origin.x, -origin.y) * scale};
}

float DistanceOf(const Camera& camera, const Renderer& renderer) {
  if (camera.pitch != 0) return camera.DistanceTo(renderer.GetNode()->Position());
  return renderer.GetNode()->Position().z - camera.GetNode()->Position().z;
}

Affine ToTarget(const Camera& camera, const DrawList& list, const Renderer& renderer,
                const Affine& flat) {
  if (camera.pitch != 0) return Facing(camera, list, renderer.GetNode()->Position());
  return camera.orthographic ? flat : ToTarget(camera, list, DistanceOf(camera, renderer));
}

// What the camera shows of the view, back to front. The keys of all lie in one list, so that
// sorting makes no list of its own for each.
std::vector<Renderer*> InDrawingOrder(const Camera& camera, const Rect& view) {
  struct Keyed {
    size_t first;
    size_t count;
    Renderer* renderer;
  };
  const std::vector<Renderer*> inView = RenderIndex::Get().InView(view, camera.cullingMask);
  std::vector<DrawOrder> keys;
  keys.reserve(inView.size());
  std::vector<Keyed> sorted;
  sorted.reserve(inView.size());
  for (Renderer* renderer : inView) {
    if (!camera.Reaches(DistanceOf(camera, *renderer)) || !renderer->IsShownBy(camera)) continue;
    const size_t first = keys.size();
    renderer->AddDrawOrders(keys);
    sorted.push_back({first, keys.size() - first, renderer});
  }
  const auto keysOf = [&](const Keyed& it) { return std::span(keys).subspan(it.first, it.count); };
  std::ranges::sort(sorted, [&](const Keyed& a, const Keyed& b) {
    return std::ranges::lexicographical_compare(keysOf(a), keysOf(b));
  });
  std::vector<Renderer*> ordered;
  ordered.reserve(sorted.size());
  for (const Keyed& it : sorted) ordered.push_back(it.renderer);
  return ordered;
}

void PaintView(const Camera& camera, DrawList& list) {
  if (list.width <= 0 || list.height <= 0 || !(camera.HalfHeightAt(camera.farClipPlane) > 0)) {
    return;
  }
  const Rect view = camera.ViewRect(static_cast<float>(list.width) / list.height);
  const Affine flat = ToTarget(camera, list, 0);
  if (camera.orthographic && camera.pitch == 0) {
    list.placements.push_back(flat);
    list.placedFrom.push_back(list.points.size());
  }

  for (Renderer* renderer : InDrawingOrder(camera, view)) {
    Guarded("painting", [&] {
      Painter painter(list, ToTarget(camera, list, *renderer, flat));
      painter.SetTransform(renderer->GetNode()->WorldTransform());
      painter.SetMaterial(renderer->material);
      renderer->Paint(painter);
    });
  }
}

// How many points the last frame's list of the screen had. The next is about as long, so it is
// made that long at once: growing it step by step would copy it again and again, through fresh
// memory that pushes what the rest of the frame reads out of the cache.
RunLocal<size_t> lastScreenPoints;

size_t ExpectedScreenPoints() { return *lastScreenPoints + *lastScreenPoints / 8; }

void RedrawTarget(const Camera& camera) {
  Texture& target = *camera.target;
  DrawList list = DrawCamera(camera, target.Width(), target.Height());
  // A picture cannot show itself.
  std::erase_if(list.batches, [&](const DrawList::Batch& it) { return it.texture == &target; });
  target.Replace(target.Width(), target.Height(),
                 [list = std::move(list)] { return Rasterize(list); });
}

}  // namespace

DrawList DrawCamera(const Camera& camera, int width, int height) {
  DrawList list{.width = width, .height = height, .background = ToPixel(camera.background)};
  PaintView(camera, list);
  return list;
}

DrawList DrawScreen(int width, int height) {
  DrawList list{.width = width, .height = height, .background = ToPixel(kBlack)};
  list.points.reserve(ExpectedScreenPoints());
  bool isFirst = true;
  for (const Handle<Camera>& camera : Camera::All()) {
    if (camera->target) continue;
    if (std::exchange(isFirst, false)) list.background = ToPixel(camera->background.WithAlpha(1));
    PaintView(*camera, list);
  }
  *lastScreenPoints = list.points.size();
  return list;
}

void UpdateCameras() {
  std::vector<Renderer*> seen;
  for (const Handle<Camera>& camera : Camera::All()) {
    const auto inView = RenderIndex::Get().InView(camera->ViewRect(), camera->cullingMask);
    seen.insert(seen.end(), inView.begin(), inView.end());
    if (camera->target) RedrawTarget(*camera);
  }
  RenderIndex::Get().SetVisible(seen);
}

void InstallRender() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<SortGroup>("SortGroup");
  RegisterComponent<IsoGrid>("IsoGrid");
  RegisterComponent<TileMap>("TileMap");
  RegisterComponent<LineRenderer>("LineRenderer");
  RegisterComponent<Particles>("Particles");
}

}  // namespace engine
