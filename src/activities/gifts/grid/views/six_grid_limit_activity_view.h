#pragma once

#include <string>
#include <vector>

#include "activities/gifts/grid/activity_grid_data.h"
#include "engine/base/ordered_map.h"
#include "ui/base_item.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Animator;
class Button;
class Slider;
class Text;
class Tween;
}  // namespace engine

namespace thornvale {

class GridGiftView_RewardItem;

// A tile of the limited six-grid board: one step of a grid gift, with its free or pay button.
class SixGridActivityItemBase : public BaseItem {
 public:
  virtual void InitUI();
  virtual void OnClickFreeBtn();
  virtual void OnClickPayBtn();
  virtual void SetData(const Ref<ActivityGridData>& activityGridData,
                       const Ref<GiftGrid_Data>& giftGridData, bool IsShowBuyBtn, int index,
                       const Ref<GiftGrid_ThemeConfig>& giftGrid_ThemeConfig);
  void RefreshData();
  void SetFunButton(bool btnIsGray, bool islcok, bool isget);
  // The arrow that a hidden step takes with it.
  void SetArrow(Handle<Node> arrow) { _arrow = arrow; }

 protected:
  // Shows the pictures of DataDic, each with its count.
  virtual void ShowDataDic() = 0;
  void ShowEntry(int slot, const std::string& icon, int count, float side);

  OrderedMap<std::string, int> DataDic;
  Ref<GiftGrid_Data> _gift;
  int m_iconNum = 0;

 private:
  void FillDataDic();
  bool IsCurrent() const;
  void OnBought();
  void TakeBoughtStep();

  Ref<ActivityGridData> _grid;
  Handle<Button> _free, _buy;
  Handle<Text> _buyText, _freeText;
  Handle<Node> _current, _other, _glow, _mark, _mark1, _arrow;
  Handle<engine::Animator> _animator;
  int m_index = 0;
  bool m_isCurScore = false;
  bool ishandler = false;
  bool _bound = false;
};

// One reward.
class SixGridActivityItem5 final : public SixGridActivityItemBase {
  void ShowDataDic() override;
};
// A card pack, with its tip.
class SixGridActivityItem6 final : public SixGridActivityItemBase {
  void ShowDataDic() override;
};
// Two rewards or more, of which two show.
class SixGridActivityItem7 final : public SixGridActivityItemBase {
  void ShowDataDic() override;
};

// A grid gift on the six-tile board of the six-grid gift, with the grid gift's bar of boxes below.
// It opens with the grid's key, in the hub or from the popups after a login.
class SixGridLimitActivityView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void AddBackgrounds();
  void ShowEndText();
  void SetCountdown();
  void OnEndTime();
  void ShowBoard();
  void ShowPathArrows();
  void MakeTile(const Ref<GiftGrid_Data>& gift);
  void BuildBar();
  void RefreshBar();
  void OnGetGift(const Ref<GiftGrid_Data>& gift);
  void AfterGift();
  void OnGetReward(int rewardId);
  void Slide();

  Ref<ActivityGridData> activityGridData;
  Ref<GiftGrid_ThemeConfig> giftGrid_ThemeConfig;
  std::vector<Handle<Node>> TransformsList;
  std::vector<Handle<SixGridActivityItemBase>> _girdItemList;
  int m_gridNum = 0;
  std::vector<Handle<GridGiftView_RewardItem>> rewardItemList;
  Ref<engine::Tween> sliderTween;
  int m_activityTimerid = 0;
  std::vector<RewardTemplate> catchtemplateList;
  std::vector<RewardTemplate> catchtemplateList2;
  Handle<Node> Jiantou, Ditu, BgRoot, rewardRoot, rewardParent;
  Handle<engine::Slider> scoreSlider;
  Handle<Text> TimerTex, OverTxt;
};

}  // namespace thornvale
