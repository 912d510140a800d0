#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Announces each new touch of one finger, and answers the back key. It sits on the interface's
// root.
class AndroidPhoneInfo : public Component {
 private:
  void Update() override;
  static void FingerAction();
  static void CheckAndroidBackBtn();
  static bool PassToAnOpenEditor();
  static void OfferToQuit();
};

}  // namespace thornvale
