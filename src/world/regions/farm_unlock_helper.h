#pragma once

#include <vector>

#include "core/prelude.h"
#include "world/regions/lock_anim.h"

namespace thornvale {

// Lifts the clouds and other covers off a region. An `id` is a key of GroundLock_tile.
class FarmUnlockHelper {
 public:
  // `cb` is told whether there was anything to play, once it has played.
  static Task<> OnPanelUnlock(int id, Callback<void(bool)> cb = {});
  static void OnPanelReset(int id);
  // Plays the covers, or with `flag` puts them back. Gives the seconds that it takes.
  static float PlayUnlockAnim(const LockAnims& goList, bool flag, int regionId);
  static LockAnims DisplayClouds(int id);
  static void OnPanelUnlockMoveCamera(int id);
};

}  // namespace thornvale
