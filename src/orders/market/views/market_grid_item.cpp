/*
 * Draws one market stall and passes its clicks to the owner. Initialize finds the child nodes,
 * binds the click and the purchase reply, and lets UpdateData choose the face of the cell by the
 * stall's status: goods with their price, sold out, or the price of opening. ShowGoods also keeps
 * a copy of the goods, which OnBought drops on the screen when the server answers. After Dispose
 * the cell ignores clicks and replies until it is initialized again.
 */
#include "orders/market/views/market_grid_item.h"

#include "core/data_manager.h"
#include "core/string_utils.h"
#include "net/net_response_package.h"
#include "player/expend_discount_data.h"
#include "protos/market.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr const char* kPriceOutline = "#E34C31";

void ShowPrice(Handle<Text> label, const AssetsEntry& price) {
  if (price.Is(CurrencyType::Di)) {
    Game::Data().ExpendDiscount->currencyDiamondDiscount(label, price.count, {}, {}, kPriceOutline);
  } else {
    SetContent(label, StringUtils::FormatCurrency(price.count, 1));
  }
}

}  // namespace

void MarketGridItem::Initialize(Ref<IMarketGrid> grid, ClickedCallBack clickedCallBack) {
  FindParts();
  _clickedCallBack = std::move(clickedCallBack);
  SetOnClick(mainBtn, {this, [this] { OnBtnClicked(); }});
  UpdateData(std::move(grid));
  BindEvent(protos::TryPayGrid_C::kId, {this, &MarketGridItem::OnBought});
}

void MarketGridItem::FindParts() {
  // The button doubles as the mark that the parts were found. Dispose leaves the handles set, so a
  // second Initialize skips the search.
  if (mainBtn) return;
  mainBtn = GetNode()->Get<Button>();
  fullStatusRoot = Find("Full");
  nullStatusRoot = Find("Null");
  lockStatusRoot = Find("Lock");
  boxRoot = Find("Full/Box");
  notBoxRoot = Find("Full/Single");
  boxContentRoot = Find("Full/Box/BoxContent");
  iconImg = Find<Image>("Full/Single/Icon");
  countTex = Find<Text>("Full/Single/Count");
  sellingIconImg = Find<Image>("SellingIcon");
  sellingCountTex = Find<Text>("SellingCount");
  lockPriceIconImg = Find<Image>("LockPriceIcon");
  lockPriceCountTex = Find<Text>("LockPriceCount");
}

void MarketGridItem::UpdateData(Ref<IMarketGrid> grid) {
  _gridData = std::move(grid);
  const MarketGridStatus status = _gridData->Status();
  fullStatusRoot->SetActive(status == MarketGridStatus::Assets);
  nullStatusRoot->SetActive(status == MarketGridStatus::SoldOut);
  lockStatusRoot->SetActive(status == MarketGridStatus::Locked);
  if (status == MarketGridStatus::Assets) ShowGoods();
  if (status == MarketGridStatus::Locked) ShowLock();
}

void MarketGridItem::ShowGoods() {
  const auto& goods = _gridData->Content();
  boxRoot->SetActive(_gridData->IsBox());
  notBoxRoot->SetActive(!_gridData->IsBox());
  if (_gridData->IsBox()) {
    const auto slots = boxContentRoot->Children();
    for (size_t i = 0; i < slots.size(); ++i) {
      // The slots are fixed children of the prefab: with 5 slots and 3 goods, the first three are
      // filled and the last two hidden. Goods beyond the last slot are not drawn.
      slots[i]->SetActive(i < goods.size());
      if (i >= goods.size()) continue;
      LoadSprite(slots[i]->FindDeep<Image>("Icon"), goods[i].type, goods[i].id);
      SetContent(slots[i]->FindDeep<Text>("Count"), Format("{0}", goods[i].count));
    }
  } else {
    const AssetsEntry good = goods.empty() ? AssetsEntry() : goods.front();
    LoadSprite(iconImg, good.type, good.id);
    SetContent(countTex, Format("{0}", good.count));
  }
  const AssetsEntry price = _gridData->SellingPrice();
  LoadSprite(sellingIconImg, price.type, price.id);
  ShowPrice(sellingCountTex, price);
  // A copy, because the stall may be sold out or restocked by the time the purchase is answered.
  // UpdateData leaves it alone for a stall without goods, so the drop still has what was on show.
  _cacheDropAssets = goods;
}

void MarketGridItem::ShowLock() {
  const AssetsEntry price = _gridData->UnlockPrice();
  LoadSprite(lockPriceIconImg, price.type, price.id);
  ShowPrice(lockPriceCountTex, price);
}

Task<> MarketGridItem::OnBtnClicked() {
  if (_clickedCallBack && _gridData) co_await _clickedCallBack(_gridData);
}

void MarketGridItem::OnBought(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::TryPayGrid_S>();
  // Each cell binds the same reply, so the index picks out the one that was bought. The cache is
  // unset while the cell has shown no goods, and then nothing drops.
  if (!reply || !_gridData || reply->index != _gridData->Index() || !_cacheDropAssets) return;
  const Vec3 place = GetNode()->Position();
  DropHelper::Drop(DropSetting(*_cacheDropAssets).From({place.x, place.y}, PosType::Screen), {});
}

void MarketGridItem::Dispose() {
  _clickedCallBack = {};
  SetOnClick(mainBtn, {});
  _gridData = nullptr;
  UnBindEvent(protos::TryPayGrid_C::kId);
  _cacheDropAssets.reset();
}

}  // namespace thornvale
