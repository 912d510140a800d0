/*
 * Gives the player interfaces neutral implementations that answer with empty values and ignore
 * changes, along with matching definitions for a few static helpers. RegisterPendingPlayer puts
 * the modules in the registry, after which callers reach them by interface. The exceptions to the
 * empty answers are the player's own user and the city, which agree on instance 100000.
 */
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

// There is a user only while UiD is not 0. GetSelfUser builds a new object on each call, so
// changes made to a returned user are not kept, and two calls never give the same object.
struct PendingUsers : RefCounted, IUserDataModule {
  Ref<UserData> GetSelfUser() const override {
    if (UiD == 0) return nullptr;
    const auto user = MakeRef<UserData>();
    user->Uid = UiD;
    // The same number as Utility::GetMajorCityId returns; the two must change together for the
    // player to count as being in the major city.
    user->InstanceId = 100000;
    return user;
  }
  Ref<UserData> GetOtherUser(int64_t) const override { return {}; }
  Task<bool> Rename(std::string) override { return {}; }
  SatisfactionStar GetSatisfactionStar(int) const override { return {}; }
  void LocalUpdateData(const std::vector<Ref<protos::User>>&, bool) override {}
};

// Balances read as 0 and payments do nothing. The Answer callbacks are dropped without being
// called, so a caller that continues only in its callback does not continue.
struct PendingCurrencies : RefCounted, ICurrencyDataModule {
  // A reference is returned, so the data has to be a member rather than a temporary; the same
  // holds for _timer below.
  const CurrencyData& GetCurrencyData() const override { return _data; }
  int GetCurrencyNum(CurrencyType) const override { return {}; }
  Observable<int>& VigorTimer() override { return _timer; }
  bool IsOpenVigorTime() const override { return {}; }
  float GetRemainSecondInVigor() const override { return {}; }
  bool IsOutOfMaxVi() const override { return {}; }
  bool IsOutOfMaxViThreeRate() const override { return {}; }
  int GetSourceDiWithOtherCurrency(CurrencyType, int) const override { return {}; }
  int GetNeedDiWithCurrency(CurrencyType, int) const override { return {}; }
  void ConvertCurrencyUseDi(CurrencyType, int, bool, ConvertCurrencyUseDiCallBack) override {}
  void AddCurrency(const CurrencyAmounts&, Answer) override {}
  void Pay(const CurrencyAmounts&, Answer) override {}
  void Pay(CurrencyType, int, Answer) override {}
  void Pay(const CurrencyAmounts&, bool, Answer) override {}
  void Pay(CurrencyType, int, bool, Answer) override {}
  void GoldSkipHandle(AssetsType) override {}
  void SwitchInstanceGetBaseRes(const CurrencyList&) override {}
  void LocalUpdateCurrency(const CurrencyList&) override {}
  void FixCurrencyTotalData(const CurrencyList&) const override {}
  CurrencyData _data;
  Observable<int> _timer;
};

// An inventory that stays empty: setItemNumById stores nothing, and getItemNumById still gives 0
// afterwards. IsEnough is false whatever amount is asked for, even 0, while NeedBuyNum is 0. As
// with the currencies, the Answer callbacks are not called.
struct PendingItems : RefCounted, IItemDataModule {
  int CurWareHouseCapacity() const override { return {}; }
  int getItemNumById(int) const override { return {}; }
  void setItemNumById(int, int) override {}
  bool IsEnough(int, int) const override { return {}; }
  int NeedBuyNum(int, int) const override { return {}; }
  std::vector<Ref<ItemData>> getItemListByType(ItemType) const override { return {}; }
  Ref<ItemData> GetItemDataById(int) const override { return {}; }
  std::vector<Ref<ItemData>> GetNeedBuyItem(const std::string&) const override { return {}; }
  std::vector<Ref<ItemData>> GetRemoveItems(const std::string&) const override { return {}; }
  int CaculateNeedNumByUnlockParams(int, const Ref<BuildingLock_tile>&, int) const override {
    return {};
  }
  void AddItems(const ItemList&, Answer) override {}
  void RemoveItems(const ItemList&, Answer) override {}
  void LocalUpdateItem(const ItemList&) override {}
  void FixItemTotalData(const ItemList&) const override {}
  bool TreasureIsActive(int) const override { return {}; }
  std::string GetTreasureEffect(TreasureType, const std::string&) const override { return {}; }
  bool HasAlreadyOwnTreasure() const override { return {}; }
  bool HasNewTreasure(int) const override { return {}; }
  bool HasNewTreasure() const override { return {}; }
  void ClearNewTreasure(const std::vector<int>&) override {}
  void StartBaoCangGuide(int) override {}
};

}  // namespace

int UserData::GetSumSatisfaction() const { return 0; }

// These two and IsMajorCityScene form one answer: the scene is the major city and no other kind.
// Changing one alone could make callers see two kinds of scene at once.
bool Utility::IsCityScene() { return false; }
bool Utility::IsOtherCityScene() { return false; }

std::string ItemUtil::GetIconPath(int) { return {}; }
std::vector<PropInfo> PropInfo::ParseByContent(const std::string&) { return {}; }

// Leaves the cost as it was constructed. GetAssetFirst then gives an empty entry, which the cost
// code for BuildingLock_tile takes as nothing to multiply.
void ExpendInfo::InitByExpend(const std::string&) {}
AssetsEntry ExpendInfo::GetAssetFirst(bool) const { return {}; }
void ExpendInfo::GetMultipleAssets(int) {}

bool UserMultipleDataModuleImpl::IsCanMultiple(const AssetsEntry&) const { return false; }

void UserMultipleDataModuleImpl::SetUp() {}
void UserMultipleDataModuleImpl::ClearAllData(bool) {}
void UserMultipleDataModuleImpl::ShutDown() {}

void RegisterPendingPlayer(ClassRegistry& registry) {
  // Registered under its own type, as users inject the class itself and not an interface.
  registry.AddNeutral<UserMultipleDataModuleImpl>();
  registry.AddNeutral<PendingUsers, IUserDataModule>();
  registry.AddNeutral<PendingCurrencies, ICurrencyDataModule>();
  registry.AddNeutral<PendingItems, IItemDataModule>();
}

bool Utility::IsMajorCityScene() { return true; }

int Utility::GetMajorCityId() { return 100000; }
// An empty optional, so callers have to bring their own default.
std::optional<std::vector<float>> Utility::GetExcelParam(int, std::string_view) { return {}; }

}  // namespace thornvale
