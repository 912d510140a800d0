#pragma once

#include "core/payload.h"

namespace thornvale {

// The elves' gift activity.
class IElfGiftDataModule {
 public:
  virtual ~IElfGiftDataModule() = default;

  virtual bool IsElfGiftScore(int itemId) const = 0;
  // Whether the item is one that the elves' gift hands out.
  virtual bool IsElfGiftItem(int itemId) const = 0;
  virtual void OpenView(bool sequence, const Payload& param) = 0;
};

}  // namespace thornvale
