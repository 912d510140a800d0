#pragma once

#include <vector>

#include "social/prosperity/prosperity_fund_data.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class RecyclingList;
}

namespace thornvale {

class IGestureService;
class IStorageService;
class PartitionWallItem;

// One node of the prosperity fund: its paid reward above, its free reward below, the score between.
class ProsperityRewardItem : public BaseItem {
 public:
  using ClickCallBack = Callback<void(Ref<ProsperityFundInfo> node, bool isPay)>;

  void OnInit();
  void SetData(Ref<ProsperityFundInfo> node, ClickCallBack clickCallBack);
  // Forgets the node and its taps as the list puts the cell away.
  void Dispose();

 private:
  void UpdateCenter();
  void OnClickItem(bool isPay);

  Ref<ProsperityFundInfo> _node;
  ClickCallBack _clickCallBack;
};

// The prosperity fund's page in the operating center: the active fund's rewards along the score,
// a wall after the last node reached, the purchase, the claims and the time left.
class ProsperityFundViewModule : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<Node> TemplateOf(int index) const;
  void FillCell(Handle<Node> cell, int index);
  Ref<ProsperityFundInfo> GetCacheInfoByIndex(int index) const;
  void ReloadDates(bool keepPlace);
  int ViewIndexOf(int score) const;
  void TryPlayScrollAnim();
  Task<> AwaitScrollTo(int from, int to);
  Task<> HideLock(int index);
  Task<> ShowLock(int index);
  Handle<PartitionWallItem> WallAt(int index) const;
  void PlaceProgress();
  void UpdateView();
  void DrawProgress(const ProsperityFundCell& fund);
  void DrawPayButton(const ProsperityFundCell& fund);
  void OnPayBtnClicked();
  void OnReceiveBtnClicked();
  void OnClickCallBack(Ref<ProsperityFundInfo> node, bool isPay);
  void OnClickTip();
  void OnGetReward(const EventObject& event);
  void OnPurchase();
  Ref<ProsperityFundCell> ActiveFund() const;

  Injected<IGestureService> GestureService;
  Injected<IStorageService> StorageService;

  Handle<Node> progress;
  Handle<Text> payBtnTex;
  Handle<Node> payBtnActivatedTex;
  Handle<engine::RecyclingList> scroller;
  Handle<Node> firstCellViewTemplate;
  Handle<Node> dataCellViewTemplate;
  Handle<Node> wallCellViewTemplate;
  int wallIndex = 0;
  std::vector<Ref<ProsperityFundInfo>> cacheInfos;
  float startWaitTime = 0.3f;
  float waitSpineAnimation = 0.2f;
  float cellMoveSpeed = 0.3f;
  float moveSpeed = 2.0f;
  int timerId = 0;
};

}  // namespace thornvale
