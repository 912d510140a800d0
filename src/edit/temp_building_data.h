#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class BuildingModel;

enum class PlayerHandle { Create = 0, Move = 1, Recovery = 2 };
enum class BuildMoreBuilding_SourceType { None = 0, Batch = 1, Package = 2 };

// One building that the player has moved or put away, not yet sent.
struct TempBuildBuildingHandleC {
  PlayerHandle playerHandle = PlayerHandle::Create;
  std::string BuildingSid;
  Vec3i CellPos{0, 0, 0};
  bool IsTurn = false;
  int StepIndex = 0;
  int BuildingCid = 0;

  bool operator==(const TempBuildBuildingHandleC&) const = default;
};

// The island's building edits that wait for one batch request. The world records what it draws;
// the edit mode and the farm store send it, or hand it to a purchase. Records are taken from Ready
// on, also while a batch is on its way, and its reply forgets only what it carried.
class TempBuildingData {
 public:
  static void Ready();
  static void Build(const std::string& sid, Vec3i cellPos, bool isTurn, int cid);
  static void Recovery(const std::string& sid, Vec3i cellPos, bool tempRecovery);
  static void Recovery(const Ref<BuildingModel>& model);
  static void RecoveryAll(const std::vector<Ref<BuildingModel>>& models);
  static bool HasChange();
  static void ReduceFromBox(const std::string& sid);
  // Every building waiting here counts as out of the box.
  static void TempUse();
  // False when nothing went out, as while the last batch is on its way; the edits then stay.
  static bool UpdateToServer(BuildMoreBuilding_SourceType sourceType, Callback<> callBack = {});
  // The developers' send of that one edit alone, whatever else waits; false as UpdateToServer.
  static bool GMUpdateToServer(const TempBuildBuildingHandleC& handle);
  // The one placement that a purchase sends; null when nothing may be taken.
  static Ref<protos::batchBuildInfo> GetHandler();
  static void CancelHandle(Callback<> callBack = {});
  // Puts back every edit but those of a batch on its way, which its answer settles: a refusal
  // then puts them back too, whatever island shows by then.
  static void CancelUnsent();
  static void Clear();
  // Whether a send would go out now.
  static bool IsHadInit();
  // In the order in which they were last touched.
  static std::vector<TempBuildBuildingHandleC> SortedHandles();
};

}  // namespace thornvale
