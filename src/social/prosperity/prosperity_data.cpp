/*
 * Builds the prosperity buildings and milestones from the tables and tracks which of their rewards
 * the player has claimed. The info objects hold table rows only: they ask the shared
 * ProsperityData for the score and the claimed sets at each call, so their answers follow every
 * sync. Requests go out through NetManager, and the replies change the sets first and then
 * dispatch events that tell listeners to read again. OnInitialize has to run before the lists hold
 * anything.
 */
#include "social/prosperity/prosperity_data.h"

#include <algorithm>
#include <limits>

#include "buildings/building_data_module.h"
#include "core/constants/c_const_enums.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/time_util.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/player_records.h"
#include "protos/prosperity.h"
#include "protos/ranking.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Prosperity.h"
#include "util/string_extension.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kBuildingRow = 1;
constexpr int kTierRow = 2;
constexpr int kNoDuplicate = -1;

int Score() { return Game::Data().Get<ProsperityData>()->GetProsperityNum(); }

// An effect of 0 shows neither the amount nor its sign.
std::string Amount(int effect, const std::string& text) { return effect < 1 ? "" : text; }

}  // namespace

int ProsperityBuildInfo::GetTid() const { return tab->ID; }
int ProsperityBuildInfo::GetProsperityBuildId() const { return tab->ProsperityBuildId; }
int ProsperityBuildInfo::GetRepairBuildId() const { return tab->repairBuild; }
int ProsperityBuildInfo::GetAchieveNum() const { return tab->NeedProsperityNum; }
const std::string& ProsperityBuildInfo::GetBannerIcon() const { return tab->Icon; }
bool ProsperityBuildInfo::IsAchieved() const { return Score() >= tab->NeedProsperityNum; }

bool ProsperityBuildInfo::IsCollected() const {
  return Game::Data().Get<ProsperityData>()->IsBuildCollected(*this);
}

// Tiers add up rather than replace each other: with tiers of one kind giving 2 at 100 and 3 at
// 300, a score of 200 gives 2 and a score of 350 gives 5.
int ProsperityBuildInfo::GetEffectVal(int gainType) const {
  const int score = Score();
  int sum = 0;
  for (const auto& tier : effects) {
    if (tier->GainType == gainType && tier->NeedProsperityNum <= score) sum += tier->GainNum;
  }
  return sum;
}

float ProsperityBuildInfo::GetEffectProgress() const {
  if (effects.empty()) return 0;
  // Compares the needs themselves, so the tiers may come in any order. With needs from 100 to 300,
  // a score of 150 gives 0.25 and a score of 400 gives 1.5.
  const auto [lo, hi] = std::ranges::minmax(effects, {}, &Prosperity_data::NeedProsperityNum);
  const int score = Score();
  if (score < lo->NeedProsperityNum) return 0;
  // A single tier, or several with the same need, leaves no distance to divide by; the score has
  // reached it by now, so it counts as complete.
  if (hi->NeedProsperityNum == lo->NeedProsperityNum) return 1;
  return static_cast<float>(score - lo->NeedProsperityNum) /
         static_cast<float>(hi->NeedProsperityNum - lo->NeedProsperityNum);
}

std::string ProsperityBuildInfo::GetEffectDesc(int gainType) const {
  const int effect = GetEffectVal(gainType);
  // Reads the building's first gift row before looking at the kind, so a building without gift
  // rows throws here even for a kind that has no text.
  const auto base = BuildingGiftCfg::Instance().GetListByMainCityId(tab->repairBuild).at(0);
  switch (static_cast<ProsperityGainType>(gainType)) {
    case ProsperityGainType::IncreaseProduction: {
      const auto rewards = CovertToMultAssets(base->Reward);
      const int first = rewards.empty() ? 0 : rewards.front().count;
      return Game::Localize("Exl_Prosperity_text_03", first, Amount(effect, std::to_string(effect)),
                            Amount(effect, "+"));
    }
    case ProsperityGainType::IncreaseSpeed:
      // The base time is multiplied by 60 to match the effect, which is passed as it is: a
      // CountDownTime of 30 goes in as 1800. Widening to 64 bits first keeps the product from
      // overflowing an int.
      return Game::Localize("Exl_Prosperity_text_04",
                            TimeUtil::Format_1(int64_t{base->CountDownTime} * 60),
                            Amount(effect, TimeUtil::Format_1(effect)), Amount(effect, "-"));
    case ProsperityGainType::IncreaseTimes:
      // A gift that may be taken without end counts -1 times.
      return Game::Localize("Exl_Prosperity_text_05",
                            base->Count < 0 ? std::string("∞") : std::to_string(base->Count),
                            Amount(effect, std::to_string(effect)), Amount(effect, "+"));
  }
  return "";
}

int ProsperityRankRewardInfo::GetTid() const { return tab->id; }
int ProsperityRankRewardInfo::GetTargetVal() const { return tab->NeedProsperityNum; }

