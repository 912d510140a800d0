#pragma once

#include <map>
#include <string>

#include "core/event_object.h"
#include "core/log.h"
#include "core/prelude.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "services/activities/activity_type.h"
#include "util/assets_entry.h"
#include "util/string_extension.h"

namespace thornvale {

// The tickets of a board's price, the first item of its `OnceCost`.
template <class DataRow>
AssetsEntry PriceOf(const DataRow& row) {
  return CovertToAssets(row.OnceCost);
}

// The configured groups of a grid lottery, by group id, the first row of a repeated id kept.
template <class DataRow>
class GridLotteryGroups {
 public:
  // `repeatedLog` gets the owner's name, the group id and both rows' ids.
  void Index(const std::string& owner, std::string_view repeatedLog, bool skipGroupZero) {
    _rows.clear();
    for (const Ref<DataRow>& row : DataRow::All()) {
      if (skipGroupZero && row->groupId == 0) continue;
      const auto [kept, added] = _rows.try_emplace(row->groupId, row);
      if (!added) Log::Error(repeatedLog, owner, row->groupId, row->groupId, kept->second->groupId);
    }
  }
  Ref<DataRow> Find(int groupId) const {
    const auto row = _rows.find(groupId);
    return row == _rows.end() ? nullptr : row->second;
  }
  bool Has(int groupId) const { return _rows.contains(groupId); }

 private:
  std::map<int, Ref<DataRow>> _rows;
};

// The reply that an event carries; null for an error or another kind of event.
template <class Reply>
Ref<Reply> ReplyOf(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return nullptr;
  return event.Data<NetResponsePackage>().GetData<Reply>();
}

// Pays for the board of a group, or opens one of its cells, by the lottery's own messages.
template <class CostRequest>
void PostCost(int groupId) {
  CostRequest request;
  request.groupId = groupId;
  NetManager::Post(request);
}
template <class UseRequest>
void PostUse(int groupId, int gridIndex) {
  UseRequest request;
  request.gridIndex = gridIndex;
  request.groupId = groupId;
  NetManager::Post(request);
}

// A grid lottery's view that closes while the login's popups are shown lets the next one come.
void HandBackToLoginPopups();

// The lottery is open to the player and its activity of that island runs.
bool LotteryRuns(ActivityType type, int instanceId, bool openAndLevelEnough);

// How many of the price's item the player holds.
int TicketsHeld(const AssetsEntry& price);
// The unlock level of the kind's row of the activity table; 999 with none.
int GridLotteryUnlockLevel(ActivityType type);
// The player's level reaches it.
bool LevelReaches(int level);
// The island's duplicate activity drops the tickets of that kind.
bool InstanceDropsFor(int instanceId, ActivityType type);

}  // namespace thornvale
