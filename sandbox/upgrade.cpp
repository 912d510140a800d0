// Upgrading buildings: materials are handed in one by one, the upgrade is started, and it is
// finished when its time is up or sooner for diamonds.
#include "protos/factory.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildUpdate.h"

namespace sandbox {
namespace {

using thornvale::BuildUpdate_data;
using Upgrade = Ref<protos::BuildingUpdate>;

// The two values of buildingState: materials are still being collected, or the clock is running.
constexpr int kHandingIn = 3;
constexpr int kUpgrading = 2;
constexpr int kSpeedUpFormula = 2;
// The client stops asking to finish on this one.
constexpr int kNothingToFinish = 2000;

// Upgrades in progress by building sid. An entry appears with the first request for a building and
// goes when the upgrade is finished or the building is removed.
struct Upgrades {
  static constexpr char kName[] = "upgrades";
  std::map<std::string, Upgrade> bySid;

  void Fields(auto& visit) { visit("bySid", bySid); }
};

// Finds the table row for leaving the present level, or refuses at the top level or below the
// needed player level. The key joins cid and level: cid 1203 at level 4 is row 12034, which keeps
// keys distinct only while levels have one digit.
Ref<BuildUpdate_data> NextStep(Player& player, const Building& building) {
  const auto row = player.Row<BuildUpdate_data>(building->cid * 10 + building->level);
  Require(row->NextId > 0, kLimitReached, "at the top level");
  Require(Profile(player).ageLevel >= row->NeedPeoLev, kLocked, "the level is too low");
  return row;
}

Upgrade& UpgradeOf(Player& player, const Building& building) {
  Upgrade& upgrade = player.Part<Upgrades>().bySid[building->sid];
  // A record made for another level is replaced, so materials handed in for one step never count
  // toward the next.
  if (!upgrade || upgrade->buildingLevel != building->level) {
    upgrade = MakeRef<protos::BuildingUpdate>();
    upgrade->sid = building->sid;
    upgrade->cid = building->cid;
    upgrade->buildingLevel = building->level;
    upgrade->buildingState = kHandingIn;
  }
  return upgrade;
}

// Compares kind and cid but not the number, since a material is handed in whole or not at all.
bool HandedIn(const protos::BuildingUpdate& upgrade, const Asset& material) {
  return std::ranges::any_of(upgrade.assets, [&](const auto& given) {
    return given->AssetsType == material.kind && given->AssetsCid == material.cid;
  });
}

// The offer only says which material is meant. The number paid and recorded comes from the step's
// StuffList, so a number sent by the client has no effect.
void HandIn(Player& player, protos::BuildingUpdate& upgrade, const BuildUpdate_data& row,
            const protos::Assets& offered) {
  for (const Asset& material : ParseAssets(row.StuffList)) {
    if (material.kind != offered.AssetsType || material.cid != offered.AssetsCid) continue;
    Require(!HandedIn(upgrade, material), kBadRequest, "handed in already");
    Pay(player, Assets{material});
    upgrade.assets.push_back(ToMessages({material}).front());
    return;
  }
  Refuse(kBadRequest, "not a material of this step");
}

// Collects what was not handed in earlier and charges it in one payment. With materials A, B and C
// listed and B already given, A and C are paid now.
void Start(Player& player, protos::BuildingUpdate& upgrade, const BuildUpdate_data& row) {
  Assets owed;
  for (const Asset& material : ParseAssets(row.StuffList)) {
    if (!HandedIn(upgrade, material)) owed.push_back(material);
  }
  Pay(player, owed);
  upgrade.buildingState = kUpgrading;
  // The duration is kept in seconds and the end as a time in ms: a LevelUpTime of 90 gives 90 here
  // and an end 90,000 ms from now.
  upgrade.builidngTime = static_cast<int>(row.LevelUpTime);
  upgrade.buildingUpEndTime = player.Now() + static_cast<int64_t>(row.LevelUpTime * 1000);
}

void Begin(Player& player, const protos::FactoryBuildingUpTime_C& request,
           protos::FactoryBuildingUpTime_S& reply) {
  const Building building = RequireBuilding(player, std::to_string(request.sid));
  const auto row = NextStep(player, building);
  const Upgrade upgrade = UpgradeOf(player, building);
  // Stands before both branches, so a running upgrade can be neither started again nor given more
  // materials.
  Require(upgrade->buildingState != kUpgrading, kBadRequest, "upgrading already");
  // One request serves two purposes: with an asset it hands in that material, without one it
  // starts the upgrade.
  if (request.assets) {
    HandIn(player, *upgrade, *row, *request.assets);
  } else {
    // Raised before Start, so listeners run while nothing has been paid and the state is
    // unchanged.
    player.Raise(UpgradeStarting{building});
    Start(player, *upgrade, *row);
  }
  reply.buildingUpdate = upgrade;
}

// The gift that the upgrade popup shows for the step, its first entry alone, comes with its end.
void GiveTheStepsGift(Player& player, const protos::Building& building) {
  GrantFirst(player, player.Row<BuildUpdate_data>(building.cid * 10 + building.level)->reward);
}

void Finish(Player& player, const protos::FactoryBuildingUpgrade_C& request,
            protos::FactoryBuildingUpgrade_S& reply) {
  const std::string sid = std::to_string(request.sid);
  const Building building = RequireBuilding(player, sid);
  auto& upgrades = player.Part<Upgrades>().bySid;
  const auto found = upgrades.find(sid);
  // A building without a record and one still collecting materials get the same answer.
  Require(found != upgrades.end() && found->second->buildingState == kUpgrading, kNothingToFinish,
          "no upgrade running");
  const int price = TimeLeftPrice(player, kSpeedUpFormula, found->second->buildingUpEndTime);
  // A price of 0 is taken to mean that the time is up, and IsPay then does not matter. Above 0,
  // the player must have agreed to pay.
  Require(price == 0 || request.IsPay, kBadRequest, "not finished yet");
  // The price that the tag's finish button shows, after the running diamond discount.
  if (price > 0) Pay(player, DiscountedPrice(player, Diamonds(price)));
  // `found` is invalid from here on, so its end time had to be read for the price before this.
  upgrades.erase(found);
  // The gift belongs to the step just completed and its row is looked up by the old level, so this
  // must come before the level is raised.
  GiveTheStepsGift(player, *building);
  ++building->level;
  // Reporting and the event follow the raise, so both carry the new level.
  ReportBuilding(player, building);
  player.Raise(BuildingUpgraded{building});
  // The reply is a new record with the new level and no materials, state or end time, as the old
  // upgrade is gone.
  reply.buildingUpdate = MakeRef<protos::BuildingUpdate>();
  reply.buildingUpdate->sid = sid;
  reply.buildingUpdate->cid = building->cid;
  reply.buildingUpdate->buildingLevel = building->level;
}

void ShowUpgrades(Player& player, IslandData&) {
  for (const auto& [sid, upgrade] : player.Part<Upgrades>().bySid) {
    // Entries whose building is not found are left out of the list.
    if (FindBuilding(player, sid)) player.updates->buildingUp.push_back(upgrade);
  }
}

const Feature kUpgrade("upgrade", [](Registry& registry) {
  registry.Route(Begin);
  registry.Route(Finish);
  registry.On(ShowUpgrades);
  // Drops the stored upgrade of a removed building, using the sid as key.
  registry.On(ForgetRemoved<&Upgrades::bySid>);
});

}  // namespace
}  // namespace sandbox
