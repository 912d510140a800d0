#pragma once

#include <map>
#include <vector>

#include "ui/layer_bases.h"

namespace thornvale {

class MergeGameItemModel;

// The timings of the end view's animations; the view's template may set them.
class MergeGameAnimArgs : public Component {
 public:
  float animTimes = 0.5f;
  float ItemSScaleX = 1.2f;
  float ItemSScaleY = 1.2f;
  float ItemBScaleX = 1.2f;
  float ItemBScaleY = 1.2f;
  float ShowEnd = 1;
  float DisEnd = 1;
  float WaitFly = 10;
  float FlyTime = 1;
  float FlyDely = 0.05f;
  float CreatRewardDely = 0.05f;
  float CreatRewardOffsetY = 90;
  float MaskDely = 0.05f;
  float ChangeDely = 0.05f;
  float RewardIconFly = 100;
  float RewardIconFlyTime = 0.5f;

  void Fields(auto& visit) {
    visit("animTimes", animTimes);
    visit("ItemSScaleX", ItemSScaleX);
    visit("ItemSScaleY", ItemSScaleY);
    visit("ItemBScaleX", ItemBScaleX);
    visit("ItemBScaleY", ItemBScaleY);
    visit("ShowEnd", ShowEnd);
    visit("DisEnd", DisEnd);
    visit("WaitFly", WaitFly);
    visit("FlyTime", FlyTime);
    visit("FlyDely", FlyDely);
    visit("CreatRewardDely", CreatRewardDely);
    visit("CreatRewardOffsetY", CreatRewardOffsetY);
    visit("MaskDely", MaskDely);
    visit("ChangeDely", ChangeDely);
    visit("RewardIconFly", RewardIconFly);
    visit("RewardIconFlyTime", RewardIconFlyTime);
  }
};

// The icon of a piece's reward that rises over its cell as the end view pays it out.
class MergeGameRewardIcon : public BaseItem {
 public:
  void SetData(const Ref<MergeGameItemModel>& reward, float offsetY, float iconMoveValue,
               float iconMoveTime);

  int RewardId = 0;
  int RewardCount = 0;

 private:
  float _iconY = 0;
};

// A finished game: a banner, the board's worth, each piece turned into its reward, the reward
// popup, and home.
class MergeGameEndView : public BaseDialog {
 public:
  static constexpr char _rewardIconPath[] = "Prefab/UI/MergeGame/MergeGameRewardIcon";

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Task<> EndSequence();
  void ShowTally();
  Task<> PayOutItems();
  void OpenRewards();

  Handle<MergeGameAnimArgs> CurveGo;
  std::vector<Handle<MergeGameRewardIcon>> _mergeGameRewardLst;
  std::map<int, Handle<Node>> _showItemDic;
};

}  // namespace thornvale
