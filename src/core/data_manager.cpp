#include "core/data_manager.h"

#include "activities/gifts/gold_props_gift_data.h"
#include "config/common_cfg.h"
#include "config/currency_cfg.h"
#include "core/game_app.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "services/guide/guide_progress.h"
#include "social/prosperity/prosperity_data.h"
#include "social/prosperity/prosperity_fund_data.h"
#include "tables/Common.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

template <class T>
Ref<T> RegDataModule() {
  Ref<T> module = MakeRef<T>();
  module->Initialize();
  return module;
}

}  // namespace

DataManager::DataManager()
    : Prosperity(RegDataModule<ProsperityData>()),
      ProsperityFund(RegDataModule<ProsperityFundData>()),
      ExpendDiscount(RegDataModule<ExpendDiscountData>()),
      GoldPropsGift(RegDataModule<GoldPropsGiftData>()) {}

bool DataManager::IsLocalMode() {
  return !GameApp::Resolve<IGuideProgress>()->CheckLocalTaskInfo();
}

int DataManager::GetPropCount(AssetsType assetsType, int id) {
  if (assetsType == AssetsType::Item)
    return GameApp::Resolve<IItemDataModule>()->getItemNumById(id);
  if (assetsType == AssetsType::Currency)
    return GameApp::Resolve<ICurrencyDataModule>()->GetCurrencyNum(id);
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

std::vector<float> DataManager::GetConfigFloatList(int id) {
  const Ref<Common_items> row = Common_items::Get(id);
  return ToFloats(row ? row->value : "");
}

}  // namespace thornvale
