/*
 * Keeps the crop on each plot from planting to reaping in the `growing` map of Plots, and reports
 * each change through the player's updates and removes. Crop times are stored in seconds, while
 * Now(), BelievedTime and PaySpeedUp work in milliseconds, hence the factors of 1000. A crop
 * leaves the map when it is reaped or when its building is removed, and until then its plot takes
 * no other.
 */
#include "sandbox/crops.h"

#include <algorithm>

#include "sandbox/buffs.h"
#include "sandbox/card_slots.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/history.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/Crop.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

using thornvale::Crop_Crop;

constexpr int kPlot = 43050004;
// A player's first crops are ripe at once.
constexpr int kInstantPlantings = 6;

Ref<protos::PlantCrop> RequireCrop(Player& player, const std::string& sid) {
  const auto& growing = player.Part<Plots>().growing;
  Require(growing.contains(sid), kNotFound, "nothing grows on " + sid);
  return growing.at(sid);
}

void PlantOne(Player& player, const protos::PlantCrop& wanted) {
  Require(RequireBuilding(player, wanted.sid)->cid == kPlot, kBadRequest, "not a plot");
  const auto row = player.Row<Crop_Crop>(wanted.CropCid);
  Require(Profile(player).ageLevel >= row->Level, kLocked, "the seed is locked");
  Pay(player, Coins(row->Price));

  const Ref<protos::PlantCrop> crop = wanted.Clone();
  crop->st = BelievedTime(player, wanted.st * 1000) / 1000;
  // The heroes at work in the farm's card slot shorten every plot's growing.
  const auto growing = static_cast<int64_t>(CardSlotBuffedSeconds(player, "", row->Time));
  // The count is read before CountHistory adds this planting, so counts 0 to 5 give six crops
  // whose end equals their start. The seventh is the first to take its growing time, even within
  // the same request.
  crop->et = crop->st + (HistoryCount(player, "Plant") < kInstantPlantings ? 0 : growing);
  // emplace leaves an existing entry alone and returns false, so an occupied plot is refused, as
  // is a plot named twice in one request.
  Require(player.Part<Plots>().growing.emplace(crop->sid, crop).second, kBadRequest,
          "the plot is in use");
  CountHistory(player, "Plant");
  player.updates->plantcrop.push_back(crop);
  player.Raise(CropPlanted{crop->CropCid});
}

void Plant(Player& player, const protos::Plant_Plant_C& request, protos::Plant_Plant_S&) {
  BuyForDiamonds(player, FromMessages(request.payAssets), FromMessages(request.getAssets));
  for (const auto& wanted : request.plants) PlantOne(player, *wanted);
}

void SpeedUp(Player& player, const protos::Plant_SpeedUp_C& request, protos::Plant_SpeedUp_S&) {
  const Ref<protos::PlantCrop> crop = RequireCrop(player, request.sid);
  PaySpeedUp(player, FromMessages(request.payAssets), crop->et * 1000);
  // This changes the record held in the map, not a copy. The minimum keeps the end of a crop that
  // is already ripe: with an end of 500 and a present of 800 it stays 500.
  crop->et = std::min(crop->et, player.NowSeconds());
  player.updates->plantcrop.push_back(crop);
}

void Reap(Player& player, const protos::Plant_Reap_C& request, protos::Plant_Reap_S&) {
  for (const std::string& sid : request.sids) {
    const Ref<protos::PlantCrop> crop = RequireCrop(player, sid);
    Require(crop->et * 1000 <= player.Now() + kGraceMilliseconds, kNotReady, "not ripe");
    const int harvest = BuffedHarvest(player, *RequireBuilding(player, sid),
                                      std::stoi(player.Row<Crop_Crop>(crop->CropCid)->ReapProduce));
    Grant(player, Items(crop->CropCid, harvest));
    player.Raise(CropReaped{crop->CropCid, harvest});
    Grant(player, Experience(player.Row<thornvale::Item_items>(crop->CropCid)->exp));
    // Erasing frees the plot for PlantOne, and a sid listed twice in one request fails in
    // RequireCrop the second time.
    player.Part<Plots>().growing.erase(sid);
    player.removes->plantcrop.push_back(sid);
  }
}

void ShowCrops(Player& player, IslandData&) {
  for (const auto& [sid, crop] : player.Part<Plots>().growing)
    player.updates->plantcrop.push_back(crop);
}

void ForgetCrop(Player& player, BuildingRemoved& removed) {
  // erase returns 0 for a building on which nothing grew, so only a plot that bore a crop is
  // reported.
  if (player.Part<Plots>().growing.erase(removed.building->sid) > 0)
    player.removes->plantcrop.push_back(removed.building->sid);
}

const Feature kCrops("crops", [](Registry& registry) {
  registry.Route(Plant);
  registry.Route(SpeedUp);
  registry.Route(Reap);
  registry.On(ShowCrops);
  registry.On(ForgetCrop);
});

}  // namespace
}  // namespace sandbox
