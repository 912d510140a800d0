#pragma once

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/scene/node.h"

namespace thornvale {

// The shoals of fish that swim off the island's beach.
class FishGroupController : public Singleton<FishGroupController> {
 public:
  void Initialize();
  void Dispose();
  // The school of fish on the water; none while no fishing runs.
  Handle<Node> GetFishGroupGo() const;
};

}  // namespace thornvale
