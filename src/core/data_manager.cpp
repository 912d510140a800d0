/*
 * Builds the player's data modules in order of rank and answers general questions about props and
 * common settings. Features hand in their module classes through AddModule before the data manager
 * exists; its constructor then makes one object of each and keeps them for lookup by type. The
 * prop functions choose the item or currency source by AssetsType, and the config functions turn
 * table text into lists of numbers.
 */
#include "core/data_manager.h"

#include <algorithm>

#include "config/common_cfg.h"
#include "config/currency_cfg.h"
#include "core/game_app.h"
#include "engine/base/run_local.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "services/guide/guide_progress.h"
#include "tables/Common.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using ModuleClasses = std::vector<DataManager::ModuleClass>;

// Filled before the game starts, so kept for the run rather than by the data manager.
constinit RunLocal<ModuleClasses> moduleClasses;

// upper_bound places a class behind those of equal rank, so ties keep the order in which they were
// added: a new 20 put into 10, 20, 30 lands just before the 30.
void AddByRank(ModuleClasses& classes, const DataManager::ModuleClass& moduleClass) {
  classes.insert(
      std::ranges::upper_bound(classes, moduleClass.rank, {}, &DataManager::ModuleClass::rank),
      moduleClass);
}

}  // namespace

// Has to run before the data manager is constructed; a class added later does not reach the
// modules already made.
void DataManager::AddModule(ModuleClass moduleClass) { AddByRank(*moduleClasses, moduleClass); }

// The spending discounts are the foundation's own, made in their place among the features' modules.
std::vector<DataManager::Module> DataManager::MakeModules() {
  // A copy, so that the discount class added next does not stay in the shared list and pile up
  // with each data manager made.
  ModuleClasses classes = *moduleClasses;
  AddByRank(classes, {DataModuleRank::kExpendDiscount, typeid(ExpendDiscountData),
                      &Make<ExpendDiscountData>});
  std::vector<Module> modules;
  // Modules are constructed in rank order, so one whose constructor relies on another's work needs
  // the higher rank.
  for (const ModuleClass& each : classes) modules.push_back({each.type, each.make()});
  return modules;
}

// Members are initialised in the order of their declaration, so _modules must stay declared before
// ExpendDiscount, which is fetched from the finished modules.
DataManager::DataManager() : _modules(MakeModules()), ExpendDiscount(Get<ExpendDiscountData>()) {}

// Matches the exact registered type only: asking for a base class of a module gives null, as does
// an unknown type.
Ref<RefCounted> DataManager::Find(const std::type_info& type) const {
  const auto found = std::ranges::find(_modules, std::type_index(type), &Module::type);
  return found == _modules.end() ? nullptr : found->object;
}

// True when the guide's check of local task info fails; note the negation.
bool DataManager::IsLocalMode() {
  return !GameApp::Resolve<IGuideProgress>()->CheckLocalTaskInfo();
}

int DataManager::GetPropCount(AssetsType assetsType, int id) {
  if (assetsType == AssetsType::Item)
    return GameApp::Resolve<IItemDataModule>()->getItemNumById(id);
  if (assetsType == AssetsType::Currency)
    return GameApp::Resolve<ICurrencyDataModule>()->GetCurrencyNum(id);
  // Kinds other than items and currencies are not counted and give 0, the same as owning none.
  return 0;
}

std::string DataManager::GetPropIcon(AssetsType assetsType, int id) {
  if (assetsType == AssetsType::Item) return ItemUtil::GetIconPath(id);
  if (assetsType == AssetsType::Currency) return CurrencyCfg::Instance().GetById(id)->ImageUrl;
  return {};
}

std::vector<int> DataManager::GetConfigIntList(const std::string& key) {
  return ToInts(CommonCfg::Instance().Get(key));
}

// Reads its row by number, where GetConfigIntList goes by key. A missing row is parsed as empty
// text instead of being dereferenced.
std::vector<float> DataManager::GetConfigFloatList(int id) {
  const Ref<Common_items> row = Common_items::Get(id);
  return ToFloats(row ? row->value : "");
}

}  // namespace thornvale
