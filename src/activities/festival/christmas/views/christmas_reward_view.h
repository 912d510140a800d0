#pragma once

#include "activities/festival/christmas_data_module.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
struct ClipEvent;
class Playback;
}  // namespace engine

namespace thornvale {

class ChristmasCars;

// One stage of the Christmas reward window, with its part of the big reward.
class ChristmasRewardView_Item : public BaseItem {
 public:
  void Fields(auto& visit) {
    visit("rewardParent", rewardParent);
    visit("lockFlag", lockFlag);
    visit("unlockBg", unlockBg);
    visit("lockBg", lockBg);
    visit("rewardTileText", rewardTileText);
  }

  void SetData(Ref<FestivalActivity_RewardGroups> data, int position);
  void RefreshState();

  Handle<Node> rewardParent, lockFlag, unlockBg, lockBg;
  Handle<engine::Text> rewardTileText;
  Ref<FestivalActivity_RewardGroups> rewardsdata;
  int index = 0;

 private:
  void bgTip(Handle<Node> bgbutton, bool isunlocktip);
};

// The Christmas reward window: every stage's part of the big reward, the one purchase of all the
// stages left, and the collection of the big reward once the last stage is done.
class ChristmasRewardView : public BasePopup {
 public:
  void handleEvent(const EventObject& event) override;

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  // The back key closes the rules over the window first, as their own close does.
  void OnEscape() override;
  void onClose() override;

 private:
  void RefreshBtn();
  void UpdateAllStage();
  void UpdateGiftBoxItem(int sindex, int eindex);
  void CollectBtnHandler();
  void PayBtnHandler();
  void PlayChristmas();
  void EventTrack(const engine::ClipEvent& e);
  void AniComplete(engine::Playback& trackEntry);
  Task<> GrantBigReward();
  void PlayParticle();
  void StopParticle();

  Ref<ChristmasDataModule> dataModule;
  Handle<ChristmasRewardView_Item> curRewardItem;
  int upAllPurchaseId = 0;
  ChristmasHandlerState handlerState = ChristmasHandlerState::None;
  Handle<ChristmasCars> _cars;
  Handle<Node> giftBoxView, _spine, _particleEffect, _rewardSpine, _tipsGo;
};

}  // namespace thornvale
