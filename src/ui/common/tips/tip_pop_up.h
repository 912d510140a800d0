#pragma once

#include <string>

#include "core/payload.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

namespace thornvale {

// Turns what the pointer does to its node into signals, each of which carries that node.
class TipListener : public Component,
                    public PointerDownHandler,
                    public PointerUpHandler,
                    public PointerEnterHandler,
                    public PointerExitHandler {
 public:
  static Handle<TipListener> Get(Handle<Node> node) { return node->GetOrAdd<TipListener>(); }

  void OnPointerDown(PointerEvent&) override;
  void OnPointerUp(PointerEvent&) override { OnBtnUp.Invoke(GetNode()); }
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

  Signal<Handle<Node>> OnBtnDown, OnBtnUp, OnEnter, OnExit, OnStay;
  // Shortly after a press, when it is known whether a second one followed.
  Signal<Handle<Node>> OnClick, OnDoubleClick;

 private:
  void Update() override;
  void SelectClick();

  bool isEnter = false;
  int _recentPresses = 0;
};

// Opens a view while its node is held, or when it is clicked.
class TipPopUP : public Component {
 public:
  static constexpr int kWhilePressed = 1;
  static constexpr int kOnClick = 2;

  void Fields(auto& visit) {
    visit("TipType", TipType);
    visit("styleViewName", styleViewName);
  }
  // Opens the view for two seconds, and then runs the action.
  void ShowTip(Callback<> action = {});
  void Dispose();

  int TipType = kWhilePressed;
  std::string styleViewName;
  Payload Obj;

 private:
  void Start() override;
  void OnDisable() override;
  bool Opens(int type) const { return TipType == type && !styleViewName.empty(); }
  void Open();
  void Close();
  Task<> CloseLater(Callback<> action);
};

namespace TipExtesion {
// None, with an error, when the node, the name or the argument is missing.
Handle<TipPopUP> setTipData(Handle<Node> node, const std::string& viewName, Payload obj,
                            int tipType = TipPopUP::kWhilePressed);
}  // namespace TipExtesion

}  // namespace thornvale
