#pragma once

#include "core/prelude.h"

namespace thornvale {

// The player's achievements.
class AchievementModule : public RefCounted {
 public:
  // How many can be claimed now.
  int cancompleteNum() const;
};

}  // namespace thornvale
