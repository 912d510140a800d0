/*
 * Fits nodes to the shape of the screen, measured against a design of 1620 by 1080. The manager
 * keeps the screen size it saw when it was made, and a panel asks it at start whether to shrink.
 * The anchor and the close button place their own nodes, while InScreen polls its node's place
 * every few frames and calls one of two callbacks when the answer changes.
 */
#include "ui/layout/screen_fit.h"

#include "engine/scene/screen.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

using enum ScreenAutoManager::ScreenAutoType;

constexpr float kFirstReportSeconds = 0.2f;

// Below 1 when the screen is narrower than the design.
float RelativeAspect(Vec2 screen) {
  // The design's aspect is 1620 / 1080 = 1.5, so a screen of 1200 by 1000 gives 1.2 / 1.5 = 0.8.
  return screen.x / screen.y /
         (ScreenAutoManager::getDesignWidth() / ScreenAutoManager::getDesignHeight());
}

}  // namespace

ScreenAutoManager::ScreenAutoManager() : _device(Screen::Size()) {}

ScreenAutoManager::ScreenAutoType ScreenAutoManager::getScreenAutoType() const {
  return RelativeAspect(_device) < 1 ? ScreenAutoWidth : ScreenAutoHeight;
}

float ScreenAutoManager::getAutoScale() const {
  return getScreenAutoType() == ScreenAutoWidth ? getDesignWidth() / _device.x
                                                : getDesignHeight() / _device.y;
}

void BasePanelScreenAuto::ScreenAutoByDesignSize() {
  if (ScreenAutoManager::Instance().getScreenAutoType() != ScreenAutoWidth) return;
  const float scale = RelativeAspect(Screen::Size());
  GetNode()->SetLocalScale({scale, scale, 1});
}

void PercentAnchor::Start() {
  GetNode()->SetLocalPosition(Vec3(percent * GetNode()->Parent()->Size() / 2.0f, 0));
}

void PercentAnchor::AdjustAnchor() {
  percent = 2.0f * Vec2(GetNode()->LocalPosition()) / GetNode()->Parent()->Size();
}

void CloseButtonExtension::OnEnable() {
  const Handle<Node> node = GetNode();
  if (!node->HasRect()) return;
  // The resting x is taken once, so that enabling the node again does not add the offset twice.
  if (!_restingX) _restingX = node->AnchoredPosition().x;
  node->SetAnchoredPosition({*_restingX + offset, node->AnchoredPosition().y});
}

void InScreen::SetSb(Callback<> inCb, Callback<> outCb) {
  _inCb = std::move(inCb);
  _outCb = std::move(outCb);
  // Makes the next poll call _inCb if the node is in range.
  _inScreen = false;
  ReportSoon();
}

Task<> InScreen::ReportSoon() {
  co_await DelayReal(kFirstReportSeconds);
  (IsInScreen() ? _inCb : _outCb)();
}

bool InScreen::IsInScreen() const {
  const float x = UIUtil::WorldPos2ScreenPosWithCamera(GetNode()->Position()).x;
  const int margin = Screen::Width() / 2;
  // On a screen 1000 wide, x may lie between -500 and 1500.
  return x > -margin && x < Screen::Width() + margin;
}

bool InScreen::IsInScreen(Vec2 screenPos) {
  return screenPos.x > 0 && screenPos.x < Screen::Width();
}

void InScreen::RefeshDisplay() {
  const bool inScreen = IsInScreen();
  if (std::exchange(_inScreen, inScreen) != inScreen) (inScreen ? _inCb : _outCb)();
}

void InScreen::Update() {
  // With MaxTime 5, every sixth frame tests.
  if (_frames > MaxTime) {
    _frames = 0;
    RefeshDisplay();
  }
  ++_frames;
}

}  // namespace thornvale
