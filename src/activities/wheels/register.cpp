/*
 * Plugs the wheels into the rest of the game. RegisterWheels hands classes to the registry and
 * small functions to the shared services for taps, HUD entries, the calendar, red tips, tasks and
 * building feeds, which call them later. The functions keep no state of their own and look up
 * their modules through Injected when they run. For monsters the path leads from a feed that
 * announces their buildings, through the data module's table, to a tap on the lock that opens the
 * wheel's view.
 */
#include <optional>

#include "activities/activity_kinds.h"
#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/wheels/lucky_wheel_data_module_impl.h"
#include "activities/wheels/monster_hp_turn_table_data_module.h"
#include "activities/wheels/monster_hp_turn_table_data_module_impl.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "activities/wheels/turn_table_data_module_impl2.h"
#include "activities/wheels/turn_table_data_module_impl42.h"
#include "activities/wheels/views/lucky_wheel_view.h"
#include "activities/wheels/views/monster_hp_turn_table_view.h"
#include "activities/wheels/views/red_tip_node_battle_turntable_building.h"
#include "activities/wheels/views/turn_table_group_panel.h"
#include "activities/wheels/views/turn_table_pointer.h"
#include "activities/wheels/views/turn_table_store_view.h"
#include "activities/wheels/views/turn_table_ten_icon.h"
#include "activities/wheels/views/turn_table_view2.h"
#include "activities/wheels/views/turn_table_view42.h"
#include "activities/wheels/wheel_ids.h"
#include "activities/wheels/wheel_store.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_feeds.h"
#include "buildings/building_model.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tags/building_tag.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/local_message_names.h"
#include "engine/base/parse.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "farm/store/farm_store_building.h"
#include "farm/store/skip_farm_store_data.h"
#include "guide/arrow_helper.h"
#include "hud/calendar/activity_calender_module.h"
#include "hud/calendar/calendar_entries.h"
#include "hud/hud_entries.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "protos/activity_records.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "protos/map_records.h"
#include "sdk/notifications/notification_kinds.h"
#include "services/activities/activity_type.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "tables/TurnTable.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/widget_extensions.h"
#include "world/camera_controller.h"
#include "world/regions/lock_taps.h"

namespace thornvale {
namespace {

// Gives 1 or 0, not a number of turns: the or reduces the waiting count to a yes or no.
int TurnTableRed(const std::string&) {
  return WheelStore::Waiting(static_cast<int>(ActivityType::TurnTable)) > 0 ||
         Injected<ITurnTableDataModule2>()->HasTurn();
}

constexpr int kTurnTableType = static_cast<int>(ActivityType::TurnTable);

// While the diamond wheel's group runs, diamonds are spent on its turns.
constexpr int kDiamondWheelGroup = 2431;

// The wheel's daily notification: a turn that waits, or the next free one.
std::optional<FactoryBuilding::WheelTurns> WheelTurnsNow() {
  const auto wheel = Injected<ITurnTableDataModule2>();
  // A closed wheel gives no value at all, which differs from an open one that has no turn yet.
  if (!wheel->IsOpen()) return std::nullopt;
  // A waiting turn wins over the countdown, so just one of the two fields is filled.
  if (wheel->HasTurn()) return FactoryBuilding::WheelTurns{.hasTurn = true};
  return FactoryBuilding::WheelTurns{.nextFreeSeconds = wheel->NextFreeRemainTime()};
}

bool TurnTableOpen() { return Injected<ITurnTableDataModule2>()->IsOpen(); }
bool TurnTableHasTurn() { return Injected<ITurnTableDataModule2>()->HasTurn(); }
void OpenTurnTableFromItsButton() {
  Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::HudRightIconType);
}
void OpenTurnTableFromTheCalendar() {
  Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::Calendar);
}

// The wheels' entries on the HUD: each shows while its wheel runs, with its countdown, and both
// count what waits in the first wheel's store, then a turn of that wheel that the player can pay
// for.
int WheelEntryRed(const std::string&) {
  // The or binds before the question mark, so either reason gives 1 and both together still give
  // 1.
  return WheelStore::Waiting(kTurnTableType) >= 1 || TurnTableHasTurn() ? 1 : 0;
}

// The wheel is known, not closed, and the player has its level.
bool TurnTable42Runs() { return Injected<TurnTableDataModuleImpl42>()->HaveRed(0); }

void CountDownWheel(const Handle<Node>& button, ActivityType wheel) {
  HudEntries::CountDown(button, Injected<ILimitTimeActivityImp>()->ActivityTimeID(wheel, 0));
}

