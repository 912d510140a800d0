// The festival buildings: while a festival with a group runs, the player has its building on the
// home island and raises it stage by stage, each stage paid with its cost and paying its reward.
// Each stage done also reaches a stage reward, claimed once. The festival's gift packs are bought
// in the store, each once.
#include "sandbox/festival_buildings.h"

#include <algorithm>
#include <ranges>
#include <string_view>

#include "protos/festival.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/FestivalActivity.h"

namespace sandbox {
namespace {

using thornvale::FestivalActivity_Config_Stage;
using thornvale::FestivalActivity_Reward_Stage;
using thornvale::FestivalActivity_StageReward_Stage;

constexpr int kFestival = 44;
constexpr int kDone = -1;

template <class Row>
std::vector<Ref<Row>> RowsOf(Player& player, int groupId) {
  std::vector<Ref<Row>> rows;
  for (const auto& row : player.Rows<Row>()) {
    if (row->GroupId == groupId && row->Tag == 1) rows.push_back(row);
  }
  return rows;
}

// Those running with a festival group of their own.
std::vector<Ref<protos::ActivityInfo>> RunningFestivals(Player& player) {
  std::vector<Ref<protos::ActivityInfo>> running;
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType == kFestival && activity->tbGroupId > 0 &&
        RunsNow(player, *activity))
      running.push_back(activity);
  }
  return running;
}

// The building stands on the home island, wherever the player asks from: asked from another
// island it went up there, while the home island had none. A festival may begin while the player
// looks at the home island, and its building then goes down on the map at once.
std::string RaiseBuilding(Player& player, const FestivalActivity_Config_Stage& config) {
  const auto standing = IslandBuildingsOfKind(player, kHomeIsland, config.BuildingId);
  if (!standing.empty()) return standing.front()->sid;
  const Building raised = AddHomeBuilding(player, config.BuildingId, kFestivalBuildingX,
                                          kFestivalBuildingY, Asked::InPlay);
  PlaceAtOnce(player, raised);
  return raised->sid;
}

// Each answer of the records tells of the building that stands, which the client would else go
// without until its next login when the reply that told of its raising was lost.
void TellOfBuilding(Player& player, const protos::QingRenJieDataBean& record) {
  if (const Building standing = FindBuilding(player, record.curSid)) TellAgain(player, standing);
}

int StagesDone(Player& player, const protos::QingRenJieDataBean& record) {
  const auto stages = RowsOf<FestivalActivity_Reward_Stage>(player, record.groupId);
  const auto current =
      std::ranges::find(stages, record.curLevelUpId, &FestivalActivity_Reward_Stage::ID);
  return static_cast<int>(current - stages.begin());
}

// The building shows how many stages are done.
void ShowStageOnBuilding(Player& player, const protos::QingRenJieDataBean& record) {
  const auto building = FindBuilding(player, record.curSid);
  const int level = StagesDone(player, record) + 1;
  if (!building || building->level == level) return;
  building->level = level;
  ReportBuilding(player, building);
}

// A festival's record is made at its first asking, with its building; a later batch of the same
// group starts it again, as the tower of the earlier one stands at its first stage once more.
Ref<protos::QingRenJieDataBean> RecordOf(Player& player, const protos::ActivityInfo& activity) {
  const int group = activity.tbGroupId;
  auto& record = player.Part<FestivalProgress>().records[group];
  if (!record || record->aid != activity.icon) {
    const auto config = player.Row<FestivalActivity_Config_Stage>(group);
    const auto stages = RowsOf<FestivalActivity_Reward_Stage>(player, group);
    record = MakeRef<protos::QingRenJieDataBean>();
    record->groupId = group;
    record->tag = 1;
    record->activityType = kFestival;
    record->aid = activity.icon;
    record->curLevelUpId = stages.empty() ? kDone : stages.front()->ID;
    record->curSid = RaiseBuilding(player, *config);
    ShowStageOnBuilding(player, *record);
  }
  return record;
}

Ref<protos::QingRenJieDataBean> RequireRecord(Player& player, int groupId) {
  const auto& records = player.Part<FestivalProgress>().records;
  const auto found = records.find(groupId);
  Require(found != records.end(), kNotFound, "no such festival");
  Require(std::ranges::any_of(RunningFestivals(player),
                              [&](const auto& activity) { return activity->tbGroupId == groupId; }),
          kLocked, "the festival does not run");
  return found->second;
}

