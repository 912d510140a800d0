#pragma once

#include <array>
#include <vector>

#include "activities/grow_gift/grow_gift_data_module.h"
#include "ui/base_item.h"
#include "ui/input/button_sightings.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

struct ShopMall_Purchase;

// One grow gift's page: its rewards, era level, price, discount and countdown, and its buy button.
class GrowGiftViewItem : public BaseItem {
 public:
  void SetData(const Ref<protos::AgeLevelPurchaseIdBean>& offer);

 protected:
  void LateUpdate() override { _buySeen.Watch(Find("BG/BuyBtn")); }

 private:
  void SetOverallSituationPrefab();
  void ShowRewards();
  void SetIcon(Handle<Node> slot, const AssetsEntry& asset, const std::string& prefix);
  void OnBuyBtnClick();

  Injected<GrowGiftDataModule> dataModule;
  Ref<ShopMall_Purchase> _shopMallPurchase;
  Ref<protos::AgeLevelPurchaseIdBean> curIAPStorer;
  Handle<Node> _background;
  int _recordTemplate = 0;
  ButtonSightings _buySeen;
};

// The carousel of offers: a left, a centre and a right page, and a spare that slides in.
class GrowGiftDrog : public BaseItem {
 public:
  using IndexAction = Callback<void(int index)>;

  void SetData(const GrowGiftBeans& list, int index, IndexAction action);
  void MoveData(int direction);
  void MoveToIndex(int index);
  bool IsAnimEnd() const { return isAnimEnd; }

 protected:
  void Awake() override;

 private:
  int CurIndex();
  void InitInfo();
  void JudgeCondtion();
  void SetActivity();
  void DragAnim();
  void TakePages();
  void Fill(Handle<GrowGiftViewItem> page, int index);

  GrowGiftBeans _dataIst;
  int _curindex = 0;
  IndexAction _curindexAction;
  std::array<Handle<GrowGiftViewItem>, 4> _pages;  // Left, centre, right, spare.
  bool canLeft = false;
  bool canRight = false;
  bool isAnimEnd = true;
  int direction = 0;
  float _dragX = 0;
  float _dragDistance = 100;
  float directionLength = 1400;
};

// The grow gifts, one page at a time, with page dots and arrows.
class GrowGiftView : public BasePopup {
 public:
  void SetData();
  void SetCurrentIndex(int index);
  void Move(int direction);
  void JumpToIndex(int index);
  // To the first offer of one of those purchase rows.
  void JumpToGiftId(const std::vector<int>& purchaseIds);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void UpDateIAPStorer();
  void UpdataIap();
  bool JudgeClose();
  void MakeDots();
  int FindGiftFromItemID() const;
  void OnCurIndexChange(int index);
  bool HasFreePkgFromDir(bool left, int index) const;
  void SetLeftRightBtnState(int index);
  void AdjustLayout();
  void ChooseDot(int index, bool chosen);
  void OnLeftBtnClick();
  void OnRightBtnClick();

  Injected<GrowGiftDataModule> dataModule;
  Handle<Node> _dot;
  Handle<GrowGiftDrog> _GrowGiftDrog;
  std::vector<Handle<Node>> _activityDotLst;
  int _recordIndex = 0;
  int _allCount = 0;
  int _skipID = -1;
  int currentIndex = 0;
};

}  // namespace thornvale
