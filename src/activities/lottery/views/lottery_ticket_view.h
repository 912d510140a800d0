#pragma once

#include <deque>
#include <map>
#include <vector>

#include "activities/lottery/pointing_hand.h"
#include "activities/lottery/views/lottery_ticket_items.h"
#include "protos/fwd.h"
#include "tables/LotteryTicket.h"
#include "tables/ShopMall.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace engine {
class Tween;
}

namespace thornvale {

class ILotteryTicketDataImpl;

ENGINE_ENUM(LotteryTicketViewTogEnum, None, LotteryTogType, GiftTogType);

// The lucky draw: the prizes of the board along the top and its closed cells below. Paid for with
// tickets, the board lets one cell open at a tap; the prize flies off it and the reward popup shows
// it. A second tab sells a pack of tickets.
class LotteryTicketView : public BasePopup {
 public:
  static constexpr char prefabPath[] = "Prefab/UI/LotteryTicketView/";
  // Closed cells wave in pairs at this pace.
  static constexpr float kIdleStepSeconds = 2;
  // A paid board's cells start saying hello after this long without a tap.
  static constexpr float kHelloAfterSeconds = 3;
  static constexpr float kFlySeconds = 0.4f;

  // A cell's tap on an unpaid board points at the price.
  void CostBtnPlayAnimator();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  int Held() const;
  void InitGiftData();
  void RefreshGiftView();
  void ShowCostDisplay();
  void RebuildCostLayouts();
  void FirstOpen();
  void ApplyCostButtonRule();
  void CostRefresh();
  void SetItemData();
  void RandomToPlayIdle();
  void StartHelloTimer();
  void KillHelloTimer();
  void costBtnHandler();
  void OnCost(const EventObject& event);
  void OnUse(const EventObject& event);
  void UseRefresh(Ref<protos::TryLotteryTicketUse_S> reply);
  void FlyPrize(Handle<LotteryTicketView_GridItem> cell, Ref<protos::TryLotteryTicketUse_S> reply);
  void ShowPrizes(Ref<protos::TryLotteryTicketUse_S> reply);
  void AfterPrizes(Ref<protos::TryLotteryTicketUse_S> reply, int ownNum);
  void ShowNextPrizes();
  void SelectHandler(LotteryTicketViewTogEnum type);
  void BindCountdown(const char* label);
  void Purchase();
  void ShowTip();
  void CloseTip();
  void OnCloseClicked();

  Ref<ILotteryTicketDataImpl> _lotteryTicketDataModule;
  Ref<protos::LotteryTicketBean> lotterySeverBean;
  Ref<LotteryTicket_Data> localData;
  std::vector<Ref<LotteryTicket_Grid>> rewardlist;
  AssetsEntry costAsset;
  std::map<int, Handle<LotteryTicketView_RewardItem>> rewardItemDic;
  std::vector<Handle<LotteryTicketView_GridItem>> gridList;
  std::vector<int> playMoveInexList;
  LotteryGridSpineType moveSpineType = LotteryGridSpineType::close;
  float playmoveTime = 0;
  Ref<engine::Tween> noclickTween;
  bool isplayEffect = false;
  // The prizes of opened cells that wait for the reward popup, which shows one list at a time.
  struct WonPrizes {
    std::vector<RewardTemplate> prizes;
    Ref<protos::TryLotteryTicketUse_S> reply;
    int ownNum = 0;
  };
  std::deque<WonPrizes> _prizesToShow;
  bool _showingPrizes = false;
  // A payment asked for and not yet answered: a second tap would pay again.
  bool _costAsked = false;
  Ref<ShopMall_Purchase> giftPurchase;
  int payGiftMax = 0;
  LotteryTicketViewTogEnum curSelectType = LotteryTicketViewTogEnum::None;
  PointingHand _hand;
};

}  // namespace thornvale
