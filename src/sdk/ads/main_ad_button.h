#pragma once

#include "core/prelude.h"

namespace thornvale {

class ADDataModule;

// The HUD's button that offers a rewarded ad for a few seconds.
class MainAdButton : public RefCounted {
 public:
  // The button of the main HUD.
  static Ref<MainAdButton> OfHud();
  // Shows the offer that the pacing module has found due.
  void onOpen(const Ref<ADDataModule>& module);
};

}  // namespace thornvale
