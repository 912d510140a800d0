#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

// How many widths the tip of a sharp corner may stand out.
constexpr float kLongestMitre = 3;

Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

// From a point to the left edge of a band of width two, where two stretches meet in it.
Vec2 Mitre(Vec2 leftBefore, Vec2 leftAfter) {
  const float closeness = 1 + glm::dot(leftBefore, leftAfter);
  if (closeness < 2 / (kLongestMitre * kLongestMitre)) return leftBefore;
  return (leftBefore + leftAfter) / closeness;
}

}  // namespace

void LineRenderer::Paint(Painter& painter) {
  std::vector<Vec2> path(points.begin(), points.end());
  if (loop && !path.empty()) path.push_back(path.front());
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2) return;

  const size_t last = path.size() - 1;
  const bool closed = path.front() == path.back();
  const auto leftOf = [&](size_t stretch) { return LeftOf(path[stretch], path[stretch + 1]); };
  const auto edge = [&](size_t i, float side) {
    const Vec2 before = leftOf(i > 0 ? i - 1 : closed ? last - 1 : 0);
    const Vec2 after = leftOf(i < last ? i : closed ? 0 : last - 1);
    const float t = static_cast<float>(i) / last;
    const Vec2 offset = Mitre(before, after) * side * Lerp(startWidth, endWidth, t) / 2.0f;
    return Vertex{path[i] + offset, {t, (side + 1) / 2}, Lerp(startColor, endColor, t)};
  };
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < last; ++i) {
    vertices.insert(vertices.end(), {edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1)});
  }
  if (worldSpace) painter.SetTransform({});
  painter.DrawQuads(texture, vertices);
}

}  // namespace engine
