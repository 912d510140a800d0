#pragma once

#include <array>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace engine {
class Animator;
class Image;
class Node;
class Text;
}  // namespace engine

namespace thornvale {

class BaseUIView;
struct AgeLevelUp_Data;

// The three chests that the level gift views share: the chest of n slots shows a reward of n
// entries, under its lock until it opens.
class LevelGiftBoxes {
 public:
  static constexpr int kBoxes = 3;

  void Find(const BaseUIView& view);
  // The row's rewards, an entry for each part of its cell.
  static std::vector<AssetsEntry> Rewards(const AgeLevelUp_Data& row);
  // Every chest hidden, every lock shown, as the views start.
  void Reset();
  void ShowLocks(bool show);
  // Shows the chest of as many slots as the list has entries; other sizes change nothing.
  // Gives that chest's animator, or nothing.
  Handle<Animator> Fill(const std::vector<AssetsEntry>& rewards);
  void DisableAnimators();

 private:
  struct Box {
    Handle<Node> node;
    Handle<Animator> animator;
    std::vector<Handle<Image>> icons;
    std::vector<Handle<Text>> texts;
    std::array<Handle<Node>, 3> locks;
  };
  static void FillSlot(const Box& box, size_t slot, const AssetsEntry& reward);

  std::array<Box, kBoxes> _boxes;
};

}  // namespace thornvale
