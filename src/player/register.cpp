/*
 * Registers the player's services, data modules and history view. Most modules are bound to an
 * interface, by which callers ask for them.
 */
#include "core/class_registry.h"
#include "player/currency_data_module_impl.h"
#include "player/history_data_module_impl.h"
#include "player/item_data_module_impl.h"
#include "player/item_service_impl.h"
#include "player/user_data_module_impl.h"
#include "player/user_multiple_data_module.h"
#include "player/user_side_modules.h"
#include "player/views/history_view.h"
#include "protos/offer_records.h"

namespace thornvale {

void RegisterPlayer(ClassRegistry& registry) {
  registry.Add<ItemServiceImpl, IItemService>();
  registry.Add<ItemDataModuleImpl, IItemDataModule>(10);
  registry.Add<UserDataModuleImpl, IUserDataModule>(-1);
  registry.Add<CurrencyDataModuleImpl, ICurrencyDataModule>();
  registry.Add<HistoryDataModuleImpl, IHistoryDataModule>();
  // This module and the two after it have no interface here and are registered under their own
  // class; GetExpendInfo injects this one that way.
  registry.Add<UserMultipleDataModuleImpl>();
  registry.Add<UserTagDataModuleImpl>();
  registry.Add<UserVisitDataModuleImpl>();

  registry.Add<HistoryView>();
}

}  // namespace thornvale
