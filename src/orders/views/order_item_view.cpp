/*
 * Shows one item that an order needs, as owned over required, and leads the player to where it can
 * be found. Init binds the widgets and picks the tap action, and both ways to a source end up
 * closing the order view.
 */
#include "orders/views/order_item_view.h"

#include <stdexcept>

#include "guide/guide_service.h"
#include "navigation/skip.h"
#include "orders/views/order_view.h"
#include "player/item_data_module.h"
#include "sdk/sdk_service.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr const char* kEnoughColor = "#95653b";
constexpr const char* kShortColor = "#fe100f";
constexpr float kTipHeight = 1.5f;

}  // namespace

void OrderItemView::Init(int id, int maxCount) {
  _iid = id;
  _maxCount = maxCount;
  _icon = Find<Image>("Root/Icon");
  _count = Find<Text>("Root/Count");
  _btn = Find<Button>("Root");
  _finishedGo = Find("Root/Finished");
  _itemData = Item_items::Get(id);
  // An id without an item row throws before anything is drawn.
  if (!_itemData) throw std::runtime_error(Format("item is null. id:{0}", id));
  LoadSprite(_icon, id);
  const int owned = Game::DataItem()->getItemNumById(id);
  // Owning 3 of 5 shows a red 3 and no finished mark; owning 5 or more shows the normal colour and
  // the mark.
  _enough = owned >= maxCount;
  _finishedGo->SetActive(_enough);
  SetContent(_count, Game::FormatColor(owned, _enough ? kEnoughColor : kShortColor) + "/" +
                         Game::FormatColor(maxCount, kEnoughColor));
  // While a guide is running the item cannot be tapped, so the player is not led away from it.
  if (Game::Guide()->HasGoingGuide()) {
    TipControlExtension::RemoveTip(_btn->GetNode());
    SetOnClick(_btn, {});
  } else {
    SetOnClick(_btn, {this, &OrderItemView::GoToSource});
  }
}

// Zero or negative once the player has enough: needing 5 and owning 7 gives -2.
int OrderItemView::NeedNum() const { return _maxCount - Game::DataItem()->getItemNumById(_iid); }

void OrderItemView::GoToSource() {
  Skip::Helper()->SkipWithItemId(_iid, true, true, false);
  // The flag is static, so it outlasts the view that is closed next.
  OrderView::isItemSkip() = true;
  BaseUIView::CloseView("OrderView");
}

void OrderItemView::OnBtnClicked() {
  if (Game::Guide()->HasGoingGuide()) return;
  const Vec3 above = GetNode()->Position() + Vec3(0, kTipHeight, 0);
  Tip::SkipFunTip(Game::DataItem()->GetItemDataById(_iid), above,
                  {kNoOwner, [] { BaseUIView::CloseView("OrderView"); }},
                  SkipFunArrowDirType::BottomType);
  Game::Sdk()->ViewButtonClick("OrderView", "ClickItem_物品点击", std::to_string(_iid));
}

}  // namespace thornvale
