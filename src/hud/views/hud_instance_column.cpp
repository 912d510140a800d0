// The strip's column of instance buttons and entry buttons, which turns its order over every few
// seconds so that each button gets its turn at the top.
#include "engine/anim/tween.h"
#include "guide/guide_service.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "ui/view_kit.h"

namespace thornvale {

void HudGiftAndActivityView::StartLoop() {
  if (const auto column = Find("DuplicateActivityContent")) column->SetLocalPosition(Vec3(0));
  ScheduleLoop();
}

void HudGiftAndActivityView::ScheduleLoop() {
  if (_loopTween) _loopTween->Kill();
  _loopTween =
      DelayedCall(static_cast<float>(loopIntervalTime), {this, &HudGiftAndActivityView::LoopIndex});
}

// While a guide runs the order stays, so that nothing moves under its arrow.
void HudGiftAndActivityView::LoopIndex() {
  const auto column = Find("DuplicateActivityContent");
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
