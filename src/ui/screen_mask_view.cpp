/*
 * Fades a full-screen mask between clear and opaque, and uses it to cover the screen before a
 * restart.
 */
#include "ui/screen_mask_view.h"

#include "engine/anim/tween.h"
#include "engine/device/preferences.h"
#include "services/input/gesture_service.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {

void ScreenMaskView::InitUI() { _mask = Find<Image>("Mask"); }

void ScreenMaskView::onOpen(const Payload& arg) {
  const auto param = arg.Get<ScreenMaskParam>();
  // Starts from the opposite end of the fade, whatever alpha the mask had: revealing goes from 1
  // to 0.
  _mask->SetAlpha(param.IsOpen ? 1 : 0);
  TweenFade(_mask, param.IsOpen ? 0 : 1, param.Time)->SetEase(Ease::Linear);
}

void ScreenMaskView::onClose() {
  BaseBlocker::onClose();
  // Keeps a fade cut short by closing from changing the mask afterwards.
  KillTweens(_mask);
}

Task<> RestartGame() {
  constexpr float kFadeSeconds = 1;
  const Injected<IGestureService> gestures;
  Preferences::Save();
  gestures->LockScreen(LockType::All, 0);
  OpenView<ScreenMaskView>(ScreenMaskParam{.IsOpen = false, .Time = kFadeSeconds});
  // Lasts as long as the fade, so the restart comes once the screen is covered.
  co_await Delay(kFadeSeconds);
  gestures->UnlockScreen(LockType::All);
  Game::Sdk()->RestartGame();
}

}  // namespace thornvale
