
/*
 * Gives prosperity's neutral answers: a score and effects of 0, nothing unlocked, no building
 * found and no red notice. Purchases, unlocks and rank records passed in here change nothing, so
 * callers can go on as if the island had no prosperity at all.
 */
#include "social/prosperity/prosperity_data.h"
#include "social/prosperity/prosperity_sys.h"

namespace thornvale {

int ProsperityData::GetProsperityBuildMaxCount(int) const { return 0; }

bool ProsperityData::IsProsperityBuild(int) const { return false; }

void ProsperitySys::HandleOnBuildPurchase(int) {}

void ProsperitySys::HandleOnSkinPurchase(int) {}
void ProsperitySys::HandleOnBuildUnlock(int) {}

int ProsperityData::GetProsperityNum() const { return 0; }

void ProsperityData::SyncMsgRankReward(const Ref<protos::UserProsperRankBean>&, bool) {}

int ProsperityInfo::GetEffectVal(int) const { return 0; }

Ref<ProsperityInfo> ProsperityData::GetByRepairBuildId(int) const { return nullptr; }

void ProsperityData::ReqAll() {}

bool ProsperityData::HasRedNotice() const { return false; }

bool ProsperityData::IsUnlocked() const { return false; }

}  // namespace thornvale
