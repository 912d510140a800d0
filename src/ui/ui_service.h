#pragma once

#include <string>
#include <typeinfo>

#include "core/container.h"
#include "core/event_args.h"
#include "core/payload.h"
#include "core/prelude.h"
#include "ui/view_layer.h"

namespace engine {
class Canvas;
class Node;
}  // namespace engine

namespace thornvale {

class BaseUIView;
using ViewModule = BaseUIView;

// Places on the screen that one view remembers for others.
enum class ViewPos { MainBuildBtn };

// What a view's row in AssetsUtil_Ui says about opening it.
struct ViewModuleParam {
  std::string path;
  ViewLayer layer = ViewLayer::Tags;
  MaskType maskType = MaskType::None;
  MutexType mutexType = MutexType::NONE_MUTEX;
};

// Owns every view from its opening to its release. A view is known by one key, which is the name
// of its class and of its row in AssetsUtil_Ui. Open views with OpenView, below.
class IUIService {
 public:
  virtual ~IUIService() = default;

  // The root node of the interface, and its canvas.
  virtual Handle<Node> Canvas() const = 0;
  virtual Handle<engine::Canvas> GetCanvas() const = 0;
  virtual ScreenAutoType CurScreenAutoType() const = 0;
  virtual Handle<Node> GetLayerNode(ViewLayer layer) const = 0;
  Handle<Node> TagsNode() const { return GetLayerNode(ViewLayer::Tags); }
  Handle<Node> PendNode() const { return GetLayerNode(ViewLayer::Pend); }
  Handle<Node> HudNode() const { return GetLayerNode(ViewLayer::Hud); }
  Handle<Node> HudCurrencyNode() const { return GetLayerNode(ViewLayer::HudCurrency); }
  Handle<Node> DialogNode() const { return GetLayerNode(ViewLayer::Dialog); }
  Handle<Node> PopupNode() const { return GetLayerNode(ViewLayer::Popup); }
  Handle<Node> ToastNode() const { return GetLayerNode(ViewLayer::Toast); }
  Handle<Node> BlockerNode() const { return GetLayerNode(ViewLayer::Blocker); }

  // Empty when no view class has that name.
  virtual Ref<BaseUIView> OpenInternal(const std::string& key, const ViewModuleParam& param,
                                       const Payload& arg) = 0;
  // A view stays open until its closing animation is over. Closing a closed view does nothing.
  virtual void CloseView(const std::string& key) = 0;
  virtual void CloseView(const Ref<BaseUIView>& view) = 0;
  virtual void CloseAllView() = 0;
  virtual void CloseAllViewIgnoreHudAndLevelUpPanel(bool isHaveStoryDialog = false) = 0;
  // The back key. False when there is nothing to go back from.
  virtual bool CloseLastView() = 0;
  // Closes the view at the next touch outside it, unless `mayClose` then says no.
  virtual void InjectAutoCloseView(const Ref<BaseUIView>& view, Callback<bool()> mayClose = {}) = 0;
  // Frees the pooled templates that are not in use.
  virtual void ShowDownAllObj() = 0;
  // Releases every closed view, so that its next opening builds it afresh as a restart would: its
  // texts set in code are then those of the language chosen since.
  virtual void ReleaseClosedViews() = 0;

  virtual bool IsOpened(const std::string& key) const = 0;
  // Also gives a view that is closed but not yet released.
  virtual Ref<BaseUIView> GetVmByName(const std::string& key) const = 0;
  virtual Handle<Node> GetOpenedView(const std::string& key) const = 0;
  // The key of the innermost open view that holds the node; empty when none does.
  virtual std::string ViewHolding(Handle<Node> node) const = 0;
  // Whether the node lies on a layer of the bubbles that follow the world's buildings and
  // characters, under every view.
  virtual bool LiesOnTheBubbles(Handle<Node> node) const = 0;
  // Whether a view is open on a layer other than Pend, Hud and HudCurrency.
  virtual bool HasOpenView() const = 0;
  // The same, leaving out an overlay of the toast layer that no touch lands on, such as gains
  // flying to the top bar: the player is in none of those.
  virtual bool HasOpenViewInTheWay() const = 0;
  // Whether a view is open other than the HUD's own and the overlays.
  virtual bool HaveViewOpen() const = 0;
  virtual bool HasDialogAndPopUp() const = 0;
  // A page that another open view shows inside itself stands on that view's layer from now until
  // it closes: a dialog shown in a popup leaves the top bar in place, as the popup does.
  virtual void StandWithHost(const std::string& page, const std::string& host) = 0;
  virtual bool HasFullScreenView() const = 0;
  // Whether the view stays usable while a guide runs.
  virtual bool CheckGuideUIIgnore(const std::string& key) const = 0;

  // Parks a layer off screen, or brings it back.
  virtual void Display(ViewLayer layer, bool show) = 0;
  virtual void DisplayHud(bool show) = 0;
  void DisplayHudNode(bool show) { Display(ViewLayer::Hud, show); }
  void DisplayHudCurrencyNode(bool show) { Display(ViewLayer::HudCurrency, show); }
  // Where a point of the parked HUD would be if the HUD were showing.
  virtual Vec3 HudMovePosTranslate(Vec3 worldPosition) const = 0;
  // Makes the bound widgets of the main HUD views inert, or usable again.
  virtual void ActivityUIInteraction(bool active) = 0;
  virtual void MainUISetActive(bool active) = 0;

  // The width of `cutOut` is how many pixels of the screen's left edge are hidden by a notch.
  virtual void CalibrationCanvas(Rect cutOut) = 0;
  virtual bool NeedCalibrationCanvas() const = 0;
  virtual void CalibrationTransform(Handle<Node> node, int widthOffset = 0) = 0;
  virtual void UpdateHudAutoSet() = 0;

  // A backdrop directly behind `instance`, for views that make their own.
  virtual void CreateUIMask(Handle<Node> instance, const std::string& key, MaskType maskType) = 0;
  virtual void DestroyUIMask(const std::string& key) = 0;

  virtual void RecordViewPosition(ViewPos posId, Vec3 position) = 0;
  virtual Vec3 GetViewPosition(ViewPos posId) const = 0;
};

struct UIManager {
  static Ref<IUIService> Instance() { return Container::Current().Resolve<IUIService>(); }
};

// Opens the view and hands `arg` to its onOpen. A view that is open already is left as it is.
// Throws when AssetsUtil_Ui lacks the key.
Ref<BaseUIView> OpenView(const std::string& key, const Payload& arg = {});
// The same without a backdrop, for a page inside another view.
Ref<BaseUIView> OpenSubView(const std::string& key, const Payload& arg = {});

// OpenView<WareHouseView>(tab)->ScrollTo(item);
template <class View>
Ref<View> OpenView(const Payload& arg = {}) {
  return RefCast<View>(OpenView(ShortTypeName(typeid(View)), arg));
}

// Opens the view with up to four values, which its OnShow reads through EventArgsExtend.
template <class... Values>
Ref<BaseUIView> ShowView(const std::string& key, Values... values) {
  if constexpr (sizeof...(Values) == 0) {
    return OpenView(key);
  } else {
    return OpenView(key, EventArgs{std::move(values)...});
  }
}

// The view of that class while it is open; empty otherwise.
template <class View>
Ref<View> FindOpenView() {
  const std::string key = ShortTypeName(typeid(View));
  const Ref<IUIService> ui = UIManager::Instance();
  return ui->IsOpened(key) ? RefCast<View>(ui->GetVmByName(key)) : nullptr;
}

}  // namespace thornvale
