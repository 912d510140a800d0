#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// What the back key closes once no view is left to close, newest first: a panel that is no view,
// such as the price buttons that a tag opens over the island.
class BackKeyPanels {
 public:
  // While the panel is open; `close` closes it. Hand the number back once it is closed.
  static int Hold(Callback<> close);
  // For what a tap has set on its way to the screen: the back key puts it away first, before an
  // open editor takes the key to leave.
  static int HoldOverEditors(Callback<> close);
  static void Release(int held);
  // False when no panel is open.
  static bool CloseNewest();
  static bool CloseNewestOverEditors();
};

// Announces each new touch of one finger, and answers the back key. It sits on the interface's
// root.
class AndroidPhoneInfo : public Component {
 private:
  void Update() override;
  static void FingerAction();
  static void CheckAndroidBackBtn();
  static bool OnAnIsland();
  static bool AnswerAnOpenQuestion();
  static bool PassToAnOpenEditor();
  static bool SomethingIsOnItsWay();
  static void OfferToQuit();
};

}  // namespace thornvale
