#pragma once

#include <map>
#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

class EffectHandler;

// Plays the full-screen effect that PLAY_SCREEN_EFFECT names. The HUD opens and closes it.
class CameraEffectView : public BaseHud {
 private:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void Play(const EventObject& event);

  std::map<std::string, Ref<EffectHandler>> _effectHandlers;
};

}  // namespace thornvale
