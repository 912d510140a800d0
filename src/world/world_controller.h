#pragma once

#include "core/prelude.h"

namespace thornvale {

class World;

// Owns the island on show and the controllers that live on it.
class WorldController : public RefCounted {
 public:
  // Null while no island is shown.
  static Ref<WorldController> Instance();

  void OnDispose();

  Ref<World> WorldMap;
};

}  // namespace thornvale
