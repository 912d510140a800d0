#pragma once

#include "core/payload.h"

namespace thornvale {

enum class GameFunc {
  None,
  HeroStarUp,
  HeroLevelUp,
  Shoping,
  BallDuplicate,
  ActivityGift,
  SkinShop
};

// Carries a view to open, and its argument, across a change of scene. Reading a value takes it.
class GotoManager {
 public:
  static void SetViewName(GameFunc view);
  static GameFunc ViewName();
  static void SetGotoData(Payload data);
  static Payload GotoData();
};

}  // namespace thornvale
