#pragma once

#include "core/goto_manager.h"
#include "ui/layer_bases.h"

namespace thornvale {

class GameBattleBoss_DataInfo;

// Both results lead home to the island, which then takes the battle's held reply.
void LeaveBossBattle();

// A won boss battle: the rewards, and home.
class WinView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnGoHomeBtnClick();

  Ref<GameBattleBoss_DataInfo> model;
  bool isCloseView = false;
};

// A lost boss battle: home, or on to what makes the heroes stronger.
class LoseView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnCloseBtnClick();
  void GoTo(GameFunc target);

  bool isCloseView = false;
};

}  // namespace thornvale
