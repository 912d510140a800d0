/*
 * Sells the month card from one button. Opening binds the click, shows the store price and ties
 * three events to refreshUI, which shows or hides the button. A click sends the purchase request,
 * and closing takes the click handler off again.
 */
#include "orders/ship/views/ship_vip_view.h"

#include "activities/shop_mall/ship_vip_data.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "protos/month_card.h"
#include "services/platform/sdk_service.h"
#include "tables/MonthlyPass.h"
#include "ui/view_kit.h"

namespace thornvale {

Ref<MonthlyPass_Data> ShipVipView::_tableData(int type) { return FirstPassOfKind(type); }

void ShipVipView::InitUI() {
  _buyBtn = Find<Button>("BuyBtn");
  _buyText = Find<Text>("BuyText");
}

void ShipVipView::onOpen(const Payload&) {
  _buyBtn->onClick.Add({this, &ShipVipView::OnBuyClick});
  const Ref<MonthlyPass_Data> row = _tableData(IShipVipData::kCardType);
  RedManager::Instance().Refresh(RedConst::Main_ui_goldmonthcard_rednum, "");
  // Without a row the label keeps its text, and the rest of the opening still runs.
  if (row) SetContent(_buyText, SdkService->GetSkuPrice(row->PurchaseId));
  for (const EventId event :
       {EventId(protos::GetMonthCardData_C::kId), EventId(protos::GetMonthCardReward_C::kId),
        EventId(LocalMessageType::RefreshMonthCardUI)})
    BindEvent(event, {this, &ShipVipView::refreshUI});
  refreshUI();
}

void ShipVipView::refreshUI() { _buyBtn->GetNode()->SetActive(!_dataModule->HasMonthCard()); }

void ShipVipView::OnBuyClick() {
  // Checked again at the click, since the button only hides when refreshUI runs.
  if (_dataModule->HasMonthCard()) return;
  _dataModule->ReqBuyMonthCard(IShipVipData::kCardType);
}

void ShipVipView::onClose() {
  BaseDialog::onClose();
  _buyBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
