/*
 * Gives the gift, rebate and reward windows typed access to their widgets, each accessor being a
 * single GetView call with a fixed path. The first two windows also expose parent nodes, so that a
 * whole group can be reached as well as the widgets in it.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the reward and gift views.
namespace thornvale {

class ViewBinderGoldPropsGiftView : public ViewBinder {
 public:
  Handle<Button> btnBuy() { return GetView<Button>("BuyBtn"); }
  Handle<Button> btnClose() { return GetView<Button>("CloseBtn"); }
  Handle<Image> imgChain() { return GetView<Image>("Items/Image_chain"); }
  Handle<Image> imgTools() { return GetView<Image>("Items/Image_tools"); }
  Handle<Node> nodeTimer() { return GetView("Items/Timer"); }
  // Lies on the buy button; discountText is another text, under discountRoot.
  Handle<Text> txtDiscount() { return GetView<Text>("BuyBtn/discount"); }
  // Comes back as a plain node in spite of its prefix, so no text can be set through it.
  Handle<Node> txtDiscounLinet() { return GetView("BuyBtn/line"); }
  Handle<Text> txtNum_1() { return GetView<Text>("Items/discount/num_di"); }
  Handle<Text> txtNum_2() { return GetView<Text>("Items/discount/num"); }
  Handle<Text> txtPrice() { return GetView<Text>("BuyBtn/Text"); }
  Handle<Text> txtTimer() { return GetView<Text>("Items/Timer/TimerTex"); }
  Handle<Node> discountRoot() { return GetView("discountRoot"); }
  Handle<Text> discountText() { return GetView<Text>("discountRoot/discountText"); }
};

class ViewBinderRebateView : public ViewBinder {
 public:
  Handle<Button> btnBuyWithAd() { return GetView<Button>("node_buy_first/ad_btn"); }
  Handle<Button> btnBuyWithDiamond() { return GetView<Button>("node_buy_next/BuyBtnDiamond"); }
  Handle<Button> btnClose() { return GetView<Button>("CloseBtn"); }
  // Holds the ad button, as nodeBtnBuyNext holds the diamond button and its price. The two groups
  // are siblings, so showing one does not hide the other.
  Handle<Node> nodeBtnBuy() { return GetView("node_buy_first"); }
  Handle<Node> nodeBtnBuyNext() { return GetView("node_buy_next"); }
  Handle<Text> txtPriceDiamond() { return GetView<Text>("node_buy_next/BuyBtnDiamond/PriceTxt"); }
};

class ViewBinderRewardView : public ViewBinder {
 public:
  Handle<ScrollView> scrollReward() { return GetView<ScrollView>("itemScrollView"); }
};

}  // namespace thornvale
