#pragma once

#include "engine/base/named_enum.h"
#include "ui/base_ui_view.h"

namespace thornvale {

// The bases that views derive from. A view's row in AssetsUtil_Ui decides where it is drawn.
template <ViewLayer kLayer>
class LayerView : public BaseUIView {
 public:
  ViewLayer GetLayer() const override { return kLayer; }
};

class BasePend : public LayerView<ViewLayer::Pend> {};
class BaseHud : public LayerView<ViewLayer::Hud> {};
class BaseHudMiddle : public LayerView<ViewLayer::HudMiddle> {};
class BaseHudCurrency : public LayerView<ViewLayer::HudCurrency> {};
class BaseDialog : public LayerView<ViewLayer::Dialog> {};
class BaseToast : public LayerView<ViewLayer::Toast> {};
class BaseBlocker : public LayerView<ViewLayer::Blocker> {};

// Catches the taps beside its content, and closes at one if OnBgClick agrees.
class BasePopup : public LayerView<ViewLayer::Popup> {
 protected:
  // A node to live under instead of the layer's.
  virtual Handle<Node> ChangeRootParent() { return {}; }
  void SetRootParent() override;
  void _afterCreate() override;

 private:
  void CreateBackground();
  void OnBackgroundTap();
};

// PassTouchEvent swallows taps beside the popup and UnPopEvent lets them through; the rest close
// it.
ENGINE_ENUM(PopupClickType, None, PassTouchEvent, CloseView, CloseViewAndPassTouchEvent,
            UnPopEvent);

// Optional, on the root of a popup's template.
class PopupType : public Component {
 public:
  PopupClickType ClickType = PopupClickType::None;

  void Fields(auto& visit) { visit("ClickType", ClickType); }
};

}  // namespace thornvale
