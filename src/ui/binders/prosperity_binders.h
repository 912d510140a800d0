/*
 * Gives the prosperity screens, their list items and the fund view typed access to their widgets.
 * Each class stands for one layout, and its paths start at whatever that binder is bound to, so
 * equal names such as imgIcon lead to different nodes in different classes. Nothing is checked
 * here: a path that no longer fits the layout still compiles.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the prosperity views.
namespace thornvale {

// The two arrows are separate images under one Arrow node, so code that shows a rise or a fall has
// to set both of them.
class ViewBinderItemChildProsperity : public ViewBinder {
 public:
  Handle<Button> btnTip() { return GetView<Button>("BtnTip"); }
  Handle<Image> imgDown() { return GetView<Image>("Arrow/Down"); }
  Handle<Image> imgIcon() { return GetView<Image>("Icon"); }
  Handle<Image> imgUp() { return GetView<Image>("Arrow/Up"); }
  // Holds the bubble's text, txtTip, and is a different node from BtnTip, the button.
  Handle<Node> trTip() { return GetView("Tip"); }
  Handle<Text> txtNum() { return GetView<Text>("Num"); }
  Handle<Text> txtTip() { return GetView<Text>("Tip/TipBg/txtTip"); }
};

class ViewBinderItemProsperity : public ViewBinder {
 public:
  Handle<Image> imgIcon() { return GetView<Image>("ElementImage"); }
  Handle<Node> rtEffect() { return GetView("ElementEffect"); }
  Handle<Node> rtMask() { return GetView("Mask"); }
  Handle<Text> txtNum() { return GetView<Text>("txtNum"); }
};

class ViewBinderProsperityFundProgress : public ViewBinder {
 public:
  Handle<Image> imgIcon() { return GetView<Image>("icon"); }
  // The bar itself, inside its background progressBack, which has no accessor.
  Handle<Image> imgProgress() { return GetView<Image>("progressBack/progress"); }
};

class ViewBinderProsperityFundView : public ViewBinder {
 public:
  Handle<Button> btnPay() { return GetView<Button>("Front/PayBtn"); }
  Handle<Button> btnReceive() { return GetView<Button>("Front/ReceiveBtn"); }
  Handle<Button> btnTip() { return GetView<Button>("Tip"); }
  Handle<Image> imgProsperityIcon() { return GetView<Image>("Front/node1/Icon"); }
  // A child of the pay button's node, so it belongs to btnPay and not to btnReceive.
  Handle<Node> trEffect() { return GetView("Front/PayBtn/effect"); }
  // Kept under a Template node, apart from the Front and Frame branches that hold the rest of the
  // view.
  Handle<Node> trProsperityFundProgress() { return GetView("Template/ProsperityFundProgress"); }
  Handle<Text> txtProsperityNum() { return GetView<Text>("Front/node1/num"); }
  Handle<Text> txtTimer() { return GetView<Text>("Frame/time/Text"); }
  Handle<Text> txtTitle() { return GetView<Text>("Frame/Text"); }
};

// One step of a two-track reward list. The accessors come in pairs with the same last path step:
// those ending in Free lie under Root/Bottom and those ending in Pay under Root/Top. For example,
// Lock is Root/Bottom/Lock for imgLockFree and Root/Top/Lock for imgLockPay. A change to one
// track's layout usually needs its twin changed too.
class ViewBinderProsperityRewardItem : public ViewBinder {
 public:
  Handle<Button> btnIconFree() { return GetView<Button>("Root/Bottom"); }
  Handle<Button> btnIconPay() { return GetView<Button>("Root/Top"); }
  Handle<Image> imgIconFree() { return GetView<Image>("Root/Bottom/Icon"); }
  Handle<Image> imgIconPay() { return GetView<Image>("Root/Top/Icon"); }
  Handle<Image> imgLightFree() { return GetView<Image>("Root/Bottom/light"); }
  Handle<Image> imgLightPay() { return GetView<Image>("Root/Top/light"); }
  Handle<Image> imgLockFree() { return GetView<Image>("Root/Bottom/Lock"); }
  Handle<Image> imgLockPay() { return GetView<Image>("Root/Top/Lock"); }
  // Collect and AlreadyReceive are two separate nodes of a track, so trCollectedFree and
  // trReceiveFree are set independently of each other.
  Handle<Node> trCollectedFree() { return GetView("Root/Bottom/Collect"); }
  Handle<Node> trCollectedPay() { return GetView("Root/Top/Collect"); }
  Handle<Node> trReceiveFree() { return GetView("Root/Bottom/AlreadyReceive"); }
  Handle<Node> trReceivePay() { return GetView("Root/Top/AlreadyReceive"); }
  Handle<Text> txtCountFree() { return GetView<Text>("Root/Bottom/Count"); }
  Handle<Text> txtCountPay() { return GetView<Text>("Root/Top/Count"); }
  // Lies under Root/Center and so belongs to neither track.
  Handle<Text> txtTargetCount() { return GetView<Text>("Root/Center/Count"); }
};

class ViewBinderProsperityView : public ViewBinder {
 public:
  Handle<Button> btnClose() { return GetView<Button>("BtnClose"); }
  Handle<Button> btnGo() { return GetView<Button>("Bottom/Right/BtnGo"); }
  Handle<Button> btnRank() { return GetView<Button>("BtnRank"); }
  Handle<Button> btnReceive() { return GetView<Button>("Bottom/Right/BtnReceive"); }
  // The compiler joins the two literals into one path. The first ends in "Scroll " with its space,
  // which makes the node name "Scroll View" once joined; without that space the path would name
  // another node.
  Handle<Image> imgGold() {
    return GetView<Image>(
        "Bottom/Scroll View/Viewport/Content/ItemDeliveerable/Image/Scroll "
        "View/Viewport/Content/gold");
  }
  Handle<Image> imgRedNotice() { return GetView<Image>("BtnRank/RedNotice"); }
  // A child of the node that trBannerContent returns, so code that clears all children of the
  // banner content would remove the template as well.
  Handle<Node> rtProsperityItemTemplate() {
    return GetView("TopCenter/BannerScrollView/Viewport/ContentBanner/ItemProsperity");
  }
  Handle<Slider> sliderChildPro() { return GetView<Slider>("BottomCenter/SliderChildPro"); }
  Handle<Node> trBannerContent() {
    return GetView("TopCenter/BannerScrollView/Viewport/ContentBanner");
  }
  Handle<Text> txtPros() { return GetView<Text>("BtnProsperity/txtPros"); }
  // The three gain numbers sit in three different rows, and their inner scroll views are named
  // differently too: "Scroll View" here, "Scroll View (1)" for the second and "Scroll View (2)"
  // for the third. A path can't be made from another by changing the number at its end.
  Handle<Text> txtProsperityGainNum1() {
    return GetView<Text>(
        "Bottom/Scroll View/Viewport/Content/ItemSingleProduction/Image/Scroll "
        "View/Viewport/Content/txtProsperityGainNum1");
  }
  Handle<Text> txtProsperityGainNum2() {
    return GetView<Text>(
        "Bottom/Scroll View/Viewport/Content/ItemOutputCycle/Image/Scroll View "
        "(1)/Viewport/Content/txtProsperityGainNum2");
  }
  Handle<Text> txtProsperityGainNum3() {
    return GetView<Text>(
        "Bottom/Scroll View/Viewport/Content/ItemCharge/Image/Scroll View "
        "(2)/Viewport/Content/txtProsperityGainNum3");
  }
};

}  // namespace thornvale
