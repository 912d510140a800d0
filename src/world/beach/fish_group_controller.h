#pragma once

#include "core/singleton.h"

namespace thornvale {

// The shoals of fish that swim off the island's beach.
class FishGroupController : public Singleton<FishGroupController> {
 public:
  void Initialize();
  void Dispose();
};

}  // namespace thornvale
