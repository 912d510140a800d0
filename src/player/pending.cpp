#include "core/class_registry.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "player/prop_info.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "player/utility.h"

namespace thornvale {
namespace {

struct PendingUsers : RefCounted, IUserDataModule {
  Ref<UserData> GetSelfUser() const override { return nullptr; }
};

struct PendingCurrencies : RefCounted, ICurrencyDataModule {
  int GetCurrencyNum(CurrencyType) const override { return 0; }
  void FixCurrencyTotalData(const std::vector<Ref<protos::Currency>>&) const override {}
};

struct PendingItems : RefCounted, IItemDataModule {
  int getItemNumById(int) const override { return 0; }
  void FixItemTotalData(const std::vector<Ref<protos::Item>>&) const override {}
};

}  // namespace

int UserData::GetSumSatisfaction() const { return 0; }

bool Utility::IsCityScene() { return false; }
bool Utility::IsOtherCityScene() { return false; }

std::string ItemUtil::GetIconPath(int) { return {}; }
std::vector<PropInfo> PropInfo::ParseByContent(const std::string&) { return {}; }

void ExpendInfo::InitByExpend(const std::string&) {}
AssetsEntry ExpendInfo::GetAssetFirst(bool) const { return {}; }
void ExpendInfo::GetMultipleAssets(int) {}

bool UserMultipleDataModuleImpl::IsCanMultiple(const AssetsEntry&) const { return false; }

void RegisterPendingPlayer(ClassRegistry& registry) {
  registry.AddNeutral<UserMultipleDataModuleImpl>();
  registry.AddNeutral<PendingUsers, IUserDataModule>();
  registry.AddNeutral<PendingCurrencies, ICurrencyDataModule>();
  registry.AddNeutral<PendingItems, IItemDataModule>();
}

}  // namespace thornvale
