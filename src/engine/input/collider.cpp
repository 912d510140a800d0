/*
 * Finds which nodes lie under a point, for picking and for pointer events. Colliders enter a
 * run-local table while enabled; CollidersAt asks those on the wanted layers whether they hold the
 * world point and sorts the hits by drawing order. Each shape is tested in its node's own space.
 * PickNodes starts from a camera's screen point and drops repeated nodes, and ColliderHitProvider
 * passes the result on as hits.
 */
#include "engine/input/collider.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// The running colliders, each with its number in the order of enabling.
struct Registry {
  // The keys are plain pointers, so a collider must be disabled before it is destroyed.
  std::unordered_map<Collider*, int64_t> running;
  int64_t enabled = 0;
};
RunLocal<Registry> registry;

std::optional<Vec2> ToLocal(const Node& node, Vec2 worldPoint) {
  const Affine& placement = node.WorldTransform();
  // A node scaled to zero has no inverse placement, so no point hits it.
  if (placement.Determinant() == 0) return std::nullopt;
  return placement.Inverse().Apply(worldPoint);
}

// Greater is in front.
std::tuple<int, int, float, float> DrawingOrder(const Node& node) {
  const Vec3 at = node.Position();
  const auto orderOf = [&](const auto& sorted) {
    // With equal layer and order the smaller z is in front, then the smaller y: y 1 beats y 3,
    // since -1 is greater than -3.
    return std::tuple(SortingLayerRank(sorted->sortingLayer), sorted->sortingOrder, -at.z, -at.y);
  };
  // A sort group wins over the node's own renderer, but z and y still come from the node itself.
  if (const auto group = node.GetInParents<SortGroup>()) return orderOf(group);
  if (const auto renderer = node.GetInChildren<Renderer>()) return orderOf(renderer);
  return {0, 0, -at.z, -at.y};
}

}  // namespace

bool IsOpaqueAt(const SpriteRenderer& renderer, Vec2 worldPoint) {
  constexpr int kLeastAlpha = 64;
  const auto point = ToLocal(*renderer.GetNode(), worldPoint);
  const auto box = renderer.LocalBounds();
  if (!renderer.GetSprite() || !point || !box || !box->Contains(*point)) return false;
  // The place in the box from 0 to 1 on each axis, counted from its lowest corner.
  const Vec2 share = (*point - box->min()) / box->size();
  const Bitmap& picture = renderer.GetSprite()->texture->Pixels();
  if (picture.pixels.empty()) return false;
  const auto pixel = [](float at, int count) {
    // On the far edge the share is 1, and 1 * 64 would be pixel 64 of a picture whose last is 63,
    // hence the clamp.
    return Clamp(FloorToInt(at * count), 0, count - 1);
  };
  // Rows run against y: in a picture 100 high, a share of 0.25 reads row 75, or row 25 when
  // flipped.
  return picture
             .At(pixel(renderer.FlipX() ? 1 - share.x : share.x, picture.width),
                 pixel(renderer.FlipY() ? share.y : 1 - share.y, picture.height))
             .a >= kLeastAlpha;
}

bool Collider::Contains(Vec2 worldPoint) const {
  const auto point = ToLocal(*GetNode(), worldPoint);
  // Taken off in the node's space, so the offset turns and scales with the node.
  return point && ContainsLocal(*point - offset);
}

void Collider::OnEnable() { registry->running[this] = ++registry->enabled; }
void Collider::OnDisable() { registry->running.erase(this); }

bool BoxCollider::ContainsLocal(Vec2 point) const {
  // The renderer is asked only when no size is set. One without bounds falls through to the unit
  // square, from -0.5 to 0.5.
  if (const Handle<Renderer> renderer = size ? nullptr : Get<Renderer>()) {
    if (const auto box = renderer->LocalBounds()) return box->Contains(point);
  }
  const Vec2 half = size.value_or(Vec2(1, 1)) / 2.f;
  return Rect::FromMinMax(-half, half).Contains(point);
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
  if (points.empty()) {
    // The point comes in less the offset, so going back to the world shifts the tested place by
    // the offset too.
    const Vec2 worldPoint = GetNode()->WorldTransform().Apply(point);
    return std::ranges::any_of(GetNode()->GetAllInChildren<SpriteRenderer>(),
                               [&](const auto& sprite) { return IsOpaqueAt(*sprite, worldPoint); });
  }
  // Inside when a ray to the right crosses an odd number of edges.
  bool inside = false;
  // Starting from the last point counts the edge that closes the shape.
  Vec2 from = points.back();
  for (const Vec2 to : points) {
    // The first test passes only when the ends lie on different sides of the height, so a level
    // edge is skipped and the division never meets zero. For the square from (0,0) to (2,2) and
    // the point (1,1), the edge at x 2 is crossed and the one at x 0 is not: one crossing, inside.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

std::vector<Handle<Collider>> CollidersAt(Vec2 worldPoint, LayerBits layers) {
  std::vector<Handle<Collider>> found;
  for (const auto& [collider, number] : registry->running) {
    if ((LayerBit(collider->GetNode()->layer) & layers) != 0 && collider->Contains(worldPoint)) {
      found.emplace_back(collider);
    }
  }
  std::ranges::sort(found, std::greater(), [](const Handle<Collider>& collider) {
    // Ties go to the collider enabled last. The table itself has no order, so without the number
    // equal colliders could come out in any order.
    return std::pair(DrawingOrder(*collider->GetNode()), registry->running.at(collider.get()));
  });
  return found;
}

std::vector<Handle<Node>> PickNodes(Handle<Camera> camera, Vec2 screenPoint) {
  std::vector<Handle<Node>> nodes;
  const Vec2 worldPoint(camera->ScreenToGround(screenPoint));
  for (const auto& collider : CollidersAt(worldPoint, camera->cullingMask)) {
    // A node with several colliders keeps the place of its frontmost one.
    if (std::ranges::count(nodes, collider->GetNode()) == 0) nodes.push_back(collider->GetNode());
  }
  return nodes;
}

void ColliderHitProvider::CollectHits(Vec2 screenPoint, std::vector<Hit>& hits, HitFor) {
  const Handle<Camera> camera = Get<Camera>();
  if (!camera || !camera->IsRunning()) return;
  // Behind any canvas of the same camera.
  constexpr int64_t kOrder = std::numeric_limits<int64_t>::min();
  for (const Handle<Node>& node : PickNodes(camera, screenPoint)) {
    hits.push_back({node, camera, camera->ScreenToGround(screenPoint), kOrder});
  }
}

}  // namespace engine
