#pragma once

namespace thornvale {

// Where an item is got: the foundation sends a player who lacks an item there, and src/navigation
// answers it.
class IItemSources {
 public:
  virtual ~IItemSources() = default;

  // Takes the player to where the item is got; the flags and the answer are SkipHelper's.
  virtual bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask) = 0;
};

}  // namespace thornvale
