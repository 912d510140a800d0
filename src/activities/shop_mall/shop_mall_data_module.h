#pragma once

#include "core/prelude.h"

namespace thornvale {

// What the player has bought in the shop mall.
class IShopMallDataModule {
 public:
  virtual ~IShopMallDataModule() = default;

  // Opens the offer that a building of that kind sells.
  virtual void OpenInstanceGiftByClick(int buildingCid, int source) = 0;
};

}  // namespace thornvale
