/*
 * Finds the order board's widgets by their place in the layout. The accessors add no state of
 * their own: each passes one fixed path to GetView, and the template argument decides which type
 * of handle comes back.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the order board.
namespace thornvale {

class ViewBinderOrderGridView : public ViewBinder {
 public:
  Handle<Button> btnDelete() { return GetView<Button>("Root/deleteOrder"); }
  Handle<Node> nodeCompleted() { return GetView("Root/CompletedIcon"); }
};

class ViewBinderOrderView : public ViewBinder {
 public:
  Handle<Button> btnBuyVip() {
    return GetView<Button>("MainPanel/Bg/OrderTakeRoot/btnRoot/btnBuyVip");
  }
  // The space and the "(1)" are part of the node's name and have to stay in the path.
  Handle<Image> imageAdIcon() {
    return GetView<Image>("MainPanel/Bg/OrderTakeRoot/btnRoot/CompletedBtn/AdIcon (1)");
  }
  Handle<Image> imageCrown_1() {
    return GetView<Image>("MainPanel/Bg/OrderTakeRoot/btnRoot/btnBuyVip/Image (1)");
  }
  // Ends in the same node name as imageCrown_1 but lies under Pro/XShip, not under btnBuyVip; only
  // the parents tell the two apart.
  Handle<Image> imageCrown_2() {
    return GetView<Image>("MainPanel/Bg/OrderTakeRoot/Pro/XShip/Image (1)");
  }
  Handle<Image> imgPro() {
    return GetView<Image>("MainPanel/Bg/OrderTakeRoot/Pro/Image (1)/Image (1)");
  }
  Handle<Image> imgVip() { return GetView<Image>("MainPanel/Bg/OrderTakeRoot/ad"); }
  // Holds the nodes of txtRefreshDesc1 and txtRefreshDesc2; txtVipDesc sits beside it under the
  // same Image.
  Handle<Node> nodeNoVipDesc() { return GetView("MainPanel/Bg/OrderDelRoot/Image/no_vip_desc"); }
  Handle<Node> nodeTalk() { return GetView("Talk"); }
  Handle<Text> txtDeliverState() {
    return GetView<Text>("MainPanel/Bg/OrderTakeRoot/Bg/CountDownIconText");
  }
  Handle<Text> txtRefreshBtnDesc() {
    return GetView<Text>("MainPanel/Bg/OrderDelRoot/RestoreBtn/Desc");
  }
  Handle<Text> txtRefreshDesc1() {
    return GetView<Text>("MainPanel/Bg/OrderDelRoot/Image/no_vip_desc/v1/Text");
  }
  Handle<Text> txtRefreshDesc2() {
    return GetView<Text>("MainPanel/Bg/OrderDelRoot/Image/no_vip_desc/v2/Text");
  }
  Handle<Text> txtTalk() { return GetView<Text>("Talk/Text"); }
  Handle<Text> txtVipDesc() { return GetView<Text>("MainPanel/Bg/OrderDelRoot/Image/vip_desc"); }
};

}  // namespace thornvale
