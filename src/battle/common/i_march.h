#pragma once

namespace thornvale {

// The battle's order to the player's side: walk on, or stand.
enum class MarchState { GO = 0, STOP = 1 };

// A fighter that follows the battle's march order.
class IMarch {
 public:
  virtual void SwitchMarch(MarchState marchState) = 0;

 protected:
  ~IMarch() = default;
};

}  // namespace thornvale
