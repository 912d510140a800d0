#pragma once

#include <optional>
#include <vector>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class ActivityGiftDotItem;
class ActivityGiftDuplicateDrog;
class ActivityGiftDuplicaterewardItem;

// One candidate of the gift to show for a missing item.
struct ItemSingleData {
  int PurId = 0;
  int ItemNum = 0;
  float Price = 0;
};

// The paid packs of the island instances: the three cards of the three-and-one gift's stage
// under its stage reward, which a missing item turns into a carousel of the island's gifts with
// the best offer in front, or a carousel of the biology gifts open now.
class ActivityGiftDuplicateView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  Handle<Node> ChangeRootParent() override;

 private:
  void DuplicateInitItem();
  void GetDuplicateActivityDataBuyID();
  void CompareServerData();
  void InitDuplicateItem();
  void RefreshUI(int type, const std::string& text);
  int SelectBuyPurchaseID(int itemId);
  int GetMaxPurId(int purchaseId) const;
  void InitThreeAndOneDuplicateItem();
  void SetItemData();
  void ShowNoStage();
  void SetRewardData();
  void LoadPrefab();
  void SetEndTime();
  void SetCusParamEndTime();
  void ShowEndTime(bool shown);
  void HidePages();
  void OnCurIndexChange(int index);
  void SetLeftRightBtnState(int index);
  void Move(int towards);
  void OnCloseBtnClick();
  void CloseCallBack();
  Task<> ChangeState();
  Task<> Showtips(float seconds, Callback<> action);

  Injected<ActivityGiftDuplicateModule> dataModule;
  GiftSourceType ShowType = GiftSourceType::GiftPackBiology;
  std::optional<InstanceGiftParams> _params;
  std::vector<Ref<ShopMall_DuplicateActivity>> _duplicateData;
  std::vector<Handle<ActivityGiftDotItem>> _activityDotLst;
  int _recordIndex = 0;
  int _allCount = 0;
  int index = 0;
  std::vector<Ref<ShopMall_DuplicateActivity>> _itemLists;
  std::vector<Ref<ShopMall_Purchase>> _itemPurs;
  std::vector<ItemSingleData> _itemNums;
  int _recordPurchaseID = 0;
  Ref<ShopMall_DuplicateActivity> rewarddata;
  Ref<ShopMall_Purchase> purchasedata;
  Handle<Node> bjprefab;
  bool BoxAniIsShow = false;
  int MainDuplicateID = 0;
  bool _closeCounted = false;
  // Whether the three-and-one gift has a stage on, whose reward and end the view shows.
  bool _stageOn = false;
  Ref<engine::Tween> _delayedTween;
  // The carousel of the display mode: "ItemContent_" and the mode's name.
  Handle<ActivityGiftDuplicateDrog> _carousel;
  Handle<ActivityGiftDuplicaterewardItem> _rewardBox;
};

}  // namespace thornvale
