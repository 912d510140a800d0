/*
 * Hands out room on a page in shelves and takes it back, and builds the borders that keep
 * neighbouring pictures apart. Place cuts room from the left of a gap; Free must get the same
 * corner and size back, and joins gaps so that an empty shelf can be told by its single full gap.
 */
#include "engine/render/texture_pages.h"

#include <algorithm>

namespace engine {
namespace {

int ShelfHeight(int height) {
  // Rounds up to a whole step: 13 becomes 16, and 16 stays.
  return (height + ShelfPacker::kHeightStep - 1) / ShelfPacker::kHeightStep *
         ShelfPacker::kHeightStep;
}

}  // namespace

std::optional<Vec2i> ShelfPacker::Place(Vec2i size) {
  if (size.x <= 0 || size.y <= 0 || size.x > _size.x || size.y > _size.y) return std::nullopt;
  const int height = ShelfHeight(size.y);
  Shelf* best = nullptr;
  std::vector<Gap>::iterator bestGap;
  for (Shelf& shelf : _shelves) {
    // A picture that needs 32 rows takes a shelf of 32 or 40, but not one of 48.
    if (shelf.height < height || shelf.height > height + height / 4) continue;
    if (best && best->height <= shelf.height) continue;
    const auto gap =
        std::ranges::find_if(shelf.gaps, [&](const Gap& it) { return it.width >= size.x; });
    if (gap == shelf.gaps.end()) continue;
    best = &shelf;
    bestGap = gap;
  }
  if (best) {
    const Vec2i corner(bestGap->left, best->top);
    bestGap->left += size.x;
    bestGap->width -= size.x;
    // No gap of zero width may stay, or an emptied shelf would hold more than one gap and never be
    // given up.
    if (bestGap->width == 0) best->gaps.erase(bestGap);
    return corner;
  }
  const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  if (top + height > _size.y) return std::nullopt;
  Shelf& shelf = _shelves.emplace_back(Shelf{top, height, {}});
  if (size.x < _size.x) shelf.gaps.push_back({size.x, _size.x - size.x});
  return Vec2i(0, top);
}

void ShelfPacker::Free(Vec2i corner, Vec2i size) {
  const auto shelf =
      std::ranges::find_if(_shelves, [&](const Shelf& it) { return it.top == corner.y; });
  if (shelf == _shelves.end()) return;
  std::vector<Gap>& gaps = shelf->gaps;
  auto after = std::ranges::find_if(gaps, [&](const Gap& gap) { return gap.left > corner.x; });
  Gap freed{corner.x, size.x};
  // Joins the gap on the right first, then the one on the left, so room that fills the space
  // between two gaps leaves one.
  if (after != gaps.end() && after->left == freed.left + freed.width) {
    freed.width += after->width;
    after = gaps.erase(after);
  }
  if (after != gaps.begin() && std::prev(after)->left + std::prev(after)->width == freed.left) {
    std::prev(after)->width += freed.width;
  } else {
    gaps.insert(after, freed);
  }
  // An empty shelf at the bottom gives its rows back, and so may the one above it then.
  const auto isEmpty = [&](const Shelf& it) {
    return it.gaps.size() == 1 && it.gaps.front().left == 0 && it.gaps.front().width == _size.x;
  };
  while (!_shelves.empty() && isEmpty(_shelves.back())) _shelves.pop_back();
}

Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2 * kPageBorder, bitmap.height + 2 * kPageBorder);
  // Without pixels the clamps below would have an upper bound of -1, under their lower one.
  if (bitmap.width == 0 || bitmap.height == 0) return bordered;
  for (int y = 0; y < bordered.height; ++y) {
    const int fromY = std::clamp(y - kPageBorder, 0, bitmap.height - 1);
    for (int x = 0; x < bordered.width; ++x) {
      bordered.At(x, y) = bitmap.At(std::clamp(x - kPageBorder, 0, bitmap.width - 1), fromY);
    }
  }
  return bordered;
}

}  // namespace engine
