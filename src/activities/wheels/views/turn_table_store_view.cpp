/*
 * Builds the store's pages from the '|'-separated id columns of the wheel's row and turns a press
 * on a page's buy button into an event. onOpen makes the pages for pairs of skin and purchase id,
 * then those for the trade ids, and starts the flip view once they are added. SetData and
 * SetTradeData are two ways to fill the same page, and whichever of _purchaseData and _tradeData
 * they leave set decides what BuyClick sends.
 */
#include "activities/wheels/views/turn_table_store_view.h"

#include "activities/wheels/turn_table_data_module2.h"
#include "activities/wheels/wheel_ids.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "tables/TurnTable.h"
#include "ui/common/asset_icons.h"
#include "ui/lists/flip_view.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

void SetLabel(Handle<Node> node, const std::string& text) {
  if (const auto label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

// Empty parts are dropped, so "12||15|" gives the two entries 12 and 15, and an empty column gives
// none.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  for (const std::string& part : Split(text, '|')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

}  // namespace

void TurnTableStoreItem::SetData(const Ref<TurnTable_Data>& data, const std::string& skinId,
                                 int purchaseId) {
  _data = data;
  // Clearing the other kind keeps the two exclusive when a page is filled again, as BuyClick tests
  // the purchase before the trade.
  _tradeData = nullptr;
  _purchaseData = ShopMall_Purchase::Get(purchaseId);
  SelfSetActive(Find("Buy/BuyBtn/DiamondIcon"), false);
  SelfSetActive(Find("Buy/BuyBtn/BuyText"), true);
  SetLabel(Find("Buy/BuyBtn/BuyText"), Injected<ISdkService>()->GetSkuPrice(purchaseId));
  // An id without a row leaves the card unbuilt, and BuyClick then sends nothing.
  if (_purchaseData) ShowCard(skinId, _purchaseData->reward, _purchaseData->Discount);
  OnClick("Buy/BuyBtn", {this, &TurnTableStoreItem::BuyClick});
}

void TurnTableStoreItem::SetTradeData(const Ref<TurnTable_Data>& data, int tradeId) {
  _data = data;
  _purchaseData = nullptr;
  _tradeData = ShopMall_Trade::Get(tradeId);
  SelfSetActive(Find("Buy/BuyBtn/BuyText"), false);
  SelfSetActive(Find("Buy/BuyBtn/DiamondIcon"), true);
  if (_tradeData) {
    const AssetsEntry price = CovertToAssets(_tradeData->currentPrice);
    if (const auto icon = Find<Image>("Buy/BuyBtn/DiamondIcon"))
      LoadSprite(icon, price.type, price.id);
    // A price of 50 reads "x50", next to the icon of the asset it is paid in.
    SetLabel(Find("Buy/BuyBtn/DiamondIcon/DiamondText"), "x" + std::to_string(price.count));
    ShowCard(_tradeData->GiftBg, _tradeData->reward, _tradeData->Discount);
  }
  OnClick("Buy/BuyBtn", {this, &TurnTableStoreItem::BuyClick});
}

// The card of that skin with the pack's count and discount, and its hidden contents.
void TurnTableStoreItem::ShowCard(const std::string& skin, const std::string& reward,
                                  int discount) {
  const Handle<Node> root = Find("BgRoot");
  if (!root) return;
  // The old card goes first, so filling the page again doesn't stack two skins.
  for (const Handle<Node>& old : root->Children()) old->Destroy();
  _orderItem = AddItem(Format("{0}{1}", SkinPath, skin), root);
  if (!_orderItem) return;
  // This label takes the count of the reward read as a single asset, while the tip below lists the
  // entries of the same string one by one.
  SetLabel(ViewTools::FindByPath(_orderItem, "NumText"),
           std::to_string(CovertToAssets(reward).count));
  SetLabel(ViewTools::FindByPath(_orderItem, "DiscountText"), Format("{0}%", discount));
  if (const Handle<Node> treasure = ViewTools::FindByPath(_orderItem, "TreasureBtn"))
    SetOnClick(treasure->GetOrAdd<Button>(), {this, &TurnTableStoreItem::TreasurClick});
  SetTips(AddItem(RewardTipsPath, ViewTools::FindByPath(_orderItem, "RewordTipRoot"), false));
  if (!_rewardTipsGo) return;
  const auto tips = _rewardTipsGo->GetInChildren<TurnTableStoreTips>();
  const auto entries = CoverToMultassetsT(reward);
  const Handle<Node> list = tips ? tips->RewardScroll : nullptr;
  // The list's cells are reused, not created: with 3 entries and 5 cells the last two are hidden,
  // and entries beyond the last cell are not shown.
  for (int i = 0; list && i < list->ChildCount(); ++i) {
    const Handle<Node> cell = list->Child(i);
    cell->SetActive(i < static_cast<int>(entries.size()));
    const auto item = cell->Get<TurnTableStoreTipsItem>();
    if (!item || i >= static_cast<int>(entries.size())) continue;
    if (const auto icon = item->RewardIcon ? item->RewardIcon->Get<Image>() : nullptr)
      LoadSprite(icon, entries[i].type, entries[i].id);
    SetLabel(item->RewardNumText, std::to_string(entries[i].count));
  }
}

void TurnTableStoreItem::BuyClick() {
  if (_purchaseData) {
    Injected<ISdkService>()->ViewButtonClick("TurnTableStoreView", "ItemBuy_购买按钮",
                                             std::to_string(_purchaseData->ID));
    // The event carries the table row itself, so its receiver needs no second look-up by id.
    BaseUIView::DispatchEvent(WheelIds::TurnTableStore_Buy, _purchaseData);
  } else if (_tradeData) {
    BaseUIView::DispatchEvent(WheelIds::TurnTableStore_DaimondBuy, _tradeData);
  }
}

void TurnTableStoreView::InitUI() {
  const Handle<Node> root = Find("ViewRoot");
  _flipView = root ? root->Get<FlipView>() : nullptr;
}

void TurnTableStoreView::onOpen(const Payload& arg) {
  _data = arg.As<TurnTable_Data>();
  if (!_data) return;
  const Handle<Node> root = Find("ViewRoot");
  const auto skins = Parts(_data->skinIds);
  const auto purchases = Parts(_data->purchaseIds);
  // The two columns are matched by position and the shorter one ends the loop: 3 skins and 2
  // purchase ids give 2 pages.
  for (size_t i = 0; i < skins.size() && i < purchases.size(); ++i) {
    const auto page = AddItem<TurnTableStoreItem>(StoreItemPath, root);
    if (!page) continue;
    page->SetData(_data, skins[i], ParseInt(purchases[i]));
    _items.push_back(page);
    if (_flipView) _flipView->Add(page->GetNode());
  }
  // A trade takes its skin from its own row, so it needs no partner in the skin column.
  for (const std::string& trade : Parts(_data->TradeIds)) {
    const auto page = AddItem<TurnTableStoreItem>(StoreItemPath, root);
    if (!page) continue;
    page->SetTradeData(_data, ParseInt(trade));
    _items.push_back(page);
    if (_flipView) _flipView->Add(page->GetNode());
  }
  OnClick("CloseBtn", {this, [this] {
                         CloseView();
                         Injected<ITurnTableDataModule2>()->OpenTurnTableView(
                             TurnTableEnterType::TurnTableStoreBackType);
                       }});
  if (_flipView) _flipView->Init();
}

void TurnTableStoreView::onClose() {
  // onOpen appends to both the list and the flip view, so they are emptied here; otherwise the
  // next opening would add to the old pages.
  _items.clear();
  if (_flipView) _flipView->Clear();
  BasePopup::onClose();
}

}  // namespace thornvale
