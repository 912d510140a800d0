#include "buildings/tips/building_red_tips.h"

#include <algorithm>

#include "account/achievements/achievement_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_manager.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "modes/merge/merge_game_red_tip.h"
#include "tables/BuildingGift.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

using namespace MineRedManager;
using namespace RedConst;
using Kind = CConst::BuildingTapBehaviour;
using RedTip = FarmBuildingRedTip;

struct Watch {
  int (*source)(const std::string& sid);
  const char* path;
  void (RedTip::*bind)(const RedTipBinding&);
  bool refreshes = false;
};

struct KindWatch {
  Kind kind;
  Watch watch;
};

int AchievementsReady(const std::string&) {
  return Injected<AchievementModule>()->cancompleteNum();
}

constexpr Watch kUpgrade{FactoryHasUPLev, farm_Uplev_Spine, &RedTip::InitFactoryUPLev};
constexpr Watch kNpcTip{HasRed, npc_tip, &RedTip::InitNpcTipRedNode, true};
constexpr Watch kRuin{BaseBuildingHasRedItem, farm_baseBuilding, &RedTip::InitBaseBuiling};
constexpr Watch kFeedOrder{PeopleHouseHasRedItem, farm_peopleHouse, &RedTip::InitPeopleHouseItem};
constexpr Watch kAirportHelp{AirportElvesMutual, farm_AirportMutual,
                             &RedTip::InitAirportMutualRedNode};

constexpr KindWatch kWatches[] = {
    {Kind::Mail, {MaillBuildingRed, maill_building, &RedTip::InitMaillInstanceRedNode, true}},
    {Kind::Account, {AchievementsReady, MAIN_ACHIEVEMENTBTN, &RedTip::InitAchievement}},
    {Kind::Account, {EraUpgradeRedNum, farm_Uplev_Spine, &RedTip::InitFactoryUPLev}},
    {Kind::WareHouse, {WarehouseHasRedItem, farm_wareHouse, &RedTip::InitWareHouse}},
    {Kind::WareHouse, kUpgrade},
    {Kind::FarmCow, {CowHasRedItem, farm_cow, &RedTip::InitCowItem}},
    {Kind::Plant, {FactoryHasRedItem, farm_plant, &RedTip::InitFactoryItem}},
    {Kind::Plant, {FactoryHasTip, farm_Tip_Lock, &RedTip::InitTipLock}},
    {Kind::Plant, kUpgrade},
    {Kind::Plant, {FactoryElvesMutual, farm_elvesmutual, &RedTip::InitElvesMutualRedNode}},
    {Kind::Order, {OrderHasRed, farm_Order, &RedTip::InitOrderTip}},
    {Kind::Airport,
     {BallonDuplicateHasRedItem, farm_ballonduplicate, &RedTip::InitBallonDuplicate}},
    {Kind::Mine, {HasRed, farm_mine, &RedTip::Init}},
    {Kind::MergeGame, {MergeGameRed, farm_MergeGame, &RedTip::InitMergegame}},
    {Kind::MergeGame, kUpgrade},
    // The ship's data module has the source of this one.
    {Kind::ShipOrder, {nullptr, farm_Ship_Order, &RedTip::InitLightHouse}},
    {Kind::Instance, {InstanceDeleteTime, instanceid_Delete_Time, &RedTip::InitInstanceDelete}},
    {Kind::OtherFarm,
     {AirportMutualReward, farm_AirportMutualReward, &RedTip::InitAirportMutualRewardRedNode}},
    {Kind::OtherFarm,
     {AirportMutualRemainNum, farm_AirportMutualRemainNum, &RedTip::InitAirportMutualRemainNum}},
    {Kind::Market, {MarketRed, farm_market, &RedTip::InitMarketRedNode}},
    {Kind::ActivityCenter,
     {ActivityCenterRed, farm_activitycenter, &RedTip::InitActivityCenterRedNode}},
    {Kind::TurnTable, {TurnTableRed, farm_turnTable, &RedTip::InitTurnTableRedNode}},
    {Kind::ElvesBegging, {ElfBeggingHasRed, farm_Elves_Begging, &RedTip::InitOrderTip}},
    {Kind::TransmitScene, {TransmitSceneRed, transmit_scene, &RedTip::TransmitScene, true}},
    {Kind::ElvesBuilding,
     {ElvesBudingRed, elves_building, &RedTip::InitElvesInstanceRedNode, true}},
    {Kind::HolidayBuilding,
     {HolidayBuildingRed, farm_holidayBuilding, &RedTip::HolidayBudingRed, true}},
    {Kind::ChristmasBuilding,
     {ChristmasBuildingRed, christmas_building, &RedTip::InitChristmasInstanceRedNode, true}},
    {Kind::MagicPotBuilding, {MaigicPotRed, magicPot_building, &RedTip::InitMagicPotRedNode, true}},
    {Kind::GathererCamp, {GathererCampRedState, gatherer_camp, &RedTip::InitGathererCamp, true}},
    {Kind::TreasureGift,
     {TreasureGiftPodRed, treasuregift_building, &RedTip::InitTreasureGiftPotRedNode, true}},
    {Kind::ValentineBuilding,
     {ValentineBuildingRed, valentine_building, &RedTip::InitValentineInstanceRedNode, true}},
    {Kind::LuckyOarBuilding,
     {LuckyOarHasRedHud, luckyOar_building, &RedTip::InitLuckyOarRedNode, true}},
    {Kind::FrogBuilding, kNpcTip},
    {Kind::FrogBuildingNpc, kNpcTip},
    {Kind::Adventure, kNpcTip},
    {Kind::BattleTurntabl,
     {BattleTurntablHasRedHud, battleTurntable_building, &RedTip::BattleTurntableInstanceRedNode,
      true}},
};

