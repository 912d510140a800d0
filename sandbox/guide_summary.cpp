// The one summary of a beginner guide that ran on the device's own data. The device sends only its
// vigor, diamonds, whether it planted twice and the time taken; the rest follows from the guide,
// which is the same for every player, so the island is made as the device made it.
#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/farm.h"
#include "protos/guide.h"
#include "sandbox/crops.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/Item.h"
#include "tables/MainTask.h"

namespace sandbox {
namespace {

using thornvale::Item_items;
using thornvale::MainTask_Data;

constexpr int kLastGuideTask = 50010008;
constexpr int kPlotCid = 43050004;
constexpr int kGuideCrop = 1001;
constexpr int kGrowSeconds = 60;
constexpr int kReapExperience = 6;
constexpr int kLocalChain = 1;

// What the device holds when the guide begins.
constexpr std::pair<int, int> kOpeningCurrencies[] = {
    {3, 6000}, {12, 1}, {11, 0}, {2, 10}, {9, 0}, {18, 0}, {10, 120}, {1, 1450}, {5, 5}, {8, 40}};
constexpr std::pair<int, int> kOpeningItems[] = {{600101, 2},     {600103, 5},     {600104, 0},
                                                 {43013039, 300}, {43013040, 240}, {43013041, 240}};

// The guide's tasks that the device finishes before it makes the last one.
std::vector<thornvale::Ref<MainTask_Data>> LocalChain(Player& player) {
  std::vector<thornvale::Ref<MainTask_Data>> chain;
  int id = kLastGuideTask;
  for (;;) {
    const auto row = player.FindRow<MainTask_Data>(id);
    if (!row || row->Origin != kLocalChain || row->TaskLimt.empty()) break;
    const auto before = engine::TryParseInt(engine::Split(row->TaskLimt, '|').front());
    const auto earlier = before ? player.FindRow<MainTask_Data>(*before) : nullptr;
    if (!earlier || std::ranges::find(chain, earlier) != chain.end()) break;
    chain.push_back(earlier);
    id = earlier->id;
  }
  return chain;
}

// Oldest first, the last guide task at the end.
std::vector<int> TasksDoneOnTheDevice(Player& player) {
  std::vector<int> ids;
  for (const auto& task : LocalChain(player)) ids.insert(ids.begin(), task->id);
  ids.push_back(kLastGuideTask);
  return ids;
}

void AddRewards(std::map<int, int>& held, const std::string& rewards) {
  for (const std::string& entry : engine::Split(rewards, '|')) {
    const auto parts = engine::Split(entry, '_');
    if (parts.size() < 2) continue;
    const auto id = engine::TryParseInt(parts[0]);
    const auto count = engine::TryParseInt(parts[1]);
    if (id && count) held[*id] += *count;
  }
}

struct DeviceEnd {
  std::map<int, int> currencies;
  std::map<int, int> items;
  int experience = kReapExperience;
};

DeviceEnd WhatTheDeviceHolds(Player& player) {
  DeviceEnd end{{std::begin(kOpeningCurrencies), std::end(kOpeningCurrencies)}, {}};
  for (const auto [cid, count] : kOpeningItems) {
    if (player.FindRow<Item_items>(cid)) end.items[cid] = count;
  }
  for (const auto& task : LocalChain(player)) {
    AddRewards(end.items, task->RewardItems);
    AddRewards(end.currencies, task->RewardCurrency);
  }
  if (const auto experience = end.currencies.find(kExperience);
      experience != end.currencies.end()) {
    end.experience += experience->second;
    end.currencies.erase(experience);
  }
  // Every plot gave one crop.
  end.items[kGuideCrop] += static_cast<int>(BuildingsOfKind(player, kPlotCid).size());
  return end;
}

void PlantEveryPlot(Player& player) {
  for (const auto& building : BuildingsOfKind(player, kPlotCid)) {
    auto crop = MakeRef<protos::PlantCrop>();
    crop->sid = building->sid;
    crop->CropCid = kGuideCrop;
    crop->st = player.NowSeconds();
    crop->et = player.NowSeconds() + kGrowSeconds;
    player.Part<Plots>().growing[crop->sid] = crop;
    player.updates->plantcrop.push_back(crop);
  }
}

// The device counted from its own opening amounts, not from the server's: it is told the balances
// alone, which it takes as they are.
void ReplaceChangesByBalances(Player& player) {
  for (const auto& item : player.updates->item) {
    item->num = 0;
    item->totalNum = Stock(player, item->cid);
  }
  for (const auto& currency : player.updates->currency) {
    currency->num = 0;
    currency->totalNum = Balance(player, currency->type);
  }
}

void TakeSummary(Player& player, const protos::GuideFinish_C& summary, protos::GuideFinish_S&) {
  GuideProgress& progress = player.Part<GuideProgress>();
  Require(progress.onDevice, kBadRequest, "the beginner guide did not run on the device");
  Require(summary.curVi >= 0 && summary.curDiamond >= 0 && summary.costTime >= 0, kBadRequest,
          "a summary below zero");
  DeviceEnd end = WhatTheDeviceHolds(player);
  // The device's own counts are believed only up to what the guide can have given.
  end.currencies[kEnergy] = std::min(summary.curVi, end.currencies[kEnergy]);
  end.currencies[kDiamonds] = std::min(summary.curDiamond, end.currencies[kDiamonds]);
  for (const auto& [cid, count] : end.currencies) SetHeld(player, Currency(cid, count));
  const std::map<int, int> stock = AllStock(player);
  for (const auto& [cid, count] : stock) {
    if (!end.items.contains(cid)) SetHeld(player, {kItemAsset, cid, 0});
  }
  for (const auto& [cid, count] : end.items) SetHeld(player, {kItemAsset, cid, count});
  if (Profile(player).exp == 0 && Profile(player).level == 1)
    Grant(player, Experience(end.experience));
  if (summary.plantWheatAgain) PlantEveryPlot(player);
  ReplaceChangesByBalances(player);
  TakeOverFromTheDevice(player, TasksDoneOnTheDevice(player));
  progress.onDevice = false;
}

const Feature kGuideSummary("guide_summary",
                            [](Registry& registry) { registry.Route(TakeSummary); });

}  // namespace
}  // namespace sandbox
