#pragma once

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// Opens regions: asks the server, and then lifts the fog and draws what lay under it.
class FarmNetHelper {
 public:
  static constexpr int RuinsTileFlag_Remove = 0;
  static constexpr int RuinsTileFlag_ADD = 1;

  // Sends nothing while the region's request is in flight, unless forced. `cb` is queued on the
  // sequence line once the region is open.
  static void RemoveRuinsTile(int regionId, Callback<> cb, const Ref<GroundLock_tile>& row,
                              bool isForceSend = false);
  // For a region that the server has opened already.
  static void RemoveRuinsTile(int regionId);
  static void LocalRemoveRuinsTile(int regionId, Callback<> cb);
  // Whether any building in the region can now be placed.
  static bool TestRemoveRuinsTile(int regionId);
  static void DisposeUnlockRegionList();
  // Makes again the gift offer of the last region that had one.
  static void RegionalTriggerPigGift();

  // On an island instance, what an opened region leads to; nothing during a guide.
  static void RunInstanceFollowUps(int regionId);
  // The views of the island's activities that the region's openUIs name.
  static void CheckScrapsOpenByInstanceUnlock(const GroundLock_tile& row, int regionId);
  // A feature's view that the code of an openUIs leads to, from its register.cpp: it queues the
  // view, if it has one to show, for the island and its main island. Throws for a code added
  // twice.
  using ActivityFollowUp = void (*)(int mainInstance, int island);
  static void AddActivityFollowUp(int code, ActivityFollowUp queue);
  // A second later, the gift offer of the region.
  static void RegionalTriggerGiftByInstanceUnlock(const Ref<GroundLock_tile>& row, int regionId);
  // The three-and-one gift, when the region is the island's gift area.
  static void FaceGiftInUnLockRegion(int areaPoint, int giftId, int regionId);
};

}  // namespace thornvale
