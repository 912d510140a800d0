// Repairing ruins: the materials are handed in one by one, then the repair is made at once or
// after its time, which diamonds can cut short.
#include "protos/building.h"
#include "protos/map_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingBoom.h"
#include "tables/BuildingLock.h"

namespace sandbox {
namespace {

using Lock = thornvale::BuildingLock_tile;
using Record = Ref<protos::TBuildingRepairNewBean>;

// Values of a record's buildingState. A new record starts in kHandingIn and moves to kRepairing
// once everything is paid.
constexpr int kRepairing = 2;
constexpr int kHandingIn = 3;
// Values of the request's flag in Repair.
constexpr int kRepairNow = 1;
constexpr int kSpeedUp = 2;
constexpr int kComplete = 3;
// Values of a lock row's type that can mark a ruin.
constexpr int kRepairType = 6;
constexpr int kBombRuinType = 7;
constexpr int kSpeedUpFormula = 2;

// Repairs under way by building sid. An entry appears with the first step of a repair and goes
// when the repaired building is put up.
struct Repairs {
  static constexpr char kName[] = "repairs";
  std::map<std::string, Record> bySid;

  void Fields(auto& visit) { visit("bySid", bySid); }
};

// The type alone is not enough: repairBuild must also have a BuildingBoom row.
bool IsBombRuin(Player& player, const Lock& row) {
  return row.type == kBombRuinType && player.FindRow<thornvale::BuildingBoom_Data>(row.repairBuild);
}

// A ruin is mended into its repairBuild; what a bomb left is mended into that bomb.
Ref<Lock> RuinRow(Player& player, const Building& ruin) {
  const auto row = player.Row<Lock>(ruin->cid);
  const bool mendable = row->type == kRepairType && row->repairBuild > 0;
  Require(mendable || IsBombRuin(player, *row), kBadRequest, "not a ruin");
  return row;
}

// A ruin's own repairItem takes the place of the table's cost.
Assets CostOf(const Building& ruin, const Lock& row) {
  return ParseAssets(ruin->repairItem.empty() ? row.OnSceneBuildingRepairExpend : ruin->repairItem);
}

// The index operator puts in a null record for a new sid, which is filled at once, so a stored
// record is not left null. Code that only wants to look should use find instead.
Record& RecordOf(Player& player, const std::string& sid) {
  Record& record = player.Part<Repairs>().bySid[sid];
  if (!record) {
    record = MakeRef<protos::TBuildingRepairNewBean>();
    record->sid = sid;
    record->buildingState = kHandingIn;
  }
  return record;
}

// Compares kind and cid but not the amount, because a material is handed in whole or not at all.
bool HandedIn(const protos::TBuildingRepairNewBean& record, const Asset& material) {
  return std::ranges::any_of(record.assets, [&](const auto& given) {
    return given->AssetsType == material.kind && given->AssetsCid == material.cid;
  });
}

// What the client bought for diamonds comes in before it is paid.
void Settle(Player& player, const std::vector<Ref<protos::Assets>>& payAssets,
            const std::vector<Ref<protos::Assets>>& getAssets) {
  // Without getAssets nothing is bought, and payAssets is ignored.
  if (getAssets.empty()) return;
  BuyForDiamonds(player, FromMessages(payAssets), FromMessages(getAssets));
}

// Takes only what was not handed in before. With a cost of "1_501_5|1_502_3" and 501 already
// given, just three of 502 are paid.
void PayTheRest(Player& player, const Building& ruin, const Lock& row) {
  const Record& record = RecordOf(player, ruin->sid);
  Assets owed;
  for (const Asset& material : CostOf(ruin, row)) {
    if (!HandedIn(*record, material)) owed.push_back(material);
  }
  Pay(player, owed);
}

// Serves two steps: with assets in the request it takes one material, without them it pays the
// rest and starts the clock. Both answer with the whole record.
void Begin(Player& player, const protos::BuildingRepairTime_C& request,
           protos::BuildingRepairTime_S& reply) {
  const Building ruin = RequireBuilding(player, request.sid);
  const auto row = RuinRow(player, ruin);
  Record& record = RecordOf(player, ruin->sid);
  // Once the clock runs, neither step may be taken again; a second start would charge the full
  // cost anew, since the list of given materials is cleared.
  Require(record->buildingState == kHandingIn, kBadRequest, "under repair already");
  Settle(player, request.payAssets, request.getAssets);
  if (request.assets) {
    // The amount is left at zero because only kind and cid are matched; what is paid comes from
    // the cost, not from the request.
    const Asset offered{request.assets->AssetsType, request.assets->AssetsCid, 0};
    // Kept in a local because the iterator found below points into it.
    const Assets cost = CostOf(ruin, *row);
    const auto material = std::ranges::find_if(
        cost, [&](const Asset& one) { return one.kind == offered.kind && one.cid == offered.cid; });
    Require(material != cost.end(), kBadRequest, "not a material of this repair");
    Require(!HandedIn(*record, *material), kBadRequest, "handed in already");
    Pay(player, *material);
    record->assets.push_back(ToMessages({*material}).front());
  } else {
    // A bomb's ruin is mended at once: its time is up as soon as it is paid.
    Require(row->repairTimes > 0 || IsBombRuin(player, *row), kBadRequest,
            "this repair takes no time");
    PayTheRest(player, ruin, *row);
    // Everything is paid by now, so the list of single materials has no more use.
    record->assets.clear();
    // repairTimes is in seconds: 90 gives an end 90000 milliseconds from now. A timestamp of 0
    // lies in the past, so kComplete passes right away.
    record->buildingState = kRepairing;
    // A repair that takes no time has no end to wait for.
    record->timestamp = row->repairTimes > 0 ? player.Now() + int64_t{row->repairTimes} * 1000 : 0;
  }
  reply.sid = record->sid;
  reply.cid = ruin->cid;
  reply.timestamp = record->timestamp;
  reply.buildingState = record->buildingState;
  reply.assets = record->assets;
}

// Turns the ruin into its repaired building in place, so it keeps its sid and cell. The row must
// be the ruin's own, fetched before cid changes.
void PutUpRepaired(Player& player, const Building& ruin, const Lock& row,
                   protos::BuildingRepair_S& reply) {
  // The sid lives on with the new building, so a record left here would still be shown as a repair
  // by ShowRepairs.
  player.Part<Repairs>().bySid.erase(ruin->sid);
  Grant(player, ParseAssets(row.reward));
  ruin->cid = row.repairBuild;
  ruin->level = 1;
  // A leftover cost would otherwise override the table's if this building were ever mended again.
  ruin->repairItem.clear();
  ReportBuilding(player, ruin);
  reply.cid = ruin->cid;
}

void Repair(Player& player, const protos::BuildingRepair_C& request,
            protos::BuildingRepair_S& reply) {
  const Building ruin = RequireBuilding(player, request.sid);
  const auto row = RuinRow(player, ruin);
  reply.sid = ruin->sid;
  reply.flag = request.flag;
  auto& repairs = player.Part<Repairs>().bySid;
  // Looks without creating, so a refused speed-up or completion leaves no record behind.
  const auto running = repairs.find(ruin->sid);
  const bool timed = running != repairs.end() && running->second->buildingState == kRepairing;
  switch (request.flag) {
    case kRepairNow:
      // Materials handed in earlier do not stand in the way, and PayTheRest leaves them out of the
      // price.
      Require(!timed, kBadRequest, "under repair already");
      Settle(player, request.payAssets, request.getAssets);
      PayTheRest(player, ruin, *row);
      return PutUpRepaired(player, ruin, *row, reply);
    case kSpeedUp:
      Require(timed, kNotReady, "no repair is running");
      // The price depends on the time left, so it must be paid before the timestamp is
      // overwritten.
      Pay(player, Diamonds(TimeLeftPrice(player, kSpeedUpFormula, running->second->timestamp)));
      // This only ends the wait. The building changes when the client sends kComplete.
      running->second->timestamp = player.Now();
      return;
    case kComplete:
      Require(timed, kNotReady, "no repair is running");
      // The grace lets a client whose clock runs slightly ahead finish a little early.
      Require(running->second->timestamp <= player.Now() + kGraceMilliseconds, kNotReady,
              "the repair is not over yet");
      return PutUpRepaired(player, ruin, *row, reply);
    default:
      Refuse(kBadRequest, "no such repair step");
  }
}

// Sends the records of every island, whichever is on show, but skips those whose building is gone.
void ShowRepairs(Player& player, IslandData&) {
  for (const auto& [sid, record] : player.Part<Repairs>().bySid) {
    if (FindBuilding(player, sid)) player.updates->repairNewBean.push_back(record);
  }
}

const Feature kRepair("repair", [](Registry& registry) {
  registry.Route(Begin);
  registry.Route(Repair);
  registry.On(ShowRepairs);
  registry.On(ForgetRemoved<&Repairs::bySid>);
});

}  // namespace
}  // namespace sandbox
