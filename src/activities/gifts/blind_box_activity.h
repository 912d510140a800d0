#pragma once

namespace thornvale {

// The blind box on sale.
class IBlindBoxActivityImp {
 public:
  virtual ~IBlindBoxActivityImp() = default;

  // Whether the player has yet to get it.
  virtual bool IsReveive() const = 0;
  // Its activity runs and the player may take part.
  virtual bool IsShow() const = 0;
};

}  // namespace thornvale
