/*
 * Copies each synced rank record into public fields, then hands the same record and login flag to
 * ProsperityData, which therefore runs after these fields are current.
 */
#include "social/prosperity/user_prosper_rank_bean_moduler.h"

#include "core/data_manager.h"
#include "core/game.h"
#include "social/prosperity/prosperity_data.h"

namespace thornvale {

void UserProsperRankBeanModuler::UpdateData(const Ref<protos::UserProsperRankBean>& bean,
                                            bool hasLoginSyncAllData) {
  IsHaveGift = bean->isHaveGift;
  LastGetNum = bean->lastGetNum;
  alreadyGetId = bean->alreadyGetId;
  Game::Data().Get<ProsperityData>()->SyncMsgRankReward(bean, hasLoginSyncAllData);
}

}  // namespace thornvale
