#pragma once

#include <string>
#include <vector>

#include "activities/gifts/grid/activity_grid_data.h"
#include "ui/base_item.h"
#include "util/assets_entry.h"

namespace engine {
class Button;
}

namespace thornvale {

// One step of a grid: its rewards, and the free or pay button of its kind.
class GridGiftView_GiftItem : public BaseItem {
 public:
  void SetData(const Ref<ActivityGridData>& griddata, const Ref<GiftGrid_Data>& giftvo);
  void RefreshData();
  void SetFunButton(bool btnIsGray, bool islcok, bool isget);
  std::string GetIconPath(const AssetsEntry& asset, int assetsCount) const;
  void RefreshGridGiftData(int key);
  // Puts a background template under the cell's "Root/bgParent".
  void LoadItemBj(const std::string& path);
  void CheckOneselfScale();
  const Ref<GiftGrid_Data>& Step() const { return giftvo; }

 protected:
  void Awake() override;

 private:
  void ShowRewards();
  void ShowAsTaken();
  void freeHandler();
  void payBtnHandler();
  void OnBought();
  bool IsCurrent() const;

  Handle<Button> freeButton, payButton;
  Handle<Node> suoIcon;
  std::vector<Handle<Node>> exchangeParentList;
  Ref<GiftGrid_Data> giftvo;
  bool ishandler = false;
  // A purchase under way: a second one would fail and lose the first one's result.
  bool _isPaying = false;
  bool isCurScore = false;
  Ref<ActivityGridData> griddata;
  Handle<Node> _background;
};

// Claimed, not yet reached, or ready to claim.
enum class GridRewardState { GetState = 0, UnFinished = 1, UnReceive = 2 };

// One box of a grid's payment bar.
class GridGiftView_RewardItem : public BaseItem {
 public:
  void SetData(const Ref<ActivityGridData>& griddata, const Ref<GiftGrid_Reward>& rewardvo);
  void RefreshState();
  void SetSize(bool isLast);
  const Ref<GiftGrid_Reward>& Box() const { return rewardvo; }

 protected:
  void Awake() override;

 private:
  void iconBtnHandler();

  Handle<Button> iconBtn;
  Handle<Node> completeIcon;
  Handle<Node> uitx_tongyong_shengjijiemian3;
  Ref<GiftGrid_Reward> rewardvo;
  GridRewardState rewardstate = GridRewardState::UnFinished;
  Ref<ActivityGridData> griddata;
  bool isrequest = false;
};

}  // namespace thornvale