// ShowEntry shows or hides the button and tells which, so the countdown is set just for a button
// that shows.
void UpdateTurnTable(HudGiftAndActivityView&, const Handle<Node>& button) {
  if (HudEntries::ShowEntry(button, TurnTableOpen()))
    CountDownWheel(button, ActivityType::TurnTable);
}

void UpdateTurnTable42(HudGiftAndActivityView&, const Handle<Node>& button) {
  if (HudEntries::ShowEntry(button, TurnTable42Runs())) {
    CountDownWheel(button, ActivityType::TurnTable42);
  }
}

void OpenTurnTable42() { OpenView("TurnTableView42"); }

// The calendar shows every prize of the wheel's grids.
void WheelRewards(const IActivityCalender& calendar, const protos::ActivityInfo& info,
                  std::vector<AssetsEntry>& into) {
  // The two member pointers tell AddGroupRows which column to match with giftGroupId and which one
  // to collect, so both wheels can share this function.
  CalendarEntries::AddGroupRows(calendar, into, info.giftGroupId, &TurnTable_Grid::GroupId,
                                &TurnTable_Grid::Assets);
}

bool SpendDiamondsOnTheWheel() {
  // False means that nothing was opened, as the group is not running; true means that the wheel's
  // view was asked for.
  if (!Injected<ITurnTableDataModule2>()->IsOpenGroup(kDiamondWheelGroup)) return false;
  OpenView("TurnTableView2");
  return true;
}

// Asks for two things: the wheel is unlocked, and its activity is in the Starting state. The
// building's bubble goes by this test, while the HUD entry goes by TurnTableOpen.
bool TurnTableRuns() {
  return Injected<ITurnTableDataModule2>()->GetIsUnlock(kTurnTableType) &&
         Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::TurnTable, 0) ==
             ActivityState::Starting;
}

void OpenTurnTableFromBubble() {
  // A tap during a guide does nothing, so that the wheel's view does not open in the middle of it.
  if (!Game::Guide()->HasGoingGuide()) {
    Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::BuildingRedClickType);
  }
}

// While the wheel is closed the building shows what a free turn would look like; its bubble shows
// what waits only while the wheel runs.
void DrawTurnTableBubble(const Handle<Node>& bubble, const Handle<Node>& building, int count) {
  SetOnClick(bubble->Find<Button>("clickImage"), &OpenTurnTableFromBubble);
  // Read once, so that the free-turn effect and the bubble cannot both show.
  const bool runs = TurnTableRuns();
  // building may be null; an empty handle is then passed in place of the effect's node.
  SelfSetActive(building ? building->Find("EffNode/freeEffNode") : Handle<Node>(), !runs);
  bubble->SetActive(runs && count > 0);
}

// A tap on a monster's lock draws the camera as near as the monster's row says, and shows its wheel
// once the camera is there.
Callback<> FightMonster(const Handle<BuildingEvent>& building) {
  const auto monster =
      Injected<IMonsterHpTurnTableDataModule>()->GetMonsterBuildDataBySid(building->model->sid);
  // An sid that the table does not know gives an empty callback and leaves the camera alone.
  if (!monster) return {};
  const Handle<CameraController> camera = CameraController::Instance();
  // CameraSize is text in the table: "3.5" gives a size of 3.5, while text that is not a number,
  // or a number of 0 or less, leaves the zoom as it is.
  const std::optional<float> size =
      monster->localBuildData ? TryParseFloat(monster->localBuildData->CameraSize) : std::nullopt;
  if (size && *size > 0 && camera && camera->MainCamera()) {
    // The old size must be saved before the next line overwrites it, or the wheel would have
    // nothing to go back to on closing.
    monster->cameraSize = camera->MainCamera()->orthographicSize;
    camera->MainCamera()->orthographicSize = *size;
  }
  return {kNoOwner, [monster, building] {
            // Set before the view opens, so that the view finds the building in the data it is
            // given.
            monster->buildingevent = building;
            OpenView("MonsterHpTurnTableView", monster);
          }};
}

// A building is a monster if its cid has a row in BuildingGift_MonsterBuild; the feed and
// AnnounceMonsters share this test.
bool IsMonster(int cid) { return static_cast<bool>(BuildingGift_MonsterBuild::Get(cid)); }

void RequestMonsters() { Injected<IMonsterHpTurnTableDataModule>()->RequestMonsterBuildings(); }

// An island's switch brings its monsters along.
Ref<protos::Message> MonstersOfSwitch(const protos::SwitchInstanceReqData_S& reply) {
  return reply.tryGetMonsterBuildingsInfo;
}

Ref<protos::Message> MonstersOfLogin(const protos::BuildingDataBean& batch) {
  return batch.tryGetMonsterBuildingsInfo;
}

