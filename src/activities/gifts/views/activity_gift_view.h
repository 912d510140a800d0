#pragma once

#include <vector>

#include "activities/gifts/activity_gift_module.h"
#include "activities/gifts/views/gift_widgets.h"
#include "engine/anim/tween.h"
#include "ui/layer_bases.h"

namespace engine {
class LinearLayout;
}  // namespace engine

namespace thornvale {

struct GiftBag_Package;
struct ShopMall_Purchase;

// One pack of the gift centre: its background with the countdown, its contents, its limit, its
// discount and its price.
class ActivityGiftItem : public GiftItemTemplate {
 public:
  void SetData(const Ref<protos::IAPStorer>& entry);

 protected:
  void Init() override;
  void OnBuyBtnClick() override;

 private:
  void SetOverallSituationPrefab();
  void ShowContents();
  void SetIcon(Handle<Node> rewarditem, const AssetsEntry& asset, int count,
               const std::string& prefix);

  Injected<ActivityGiftModule> dataModule;
  Handle<Text> _buyNum;
  Handle<Node> _redNode;
  Handle<Node> _leftTopReward;
  Handle<Node> _rightBottomReward;
  Handle<Node> _discountRoot;
  Handle<Text> _discountText;
  Handle<Node> _otherItem;
  Handle<Node> _bgRoot;
  Handle<Node> bjprefab;
  Ref<ShopMall_Purchase> _shopMallPurchase;
  Ref<GiftBag_Package> _giftBagPackage;
  Ref<protos::IAPStorer> curIAPStorer;
};

// The strip of the gift centre's cards, one beside the other, that slides by one card at a drag.
class ActivityGiftDrog : public BaseItem {
 public:
  using IndexAction = Callback<void(int index)>;

  void SetData(const IAPStorers& list, int index, IndexAction action);
  void MoveData(int towards);
  void MoveToIndex(int index);
  bool IsAnimEnd() const { return isAnimEnd; }

 protected:
  void Awake() override;

 private:
  int CurIndex();
  void InitInfo();
  void JudgeCondtion();
  void DragAnim();
  void OnPointerUp(float releaseX);
  // Puts the strip where the current card stands in the middle.
  void PlaceAtCurrent();
  void StopSlide();
  float CardWidth(int index) const;

  Injected<ActivityGiftModule> dataModule;
  Handle<engine::LinearLayout> _layoutGroup;
  float _layoutSpacing = 0;
  float _dragX = 0;
  float _dragDistance = 100;
  int _curindex = 0;
  IAPStorers _dataIst;
  std::vector<Handle<ActivityGiftItem>> _activirtItemList;
  bool canLeft = false;
  bool canRight = false;
  bool isAnimEnd = true;
  int direction = 0;
  IndexAction _curindexAction;
  Ref<engine::Tween> _slide;
};

// The gift centre: the shelf's packs one card at a time, with page dots and arrows.
class ActivityGiftView : public BasePopup {
 public:
  void JumpToIndex(int index);
  void JumpToGiftId(const std::vector<int>& ids);
  void ShowGiftViewByDiamondNotFull(const std::string& itemType);
  void Move(int direction);
  int RecordIndex() const { return _recordIndex; }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void SetData();
  bool JudgeClose();
  void UpDateIAPStorer();
  void UpdataIap();
  void MakeDots();
  int FindGiftFromItemID() const;
  void OnCurIndexChange(int index);
  bool HasFreePkgFromDir(bool leftOrRight, int index) const;
  void SetLeftRightBtnState(int index);
  void ChooseDot(int index, bool chosen);
  void StartFirstOpenGuide();
  std::string SiftFirstSkipIndex(const std::vector<int>& ids, int skipIndex,
                                 const std::string& itemType);
  void OnLeftBtnClick();
  void OnRightBtnClick();
  void OnCloseBtnClick();

  Injected<ActivityGiftModule> dataModule;
  Handle<Node> _dot;
  Handle<Button> _leftBtn;
  Handle<Button> _rightBtn;
  Handle<Button> _closeBtn;
  Handle<ActivityGiftDrog> _activityGiftDrog;
  Handle<Button> _bgBtn;
  Handle<Node> _loadingObj;
  std::vector<Handle<ActivityGiftDotItem>> _activityDotLst;
  int _recordIndex = 0;
  int _allCount = 0;
  int _skipID = -1;
  int index = 0;
  bool _getListData = false;
};

}  // namespace thornvale
