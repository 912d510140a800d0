/*
 * Plays screen effects on request while the view is open, keeping one handler per effect path so
 * that a repeat restarts it.
 */
#include "ui/common/camera_effect_view.h"

#include "ui/effects/effect_handler.h"

namespace thornvale {

void CameraEffectView::onOpen(const Payload&) {
  RegEvent(LocalMessageType::PLAY_SCREEN_EFFECT, {this, &CameraEffectView::Play});
}

void CameraEffectView::Play(const EventObject& event) {
  const auto path = event.Data<std::string>();
  // A new path inserts an empty entry, which the reference then fills.
  Ref<EffectHandler>& handler = _effectHandlers[path];
  if (handler) return handler->ReStartEffect();
  handler = EffectHandler::Get(transform);
  handler->PlayEffect(path, 0);
}

void CameraEffectView::onClose() {
  BaseHud::onClose();
  // The map is emptied before the handlers are released, so no released handler stays in it.
  for (const auto& [path, handler] : std::exchange(_effectHandlers, {})) handler->Release();
}

}  // namespace thornvale
