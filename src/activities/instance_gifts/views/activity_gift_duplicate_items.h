#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "ui/base_item.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// One instance gift: in the carousel's layout with its rewards, limit and countdown, or as one of
// the three cards of a three-and-one stage. Its buy button raises the purchase.
class ActivityGiftDuplicateItem : public BaseItem {
 public:
  void SetDuplicateData(const Ref<ShopMall_DuplicateActivity>& gift,
                        const std::vector<int>* payList, GiftSourceType mode);
  void SetPayBtnState(const Ref<ShopMall_DuplicateActivity>& gift, const std::vector<int>* payList);
  void SetDuplicatePayBtnState(const std::vector<int>* payList, GiftSourceType mode);
  void SetBtnShow(bool paid);
  void RefreshTimer();
  void SetSelfFit(int count);
  void ShowAni();
  void PayCallBack();
  const Ref<ShopMall_DuplicateActivity>& Gift() const { return data; }

 private:
  Handle<Node> Named(const char* name) const;
  void FillCarouselLayout();
  void FillThreeAndOneLayout(const std::vector<int>* payList);
  void FillRewardGroup();
  void OnBuyBtnClick();
  void OnBuyBtnClickThreeAndOne();
  std::string PayText() const;

  Injected<ActivityGiftDuplicateModule> dataModule;
  Ref<ShopMall_DuplicateActivity> data;
  Ref<ShopMall_Purchase> purchasedata;
  Handle<Node> prefabTransform;
  Handle<Node> bg_icon;
  Handle<Animator> ani;
  std::map<std::string, Handle<Node>> named;
  bool isHaveJouneryPhotos = false;
};

// The carousel of instance gifts: a left, a centre and a right card, and a spare that slides in;
// a drag or the view's arrows turn it. The three cards may also stand in the rows the layout
// gives them, each with a gift of a three-and-one stage.
class ActivityGiftDuplicateDrog : public BaseItem {
 public:
  using IndexAction = Callback<void(int index)>;

  void DuplicateSetData(const std::vector<Ref<ShopMall_DuplicateActivity>>& gifts, int index,
                        IndexAction listener);
  void MoveData(int towards);
  void MoveToIndex(int index);
  void ShowAllItem();
  void SetAllItemData(const std::vector<Ref<ShopMall_DuplicateActivity>>& gifts,
                      const std::vector<int>* payList, GiftSourceType mode);
  void SetAllItemPayBtn(const std::vector<int>* payList, GiftSourceType mode);
  void SetAllItemPayBtn(bool paid, GiftSourceType mode);
  void RefreshTimer();
  void ShowConvertAni();
  void SetHighLightBg();

 protected:
  void Awake() override;

 private:
  int CurIndex();
  void TakeCards();
  void PlaceInRows();
  void InitInfo();
  void JudgeCondtion();
  void SetActivity();
  void DragAnim();

  std::array<Handle<ActivityGiftDuplicateItem>, 4> _cards;  // Left, centre, right, spare.
  std::array<Vec3, 3> _rows;  // Where the layout stands the three cards of a stage.
  std::vector<Ref<ShopMall_DuplicateActivity>> _duplicateAct;
  int _curindex = 0;
  IndexAction _curindexAction;
  bool canLeft = false;
  bool canRight = false;
  bool isAnimEnd = true;
  int direction = 0;
  float _dragX = 0;
  float _dragDistance = 100;
  float directionLength = 1400;
};

// The stage reward of the three-and-one gift, with a bubble of what it holds.
class ActivityGiftDuplicaterewardItem : public BaseItem {
 public:
  void SetData(const Ref<ShopMall_DuplicateActivity>& gift);
  void RefeaseUI();
  void Image_rewardBtnCallBack();
  void ShowRewardTip(bool show);
  void SetSelfFit(int index);
  void IsOpenTips(GiftSourceType mode);

 protected:
  void Awake() override;

 private:
  Handle<Node> Image_tips;
  std::array<Handle<Node>, 2> rewarditem1s;
  Ref<ShopMall_DuplicateActivity> data;
};

}  // namespace thornvale
