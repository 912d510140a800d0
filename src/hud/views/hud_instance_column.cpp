// The strip's column of instance buttons and entry buttons, which turns its order over every few
// seconds so that each button gets its turn at the top.
#include <cmath>
#include <stdexcept>

#include "engine/anim/tween.h"
#include "guide/guide_service.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "ui/view_layer.h"

namespace thornvale {
namespace {

constexpr char kColumn[] = "DuplicateActivityContent";
constexpr int kColumnTop = -8;
constexpr int kColumnBottom = -9;
constexpr int kUnlockRewards = -11;
// The second scraps icon and the ticket button of an instance button bind N * 100 + these.
constexpr int kScrapsIcon = 91;
constexpr int kTicketBtn = 92;
constexpr float kTolerance = 0.01f;

Handle<Node> Bound(const Handle<UIDataBinder>& binder, int id) {
  for (const Binder& bound : binder->Binders()) {
    if (bound.mID == id) return bound.mObj;
  }
  return nullptr;
}

}  // namespace

Vec3 HudGiftAndActivityView::GetHudDropTargetPosition(CConst::SpecialType specialType) {
  using enum CConst::SpecialType;
  const auto strip = OpenStrip();
  Handle<Node> target;
  switch (specialType) {
    case Integral:
      // The column's instance buttons are not keyed icons, so the butterfly may have none.
      if (strip) {
        if (const auto* icon =
                strip->_allActivityIconViews.Find(ActivityIconKey::DuplicateButterfly)) {
          if (icon->component) target = icon->component->GetNode();
        }
      }
      break;
    case RebateVi:
    case RebateCo:
    case RebateDm:
    case RebateScore:
      if (strip) target = strip->Find("shuiguanBtn");
      break;
    case ActivityHideBtn:
      if (strip) target = strip->Find("HideBtn");
      break;
    case ElfTemple:
      if (strip) target = strip->Find("ElfTempleBtn");
      break;
    case BattlePass:
      if (strip) target = strip->Find("battlePassBtn");
      break;
    default:
      throw std::out_of_range("specialType");
  }
  return target ? target->Position() : Vec3(0);
}

// Where a reward that flies to a bound node lands: where it will stand once the HUD is back, and
// within the visible part of the column for a button of the column.
Vec3 HudGiftAndActivityView::GetHudDropTargetPosition(int binderId) {
  const auto strip = OpenStrip();
  const auto binder = strip ? FindViewBinder(strip->gameobject) : Handle<UIDataBinder>();
  const Handle<Node> bound = binder ? Bound(binder, binderId) : nullptr;
  if (!bound) return Vec3(0);
  const Handle<Node> hud = Game::UI()->HudNode();
  if (hud && std::abs(hud->LocalPosition().x - UiHidePosition.x) < kTolerance) {
    return Game::UI()->HudMovePosTranslate(bound->Position());
  }
  const Handle<Node> top = Bound(binder, kColumnTop);
  const Handle<Node> bottom = Bound(binder, kColumnBottom);
  const Vec3 topPosition = top ? top->Position() : Vec3(0);
  const auto clamp = [&](const Handle<Node>& node) {
    const Vec3 position = node->Position();
    if (top && position.y > topPosition.y) return topPosition;
    if (bottom && position.y < bottom->Position().y) return bottom->Position();
    return position;
  };
  if (bound->ActiveInTree()) {
    const Handle<Node> parent = bound->Parent();
    return parent && parent->name == kColumn ? clamp(bound) : bound->Position();
  }
  if (binderId != kUnlockRewards) return topPosition;
  for (const Binder& dynamic : binder->DynamicBinders()) {
    const int kind = dynamic.mID % 100;
    if ((kind == kScrapsIcon || kind == kTicketBtn) && dynamic.mObj && dynamic.mObj->ActiveInTree())
      return clamp(dynamic.mObj);
  }
  return topPosition;
}

// The column goes back to where the template puts it.
void HudGiftAndActivityView::StartLoop() {
  if (const auto column = Find(kColumn)) {
    if (!_columnHome) _columnHome = column->LocalPosition();
    column->SetLocalPosition(*_columnHome);
  }
  ScheduleLoop();
}

void HudGiftAndActivityView::ScheduleLoop() {
  if (_loopTween) _loopTween->Kill();
  _loopTween =
      DelayedCall(static_cast<float>(loopIntervalTime), {this, &HudGiftAndActivityView::LoopIndex});
}

// While a guide runs the order stays, so that nothing moves under its arrow.
void HudGiftAndActivityView::LoopIndex() {
  const auto column = Find(kColumn);
  if (column && !Game::Guide()->HasGoingGuide()) {
    const std::vector<Handle<Node>> children = column->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      (*child)->SetAsLastSibling();
    }
  }
  ScheduleLoop();
}

void HudGiftAndActivityView::StopLoop() {
  if (_loopTween) _loopTween->Kill();
  _loopTween = nullptr;
}

}  // namespace thornvale
