#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {

// The eight cells around one, clockwise from the top of the screen. A set of them has bit i for
// entry i.
inline constexpr Vec2i kNeighbourOffsets[8] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                                               {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
using Neighbours = uint8_t;

// What a cell of a tile map shows: the file "<path>.tile", or else the sprite at that path.
class TileAsset : public Asset {
 public:
  static Ref<TileAsset> Read(const std::string& path);

  std::vector<Ref<Sprite>> sprites;  // Each cell shows one of them, always the same.
  Color color;
  Handle<Node> object;  // A template, copied onto each cell.
  std::string family;   // Tiles of one family count as the same to their neighbours.

  bool IsLike(const TileAsset& other) const;
};

// A tile whose look follows its neighbours. The first rule that fits stands in for the tile's own
// sprites and object; every overlay rule that fits is drawn on top.
class RuleTile : public TileAsset {
 public:
  struct Rule {
    Neighbours same = 0;   // These hold a like tile,
    Neighbours other = 0;  // and these do not.
    std::vector<Ref<Sprite>> sprites;
    Handle<Node> object;
    bool overlay = false;

    bool Fits(Neighbours like) const { return (like & same) == same && (like & other) == 0; }
  };

  // None unless the file's root is <RuleTile>.
  static Ref<RuleTile> Read(const std::string& path);

  std::vector<Rule> rules;

  // Null when none fits.
  const Rule* RuleFor(Neighbours like) const;
};

}  // namespace engine
