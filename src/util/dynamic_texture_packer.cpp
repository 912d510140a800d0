/*
 * Fits rectangles into a bin and builds texture atlases from the result. FindPlace tries an item
 * at the bottom-left corner of each free rectangle and keeps the best score from Rate; Place then
 * cuts the chosen area out of the free list and records it as used. Free rectangles may overlap
 * one another, so each placement has to update all of them before the next search. PackTextures
 * works on top of this: it finds room for the whole set first, and only then copies pixels.
 */
#include "util/dynamic_texture_packer.h"

#include <algorithm>

#include "engine/assets/texture.h"

namespace thornvale {
namespace {

// Shared edges count as enclosed, so a rectangle encloses its equal, and an item exactly the size
// of a free rectangle fits.
bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min(), inner.min())) &&
         glm::all(glm::lessThanEqual(inner.max(), outer.max()));
}

// The up to four maximal rectangles that `taken` leaves of `free`.
void AppendLeftovers(const Rect& free, const Rect& taken, std::vector<Rect>& pieces) {
  // The strips below, above, left and right of `taken`, each running the full length of `free`.
  // With `free` 10 by 10 and `taken` 4 by 3, both at (0, 0), the strips below and left are empty
  // and dropped; (0, 3)-(10, 10) and (4, 0)-(10, 10) remain and overlap in the corner.
  for (const Rect& piece : {Rect::FromMinMax(free.min(), {free.max().x, taken.y}),
                            Rect::FromMinMax({free.x, taken.max().y}, free.max()),
                            Rect::FromMinMax(free.min(), {taken.x, free.max().y}),
                            Rect::FromMinMax({taken.max().x, free.y}, free.max())}) {
    if (piece.width > 0 && piece.height > 0) pieces.push_back(piece);
  }
}

// The texture's own rectangle, placed with as much of its padding as there is room for.
std::optional<Rect> PlacePadded(DynamicTexturePacker& packer, const Texture& texture, int padding) {
  // Padding on both axes is tried first, then on x alone, then on y alone, then none, so a tight
  // bin costs padding before it costs a larger atlas.
  for (const Vec2i extra : {Vec2i(padding), Vec2i(padding, 0), Vec2i(0, padding), Vec2i(0)}) {
    const Rect place = packer.Insert(texture.Width() + extra.x, texture.Height() + extra.y,
                                     FreeRectChoiceHeuristic::RectBestAreaFit);
    // A height of 0 is how Insert reports that nothing fitted. The padding stays reserved in the
    // packer to the right and on top, but is cut from the rectangle returned.
    if (place.height > 0) return Rect::FromMinMax(place.min(), place.min() + texture.Size());
  }
  return std::nullopt;
}

std::optional<std::vector<Rect>> PlaceAll(std::span<const Ref<Texture>> textures, int side,
                                          int padding) {
  // No rotations, because Paste copies rows upright and could not fill a turned place.
  DynamicTexturePacker packer(side, side, false);
  std::vector<Rect> places;
  for (const Ref<Texture>& texture : textures) {
    // A null texture gets an empty rectangle, which keeps places and textures matched by index.
    const std::optional<Rect> place = texture ? PlacePadded(packer, *texture, padding) : Rect();
    if (!place) return std::nullopt;
    places.push_back(*place);
  }
  return places;
}

// Places count from the bottom, and a bitmap's rows from the top.
void Paste(Texture& texture, const Rect& place, Bitmap& atlas) {
  // Brought to the texture's stated size, which is the size its place was reserved for.
  const Bitmap picture = texture.Pixels().Resized(texture.Width(), texture.Height());
  // In an atlas 64 high, a place from y 0 to 16 starts at row 48 and fills rows 48 to 63.
  const int top = atlas.height - static_cast<int>(place.max().y);
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.At(0, y), picture.width, &atlas.At(static_cast<int>(place.x), top + y));
  }
}

}  // namespace

// Forgets earlier placements, so the same packer can be filled anew.
void DynamicTexturePacker::Init(int width, int height, bool rotations) {
  binWidth = width;
  binHeight = height;
  allowRotations = rotations;
  usedRectangles.clear();
  freeRectangles = {Rect::FromMinMax(Vec2(0), Vec2(width, height))};
}

Rect DynamicTexturePacker::Insert(int width, int height, FreeRectChoiceHeuristic heuristic) {
  const std::optional<Candidate> best = FindPlace(Vec2(width, height), heuristic);
  if (!best) return {};
  Place(best->place);
  return best->place;
}

// The positions are not written back to `items`; they are found in usedRectangles, in the order of
// placing.
void DynamicTexturePacker::Insert(std::vector<Rect>& items, FreeRectChoiceHeuristic heuristic) {
  // Each placement changes the free rectangles, so all remaining items are rated again in every
  // round.
  while (true) {
    std::optional<Candidate> best;
    auto chosen = items.end();
    for (auto item = items.begin(); item != items.end(); ++item) {
      const std::optional<Candidate> candidate = FindPlace(glm::trunc(item->size()), heuristic);
      // On equal scores the earlier item stays chosen.
      if (!candidate || (best && candidate->score >= best->score)) continue;
      best = candidate;
      chosen = item;
    }
    if (!best) return;
    Place(best->place);
    items.erase(chosen);
  }
}

