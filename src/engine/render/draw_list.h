#pragma once

#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/base/math.h"
#include "engine/scene/affine.h"

namespace engine {

// Triangles ready for the window or the software rasterizer, back to front, in pixels from the
// top left of the target.
struct DrawList {
  struct Point {
    float x, y;
    Pixel color;
    float u, v;  // From the top left of the texture.
  };
  struct Clip {
    int left, top, right, bottom;

    bool operator==(const Clip&) const = default;
  };
  struct Batch {
    Ref<Texture> texture;  // None draws plain colour.
    Clip clip;
    bool additive;
    size_t first, count;  // Of `points`, three to a triangle.
  };

  int width = 0;
  int height = 0;
  Pixel background;
  std::vector<Point> points;
  std::vector<Batch> batches;
  // How each flat camera that painted the list placed the world on it, in the order painted. Where
  // one has moved by whole pixels since the list before, what it showed then has moved alike.
  std::vector<Affine> placements;
  // Where in `points` the camera of each placement began to paint.
  std::vector<size_t> placedFrom;
};

Pixel ToPixel(Color color);

// Draws the list without a window.
Bitmap Rasterize(const DrawList& list);
// Draws the list's points from `from` to `to` over `target`, a picture of the list's size whose
// colours are multiplied by alpha, touching only what lies inside `area`. A batch begins on a
// multiple of three points, so `from` must be one too.
void RasterizeOnto(const DrawList& list, Bitmap& target, const DrawList::Clip& area, size_t from,
                   size_t to);

}  // namespace engine
