#pragma once

namespace thornvale {

// Offers that pop up in answer to what the player does.
class IDirectionGiftImp {
 public:
  virtual ~IDirectionGiftImp() = default;

  virtual void SaveTirggerCDData() = 0;
};

}  // namespace thornvale
