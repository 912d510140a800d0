#pragma once

#include "core/prelude.h"

namespace thornvale {

// One of the player's heroes, with its present stats.
class PlayerData : public RefCounted {
 public:
  float m_attackVal = 0;
  float m_cur_hp = 0;
  float m_max_hp = 0;
};

}  // namespace thornvale
