#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
}

namespace thornvale {

// The entrance of a ten-spin wheel that the game no longer offers: asking whether it is open hides
// it for good.
class TurnTableTenIcon : public GiftIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  void Initialize(BaseHud& baseView) override;
  bool IsOpen() const override;
  void Dispose() override;

 private:
  void OnTurnTableTenBtnClick() {}

  Handle<Button> mainBtn;
};

}  // namespace thornvale
