#pragma once

#include "core/prelude.h"

namespace thornvale {

// The privilege card that lifts the warehouse's limit.
class WareHouseFreeDomDataModule : public RefCounted {
 public:
  int CountDownDays() const;
};

}  // namespace thornvale
