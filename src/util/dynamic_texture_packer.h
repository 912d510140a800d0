#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Texture;
}

namespace thornvale {

enum class FreeRectChoiceHeuristic {
  RectBestShortSideFit,
  RectBestLongSideFit,
  RectBestAreaFit,
  RectBottomLeftRule,
  RectContactPointRule,
};

// Packs rectangles of whole pixels into a bin by keeping its maximal free rectangles.
class DynamicTexturePacker {
 public:
  DynamicTexturePacker(int width, int height, bool rotations) { Init(width, height, rotations); }
  void Init(int width, int height, bool rotations);

  // Where the item went; the empty rectangle when it fits nowhere.
  Rect Insert(int width, int height, FreeRectChoiceHeuristic heuristic);
  // Places what fits, the best fitting first, and leaves the rest in `items`.
  void Insert(std::vector<Rect>& items, FreeRectChoiceHeuristic heuristic);
  float Occupancy() const;

  // Makes `atlas` a square holding all the textures, doubling its side until they fit, and gives
  // their places in texture coordinates. When the limit is passed it gives and changes nothing.
  static std::optional<std::vector<Rect>> PackTextures(Texture& atlas,
                                                       std::span<const Ref<Texture>> textures,
                                                       int width, int height, int padding,
                                                       int limit);

  int binWidth = 0;
  int binHeight = 0;
  bool allowRotations = false;
  std::vector<Rect> usedRectangles;
  std::vector<Rect> freeRectangles;

 private:
  // The lesser score is the better.
  using Score = std::pair<float, float>;
  struct Candidate {
    Rect place;
    Score score;
  };

  std::optional<Candidate> FindPlace(Vec2 size, FreeRectChoiceHeuristic heuristic) const;
  std::optional<Score> Rate(const Rect& place, const Rect& free,
                            FreeRectChoiceHeuristic heuristic) const;
  float ContactLength(const Rect& place) const;
  void Place(const Rect& place);
  void PruneFreeRectangles();
};

}  // namespace thornvale
