// Grid gifts: a ladder of free and bought steps taken in turn, and a bar of boxes that open when
// enough steps have been bought. An activity's grid lives for its run; a new run starts afresh. A
// grid of its own runs on the dates of its row, and its record tells the client when it ends.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/parse.h"
#include "protos/gift_grid.h"
#include "protos/login_data.h"
#include "sandbox/activities.h"
#include "sandbox/grid_gifts.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/GiftGrid.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"

namespace sandbox {
namespace {

using thornvale::GiftGrid_Config;
using thornvale::GiftGrid_Data;
using thornvale::GiftGrid_Reward;

constexpr int kDuplicate = 2;
constexpr int kFreeStep = 0;

// A grid as the tables and the running activities give it to this player.
struct Served {
  int key = 0;
  Ref<GiftGrid_Config> config;
  Ref<protos::ActivityInfo> activity;  // Null for a grid of its own.
  std::vector<Ref<GiftGrid_Data>> ladder;
  int64_t endsAt = 0;  // A grid of its own that ends on a date of its own; 0 for none.

  int ActivityType() const { return activity ? activity->activityType : key; }
  int InstanceId() const { return activity ? activity->instanceId : 0; }
  int Group() const { return activity && activity->giftGroupId ? activity->giftGroupId : 0; }
};

std::vector<Ref<GiftGrid_Data>> LadderOf(Player& player, int key) {
  std::vector<Ref<GiftGrid_Data>> ladder;
  for (const auto& row : player.Rows<GiftGrid_Data>()) {
    if (row->ActivityType == key) ladder.push_back(row);
  }
  std::ranges::stable_sort(ladder, {}, &GiftGrid_Data::UnlockIndex);
  return ladder;
}

Ref<protos::ActivityInfo> ActivityOf(Player& player, int key) {
  const auto row = player.FindRow<thornvale::LimitTimeActivity_LimitTime>(key);
  if (!row) return nullptr;
  const auto activity = RunningActivity(player, row->tpye);
  if (!activity || (row->tpye == kDuplicate && activity->instanceId != key)) return nullptr;
  return activity;
}

// A date of a grid's row: seconds after the first login, as the activities' schedule counts them.
std::optional<int64_t> DateOf(Player& player, std::string_view seconds) {
  constexpr int64_t kSecondMs = 1000;
  const auto after = engine::TryParseInt(seconds);
  if (!after) return std::nullopt;
  return player.Part<ActivitySchedule>().from + *after * kSecondMs;
}

// A grid of its own is on offer between the dates of its row; one without them always is.
bool RunsOnItsDates(Player& player, const GiftGrid_Config& config, Served& served) {
  const auto starts = DateOf(player, config.StartTime);
  const auto ends = DateOf(player, config.EndTime);
  if ((starts && player.Now() < *starts) || (ends && player.Now() >= *ends)) return false;
  served.endsAt = ends.value_or(0);
  return true;
}

std::optional<Served> Find(Player& player, int key) {
  for (const auto& config : player.Rows<GiftGrid_Config>()) {
    if (config->Enabled != 1 || config->ActivityType != key) continue;
    Served served{key, config, nullptr, LadderOf(player, key)};
    if (config->IsActivity == 1) {
      served.activity = ActivityOf(player, key);
      if (!served.activity) return std::nullopt;
    } else if (!RunsOnItsDates(player, *config, served)) {
      return std::nullopt;
    }
    return served;
  }
  return std::nullopt;
}

// The player's progress on a grid, begun afresh with each run of its activity.
GridProgress& ProgressOf(Player& player, const Served& served) {
  GridProgress& grid = player.Part<GridGifts>().byKey[served.key];
  const int batch = served.activity ? served.activity->icon : 0;
  if (grid.batch != batch) grid = GridProgress{.batch = batch};
  return grid;
}

Ref<GiftGrid_Data> Current(const Served& served, const GridProgress& grid) {
  for (const auto& step : served.ladder) {
    if (step->ID > grid.lastGiftId) return step;
  }
  return nullptr;
}

bool IsTurnOf(const Served& served, const GridProgress& grid, const GiftGrid_Data& step) {
  if (std::ranges::find(grid.steps, step.ID) != grid.steps.end()) return false;
  if (served.config->GetOrder != 0) return true;
  const auto current = Current(served, grid);
  return current && current->ID == step.ID;
}

Ref<protos::GiftGridData> RecordOf(Player& player, const Served& served) {
  const GridProgress& grid = ProgressOf(player, served);
  const auto record = MakeRef<protos::GiftGridData>();
  record->activityType = served.ActivityType();
  record->instanceId = served.InstanceId();
  record->lastGiftId = grid.lastGiftId;
  record->receivedRewardIdList = grid.boxes;
  record->payNum = std::to_string(grid.bought);
  for (const auto& step : served.ladder) record->giftIdList.push_back(step->ID);
  record->groupId = served.Group() ? served.Group() : served.config->GroupID;
  record->receivedGiftIdList = grid.steps;
  record->refreshTime = served.endsAt;
  return record;
}

int KeyOf(int activityType, int instanceId) {
  return activityType == kDuplicate ? instanceId : activityType;
}

Served OnOffer(Player& player, int activityType, int instanceId) {
  const auto served = Find(player, KeyOf(activityType, instanceId));
  Require(served.has_value(), kBadRequest, "no such grid on offer");
  return *served;
}

// The group of a grid's boxes: the golden wheel's store keeps its own, the others their activity's.
int BoxGroup(const Served& served) {
  constexpr int kTurntableGrid = 42;
  if (served.key == kTurntableGrid) return 0;
  return served.Group() ? served.Group() : served.config->GroupID;
}

// The client counts every box as opened once a ladder taken in any order whose boxes open by
// themselves has its third step, and once a grid of its own has no step left to take; those not
// opened yet are paid then.
bool BoxesOpenByThemselves(const Served& served, const GridProgress& grid) {
  constexpr size_t kStepsThatOpenTheBoxes = 3;
  const GiftGrid_Config& config = *served.config;
  if (config.IsActivity != 1) return Current(served, grid) == nullptr;
  return config.GetOrder == 1 && config.AutoReceive == 1 &&
         grid.steps.size() >= kStepsThatOpenTheBoxes;
}

void OpenBoxesByThemselves(Player& player, const Served& served, GridProgress& grid) {
  if (!BoxesOpenByThemselves(served, grid)) return;
  for (const auto& box : player.Rows<GiftGrid_Reward>()) {
    if (box->ActivityType != served.key || box->GroupID != BoxGroup(served)) continue;
    if (std::ranges::find(grid.boxes, box->ID) != grid.boxes.end()) continue;
    grid.boxes.push_back(box->ID);
    Grant(player, ParseAssets(box->Reward));
  }
}

void Take(Player& player, const Served& served, const GiftGrid_Data& step) {
  GridProgress& grid = ProgressOf(player, served);
  grid.steps.push_back(step.ID);
  grid.lastGiftId = step.ID;
  OpenBoxesByThemselves(player, served, grid);
}

void AllGrids(Player& player, const protos::TryGetAllGridsData_C& request,
              protos::TryGetAllGridsData_S& reply) {
  for (const int key : request.activityType) {
    if (const auto served = Find(player, key))
      reply.giftGridList.push_back(RecordOf(player, *served));
  }
}

void TakeFreeStep(Player& player, const protos::TryGetGridGift_C& request,
                  protos::TryGetGridGift_S& reply) {
  const Served served = OnOffer(player, request.activityType, request.instanceId);
  const auto step = player.Row<GiftGrid_Data>(request.getGiftId);
  Require(step->ActivityType == served.key && step->type == kFreeStep, kBadRequest,
          "not a free step of the grid");
  Require(IsTurnOf(served, ProgressOf(player, served), *step), kBadRequest, "not the step to take");
  Take(player, served, *step);
  Grant(player, ParseAssets(step->Item));
  reply.activityType = request.activityType;
  reply.instanceId = request.instanceId;
  reply.getGiftId = request.getGiftId;
}

// A box opens at its count of bought steps.
void OpenBox(Player& player, const protos::TryGetGridBox_C& request,
             protos::TryGetGridBox_S& reply) {
  const Served served = OnOffer(player, request.activityType, request.instanceId);
  const auto box = player.Row<GiftGrid_Reward>(request.rewardId);
  GridProgress& grid = ProgressOf(player, served);
  Require(box->ActivityType == served.key, kBadRequest, "not a box of the grid");
  Require(std::ranges::find(grid.boxes, box->ID) == grid.boxes.end(), kBadRequest,
          "the box is open already");
  Require(box->payNum <= static_cast<float>(grid.bought), kBadRequest, "the box is not reached");
  grid.boxes.push_back(box->ID);
  Grant(player, ParseAssets(box->Reward));
  reply.activityType = request.activityType;
  reply.instanceId = request.instanceId;
  reply.rewardId = request.rewardId;
}

// The bought step whose purchase row that is, on any grid of the tables.
Ref<GiftGrid_Data> StepBoughtBy(Player& player, int purchaseId) {
  for (const auto& step : player.Rows<GiftGrid_Data>()) {
    if (step->type != kFreeStep && engine::TryParseInt(step->param) == purchaseId) return step;
  }
  return nullptr;
}

void RefuseWhatIsNotOffered(Player& player, OfferAsked& asked) {
  const auto step = StepBoughtBy(player, asked.purchaseId);
  if (!step) return;
  const auto served = Find(player, step->ActivityType);
  Require(served.has_value(), kBadRequest, "the grid is not on offer");
  Require(IsTurnOf(*served, ProgressOf(player, *served), *step), kBadRequest,
          "not the step to buy");
}

// The store pays the items and currencies of a bought step; the card packs that it holds open with
// the step.
void AddCardPacks(Player& player, int purchaseId, OfferResult& result) {
  constexpr int kCardPackAsset = 10;
  for (const Asset& asset :
       ParseAssets(player.Row<thornvale::ShopMall_Purchase>(purchaseId)->reward)) {
    if (asset.kind == kCardPackAsset) result.added.push_back(asset);
  }
}

void RecordBought(Player& player, OrderPaid& paid) {
  const auto step = StepBoughtBy(player, paid.purchaseId);
  if (!step) return;
  const auto served = Find(player, step->ActivityType);
  if (!served) return;
  Take(player, *served, *step);
  ++ProgressOf(player, *served).bought;
  AddCardPacks(player, paid.purchaseId, paid.result);
}

void SendAtLogin(Player& player, LoginData& login) {
  auto data = MakeRef<protos::TryGetAllGridsData_S>();
  for (const auto& config : player.Rows<GiftGrid_Config>()) {
    const auto served = Find(player, config->ActivityType);
    if (!served || served->config != config) continue;
    data->giftGridList.push_back(RecordOf(player, *served));
  }
  login.batch.activityDataBean->tryGetAllGridsData = data;
}

const Feature kGridGifts("grid_gifts", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(RefuseWhatIsNotOffered);
  registry.On(RecordBought);
  registry.Route(AllGrids);
  registry.Route(TakeFreeStep);
  registry.Route(OpenBox);
});

}  // namespace
}  // namespace sandbox
