#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// On the merge game's building: whether there is energy to play with.
class MergeGameRedTip : public Component {
 public:
  // The live one, if any.
  static Handle<MergeGameRedTip> Ins();

  std::string Sid;
  bool IsShow = false;
  int timer = 0;  // Counts down to the next energy.
};

// That countdown on the building's bubble.
class RedNode_MergeGame : public Component {
 public:
  void SetCountDown();
};

}  // namespace thornvale
