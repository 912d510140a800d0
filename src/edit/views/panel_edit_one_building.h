#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// The panel of "dialog_edit_oneBuidling", in which one building that was picked up is moved, turned
// or put away.
class panel_editOneBuilding {
 public:
  // Whether the island's editor can take a building now.
  static bool CanOpen();
  // With `deleteWhenCancel` a cancel takes the building off the island.
  static void Open(int cid, const std::string& sid, Vec3 pos, Vec3i realPos, bool deleteWhenCancel,
                   bool isTurn);
};

}  // namespace thornvale
