/*
 * Keeps the server's latest island record and answers from it, replacing the record whole at each
 * update while the list of islands gone to grows until the data is cleared.
 */
#include "world/islands/island_data_module.h"

#include "core/game_app.h"
#include "core/time_util.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"

namespace thornvale {

int IslandDataModuleImpl::GetFreeTims() const { return serverDatas ? serverDatas->FreeTimes : 0; }

int IslandDataModuleImpl::GetLastBuyTimes() const {
  return serverDatas ? serverDatas->lastBuyTimes : 0;
}

bool IslandDataModuleImpl::GetIslandState(int needlevel) const {
  // The level comes from the user module and not from the island record, so this can answer before
  // a record arrives; without a user the answer is false.
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self && self->Level >= needlevel;
}

void IslandDataModuleImpl::UpdateData(const Ref<protos::IslandData>& record, bool) {
  if (!record) return;
  serverDatas = record;
  unlockIDList.insert(unlockIDList.end(), record->goneIsland.begin(), record->goneIsland.end());
  lastUpdateServerTimes = TimeUtil::GetServerSeconds();
  lastUpdateClientTimes = TimeUtil::CurrentLocalTime();
}

void IslandDataModuleImpl::ClearAllData(bool) {
  unlockIDList.clear();
  serverDatas = nullptr;
  lastUpdateServerTimes = 0;
  lastUpdateClientTimes = 0;
}

}  // namespace thornvale
