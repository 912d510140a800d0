/*
 * Fills one cell of the goods that an order needs and sends a tap on it to the place where the
 * item can be got. Init takes the held count once and derives the finished mark, the text colours
 * and the stored flag from it. NeedNum asks the item data again at each call, so after the stock
 * changes it can differ from that flag until Init runs again.
 */
#include "orders/views/board_item_view.h"

#include <stdexcept>

#include "navigation/skip.h"
#include "orders/beach_market_data.h"
#include "orders/order_data.h"
#include "orders/views/board_view.h"
#include "player/item_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kTipHeight = 1.5f;

}  // namespace

template <class Kind>
void BoardItemView<Kind>::Init(int id, int maxCount) {
  _iid = id;
  _maxCount = maxCount;
  _icon = Find<Image>("Root/Icon");
  _count = Find<Text>("Root/Count");
  _countHave = Find<Text>("Root/CountText/TexHave");
  _countNeed = Find<Text>("Root/CountText/TexNeed");
  _btn = Find<Button>("Root");
  _finishedGo = Find("Root/Finished");
  _itemData = Item_items::Get(id);
  if (!_itemData) throw std::runtime_error(Format("item is null. id:{0}", id));
  LoadSprite(_icon, id);
  const int owned = Game::DataItem()->getItemNumById(id);
  // Set before ShowCounts, which picks its colours by this flag. Holding exactly the needed count
  // is enough: 5 of 5 is finished, 4 of 5 is not.
  _enough = owned >= maxCount;
  _finishedGo->SetActive(_enough);
  ShowCounts(owned);
  if (Game::Guide()->HasGoingGuide()) {
    TipControlExtension::RemoveTip(_btn->GetNode());
    SetOnClick(_btn, {});
  } else {
    SetOnClick(_btn, {this, &BoardItemView::GoToSource});
  }
}

template <class Kind>
void BoardItemView<Kind>::ShowCounts(int owned) {
  if constexpr (kBeach) {
    SetContent(_countHave, Game::FormatColor(owned, _enough ? "#c0f376" : "#fe0000"));
    SetOutLineColor(_countHave, _enough ? "#3c731d" : "#ffffff");
    SetContent(_countNeed, _maxCount);
  } else {
    SetContent(_count, Game::FormatColor(owned, _enough ? "#95653b" : "#fe100f") + "/" +
                           Game::FormatColor(_maxCount, "#95653b"));
  }
}

template <class Kind>
int BoardItemView<Kind>::NeedNum() const {
  return _maxCount - Game::DataItem()->getItemNumById(_iid);
}

template <class Kind>
void BoardItemView<Kind>::GoToSource() {
  Skip::Helper()->SkipWithItemId(_iid, true, true, false);
  // Must come before the close: the board's onClose reads this flag to decide whether its arrow
  // view stays open.
  BoardView<Kind>::isItemSkip() = true;
  BaseUIView::CloseView(Kind::View);
}

template <class Kind>
void BoardItemView<Kind>::OnBtnClicked() {
  if (Game::Guide()->HasGoingGuide()) return;
  // The tip is anchored 1.5 units above the cell's own position.
  const Vec3 above = GetNode()->Position() + Vec3(0, kTipHeight, 0);
  Tip::SkipFunTip(Game::DataItem()->GetItemDataById(_iid), above,
                  {kNoOwner, [] { BaseUIView::CloseView(Kind::View); }},
                  SkipFunArrowDirType::BottomType);
  if (!kBeach)
    Game::Sdk()->ViewButtonClick("OrderView", "ClickItem_物品点击", std::to_string(_iid));
}

template class BoardItemView<PierOrders>;
template class BoardItemView<BeachOrders>;

}  // namespace thornvale
