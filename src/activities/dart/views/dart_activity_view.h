#pragma once

#include <string>
#include <string_view>

#include "activities/lottery/pointing_hand.h"
#include "protos/fwd.h"
#include "tables/DartActivity.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class IDartActivityDataImpl;

// The dart board: each throw spends a dart, flies it into the cell that the server chose and shows
// the prize; the stages along the top fill with the prizes won. Held for a moment, the throw
// button throws on its own until the darts run out or the player stops it.
class DartActivityView : public BasePopup {
 public:
  static constexpr char dartActivityView_StageItemPath[] =
      "Prefab/UI/DartActivity/DartActivityView_StageItem";
  // A press held this long starts the automatic throws.
  static constexpr float kHoldSeconds = 1.3f;

  // The share of the bar for c of n stages reached and g prizes won: each stage owns 1/n, and
  // the part toward the next fills with the prizes won since the last.
  static float StageBar(int reached, int stages, int prevScore, int nextScore, int won);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  using Reply = Ref<protos::TryDartUse_S>;

  void goBtnClick();
  void RefreshGridInfo(bool isNeedLoadSprite);
  void RefreshStageRewardInfo(bool isNeedAddItem);
  void ShowFinalRewards(const DartActivity_Stage& last);
  void CostRefresh();
  void GoBtnAniPlay(std::string_view aniName);
  void FirstVisit();
  Task<> FlyDartAni(Reply reply);
  Task<> FlyOnlyDartAni(Handle<Node> gridItem, int gridItemIndex);
  Task<> RevealPrize(Handle<Node> cell, Ref<DartActivity_Grid> row, Reply reply);
  void AfterThrow(const Reply& reply);
  void ShowStageAward(const Reply& reply);
  Task<> PlayStageAward(Reply reply);
  void OpenStageRewards(const Reply& reply);
  void StageRewardViewCallBack1();
  void StageRewardViewCallBack2(const Reply& reply);
  static bool IsHaveJouneryPhotos(const protos::TryDartUse_S& reply);
  static bool IsHaveJouneryPhotosStage(const protos::TryDartUse_S& reply);
  void SetIsplayEffect(bool value);
  void SetIsCutLongClick(bool value);
  void StopAutomatic();
  Task<> SecondAnimation();
  Task<> FlashStage(Handle<Node> flash);
  Task<> CloseWhenNoReward();
  void GotoCloseThis();
  void OnThrowClicked();
  void OnStopClicked();
  void OnHelpClicked();
  void OnCloseClicked();
  void OnButtonDown();
  void OnButtonUp();
  void OnThrowReply(const EventObject& event);
  void OnPackClosed(const EventObject& event);

  Ref<IDartActivityDataImpl> _dartActivitytDataModule;
  Ref<DartActivity_Data> dartActivity_DataConfig;
  int costId = 0;

  bool isplayEffect = false;
  bool isLongClick = false;
  bool isCutLongClick = false;
  bool isStarButtonDown = false;
  float longTimer = 0;
  int rongcuoIndex = 0;
  Callback<> HaveJouneryPhotosCallBack;
  Reply curtryDartUse_S;
  PointingHand _hand;
};

}  // namespace thornvale
