/*
 * Ties the code of these views to their scene layout: each accessor hands GetView a
 * slash-separated path, with a widget type or, for a plain node, none. The paths have to match the
 * layout's node names, so a node that is renamed or moved there needs its string changed here.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/view_binder.h"

// The widgets of the HUD and the main task views.
namespace thornvale {

class ViewBinderhud_main : public ViewBinder {
 public:
  Handle<Button> btnDiscount() { return GetView<Button>("left_up/left_extend/expendDiscount/bg"); }
  Handle<Button> btnGoldProps() {
    return GetView<Button>("left_up/left_extend/Viewport/Content/goldPropGift/bg");
  }
  Handle<Button> btnProsperity() {
    return GetView<Button>("left_up/Prosperity/Image/BtnProsperity");
  }
  // Parent of the nodes behind btnGoldProps and txtGoldPropGift, so moving it in the layout
  // changes all three paths.
  Handle<Node> nodeGoldPropGift() {
    return GetView("left_up/left_extend/Viewport/Content/goldPropGift");
  }
  Handle<Node> nodeLeftExpend() { return GetView("left_up/left_extend"); }
  Handle<Node> rtProsperity() { return GetView("left_up/Prosperity"); }
  Handle<Node> trHit() { return GetView("left_up/Prosperity/Image/Hit"); }
  Handle<Text> txtDiscount() {
    return GetView<Text>("left_up/left_extend/Viewport/Content/expendDiscount/Text");
  }
  Handle<Text> txtGoldPropGift() {
    return GetView<Text>("left_up/left_extend/Viewport/Content/goldPropGift/Text");
  }
  // The layout nests one Image in another here, so both steps are needed.
  Handle<Text> txtProsperity() {
    return GetView<Text>("left_up/Prosperity/Image/Image/txtProsperity");
  }
};

class ViewBinderMainTaskGrid : public ViewBinder {
 public:
  Handle<Node> nodeEffect() { return GetView("Root/nodeEffect"); }
};

class ViewBinderMainTaskWindowView : public ViewBinder {
 public:
  Handle<Node> trNodeReady() { return GetView("TaskRoot/nodeReady"); }
};

}  // namespace thornvale
