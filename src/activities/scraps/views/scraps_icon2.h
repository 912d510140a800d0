#pragma once

#include "hud/strip/icon_view.h"
#include "tables/fwd.h"
#include "ui/base_item.h"

namespace thornvale {

class IScrapsDataImpl;

// The scraps paper of one island, inside that island's duplicate icon: its countdown and cup, lit
// while a reward can be taken; a tap opens the island's scraps view.
class ScrapsIcon2 : public baseObject {
 public:
  void Initialize(int instanceId);
  bool IsOpen() const;
  void Dispose() {}

 private:
  void SetUp();
  void InitView();
  void SetDisplay(bool value);
  void redEffect(bool isPlay);
  void OnBtnClick();
  void SubscribeEvents();
  void UnSubscribeEvents();
  void ShowScore();

  OpenButtonParts _open;
  int _curScore = 0;
  Ref<ScrapsPaper_ScoreData> _curDataCfg;
  bool _setUp = false;
  int _instanceId = 0;
};

}  // namespace thornvale