bool ProsperityRankRewardInfo::IsCollect() const {
  return Game::Data().Get<ProsperityData>()->IsRankRewardCollected(*this);
}

bool ProsperityRankRewardInfo::CanCollect() const {
  return Score() >= tab->NeedProsperityNum && !IsCollect();
}

std::vector<AssetsEntry> ProsperityRankRewardInfo::GetAssets() const {
  return tab->Reward.empty() ? std::vector<AssetsEntry>{} : CovertToMultAssets(tab->Reward);
}

std::vector<AssetsEntry> ProsperityRankRewardInfo::GetAssetsT() const {
  return CoverToMultassetsT(tab->Reward);
}

// Clearing first lets this run again without doubling the lists. Buildings need a pass of their
// own because a tier row may stand before its building in the table, and PushEffect needs the
// building to exist.
void ProsperityData::OnInitialize() {
  buildInfos.clear();
  rankRewardInfos.clear();
  for (const auto& row : Prosperity_data::All()) {
    if (row->Type == kBuildingRow) buildInfos.push_back(MakeRef<ProsperityBuildInfo>(row));
  }
  for (const auto& row : Prosperity_data::All()) {
    if (row->Type != kTierRow) continue;
    // A tier's ProsperityBuildId is matched with the building's repairBuild, not with the
    // building's own ProsperityBuildId. A tier that matches none is left out.
    if (const auto build = GetBuildInfoByBuildId(row->ProsperityBuildId)) build->PushEffect(row);
  }
  for (const auto& row : Prosperity_RankData::All())
    rankRewardInfos.push_back(MakeRef<ProsperityRankRewardInfo>(row));
}

// Any state other than Lock counts as unlocked.
bool ProsperityData::IsUnlocked() const {
  return UnlockUtil::CheckUnlockStatusByID(UnlockConst::UnlockID::PROSPERITY) !=
         UnlockConst::State::Lock;
}

int ProsperityData::GetProsperityNum() const {
  const auto users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  // The score has two sources, the user record and the last gift reply, and the larger wins, so
  // the one that lags behind can't lower it: 120 in the record and 150 in the reply give 150.
  // Without a user the reply's number stands alone.
  return std::max(self ? self->ProsperNum : 0, prosperNum);
}

Ref<ProsperityBuildInfo> ProsperityData::GetBuildInfoByBuildId(int id) const {
  for (const auto& build : buildInfos) {
    if (build->GetRepairBuildId() == id) return build;
  }
  return nullptr;
}

bool ProsperityData::IsBuildCollected(const ProsperityBuildInfo& build) const {
  return collectedBuilds.contains(build.GetTid());
}

bool ProsperityData::IsRankRewardCollected(const ProsperityRankRewardInfo& reward) const {
  return collectedRankRewards.contains(reward.GetTid());
}

bool ProsperityData::HasUnCollectedBuild() const {
  return std::ranges::any_of(buildInfos,
                             [](const auto& build) { return build->AvailableForCollection(); });
}

bool ProsperityData::HasUnCollectedRankReward() const {
  return std::ranges::any_of(rankRewardInfos,
                             [](const auto& reward) { return reward->CanCollect(); });
}

bool ProsperityData::HasRedNotice() const {
  return IsUnlocked() && (HasUnCollectedBuild() || HasUnCollectedRankReward());
}

float ProsperityData::GetRankProgress() const {
  int most = std::numeric_limits<int>::min();
  for (const auto& row : Prosperity_RankData::All()) most = std::max(most, row->NeedProsperityNum);
  // Covers an empty table, where most is still the int minimum, and avoids dividing by 0.
  // Otherwise the score is measured against the highest milestone without a cap: 500 of 2000 gives
  // 0.25, and 3000 gives 1.5.
  if (most < 1) return 0;
  return static_cast<float>(GetProsperityNum()) / static_cast<float>(most);
}

int ProsperityData::GetFocusIndex() const {
  for (size_t i = 0; i < buildInfos.size(); ++i) {
    if (buildInfos[i]->AvailableForCollection()) return static_cast<int>(i);
  }
  // An empty list answers 0, unlike a list whose first building isn't reached, which answers -1.
  if (buildInfos.empty()) return 0;
  int reached = 0;
  while (reached < std::ssize(buildInfos) && buildInfos[reached]->IsAchieved()) ++reached;
  // reached is a count and the answer an index: if the first three buildings are reached and the
  // fourth is not, the loop stops at 3 and the answer is 2. A reached building after that gap is
  // not looked at.
  return reached - 1;
}

int ProsperityData::GetFocusIndex(int prosperityBuildId) const {
  for (size_t i = 0; i < buildInfos.size(); ++i) {
    if (buildInfos[i]->GetProsperityBuildId() == prosperityBuildId) return static_cast<int>(i);
  }
  // An id that isn't in the list falls back to the default focus, so -1 can come back from here
  // too.
  return GetFocusIndex();
}

bool ProsperityData::IsProsperityBuild(int buildLockId) const {
  const auto row = Ground_tile::Get(buildLockId);
  return row && row->buildingType == static_cast<int>(CConst::BuildingType::Prosperity);
}

