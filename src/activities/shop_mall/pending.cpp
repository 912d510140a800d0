#include "activities/shop_mall/privilege_cards.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "core/class_registry.h"
#include "ui/common/tip.h"
#include "ui/layer_bases.h"

namespace thornvale {
namespace {

struct PendingShopMall : RefCounted, IShopMallDataModule {
  void OpenInstanceGiftByClick(int, int) override {}
  void OpenNewPresentGift(const PresentNeedItems&) override {}
  void SaveInstanceGiftParamsByGiftId(int) override {}
  bool HasInstanceGiftByRepairBuilding(int) const override { return false; }
  std::optional<InstanceGiftParams> GetInstanceGiftParamsByBuildCid(int) const override {
    return std::nullopt;
  }
  void SaveInstanceGiftParam(const InstanceGiftParams&) override {}
};

// Shortages lead here, so the closed shop says why nothing opens.
class ShopMallView : public BaseToast {
  void InitUI() override {}
  void onOpen(const Payload& page) override {
    Tip::TL(page.GetOr(0) == ShopMallPage::kEnergyOffer ? "shop_closed_energy" : "shop_closed");
  }
  void OnUpdate(float, float) override { CloseView(); }
};

}  // namespace

ShopMallRows ShopMallCfg::GetByPageType(int, int) const { return {}; }
Ref<ShopMall_Data> ShopMallNetHelper::filterItemToShow(const ShopMallRows&) { return nullptr; }
Ref<ShopMall_Data> ShopMallNetHelper::PrevCfg(const Ref<ShopMall_Data>&) { return nullptr; }
void ShopMallNetHelper::Refesh() {}
ShopMallCardModel::ShopMallCardModel(int) {}

// Of the cards only the ship VIP is sold yet.
bool PrivilegeCards::HasMonthCard(PrivilegeCard card) {
  return card == PrivilegeCard::ShipVip && Injected<IShipVipData>()->HasMonthCard();
}
bool PrivilegeCards::IsCanGet(PrivilegeCard) { return false; }
bool PrivilegeCards::HasUnlock(PrivilegeCard card) {
  return card == PrivilegeCard::ShipVip && Injected<IShipVipData>()->HasUnlock();
}
void PrivilegeCards::SetHasShowMailIcon(PrivilegeCard, bool) {}

void RegisterPendingActivitiesShopMall(ClassRegistry& registry) {
  registry.AddNeutral<PendingShopMall, IShopMallDataModule>();
  registry.Add<ShopMallView>();
}

}  // namespace thornvale
