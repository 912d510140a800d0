/*
 * Shows a countdown for the length of a maintenance and runs the opener's retry when it ends or
 * when the player asks sooner. Both ways go through Retry, and the other two buttons quit the
 * game.
 */
#include "launch/views/maintain_view.h"

#include "engine/scene/screen.h"
#include "services/localization/localization_service.h"
#include "ui/view_kit.h"

namespace thornvale {

void MaintainView::InitUI() {
  OnClick("Quit", &Application::Quit);
  OnClick("CloseButton", &Application::Quit);
  OnClick("Retry", {this, &MaintainView::Retry});
}

void MaintainView::onOpen(const Payload& arg) {
  const auto param = arg.Get<MaintainParam>();
  // With no time left the view closes itself and the retry is not called.
  if (param.seconds <= 0) return CloseView();
  _loginCallBack = param.retry;
  const int timer =
      RegTimerOneWithSecond(static_cast<float>(param.seconds), {this, &MaintainView::Retry});
  Find("Describe")->SetActive(true);
  // The label gets the id of the very timer that fires Retry, so the two cannot drift apart.
  TimerComponent::Spawn(Find("Describe"))
      ->SetTimer(timer, Game::LocalizationService()->GetRawString("MaintainView_descText"), 45, 36);
}

// The countdown goes with its timer, so that the next opening starts from a hidden label.
void MaintainView::onClose() {
  _loginCallBack = {};
  TimerComponent::Spawn(Find("Describe"))->SetTimer(0);
  BaseToast::onClose();
}

void MaintainView::Retry() {
  // The member is emptied before the call, so one opening runs its retry at most once.
  std::exchange(_loginCallBack, {})();
  CloseView();
}

}  // namespace thornvale
