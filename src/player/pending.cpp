#include "core/class_registry.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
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

bool Utility::IsCityScene() { return false; }
bool Utility::IsOtherCityScene() { return false; }

void RegisterPendingPlayer(ClassRegistry& registry) {
  registry.AddNeutral<PendingUsers, IUserDataModule>();
  registry.AddNeutral<PendingCurrencies, ICurrencyDataModule>();
  registry.AddNeutral<PendingItems, IItemDataModule>();
}

}  // namespace thornvale
