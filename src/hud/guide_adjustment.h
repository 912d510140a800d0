#pragma once

namespace thornvale {

// On a widget that a guide may point at: moves it to where the guide's pointer can reach it, such
// as into view within its scrolling list.
class IGuideAdjustment {
 public:
  virtual ~IGuideAdjustment() = default;
  virtual void Adjust() = 0;
};

}  // namespace thornvale
