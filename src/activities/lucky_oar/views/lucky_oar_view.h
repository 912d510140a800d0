#pragma once

#include <deque>
#include <map>
#include <vector>

#include "activities/lottery/pointing_hand.h"
#include "protos/fwd.h"
#include "tables/LuckyOar.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class ILuckyOarDataImpl;

// The lucky oar's board: fourteen cards face down beside the prizes they may hold. Paid for with
// oar tokens, the board lets each card turn over at a tap; the reward popup shows the prize, and
// the turned card leaves the board. The view closes itself when the activity ends.
class LuckyOarView : public BasePopup {
 public:
  // Redraws everything from the board that the data module holds.
  void RefreshLuckyOarUIView();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void subscribeEvents(EventSystem& events) override;
  void onClose() override;

 private:
  void FirstOpenArrow();
  void RenewViewUIData();
  void ReSetRewardItem(Handle<Node> rewardItemObj, const LuckyOar_Grid& gridData, bool showBase);
  void ApplyScoreButtonRule();
  void OnReSetRefreshTimer();
  void CloseTimer();
  void OnScoreClicked();
  void TooFewTokens();
  void StartLoopShake();
  void StopLoopShake();
  void OnCardClicked(int n);
  void OnCost(const EventObject& event);
  void OnUse(const EventObject& event);
  void UseRefreshView(Ref<protos::TryQuantUse_S> reply);
  void OnAnimationComplete(const Ref<protos::TryQuantUse_S>& reply);
  void ShowNextPrizes();
  void DropRewardAssets(const protos::TryQuantUse_S& reply);
  void OnCloseClicked();
  std::string FirstKey(const char* pattern) const;

  Ref<ILuckyOarDataImpl> _luckyOar;
  Ref<protos::QuantBean> luckyQarSeverBean;
  std::vector<Ref<LuckyOar_Grid>> gridDataList;
  std::map<int, Ref<LuckyOar_Grid>> gridDataDic;
  std::map<int, Handle<Node>> rewardItemObjDic;
  std::map<int, Handle<Node>> cardItemObjDic;
  bool isplayEffect = false;
  Ref<protos::TryQuantUse_S> tempTicketData;
  // The replies whose cards still turn, in the order they came.
  std::vector<Ref<protos::TryQuantUse_S>> _turning;
  // The prizes of turned cards that wait for the reward popup, which shows one list at a time.
  std::deque<std::vector<RewardTemplate>> _prizesToShow;
  bool _showingPrizes = false;
  // A payment asked for and not yet answered: a second tap would pay again.
  bool _costAsked = false;
  Handle<Node> skeleton;
  int activityTimerid = 0;
  Ref<engine::Tween> _upgradeTween;
  Ref<engine::Tween> _shakeStop;
  PointingHand _hand;
};

// The lucky oar's rules; its button leads to the board unless the board is open already.
class LuckyOarTipView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  void onClose() override;
};

}  // namespace thornvale
