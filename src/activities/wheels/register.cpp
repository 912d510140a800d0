#include "activities/wheels/lucky_wheel_data_module_impl.h"
#include "activities/wheels/monster_hp_turn_table_data_module_impl.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "activities/wheels/turn_table_data_module_impl2.h"
#include "activities/wheels/turn_table_data_module_impl42.h"
#include "activities/wheels/views/lucky_wheel_view.h"
#include "activities/wheels/views/monster_hp_turn_table_view.h"
#include "activities/wheels/views/turn_table_group_panel.h"
#include "activities/wheels/views/turn_table_pointer.h"
#include "activities/wheels/views/turn_table_store_view.h"
#include "activities/wheels/views/turn_table_view2.h"
#include "activities/wheels/views/turn_table_view42.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterWheels(ClassRegistry& registry) {
  registry.Add<TurnTableDataModuleImpl2, ITurnTableDataModule2>();
  registry.Add<TurnTableView2>();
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
      BuildingTaps::Behaviour::TurnTable,
      [](Handle<BuildingEvent>, const Ground_tile&) {
        Injected<ITurnTableDataModule2>()->OpenTurnTableView(TurnTableEnterType::BuildingClickType);
      },
      BuildingTaps::Feedback::First);
}

}  // namespace thornvale
