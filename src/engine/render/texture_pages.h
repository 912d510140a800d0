#pragma once

#include <optional>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace engine {

// Room on a page of pictures, in shelves: rows as high as the pictures on them, each filled from
// the left. A picture goes on the lowest shelf with a gap wide enough that is at most a quarter
// higher than it, or on a new shelf below the last; what a freed picture leaves is a gap for the
// next one.
class ShelfPacker {
 public:
  // Shelves are as high as a picture, rounded up to this.
  static constexpr int kHeightStep = 8;

  explicit ShelfPacker(Vec2i size) : _size(size) {}

  // The top left corner of the room given, if there is any.
  std::optional<Vec2i> Place(Vec2i size);
  // Gives back the room that Place gave for the same size at that corner.
  void Free(Vec2i corner, Vec2i size);
  bool IsEmpty() const { return _shelves.empty(); }

 private:
  // Free runs of columns, left to right, none touching another.
  struct Gap {
    int left, width;
  };
  struct Shelf {
    int top, height;
    std::vector<Gap> gaps;
  };

  Vec2i _size;
  std::vector<Shelf> _shelves;  // Top to bottom, each below the one before.
};

// The window draws a small picture from a shared page, where the driver's filter would reach into
// its neighbours at its edges. Around it goes a border of its edge pixels repeated, so that it is
// sampled as a picture of its own is, whose edges are held.
inline constexpr int kPageBorder = 2;

// The bitmap within a border of `kPageBorder` that repeats its outermost pixels.
Bitmap WithRepeatedEdges(const Bitmap& bitmap);

}  // namespace engine
