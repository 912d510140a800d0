#pragma once

#include "core/prelude.h"

namespace thornvale {

// The calendar of daily sign-in rewards.
class SignDataModule : public RefCounted {
 public:
  void Popup();
  bool IsOpen(int param) const;
  bool HasGetRewardGold() const;
};

}  // namespace thornvale
