/*
 * Fills a popup with one page for each pair of package and purchase ids, and sells a page's
 * purchase through the platform's store service. RoleListStoreView splits the two id lists of its
 * parameter, creates the pages under ViewRoot and adds them to the FlipView found there. A page
 * reads its ShopMall_Purchase row first and then builds its card, because the discount is written
 * into the card from that row. Success is announced by an event that carries the row.
 */
#include "heroes/store/role_list_store_view.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "services/platform/sdk_service.h"
#include "tables/GiftBag.h"
#include "tables/Item.h"
#include "tables/ShopMall.h"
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

std::vector<int> Ids(const std::string& text) {
  std::vector<int> ids;
  for (const std::string& part : Split(text, '|', EmptyParts::kSkip)) {
    // An unreadable id becomes 0 and keeps its place, as the lists are paired by index: "7|x|9"
    // gives {7, 0, 9}. Empty parts take no place.
    ids.push_back(TryParseInt(part).value_or(0));
  }
  return ids;
}

}  // namespace

void RoleListStoreItem::SetData(const RoleLisrViewParam&, int packageId, int purchaseId) {
  _buyBtn = Find("Buy/BuyBtn");
  SetTips(Find("RewardTips"));
  SetLabel(ViewTools::FindByPath(_buyBtn, "BuyText"),
           Injected<ISdkService>()->GetSkuPrice(purchaseId));
  // Must precede ShowCard, which takes the discount from this row. Without a row the contents are
  // still shown, and BuyClick does nothing.
  _purchaseData = ShopMall_Purchase::Get(purchaseId);
  ShowCard(packageId);
  OnClick("Buy/BuyBtn", {this, &RoleListStoreItem::BuyClick});
}

void RoleListStoreItem::ShowCard(int packageId) {
  const Handle<Node> root = Find("BgRoot");
  if (!root) return;
  // Clears what the root holds, so that filling the page again does not stack one card on another.
  for (const Handle<Node>& old : root->Children()) old->Destroy();
  // Each package has a prefab of its own: id 12 loads "Prefab/UI/RoleList/StoreItem_12".
  _orderItem = AddItem(Format("{0}{1}", SkinPath, packageId), root);
  if (!_orderItem) return;
  if (_purchaseData) {
    SetLabel(ViewTools::FindByPath(_orderItem, "DiscountText"),
             Format("{0}%", _purchaseData->Discount));
  }
  if (const Handle<Node> treasure = ViewTools::FindByPath(_orderItem, "TreasureBtn")) {
    SetOnClick(treasure->GetOrAdd<Button>(), {this, &RoleListStoreItem::TreasurClick});
  }
  ShowContents(packageId);
}

// Each slot of the card's "assets" shows one thing of the package; the slots beyond are hidden.
void RoleListStoreItem::ShowContents(int packageId) {
  const auto package = GiftBag_Package::Get(packageId);
  const auto assets = CoverToMultassetsT(package ? package->itemContent : "");
  const Handle<Node> slots = ViewTools::FindByPath(_orderItem, "assets");
  // Goes over the slots, not the things: with five slots and three things, k = 3 and 4 are hidden;
  // things beyond the last slot are not shown.
  for (int k = 0; slots && k < slots->ChildCount(); ++k) {
    const Handle<Node> slot = slots->Child(k);
    const bool shown = k < std::ssize(assets);
    SelfSetActive(slot, shown);
    if (!shown) continue;
    const auto item = Item_items::Get(assets[k].id);
    const Handle<Node> image = ViewTools::FindByPath(slot, "Image");
    if (image && item) LoadSprite(image->Get<Image>(), item->icon);
    SetLabel(ViewTools::FindByPath(slot, "Text"), std::to_string(assets[k].count));
  }
}

void RoleListStoreItem::BuyClick() {
  if (!_purchaseData) return;
  // The callback keeps its own reference to the row, so the event names the purchase that was
  // begun even if the page is filled anew before the store answers.
  const auto row = _purchaseData;
  Injected<ISdkService>()->Purchase(
      row->ID, {this, [row] {
                  BaseUIView::DispatchEvent(LocalMessageType::TurnTableStore_Buy_Success, row);
                }});
}

void RoleListStoreView::InitUI() {
  const Handle<Node> root = Find("ViewRoot");
  _flipView = root ? root->Get<FlipView>() : nullptr;
}

void RoleListStoreView::onOpen(const Payload& arg) {
  if (!arg.Is<RoleLisrViewParam>()) return;
  const auto param = arg.Get<RoleLisrViewParam>();
  const Handle<Node> root = Find("ViewRoot");
  const std::vector<int> packages = Ids(param.skinIds);
  const std::vector<int> purchases = Ids(param.purchaseIds);
  // Stops at the shorter list: three packages with two purchases make two pages.
  for (size_t i = 0; i < packages.size() && i < purchases.size(); ++i) {
    const auto page = AddItem<RoleListStoreItem>(StoreItemPath, root);
    if (!page) continue;
    page->SetData(param, packages[i], purchases[i]);
    _items.push_back(page);
    if (_flipView) _flipView->Add(page->GetNode());
  }
  OnClick("CloseBtn", {this, &RoleListStoreView::OnCloseBtnClick});
  if (_flipView) _flipView->Init();
}

void RoleListStoreView::onClose() {
  _items.clear();
  if (_flipView) _flipView->Clear();
  BasePopup::onClose();
}

void RoleListStoreView::OnCloseBtnClick() { CloseView(); }

}  // namespace thornvale
