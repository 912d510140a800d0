#pragma once

#include <set>

#include "characters/reward/role_dress.h"
#include "ui/layer_bases.h"

namespace thornvale {

class AirportBubbleData;
class RedNode_AirportMutualNubble;

// A visited factory's request: the item it wants against what the visitor holds, its reward, and
// a button that gives the items, buying the missing ones with diamonds first.
class AirportMutualBubbleView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void ShowRequest();
  void SetGiveBtnState(int owned);
  void OnGiveBtnClick();
  void BuyAndComplete();
  Task<> Complete();
  void OnCompleted(const Handle<RedNode_AirportMutualNubble>& bubble,
                   const Ref<AirportBubbleData>& data);
  void OnAwaitBtnClick();
  // The elf who asks, as the pier's orders show theirs. Opening the view does not show it.
  void SetElvesModule();

  Handle<RedNode_AirportMutualNubble> _bubble;
  Ref<AirportBubbleData> _bubbleData;
  bool _enough = false;
  int _missing = 0;
  int _price = 0;
  // The bubbles whose help is on its way to the server; the view may close and open again on
  // another bubble before an answer comes.
  std::set<int> _helpsOnTheirWay;
  RoleDress _elfModel;
};

// A reward for help given that costs diamonds to open.
class AirportMutualRewardView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  void OnOpenClick();

  Ref<class AirportMutualRewardData> _reward;
};

}  // namespace thornvale