// The wheel takes up the monsters among the buildings that a reply updates.
void AnnounceMonsters(const std::vector<Ref<protos::Building>>& records) {
  // The element type must match the one that OnNewBuildings tests for with Is, or the event would
  // be ignored.
  std::vector<Ref<protos::MonsterBuildingInfo>> monsters;
  for (const auto& record : records) {
    if (!IsMonster(record->cid)) continue;
    const auto& monster = monsters.emplace_back(MakeRef<protos::MonsterBuildingInfo>());
    // hurtHp is not filled in; a monster that the table already holds keeps its damage, as
    // OnNewBuildings skips known sids.
    monster->sid = record->sid;
    monster->cid = record->cid;
    monster->instanceId = Injected<IInstanceDataModule>()->InstanceId();
  }
  if (!monsters.empty()) Game::Event().Dispatch(LocalMessageType::CC_MONSTERBUILD_UPDATE, monsters);
}

// A monster's building calls while it has hit points left, save while its wheel is open.
int MonsterBuildingRed(const std::string& sid) {
  // Comes first, so an open wheel silences every monster's building, not just that of the monster
  // being fought.
  if (Game::UI()->IsOpened("MonsterHpTurnTableView")) return 0;
  const auto monster = Injected<IMonsterHpTurnTableDataModule>()->GetMonsterBuildDataBySid(sid);
  // The comparison becomes the count: with Hp 10, a hurtHp of 9 gives 1 and 10 gives 0. A monster
  // missing from the table, as after its defeat, gives 0 too.
  return monster && monster->protoBuildInfo->hurtHp < monster->localBuildData->Hp;
}

// The Scura board's kind of task that the turn table is for.
constexpr int kScuraTurnTableTask = 19;
constexpr int kTurnTable = WheelIds::kTurnTable;
constexpr int kTurnTableStoreTab = 5;

// On the home island, to the turn table, else to its offer in the building store.
bool ToTurnTable(int) {
  // Off the home island nothing opens, and the skip returns false.
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return false;
  if (Injected<IBuildingDataModule>()->IsHaveBuilding(kTurnTable, true)) {
    ArrowHelper::Handle_To_Ground_Only(kTurnTable, ArrowSetting::BuildingSetting(0), true, false);
  } else {
    OpenView("FarmStoreView", SkipFarmStoreData(kTurnTableStoreTab, kTurnTable));
  }
  return true;
}

// To the monster's building, or to the store that sells it; without either the server checks the
// task again.
bool GoToMonster(KindTaskHandler& handler, int id) {
  if (task_goto::ToBuilding(id, true)) return true;
  // The result stays false after this call, as the player has not been taken anywhere.
  handler.FixBuildingCheckError();
  return false;
}

}  // namespace

