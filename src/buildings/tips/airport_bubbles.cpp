/*
 * Fills and handles two airport bubbles: one that shows an item another player needs, and one that
 * hands out waiting rewards. The request bubble goes from SetData to a tap that opens its view,
 * and completeCallBack then marks it done and has its data deleted after a delay. The reward
 * bubble reads the module's list at each tap, so it keeps no reward of its own.
 */
#include "buildings/tips/help_bubbles.h"
#include "characters/mutual/airport_mutual.h"
#include "core/game_app.h"
#include "engine/anim/tween.h"
#include "tables/AirportMutual.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"

namespace thornvale {

void RedNode_AirportMutualNubble::Find() {
  // The button doubles as the mark that the parts were already looked up.
  if (bubbleBtn) return;
  // Qualified, since this class's own Find hides the inherited one.
  bubbleBtn = baseObject::Find<Button>("bubbleBtn");
  needNumText = baseObject::Find<Text>("needNumText");
  itemImage = baseObject::Find<Image>("itemImage");
  completeImage = baseObject::Find("completeImage");
}

// A sid without a request keeps the request shown before.
void RedNode_AirportMutualNubble::SetData(const std::string& sid) {
  Find();
  // A bubble filled again must not keep the finished state, which would make OnTap ignore taps.
  _isComplete = false;
  SelfSetActive(completeImage, false);
  const auto& requests = Injected<IAirportMutualDataModule>()->AirportMutualBubbleData;
  const auto found = requests.find(sid);
  if (found == requests.end()) return;
  bubbleData = found->second;
  SetContent(needNumText, bubbleData->needItemNum);
  LoadSprite(itemImage, bubbleData->needItemId);
  SetOnClick(bubbleBtn, {this, &RedNode_AirportMutualNubble::OnTap});
}

void RedNode_AirportMutualNubble::OnTap() {
  if (!_isComplete) OpenView("AirportMutualBubbleView", Handle<RedNode_AirportMutualNubble>(this));
}

void RedNode_AirportMutualNubble::completeCallBack() {
  _isComplete = true;
  SelfSetActive(completeImage, true);
  // The id is taken now, because SetData may put another request in bubbleData before the delay
  // ends.
  const int done = bubbleData ? bubbleData->bubbleId : 0;
  DelayedCall(
      kDeleteSeconds,
      {this, [done] { Injected<IAirportMutualDataModule>()->CompleteBubbleDeleteData(done); }});
}

void RedNode_AirportMutualNubble::Remove() {
  if (bubbleBtn && bubbleBtn->GetNode()->Parent()) bubbleBtn->GetNode()->Parent()->Destroy();
}

void RedNode_AirportMutualReward::SetData(int rewardnum) {
  reciveBtn = Find<Button>("reciveBtn");
  reciveNumText = Find<Text>("reciveNumText");
  SetContent(reciveNumText, rewardnum);
  SetOnClick(reciveBtn, {kNoOwner, [] { ReceiveFirst(); }});
}

// One reward a tap; one that costs diamonds asks first.
void RedNode_AirportMutualReward::ReceiveFirst() {
  const auto module = GameApp::Resolve<AirportMutualRewardModule>();
  if (!module || module->rewardDatas.empty()) return;
  // Holds a reference of its own, so the reward outlives a change to the list.
  const Ref<AirportMutualRewardData> first = module->rewardDatas.front();
  if (first->owlreward && first->owlreward->ConsumeNum > 0) {
    OpenView("AirportMutualRewardView", first);
    return;
  }
  module->ReceiveReward(first, {});
}

}  // namespace thornvale