float DynamicTexturePacker::Occupancy() const {
  float area = 0;
  for (const Rect& used : usedRectangles) area += used.width * used.height;
  return area / static_cast<float>(binWidth * binHeight);
}

std::optional<DynamicTexturePacker::Candidate> DynamicTexturePacker::FindPlace(
    Vec2 size, FreeRectChoiceHeuristic heuristic) const {
  std::optional<Candidate> best;
  const auto consider = [&](const Rect& free, float width, float height) {
    const Rect place = {free.x, free.y, width, height};
    // This is the test for fit; Rate therefore sees no negative leftovers.
    if (!Encloses(free, place)) return;
    const std::optional<Score> score = Rate(place, free, heuristic);
    if (score && (!best || *score < best->score)) best = {place, *score};
  };
  for (const Rect& free : freeRectangles) {
    consider(free, size.x, size.y);
    if (allowRotations) consider(free, size.y, size.x);
  }
  return best;
}

std::optional<DynamicTexturePacker::Score> DynamicTexturePacker::Rate(
    const Rect& place, const Rect& free, FreeRectChoiceHeuristic heuristic) const {
  // Scores compare by their first number, and by the second on a tie. An item of 6 by 5 in a free
  // 10 by 8 leaves 4 and 3, which gives (3, 4) for the short side, (4, 3) for the long side and
  // (50, 3) for the area.
  const Vec2 leftover = free.size() - place.size();
  const float shorter = std::min(leftover.x, leftover.y);
  const float longer = std::max(leftover.x, leftover.y);
  switch (heuristic) {
    case FreeRectChoiceHeuristic::RectBestShortSideFit:
      return Score(shorter, longer);
    case FreeRectChoiceHeuristic::RectBestLongSideFit:
      return Score(longer, shorter);
    case FreeRectChoiceHeuristic::RectBestAreaFit:
      return Score(free.width * free.height - place.width * place.height, shorter);
    case FreeRectChoiceHeuristic::RectBottomLeftRule:
      // The lowest top edge wins, then the leftmost place.
      return Score(place.max().y, place.x);
    case FreeRectChoiceHeuristic::RectContactPointRule:
      // Negated, since more contact is better and the lesser score wins.
      return Score(-ContactLength(place), 0);
  }
  return std::nullopt;
}

float DynamicTexturePacker::ContactLength(const Rect& place) const {
  float length = 0;
  if (place.x == 0 || place.max().x == binWidth) length += place.height;
  if (place.y == 0 || place.max().y == binHeight) length += place.width;
  for (const Rect& used : usedRectangles) {
    const Rect common = used.Intersection(place);
    if (used.x == place.max().x || used.max().x == place.x) length += common.height;
    if (used.y == place.max().y || used.max().y == place.y) length += common.width;
  }
  return length;
}

void DynamicTexturePacker::Place(const Rect& place) {
  std::vector<Rect> pieces;
  // The pieces are gathered apart, because growing freeRectangles inside this loop would
  // invalidate it. The rectangles that were cut are erased only afterwards, as the cutting still
  // reads them.
  for (const Rect& free : freeRectangles) {
    if (free.Overlaps(place)) AppendLeftovers(free, place, pieces);
  }
  std::erase_if(freeRectangles, [&](const Rect& free) { return free.Overlaps(place); });
  freeRectangles.insert(freeRectangles.end(), pieces.begin(), pieces.end());
  PruneFreeRectangles();
  usedRectangles.push_back(place);
}

void DynamicTexturePacker::PruneFreeRectangles() {
  // The index stays put after an erase, since the next rectangle slides into its slot. Erasing one
  // at a time also keeps one of two equal rectangles: once the first is gone, the second has no
  // twin left to enclose it.
  for (size_t i = 0; i < freeRectangles.size();) {
    const Rect& inner = freeRectangles[i];
    const bool enclosed = std::ranges::any_of(freeRectangles, [&](const Rect& outer) {
      return &outer != &inner && Encloses(outer, inner);
    });
    if (enclosed) {
      freeRectangles.erase(freeRectangles.begin() + i);
    } else {
      ++i;
    }
  }
}

std::optional<std::vector<Rect>> DynamicTexturePacker::PackTextures(
    Texture& atlas, std::span<const Ref<Texture>> textures, int width, int height, int padding,
    int limit) {
  if (width > limit && height > limit) return std::nullopt;
  // At least 1, so that doubling makes progress from a size of 0. A request of 300 by 200 tries
  // 300, then 600, then 1200.
  const int side = std::max({width, height, 1});
  std::optional<std::vector<Rect>> places = PlaceAll(textures, side, padding);
  if (!places) return PackTextures(atlas, textures, 2 * side, side, padding, limit);

  Bitmap pixels(side, side);
  for (size_t i = 0; i < textures.size(); ++i) {
    Rect& place = (*places)[i];
    if (textures[i]) Paste(*textures[i], place, pixels);
    // Done after Paste, which needs pixels. In an atlas of side 64, the range 16 to 32 becomes
    // 0.25 to 0.5.
    place = Rect::FromMinMax(place.min() / Vec2(side), place.max() / Vec2(side));
  }
  atlas.Replace(std::move(pixels));
  return places;
}

}  // namespace thornvale