void RegisterWheels(ClassRegistry& registry) {
  // Where two types are given, the second is the interface that callers ask Injected for, as the
  // functions above do with ITurnTableDataModule2.
  registry.Add<TurnTableDataModuleImpl2, ITurnTableDataModule2>();
  registry.Add<TurnTableView2>();
  registry.Add<TurnTableTenIcon>();
  registry.Add<TurnTableDataModuleImpl42, ITurnTableDataModule42>();
  registry.Add<TurnTableView42>();
  registry.Add<TurnTablePointer>();
  registry.Add<TurnTableStoreView>();
  registry.Add<TurnTableStoreItem>();
  registry.Add<TurnTableStoreTips>();
  registry.Add<TurnTableStoreTipsItem>();
  registry.Add<TimeLimitActivityGroupPanel_TurnTable>();
  registry.Add<TimeLimitActivityGroupPanel_TurnTable42>();
  registry.Add<MonsterHpTurnTableDataModuleImpl, IMonsterHpTurnTableDataModule>();
  registry.Add<MonsterHpTurnTableView>();
  registry.Add<LuckyWheelDataModuleImpl, ILuckyWheelDataModule>();
  registry.Add<LuckyWheelViewModule>();
  registry.Add<LuckyWheelRightItem>();
  registry.Add<LuckyWheelGiftView>();
  BuildingTaps::Instance().Add(
      WheelIds::kTurnTableTap,
      [](Handle<BuildingEvent>, const Ground_tile&) {
        Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::BuildingClickType);
      },
      BuildingTaps::Feedback::First);
  TaskSkips::Instance().Add(SkipBoard::Scura, kScuraTurnTableTask, ToTurnTable);
  SkipHelper::SetDiamondSpend(SpendDiamondsOnTheWheel);
  FactoryBuilding::SetWheelState(WheelTurnsNow);
  // Each wheel has one path on the HUD and one on the farm; both must be added, or one place could
  // lag behind the other.
  for (const char* path : {RedConst::Main_Ui_TurnTable_Center, RedConst::Main_Ui_TurnTable42_Center,
                           RedConst::farm_turnTable, RedConst::farm_turnTable42}) {
    GridGiftDataModule::AddRedFollowingGrids(path);
  }
  // Both entries share WheelEntryRed but keep a path and a sid of their own, so each button has
  // its own red node.
  HudEntries::Add({.rank = 30,
                   .button = "turnTableBtn",
                   .redPath = RedConst::Main_Ui_TurnTable_Center,
                   .redSid = "24",
                   .red = WheelEntryRed,
                   .runs = TurnTableOpen,
                   .update = UpdateTurnTable,
                   .open = OpenTurnTableFromItsButton,
                   .addsToTemplateTap = true,
                   .follows = ActivityType::TurnTable,
                   .refreshOn = {WheelIds::ACTIVITY_TurnTable_REMOVE}});
  HudEntries::Add({.rank = 40,
                   .button = "turnTableBtn42",
                   .redPath = RedConst::Main_Ui_TurnTable42_Center,
                   .redSid = "42",
                   .red = WheelEntryRed,
                   .runs = TurnTable42Runs,
                   .update = UpdateTurnTable42,
                   .open = OpenTurnTable42,
                   .addsToTemplateTap = true,
                   .follows = ActivityType::TurnTable42});
  // The first wheel opens through its data module, which is told that the calendar was the way in;
  // the second, further down, opens by the name of its view.
  ActivityCalenderModule::AddOpener(ActivityType::TurnTable, OpenTurnTableFromTheCalendar);
  CalendarEntries::AddKind(ActivityType::TurnTable, {.rewards = WheelRewards});
  CalendarEntries::AddKind(ActivityType::TurnTable42, {.rewards = WheelRewards});
  for (const auto& [type, name] : WheelIds::kEvents) AddLocalMessageName(type, name);
  // Each wheel has an event of its own for its end, and the first wheel's HUD entry refreshes on
  // that same event.
  ActivityKinds::Add(ActivityType::TurnTable, {.endedEvent = WheelIds::ACTIVITY_TurnTable_REMOVE});
  ActivityKinds::Add(ActivityType::TurnTable42,
                     {.endedEvent = WheelIds::ACTIVITY_TurnTable42_REMOVE});
  FarmStoreBuilding::AddKeptByItsFeature(kTurnTable);
  BuildingTagLogic::AddSpecialBuilding(kTurnTable);
  ActivityCalenderModule::AddOpener(ActivityType::TurnTable42,
                                    [] { ActivityCalenderModule::OpenIfBuilt("TurnTableView42"); });
  // The monsters' feed: isOfKind picks the records, updated announces them, and fromSwitch and
  // fromLogin take the same kind of message out of two different replies. holdingView is the view
  // that FightMonster opens, and releasesHeld is the event that ends both ways of
  // MonsterDeathRemove, so the names here must stay in step with that code.
  BuildingFeeds::Instance().Add({.isOfKind = IsMonster,
                                 .request = RequestMonsters,
                                 .updated = AnnounceMonsters,
                                 .switchReply = protos::TryGetMonsterBuildingsInfo_C::kId,
                                 .fromSwitch = MonstersOfSwitch,
                                 .fromLogin = MonstersOfLogin,
                                 .holdingView = "MonsterHpTurnTableView",
                                 .releasesHeld = WheelIds::TurnTableUnlockBuildingDisplayCloud});
  LockTaps::Instance().Add(BuildingLockType::Monster, FightMonster);
  // source gives the count and face draws it; DrawTurnTableBubble hides the bubble at 0.
  BuildingRedTips::Instance().Add(WheelIds::kTurnTableTap,
                                  {{.source = TurnTableRed,
                                    .path = RedConst::farm_turnTable,
                                    .bind = &FarmBuildingRedTip::InitFeatureDrawnRedNode,
                                    .face = DrawTurnTableBubble}});
  // The path is the one that OnDefeat refreshes, which has the count taken again when a monster
  // falls.
  BuildingRedTips::Instance().Add(WheelIds::kMonsterTap,
                                  {{.source = MonsterBuildingRed,
                                    .path = RedConst::battleTurntable_building,
                                    .bind = &FarmBuildingRedTip::InitFeatureBubbleRedNode,
                                    .refreshes = true,
                                    .face = &RedTipNodeBattleTurntableBuilding::Draw,
                                    .bubble = RedTipNodeBattleTurntableBuilding::kTemplate}});
  AddTaskKind<WheelIds::kMonsterTask>(registry,
                                      {.goTo = GoToMonster, .name = WheelIds::kMonsterTaskName});
}

}  // namespace thornvale
