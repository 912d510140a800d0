#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Sets the merge board up in the world while the merge scene is shown.
class MergeGameLauncher : public Component {
 public:
  // Builds the board's grid and tile map under the world controller and binds its events.
  void Initialize();
  // The board's cells: min x, max x, min y, max y.
  std::array<int, 4> GetRange() const;
  // Drops the board's panel and unbinds its events.
  void Dispose();
};

}  // namespace thornvale
