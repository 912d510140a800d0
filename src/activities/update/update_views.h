#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

// Tells that the app must be updated. Its one button leads to the store, and nothing dismisses it.
class TipsMandatoryUpdateView : public BaseToast {
 public:
  void OnEscape() override {}

  Callback<> cb;  // Runs first at any button.

 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
};

// Invites the player to update, and shows the reward for it.
class TipsMandatoryUpdateView_1 : public TipsMandatoryUpdateView {
 public:
  void OnEscape() override { Later(); }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void Later();
};

}  // namespace thornvale