// The record holding the stage, or the stage reward, of that id.
template <class Row>
std::pair<Ref<Row>, int> FindRow(Player& player, int id) {
  for (const auto& [group, record] : player.Part<FestivalProgress>().records) {
    const auto rows = RowsOf<Row>(player, group);
    const auto found = std::ranges::find(rows, id, &Row::ID);
    if (found != rows.end()) return {*found, static_cast<int>(found - rows.begin())};
  }
  Refuse(kNotFound, "no such stage");
}

// The packs of a festival bought so far, as the client keeps them.
void TellBought(Player& player, int64_t activity, const std::set<int>& bought) {
  const auto record = MakeRef<protos::IAPActivityBean>();
  record->activityId = activity;
  record->activityType = kFestival;
  for (const int purchase : bought) {
    const auto gift = MakeRef<protos::IAPActivityGiftBean>();
    gift->purchaseId = purchase;
    gift->buyNum = 1;
    record->iapGiftList.push_back(gift);
  }
  player.updates->iapActivityDatas.push_back(record);
}

// With the festivals' records go the packs bought, so that a festival asked again after a restart
// offers them no more.
void SendAll(Player& player, const protos::TryGetQingRenJieDatas_C&,
             protos::TryGetQingRenJieDatas_S& reply) {
  const auto& bought = player.Part<FestivalProgress>().bought;
  for (const auto& activity : RunningFestivals(player)) {
    const auto record = RecordOf(player, *activity);
    reply.qingRenJieDataBean.push_back(record);
    TellOfBuilding(player, *record);
    const auto packs = bought.find(activity->icon);
    if (packs != bought.end() && !packs->second.empty())
      TellBought(player, activity->icon, packs->second);
  }
}

void LevelUp(Player& player, const protos::TryQingRenJieLevelUp_C& request,
             protos::TryQingRenJieLevelUp_S& reply) {
  const auto [stage, index] = FindRow<FestivalActivity_Reward_Stage>(player, request.levelUpId);
  const auto record = RequireRecord(player, stage->GroupId);
  Require(record->curLevelUpId == stage->ID, kNotReady, "not the stage being raised");
  Pay(player, ParseAssets(stage->LevelUpCost).front());
  Grant(player, ParseAssets(stage->Reward));
  const auto stages = RowsOf<FestivalActivity_Reward_Stage>(player, stage->GroupId);
  record->curLevelUpId =
      index + 1 < static_cast<int>(stages.size()) ? stages[index + 1]->ID : kDone;
  ShowStageOnBuilding(player, *record);
  reply.levelUpId = request.levelUpId;
  reply.qingRenJieDataBean = record;
  player.updates->qingRenJieDataBean.push_back(record);
}

void ClaimStage(Player& player, const protos::TryGetQingRenJieStageReward_C& request,
                protos::TryGetQingRenJieStageReward_S& reply) {
  const auto [reward, index] = FindRow<FestivalActivity_StageReward_Stage>(player, request.stageId);
  const auto record = RequireRecord(player, reward->GroupId);
  Require(std::ranges::count(record->stageIdList, reward->ID) == 0, kLimitReached, "claimed");
  Require(StagesDone(player, *record) >= index + 1, kNotReady, "not reached");
  Grant(player, ParseAssets(reward->Reward));
  record->stageIdList.push_back(reward->ID);
  reply.stageId = reward->ID;
  reply.qingRenJieDataBean = record;
  player.updates->qingRenJieDataBean.push_back(record);
}

// The packs are purchases joined by "|", each with "_" and a count.
bool SellsPack(std::string_view packs, int purchaseId) {
  for (const auto piece : std::views::split(packs, '|')) {
    const std::string_view pack(piece.begin(), piece.end());
    if (pack.substr(0, pack.find('_')) == std::to_string(purchaseId)) return true;
  }
  return false;
}

// A gift pack of a running festival is sold once.
void RecordGiftBought(Player& player, OrderPaid& paid) {
  for (const auto& activity : RunningFestivals(player)) {
    const auto config = player.Row<FestivalActivity_Config_Stage>(activity->tbGroupId);
    if (!SellsPack(config->PurchaseId, paid.purchaseId)) continue;
    auto& bought = player.Part<FestivalProgress>().bought[activity->icon];
    Require(bought.insert(paid.purchaseId).second, kLimitReached, "bought");
    TellBought(player, activity->icon, bought);
  }
}

const Feature kFestivalBuildings("festival_buildings", [](Registry& registry) {
  registry.Route(SendAll);
  registry.Route(LevelUp);
  registry.Route(ClaimStage);
  registry.On(RecordGiftBought);
});

}  // namespace
}  // namespace sandbox
