#pragma once

#include "core/payload.h"

namespace thornvale {

// Pays back a part of what the player spends.
class RebateDataModule : public RefCounted {
 public:
  // Whether there is something to collect.
  bool IsReceive() const;
  void OpenView(bool sequence, const Payload& param);
};

}  // namespace thornvale
