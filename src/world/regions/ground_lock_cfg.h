#pragma once

#include "core/prelude.h"
#include "core/singleton.h"
#include "protos/fwd.h"

namespace thornvale {

// How each region of the ground is locked.
class GroundLockCfg : public Singleton<GroundLockCfg> {
 public:
  // Replaces the locks with those that the server holds.
  void SyncDataFromServer(Ref<protos::SaveInitRegion_S> regions);
};

}  // namespace thornvale
