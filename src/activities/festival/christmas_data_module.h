#pragma once

#include "core/prelude.h"

namespace thornvale {

// The winter festival.
class ChristmasDataModule : public RefCounted {
 public:
  // The seconds that it has left; 0 when it does not run.
  int GetActivityEndTime() const;
};

}  // namespace thornvale
