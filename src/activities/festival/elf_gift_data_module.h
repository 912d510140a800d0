#pragma once

namespace thornvale {

// The elves' gift activity.
class IElfGiftDataModule {
 public:
  virtual ~IElfGiftDataModule() = default;

  virtual bool IsElfGiftScore(int itemId) const = 0;
};

}  // namespace thornvale
