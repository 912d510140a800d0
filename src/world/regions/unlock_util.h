#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"
#include "world/regions/unlock_const.h"

namespace engine {
class Node;
}  // namespace engine

namespace thornvale {

class UnlockController;

// The condition that chiefly decides when a feature opens.
enum class UnlockType { Level, Building, Task, Guide, Activity };

// Which features are open to the player, by the rows of Unlock_Data. One without a row is locked.
class UnlockUtil {
 public:
  static constexpr char UNLOCK_USER_RECORD[] = "CC_UNLOCK_USER_RECORD";

  // A named unlock id, or a plain one from a table.
  struct Id {
    Id(int id) : value(id) {}
    Id(UnlockConst::UnlockID id) : value(static_cast<int>(id)) {}
    int value;
  };

  static Ref<Unlock_Data> getUnlockDataByID(Id id);
  static UnlockType GetUnlockType(const Ref<Unlock_Data>& data);
  static UnlockType GetUnlockType(Id id);
  // The status of a row, whatever the developer mode.
  static UnlockConst::State IsUnlocked(const Ref<Unlock_Data>& data);
  static UnlockConst::State CheckUnlockStatusByID(Id id);
  static UnlockConst::State GetUnlockStatus(Id id) { return CheckUnlockStatusByID(id); }
  static bool IsOpen(Id id) { return CheckUnlockStatusByID(id) == UnlockConst::State::Unlock; }
  // Tests the level alone.
  static bool IsUnlockById(Id unlockId);
  // Runs `action` if the feature may be used now; else says why not and runs `moveCb`.
  static void TryTriggerByUnlockID(Id id, Callback<> action, const std::string& sid = {},
                                   Callback<> moveCb = {});

  // A feature is new from the first time that this is asked until it is visited.
  static bool GetUnlockIdIsNew(Id id);
  static void SetUnlockIdVisited(Id id);

  // See UnlockManager.
  static Handle<UnlockController> BindUnlockNode(Id id, Handle<Node> go,
                                                 UnlockConst::OnUnlockCallBack onRefreshUI = {},
                                                 const std::vector<std::string>& ignoreList = {},
                                                 bool focrceRefresh = true);
  static void UnBindUnlockNode(Handle<UnlockController> controller);
  static void UnBindUnlockNode(Handle<Node> go);
  static void UpdateUnlock(bool anim = true);
  static void RefreshNewFlag(Id id);
};

}  // namespace thornvale
