/*
 * Paints a colour over a rectangle except for a hole, and lets taps through there. The hole is
 * another node's world rectangle brought into this node's space, worked out anew on each call, so
 * it follows that node. Paint fills strips around the hole's box, then adds triangles between the
 * box and a round or rounded outline. The tap test uses the same hole unless tapHole replaces it,
 * and cornerRadius shapes only what is drawn.
 */
#include "engine/widgets/hole_veil.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kEllipseSteps = 64;
constexpr int kCornerSteps = 12;

// Where the ray from the box's centre at this angle leaves the box.
Vec2 OnBoxEdge(const Rect& box, float angle) {
  const Vec2 half = box.size() / 2.f;
  const Vec2 ray(std::cos(angle), std::sin(angle));
  // The ray leaves by the side it meets first, hence the smaller distance below. A ray nearly
  // parallel to a side gets a huge distance in place of a division by zero.
  const float tx = std::abs(ray.x) > 1e-6f ? half.x / std::abs(ray.x) : 1e30f;
  const float ty = std::abs(ray.y) > 1e-6f ? half.y / std::abs(ray.y) : 1e30f;
  return box.center() + ray * std::min(tx, ty);
}

Vec2 OnEllipse(const Rect& box, float angle) {
  return box.center() + Vec2(std::cos(angle), std::sin(angle)) * (box.size() / 2.f);
}

// Angles around the box, with its corners among them, so that each step stays on one edge.
std::vector<float> AnglesAround(const Rect& box) {
  std::vector<float> angles;
  // Both 0 and the full turn are included, which closes the ring.
  for (int step = 0; step <= kEllipseSteps; ++step) {
    angles.push_back(2 * std::numbers::pi_v<float> * static_cast<float>(step) / kEllipseSteps);
  }
  // For a box 40 wide and 30 high this is about 0.64 radians; the other three corners mirror it.
  const float corner = std::atan2(box.height, box.width);
  for (const float angle :
       {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
        2 * std::numbers::pi_v<float> - corner}) {
    angles.push_back(angle);
  }
  std::ranges::sort(angles);
  return angles;
}

}  // namespace

std::optional<Rect> HoleVeil::RectOf(Handle<Node> node) const {
  if (!node || !node->ActiveInTree()) return std::nullopt;
  const Rect world = node->WorldRect();
  const Vec2 a(GetNode()->WorldToLocal(Vec3(world.min(), 0)));
  const Vec2 b(GetNode()->WorldToLocal(Vec3(world.max(), 0)));
  // Sorted again, because the transform can swap the corners, as in a mirrored node.
  return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

bool HoleVeil::InHole(Vec2 local) const {
  // With tapHole set, the hole that shows has no say: taps pass in the whole box of that node, and
  // nowhere while it is inactive.
  if (tapHole) {
    const std::optional<Rect> box = RectOf(tapHole);
    return box && box->Contains(local);
  }
  const std::optional<Rect> box = HoleRect();
  if (!box || !box->Contains(local)) return false;
  if (!round) return true;
  const Vec2 half = box->size() / 2.f;
  if (half.x <= 0 || half.y <= 0) return false;
  // Dividing by the half size turns the ellipse into a unit circle: in a box of 200 by 100, a
  // point (50, 25) from the centre becomes (0.5, 0.5), whose dot product 0.5 is inside.
  const Vec2 unit = (local - box->center()) / half;
  return glm::dot(unit, unit) < 1;
}

bool HoleVeil::Covers(Vec2 local) const { return Graphic::Covers(local) && !InHole(local); }

void HoleVeil::Paint(Painter& painter) {
  if (color.a <= 0) return;
  const Rect whole = GetNode()->LocalRect();
  const std::optional<Rect> found = HoleRect();
  const Rect box = found ? found->Intersection(whole) : Rect{};
  if (box.width <= 0 || box.height <= 0) return painter.FillRect(whole, color);
  const auto fill = [&](Vec2 min, Vec2 max) {
    if (max.x > min.x && max.y > min.y) painter.FillRect(Rect::FromMinMax(min, max), color);
  };
  // Two strips of full width, then two between them beside the hole. They do not overlap, so a
  // translucent colour is not laid on twice.
  fill(whole.min(), {whole.max().x, box.y});
  fill({whole.x, box.max().y}, whole.max());
  fill({whole.x, box.y}, {box.x, box.max().y});
  fill({box.max().x, box.y}, {whole.max().x, box.max().y});
  // The curves get the hole before it was cut to the veil, so they keep their shape where it runs
  // past the edge; the clip trims them.
  if (round) {
    PaintAroundEllipse(painter, *found);
  } else if (cornerRadius > 0) {
    PaintRoundedCorners(painter, *found);
  }
}

// Fills each corner of the box outside a quarter circle of the corner radius.
void HoleVeil::PaintRoundedCorners(Painter& painter, const Rect& box) const {
  // Held to half the shorter side so that neighbouring arcs do not cross: 60 in a box of 80 by 50
  // becomes 25.
  const float radius = std::min({cornerRadius, box.width / 2, box.height / 2});
  if (radius <= 0) return;
  std::vector<Vertex> triangles;
  const Vec2 min = box.min(), max = box.max();
  for (const Vec2 corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const Vec2 inward(corner.x == min.x ? 1.f : -1.f, corner.y == min.y ? 1.f : -1.f);
    const Vec2 centre = corner + inward * radius;
    const auto onArc = [&](int step) {
      const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / kCornerSteps;
      // Runs from the box's vertical side at angle 0 to its horizontal side at a quarter turn.
      return centre - inward * Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    for (int step = 1; step <= kCornerSteps; ++step) {
      for (const Vec2 point : {corner, onArc(step - 1), onArc(step)}) {
        triangles.push_back({.position = point, .color = color});
      }
    }
  }
  painter.PushClip(GetNode()->LocalRect());
  painter.DrawTriangles(nullptr, triangles);
  painter.PopClip();
}

// Fills the corners of the box that lie outside the ellipse inscribed in it.
void HoleVeil::PaintAroundEllipse(Painter& painter, const Rect& box) const {
  const std::vector<float> angles = AnglesAround(box);
  std::vector<Vertex> triangles;
  for (size_t i = 1; i < angles.size(); ++i) {
    const Vec2 e0 = OnEllipse(box, angles[i - 1]), e1 = OnEllipse(box, angles[i]);
    const Vec2 b0 = OnBoxEdge(box, angles[i - 1]), b1 = OnBoxEdge(box, angles[i]);
    // The piece between ellipse and box edge over one step, as two triangles.
    for (const Vec2 corner : {e0, b0, b1, e0, b1, e1}) {
      triangles.push_back({.position = corner, .color = color});
    }
  }
  painter.PushClip(GetNode()->LocalRect());
  painter.DrawTriangles(nullptr, triangles);
  painter.PopClip();
}

}  // namespace engine
