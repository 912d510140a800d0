#pragma once

#include <string>
#include <vector>

#include "heroes/role_list_view_param.h"
#include "tables/fwd.h"
#include "ui/common/tips/touch_tips_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class FlipView;

// One page of the hero store: a gift package's card with its discount and contents, and a buy
// button with its store price. Its treasure button shows the package's tips until the next touch.
class RoleListStoreItem : public TouchTipsItem {
 public:
  static constexpr char SkinPath[] = "Prefab/UI/RoleList/StoreItem_";

  void SetData(const RoleLisrViewParam& param, int packageId, int purchaseId);
  void BuyClick();

 private:
  void ShowCard(int packageId);
  void ShowContents(int packageId);

  Ref<ShopMall_Purchase> _purchaseData;
  Handle<Node> _buyBtn;
  Handle<Node> _orderItem;
};

// The hero store: gift packages of heroes sold for money, one a page.
class RoleListStoreView : public BasePopup {
 public:
  static constexpr char StoreItemPath[] = "Prefab/UI/RoleList/RoleListStoreItem";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnCloseBtnClick();

  Handle<FlipView> _flipView;
  std::vector<Handle<RoleListStoreItem>> _items;
};

}  // namespace thornvale
