/*
 * Connects buildings with the counts their bubbles follow. A table filled at construction, and
 * extended through Add, maps each tap behaviour to its watches; binding a building looks up its
 * behaviour, registers each watch's count source under the building's sid and binds the bubble on
 * its node. Ruins, feed orders and airport help stand outside the table and are bound from
 * constants. Unregistering therefore has to cover both the table and those constants.
 */
#include "buildings/tips/building_red_tips.h"

#include <algorithm>
#include <stdexcept>

#include "account/achievements/achievement_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_manager.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "engine/base/text.h"
#include "tables/BuildingGift.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

using namespace MineRedManager;
using namespace RedConst;
using Kind = CConst::BuildingTapBehaviour;
using RedTip = FarmBuildingRedTip;
using Watch = RedTipWatch;

int AchievementsReady(const std::string&) {
  return Injected<AchievementModule>()->cancompleteNum();
}

constexpr Watch kUpgrade{FactoryHasUPLev, farm_Uplev_Spine, &RedTip::InitFactoryUPLev};
// The true is refreshes: the source is asked as soon as the bubble is bound.
constexpr Watch kNpcTip{HasRed, npc_tip, &RedTip::InitNpcTipRedNode, true};
constexpr Watch kRuin{BaseBuildingHasRedItem, farm_baseBuilding, &RedTip::InitBaseBuiling};
constexpr Watch kFeedOrder{PeopleHouseHasRedItem, farm_peopleHouse, &RedTip::InitPeopleHouseItem};
constexpr Watch kAirportHelp{AirportElvesMutual, farm_AirportMutual,
                             &RedTip::InitAirportMutualRedNode};

// The source is registered before the bubble binds and the refresh comes last, so that by then
// both the source and the bubble to show its count are in place. GetOrAdd lets several watches of
// one building share a single tip component.
Handle<RedTip> Bind(const Handle<BuildingEvent>& building, const Watch& watch) {
  RedManager& tree = RedManager::Instance();
  const Ref<BuildingModel> model = building->GetModel();
  if (watch.source) tree.RegisterRedType(watch.path, watch.source, model->sid);
  const Handle<RedTip> tip = building->GetNode()->GetOrAdd<RedTip>();
  building->farmBuildingRedTip = tip;
  (*tip.*watch.bind)({watch.path, model->cid, model->sid, building, watch.face, watch.bubble});
  // Tested by the bind method and not by the path, so a feature's own watch that binds the NPC tip
  // also gets its count set to 1.
  if (watch.bind == kNpcTip.bind) tree.SetRedNum(watch.path, 1);
  if (watch.refreshes) tree.Refresh(watch.path);
  return tip;
}

// Being in the list of base buildings is not enough: a cid that has a BuildingGift_MainCity row is
// not treated as a ruin.
bool IsRuin(int cid) {
  const std::vector<int>& ruins = BuildingLockCfg::Instance().GetALlBaseBuildingCid();
  return std::ranges::find(ruins, cid) != ruins.end() && !BuildingGift_MainCity::Get(cid);
}

}  // namespace

BuildingRedTips::BuildingRedTips() {
  Add(Kind::Account, {{AchievementsReady, MAIN_ACHIEVEMENTBTN, &RedTip::InitAchievement},
                      {EraUpgradeRedNum, farm_Uplev_Spine, &RedTip::InitFactoryUPLev}});
  Add(Kind::WareHouse, {{WarehouseHasRedItem, farm_wareHouse, &RedTip::InitWareHouse}, kUpgrade});
  Add(Kind::FarmCow, {{CowHasRedItem, farm_cow, &RedTip::InitCowItem}});
  // The order matters, as the last watch is the one the bubble keeps: here the elves' mutual help.
  Add(Kind::Plant, {{FactoryHasRedItem, farm_plant, &RedTip::InitFactoryItem},
                    {FactoryHasTip, farm_Tip_Lock, &RedTip::InitTipLock},
                    kUpgrade,
                    {FactoryElvesMutual, farm_elvesmutual, &RedTip::InitElvesMutualRedNode}});
  Add(Kind::TransmitScene, {{TransmitSceneRed, transmit_scene, &RedTip::TransmitScene, true}});
  Add(Kind::ElvesBuilding,
      {{ElvesBudingRed, elves_building, &RedTip::InitElvesInstanceRedNode, true}});
  Add(Kind::FrogBuilding, {kNpcTip});
  Add(Kind::FrogBuildingNpc, {kNpcTip});
  Add(Kind::Adventure, {kNpcTip});
}

void BuildingRedTips::Add(Behaviour behaviour, std::initializer_list<RedTipWatch> watches,
                          Prepare prepare) {
  // A second list for a behaviour is refused before its paths are added, so the first list and the
  // followed paths stay unchanged.
  if (!_tips.emplace(behaviour, Tips{watches, prepare}).second)
    throw std::invalid_argument(
        Format("a second list of bubbles for the tap behaviour {0}", static_cast<int>(behaviour)));
  for (const RedTipWatch& watch : watches) {
    if (watch.followsBuildings) _followingBuildings.push_back(watch.path);
  }
}

const BuildingRedTips::Tips* BuildingRedTips::Find(Behaviour behaviour) const {
  const auto found = _tips.find(behaviour);
  return found == _tips.end() ? nullptr : &found->second;
}

RedTipWatch UpgradeRedTip() { return kUpgrade; }

Handle<RedTip> BindBuildingRedTips(const Handle<BuildingEvent>& building) {
  const BuildingRedTips::Tips* tips =
      BuildingRedTips::Instance().Find(building->GetBulidingBehavior());
  // Runs before any watch binds, so it can still change the building the bubbles are made on.
  if (tips && tips->prepare) tips->prepare(building);
  Handle<RedTip> tip;
  if (tips) {
    // Each pass overwrites tip, but loses nothing, since all the watches use the same component on
    // the building's node.
    for (const Watch& watch : tips->watches) tip = Bind(building, watch);
  }
  // Tip is empty only if no watch was bound, so a ruin whose behaviour has bubbles keeps those and
  // gets no ruin bubble.
  return !tip && IsRuin(building->GetModel()->cid) ? Bind(building, kRuin) : tip;
}

Handle<RedTip> BindBaseBuildingRedTip(const Handle<BuildingEvent>& building) {
  return Bind(building, kRuin);
}

Handle<RedTip> BindPeopleHouseRedTip(const Handle<BuildingEvent>& building) {
  SelfSetActive(building->Find("BuildF"), true);
  // Clears the path before the house is bound again for its changed order; after the bind it would
  // remove the new registration.
  RedManager::Instance().UnRegister(farm_peopleHouse);
  return Bind(building, kFeedOrder);
}

Handle<RedTip> BindAirportHelpRedTip(const Handle<BuildingEvent>& building) {
  return Bind(building, kAirportHelp);
}

// Only the sid is known here, not the behaviour, so the paths of every behaviour are tried.
// Several behaviours share a path, such as the upgrade's, so the same path and sid can be
// unregistered more than once.
void UnregisterBuildingRedTips(const std::string& sid) {
  RedManager& tree = RedManager::Instance();
  for (const auto& [behaviour, tips] : BuildingRedTips::Instance().All()) {
    for (const Watch& watch : tips.watches) tree.UnRegister(watch.path, sid);
  }
  // These three are not in the table. A further watch that is bound directly from a constant has
  // to be added here, or its registration outlives the building.
  for (const Watch& watch : {kRuin, kFeedOrder, kAirportHelp}) tree.UnRegister(watch.path, sid);
}

}  // namespace thornvale
