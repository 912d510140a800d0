#pragma once

#include <vector>

#include "characters/farm_elf_util.h"
#include "core/prelude.h"
#include "world/on_tap_down.h"

namespace engine {
class BehaviorTree;
}

namespace thornvale {

class McAvatar;

// A character that walks along the island's roads under the "walker" tree, and stops a moment
// when tapped.
class FarmElf_Walker : public OnTapDown {
 public:
  static constexpr float MOVE_SPEED = 1;

  void SetOrder();
  void OnClick();
  void OnMyMouseDown() override { OnClick(); }
  Handle<McAvatar> Ava();
  std::vector<Vec3i>& AutoWalkData() { return _autoWalkData; }

  Dir targetDir = Dir::L_D;
  Handle<engine::BehaviorTree> walkerTree;

 private:
  void Start() override;
  Task<> PauseForATap();
  void HoldWalk(bool held);

  std::vector<Vec3i> _autoWalkData;
};

// A character that works a mine under the "wakuang" tree.
class FarmElf_Wakuang : public Component {
 private:
  void Start() override;
};

// The advertising elf, which patrols four corners under the "adElf" tree.
class FarmElf_Ad : public Component {
 public:
  static constexpr float MOVE_SPEED = 0.6f;

  // The next corner, round and round.
  Vec3i GetNextPos();

  Handle<class FarmElfAI_Common> common;
  Vec3i originalPos{0, 0, 0};
  std::vector<Vec3i> listPos;
  int index = 0;

 private:
  void Start() override;
};

// Takes a tap before anything under it, and does nothing with it.
class FarmElf_GuideFunction : public OnTapDown {
 public:
  bool IsFirst() const override { return true; }
  void OnMyMouseDown() override {}
};

// Binds a tree that the game ships with, as the special characters do.
Handle<engine::BehaviorTree> AddBuiltInTree(Handle<Node> object, const std::string& component,
                                            const std::string& treeName);

}  // namespace thornvale
