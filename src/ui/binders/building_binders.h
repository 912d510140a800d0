/*
 * Gives the widgets of building tags and shop cells typed accessors, so that callers need not
 * repeat node paths. Each accessor hands a fixed path to GetView, with a widget type for a
 * component and without one for the node itself. The paths have to match the template's node names
 * exactly; the compiler does not notice when a node is renamed or moved.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the building tags and shop cells.
namespace thornvale {

// The timer and the speed-up buttons sit under separate nodes, so either group can be shown
// without the other.
class ViewBinderBuildingGiftTag : public ViewBinder {
 public:
  Handle<Button> btnDiamond() { return GetView<Button>("nodeSpeedUp/btnDiamond"); }
  Handle<Button> btnPower() { return GetView<Button>("nodeSpeedUp/btnPower"); }
  // Cost 1 belongs to btnPower and cost 2 to btnDiamond. The number in "Image (1)" is part of the
  // node's name, not an index.
  Handle<Image> imgCost1Icon() { return GetView<Image>("nodeSpeedUp/btnPower/Image (1)"); }
  Handle<Image> imgCost2Icon() { return GetView<Image>("nodeSpeedUp/btnDiamond/Image"); }
  Handle<Node> nodeGift() { return GetView("GiftTagParent"); }
  Handle<Node> nodeSpeedUp() { return GetView("nodeSpeedUp"); }
  Handle<Node> nodeTimer() { return GetView("nodeTimer"); }
  Handle<Text> txtCostDiamond() { return GetView<Text>("nodeSpeedUp/btnDiamond/Text"); }
  Handle<Text> txtCostProp() { return GetView<Text>("nodeSpeedUp/btnPower/Text"); }
  Handle<Text> txtTimer() { return GetView<Text>("nodeTimer/txtTimer"); }
};

class ViewBinderBuildingUnLockTag : public ViewBinder {
 public:
  Handle<Image> imgNormalBg() { return GetView<Image>("repair/normalBg"); }
  Handle<Image> imgNormalHuangBg() { return GetView<Image>("repair/normalHuangBg"); }
  Handle<Image> imgNotEnoughBg() { return GetView<Image>("repair/notEnoughBg"); }
  Handle<Node> nodeDiscount() { return GetView("repair/discountParent/discount"); }
  Handle<Node> nodeDiscount2() { return GetView("repair/discountParent/discount2"); }
  Handle<Text> txtOriginalNum() { return GetView<Text>("repair/discountParent/discount/Text"); }
  // The uitx nodes stand beside "repair", not in it, so hiding "repair" leaves them as they are.
  Handle<Node> uitx_tongyong_dianji_2() { return GetView("uitx_tongyong_dianji_2"); }
  Handle<Node> uitx_tongyong_dianji_3() { return GetView("uitx_tongyong_dianji_3"); }
  Handle<Node> uitx_tongyong_dianji_5() { return GetView("uitx_tongyong_dianji_5"); }
  Handle<Node> uitx_tongyong_dianji_stop() { return GetView("uitx_tongyong_dianji_stop"); }
};

// The count lies inside the prosperity node, so hiding that node hides the number too.
class ViewBinderFarmStoreItem : public ViewBinder {
 public:
  Handle<Node> rtProsperityNode() { return GetView("Item_info/pGameObject"); }
  Handle<Text> txtProsperityCount() { return GetView<Text>("Item_info/pGameObject/pNum"); }
};

// Has the same accessor names as the farm store binder but other paths, so the two cannot be
// swapped on a cell.
class ViewBinderSkinShopItem : public ViewBinder {
 public:
  Handle<Node> rtProsperityNode() { return GetView("root/Prosperity"); }
  Handle<Text> txtProsperityCount() { return GetView<Text>("root/Prosperity/pItemNum"); }
};

}  // namespace thornvale
