/*
 * Points out a spot of the interface with two overlays: one shades the screen and shrinks a hole
 * onto the spot, the other keeps a highlight there for longer. The mask's CutMaskHole also asks
 * Tip for the highlight, so one call starts both, yet they end apart. The mask goes when its
 * shrinking ends or on a tap; the highlight goes after its timer, a gesture or a new window.
 */
#include "ui/common/tips/mask_tips.h"

#include <algorithm>
#include <vector>

#include "core/event_object.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/hole_veil.h"
#include "guide/work_node_view_define.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kShrinkSeconds = 1;
constexpr float kHighlightSeconds = 8;
constexpr std::array kHoles = {"MaskAniHole", "ScreenMaskHole"};
constexpr std::array kWindowLayers = {ViewLayer::Dialog, ViewLayer::Popup, ViewLayer::Panel,
                                      ViewLayer::Blocker};

void RaiseAboveAll(Handle<Node> view) {
  WorkNodeViewDefine::AddCanvasLayer(view);
  view->SetAsLastSibling();
}

std::vector<Handle<Node>> OpenWindows() {
  std::vector<Handle<Node>> windows;
  for (const ViewLayer layer : kWindowLayers) {
    if (const Handle<Node> node = Game::UI()->GetLayerNode(layer)) {
      for (const Handle<Node>& window : node->Children()) windows.push_back(window);
    }
  }
  return windows;
}

bool IsWindow(Handle<Node> view) {
  // A null view is no window, and the test stops before IsWithin is called on it.
  return view && std::ranges::any_of(kWindowLayers, [&](ViewLayer layer) {
           return view->IsWithin(Game::UI()->GetLayerNode(layer));
         });
}

}  // namespace

void CommonMaskTip::onOpen(const Payload&) {
  RaiseAboveAll(gameobject);
  // Shrinking starts from this size, so a view opened again must be set back from the small hole
  // it ended with.
  for (const char* hole : kHoles) Find(hole)->SetSize(Vec2(DEFAULT_SIZE_DELTA));
  BindEvent(LocalMessageType::OnTapUIEvent, {this, [this] { CloseView(); }});
}

void CommonMaskTip::CutMaskHole(Vec2 position, float width, float height) {
  Tip::CommonMaskEffTip(Vec3(position, 0));
  for (const char* hole : kHoles) Find(hole)->SetPosition(Vec3(position, 0));
  // The hole is a square on the longer side, with 150 as the floor: 200 by 80 gives 200, 90 by 60
  // gives 150.
  const float side = std::max({width, height, MIN_SIZE_DELTA});
  // This hole jumps to its final size at once; only MaskAniHole is animated towards it.
  Find("ScreenMaskHole")->SetSize(Vec2(side));
  StartRoutine(Shrink(side));
}

Task<> CommonMaskTip::Shrink(float side) {
  const Handle<Node> hole = Find("MaskAniHole");
  KillTweens(hole);
  co_await TweenSizeDelta(hole, Vec2(side), kShrinkSeconds)->Finished();
  CloseView();
}

float CommonMaskTip::Alpha() const { return Find<engine::HoleVeil>("Mask/Image")->color.a; }

void CommonMaskTip::SetAlpha(float alpha) {
  Find<engine::HoleVeil>("Mask/Image")->color = kBlack.WithAlpha(alpha);
}

bool CommonMaskTip::IncludeRect(Vec2 screenPoint) const {
  return ScreenRect(Find("MaskAniHole")).Contains(screenPoint);
}

void CommonMaskEffTip::onOpen(const Payload&) {
  RaiseAboveAll(gameobject);
  RegTimerOneWithSecond(kHighlightSeconds, {this, [this] { CloseView(); }});
  using enum LocalMessageType;
  for (const auto event :
       {OnTapUIEvent, EVENT_TAP_GESTURE, EVENT_LONG_PRESS_GESTURE, OnMapTapEvent}) {
    BindEvent(event, {this, [this] { CloseView(); }});
  }
  // Taken before the event is bound, so OnViewOpened has the earlier windows to compare with.
  _windowsBelow = OpenWindows();
  BindEvent(EVENT_OPEN_VIEW, {this, &CommonMaskEffTip::OnViewOpened});
}

// A window opened since covers what the highlight points at, and its shade would leave the
// highlight alone bright over it.
void CommonMaskEffTip::OnViewOpened(const EventObject& event) {
  const Handle<Node> view = Game::UI()->GetOpenedView(event.m_eventData.GetOr<std::string>());
  // Views outside the four window layers leave the highlight alone.
  if (IsWindow(view) && std::ranges::find(_windowsBelow, view) == _windowsBelow.end()) CloseView();
}

void CommonMaskEffTip::onClose() {
  _windowsBelow.clear();
  BaseToast::onClose();
}

void CommonMaskEffTip::CutMaskHole(Vec2 position) {
  Find("target")->SetPosition(Vec3(position, 0));
}

}  // namespace thornvale
