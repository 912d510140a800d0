#include "sdk/ads/vi_supply_data_module.h"

#include "core/event_system.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/ads.h"
#include "protos/login_data.h"
#include "tables/ShopMall.h"
#include "ui/built_views.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"

namespace thornvale {
namespace {

// The page of the ad gifts that shows the supplies among its tabs.
constexpr char kAdGiftPage[] = "AdGiftAndSignView";

}  // namespace

// Without the page that shows them, no video supply is on offer.
int ViSupplyDataModule::LeftGetAdNum() const {
  if (!IsViewBuilt(kAdGiftPage)) return 0;
  for (const auto& row : ShopMall_ViSupply::All()) {
    if (row->buyType == static_cast<int>(ViSupplyType::WatchADType)) return row->param - signADNum;
  }
  return 0;
}

void ViSupplyDataModule::RequeseData() { NetManager::Post(protos::CommonDataLoginReq_C{}); }

void ViSupplyDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::CommonDataLoginReq_C::kId, {this, &ViSupplyDataModule::OnCount});
  BindEvent(protos::TryViAdAdSign_C::kId, {this, &ViSupplyDataModule::OnSupplied});
}

void ViSupplyDataModule::OnCount(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::CommonDataLoginReq_S>();
  if (reply && reply->viAdSignDataBean) signADNum = reply->viAdSignDataBean->signCnd;
}

// The server grants the energy; this only flies it to the bar.
void ViSupplyDataModule::OnSupplied(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryViAdAdSign_S>();
  if (!reply) return;
  const int kind = reply->viSupplyId;
  if (kind == static_cast<int>(ViSupplyType::WatchADType)) signADNum = reply->signCnt;
  if (kind != static_cast<int>(ViSupplyType::WatchADType) &&
      kind != static_cast<int>(ViSupplyType::ConsumeDiamond))
    return;
  for (const auto& row : ShopMall_ViSupply::All()) {
    if (row->buyType == kind) DropHelper::DropSync(DropSetting(CurrencyType::Vi, row->getViNum));
  }
}

}  // namespace thornvale
