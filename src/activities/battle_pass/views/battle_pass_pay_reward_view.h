#pragma once

#include "activities/battle_pass/battle_pass_data.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Sells the battle pass's paid row: what it brings, its price and the time left.
class BattlePassPayRewardView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowBuyable();
  void Buy();

  Ref<BattlePassData> battlePassData;
  Handle<Node> background;
  bool buying = false;
};

}  // namespace thornvale
