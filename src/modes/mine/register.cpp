/*
 * Joins the mine to the rest of the game: RegisterModesMine hands its module, views, tool
 * parameter, currencies, task kind and building tap to the registries of other systems. The small
 * functions above it are the callbacks given away there, so they look up the module or the user
 * when they are called, not at registration. A tap on the building passes the unlock test, then
 * the entry test, and then queues the view that fits the run's status.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/tags/building_tag.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/constants/c_const_enums.h"
#include "core/local_message_names.h"
#include "devtools/views/test_view.h"
#include "engine/base/named_enum.h"
#include "modes/mine/mine_data_module.h"
#include "modes/mine/mine_data_module_impl.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_tool_param.h"
#include "modes/mine/mine_view_keys.h"
#include "modes/mine/views/mine_shop_view.h"
#include "modes/mine/views/role_mine_recover_pickax_view.h"
#include "modes/mine/views/role_mine_select_layer_view.h"
#include "modes/mine/views/role_mine_view.h"
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "net/record_times.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "sdk/notifications/notification_kinds.h"
#include "sdk/sdk_service_impl.h"
#include "tables/AccountLevelUp.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The path of the mine's bubble in the red-dot tree. Nothing at the mine waits for the player yet,
// so its count stays 0 and the bubble hidden.
constexpr const char* kMineRedPath = "Main.Farm.Mine";

bool GoToMine(KindTaskHandler&, int) { return task_goto::ToBuilding(MineIds::kMine, false); }

void EnterMine(Handle<BuildingEvent> building, const Ground_tile&) {
  // A failed unlock test ends the tap here, before the module is asked anything.
  if (!IsOpenElseTag(MineIds::kUnlock, building, 100)) return;
  const Injected<IMineDataModule> mine;
  // Being able to enter outranks the status: without it the pickaxe view is queued even if the
  // status is Running.
  if (!mine->IsCanEnterTheMine()) {
    QueueView(MineViewKeys::KeyRoleMineRecoverPickaxView);
  } else {
    QueueView(mine->MineStatus() == MineStatus::Running ? MineViewKeys::KeyRoleMineView
                                                        : MineViewKeys::KeyRoleMineSelectLayerView);
  }
}

// Pickaxes refill up to the most that the player's level allows.
int MostPickaxes() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // No user, or no table row for the level, gives a cap of 0.
  const auto level = user ? AccountLevelUp_Data::Get(user->ExpLevel) : nullptr;
  return level ? level->MaxPickax : 0;
}

// The board's kinds of task that the mine is for.
constexpr int kScuraMineTask = 10;

bool ToMine(int) { return Skip::Helper()->SkipToBuilding(MineIds::kMine, false); }

}  // namespace

void RegisterModesMine(ClassRegistry& registry) {
  registry.Add<MineDataModuleImpl, IMineDataModule>();
  registry.Add<RoleMineView>();
  registry.Add<RoleMineSelectLayerView>();
  registry.Add<RoleMineSelectGridRootView>();
  registry.Add<RoleMineSelectGridView>();
  registry.Add<RoleMineRecoverPickaxView>();
  registry.Add<ShopMallMineCardView>();
  registry.Add<MineShopView>();
  // A new entry in kEvents gets its message name here with no further change.
  for (const auto& [type, name] : MineIds::kEvents) AddLocalMessageName(type, name);
  for (const int cid : MineIds::kBuildings) BuildingTagLogic::AddSpecialBuilding(cid);
  // A maker is given instead of an object because parsing writes the kind into the parameter
  // itself, so two items must not share one.
  BaseItemFuncParam::AddKind(MineToolTypeParam::kFuncType, []() -> Ref<BaseItemFuncParam> {
    return MakeRef<MineToolTypeParam>();
  });
  RecordTimes::AddSectionKey("mine", {"buidlingSid"});
  engine::AddEnumName(MineIds::Pickax, "Pickax");
  engine::AddEnumName(MineIds::Dust, "Dust");
  // Passes the function, not its result: a number taken here would stay fixed while the player's
  // level rises.
  CurrencyAutoIncrement::AddRefillingCurrency(MineIds::Pickax, MostPickaxes);
  SDKServiceImpl::AddCurrencyProperty("pickax_count", MineIds::Pickax);
  HudDropView::AddCurrencyTarget(MineIds::Dust, "DustTarget");
  TestView::AddFeatureButton("testMineShop", [] { OpenView(MineViewKeys::KeyMineShopView); });

  AddTaskKind<MineIds::kTask>(registry, {.goTo = GoToMine, .name = MineIds::kTaskName});
  BuildingTaps::Instance().Add(MineIds::kTapBehaviour, EnterMine, BuildingTaps::Feedback::First);
  TaskSkips::Instance().Add(SkipBoard::Daily, static_cast<int>(CConst::TaskDailyType::Tunnel),
                            ToMine);
  // Both boards lead to the same building, and ToMine ignores the number it is given.
  TaskSkips::Instance().Add(SkipBoard::Scura, kScuraMineTask, ToMine);
  // Uses the same tap behaviour as EnterMine, so the bubble belongs to the buildings whose tap
  // opens the mine.
  BuildingRedTips::Instance().Add(MineIds::kTapBehaviour, {{.source = MineRedManager::HasRed,
                                                            .path = kMineRedPath,
                                                            .bind = &FarmBuildingRedTip::Init,
                                                            .followsBuildings = true}});
}

}  // namespace thornvale
