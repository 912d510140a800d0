#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class BattleBossSelectedViewParam;
class BattleBossSelectedDataModule;
struct Boss_Boss;

// Before a boss fight: the boss, its power and reward, and the team picked from the player's
// fighters. Start fights it.
class BattleBossSelectView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void DrawBoss(const Boss_Boss& boss);
  void DrawHeroes();
  void DrawTeam();
  void OnHeroTapped(const EventObject& event);
  void OnStartClick();

  Ref<BattleBossSelectedViewParam> _param;
};

}  // namespace thornvale