Handle<RedTip> Bind(const Handle<BuildingEvent>& building, const Watch& watch) {
  RedManager& tree = RedManager::Instance();
  const Ref<BuildingModel> model = building->GetModel();
  if (watch.source) tree.RegisterRedType(watch.path, watch.source, model->sid);
  const Handle<RedTip> tip = building->GetNode()->GetOrAdd<RedTip>();
  building->farmBuildingRedTip = tip;
  (*tip.*watch.bind)({watch.path, model->cid, model->sid, building});
  if (watch.bind == kNpcTip.bind) tree.SetRedNum(watch.path, 1);
  if (watch.refreshes) tree.Refresh(watch.path);
  return tip;
}

bool IsRuin(int cid) {
  const std::vector<int>& ruins = BuildingLockCfg::Instance().GetALlBaseBuildingCid();
  return std::ranges::find(ruins, cid) != ruins.end() && !BuildingGift_MainCity::Get(cid);
}

}  // namespace

Handle<RedTip> BindBuildingRedTips(const Handle<BuildingEvent>& building) {
  const Kind kind = building->GetBulidingBehavior();
  if (const auto mergeTip = building->Get<MergeGameRedTip>(); mergeTip && kind == Kind::MergeGame) {
    mergeTip->Sid = building->GetModel()->sid;
  }
  Handle<RedTip> tip;
  for (const KindWatch& entry : kWatches) {
    if (entry.kind == kind) tip = Bind(building, entry.watch);
  }
  return !tip && IsRuin(building->GetModel()->cid) ? Bind(building, kRuin) : tip;
}

Handle<RedTip> BindBaseBuildingRedTip(const Handle<BuildingEvent>& building) {
  return Bind(building, kRuin);
}

Handle<RedTip> BindPeopleHouseRedTip(const Handle<BuildingEvent>& building) {
  SelfSetActive(building->Find("BuildF"), true);
  RedManager::Instance().UnRegister(farm_peopleHouse);
  return Bind(building, kFeedOrder);
}

Handle<RedTip> BindAirportHelpRedTip(const Handle<BuildingEvent>& building) {
  return Bind(building, kAirportHelp);
}

void UnregisterBuildingRedTips(const std::string& sid) {
  RedManager& tree = RedManager::Instance();
  for (const KindWatch& entry : kWatches) tree.UnRegister(entry.watch.path, sid);
  for (const Watch& watch : {kRuin, kFeedOrder, kAirportHelp}) tree.UnRegister(watch.path, sid);
}

}  // namespace thornvale