int ProsperityData::GetProsperityBuildMaxCount(int buildingId) const {
  for (const auto& row : BuildingLock_tile::All()) {
    // Looks for another lock row that repairs into this building, passing over the building's own
    // row. The first match decides, and the count is asked for under that row's ID.
    if (row->ID == buildingId || row->repairBuild != buildingId) continue;
    return GameApp::Resolve<IBuildingDataModule>()->GetIdleBuildingsCount(row->ID);
  }
  return 0;
}

void ProsperityData::ReqGetProsperData() {
  NetManager::Post(protos::getProsperGiftData_C(),
                   {kNoOwner, [](const Ref<protos::getProsperGiftData_S>& reply) {
                      Game::Data().Get<ProsperityData>()->MsgSyncGetProsperGiftData(*reply);
                    }});
}

void ProsperityData::MsgSyncGetProsperGiftData(const protos::getProsperGiftData_S& reply) {
  // The reply holds the full list, so it replaces the set; SyncMsgRankReward, in contrast, adds to
  // its set unless forced.
  collectedBuilds = {reply.alreadyGetId.begin(), reply.alreadyGetId.end()};
  prosperNum = reply.lastGetNum;
  DispatchEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE);
}

// A second tap before the answer would claim the same gift again, which the server refuses.
void ProsperityData::ReqGetProsperGift(Ref<ProsperityBuildInfo> build) {
  // insert reports false when the id is already in the set, which means that a claim is under way.
  if (!claiming.insert(build->GetTid()).second) return;
  protos::tryGetProsperGift_C request;
  request.giftCsvId = build->GetTid();
  NetManager::Post(
      request,
      {kNoOwner,
       [build](const Ref<protos::tryGetProsperGift_S>&) {
         ProsperityData& data = *Game::Data().Get<ProsperityData>();
         // Both callbacks take the id out again; if it stayed in claiming, this gift could not be
         // asked for any more.
         data.claiming.erase(build->GetTid());
         // Marked before the events go out, so that listeners already see the gift as collected.
         data.collectedBuilds.insert(build->GetTid());
         DispatchEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE);
         DispatchEvent(LocalMessageType::EVENT_PROSPERITY_COLLECT_BUILD, build);
       }},
      {kNoOwner, [build] { Game::Data().Get<ProsperityData>()->claiming.erase(build->GetTid()); }});
}

void ProsperityData::ReqGetRankReward(Ref<ProsperityRankRewardInfo> reward) {
  // Gifts and milestones share one set and their row ids may be equal. The minus sign keeps them
  // apart: a claim of milestone 5 is stored as -5 and doesn't block building gift 5.
  const int key = -reward->GetTid();
  if (!claiming.insert(key).second) return;
  protos::tryGetProsperRankGift_C request;
  request.giftCsvId = reward->GetTid();
  NetManager::Post(request,
                   {kNoOwner,
                    [reward, key](const Ref<protos::tryGetProsperRankGift_S>&) {
                      // Frees the key without marking the milestone as collected; that set is
                      // filled by SyncMsgRankReward.
                      Game::Data().Get<ProsperityData>()->claiming.erase(key);
                      DispatchEvent(LocalMessageType::EVENT_PROSPERITY_COLLECT_RANK_REWARD, reward);
                    }},
                   {kNoOwner, [key] { Game::Data().Get<ProsperityData>()->claiming.erase(key); }});
}

void ProsperityData::ReqRankList(Callback<> onFinish) {
  protos::GetRanking_C request;
  request.rankingType = static_cast<int>(CConst::RankingType::ProsperityRank);
  request.duplicateId = kNoDuplicate;
  // The ranking itself is not read here; onFinish only learns that the reply has come.
  NetManager::Post(request, {kNoOwner, [onFinish](const Ref<protos::GetRanking_S>&) {
                               if (onFinish) onFinish();
                             }});
}

void ProsperityData::SyncMsgRankReward(const Ref<protos::UserProsperRankBean>& bean, bool force) {
  // A forced sync starts over from the bean; any other only adds ids, so claims known before stay.
  if (force) collectedRankRewards.clear();
  collectedRankRewards.insert(bean->alreadyGetId.begin(), bean->alreadyGetId.end());
  DispatchEvent(LocalMessageType::EVENT_PROSPERITY_UPDATE);
}

BuildingGiftCfg::BuildingGiftCfg() {
  // Rows keep their table order within an id, which decides the row that GetEffectDesc takes as
  // its base.
  for (const auto& row : BuildingGift_MainCity::All()) dicMainCity[row->id].push_back(row);
}

std::vector<Ref<BuildingGift_MainCity>> BuildingGiftCfg::GetListByMainCityId(int id) const {
  const auto found = dicMainCity.find(id);
  if (found == dicMainCity.end())
    throw std::out_of_range(Format("Out of Prosperity range. index : {0}", id));
  return found->second;
}

}  // namespace thornvale
