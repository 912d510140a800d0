/*
 * Drives the two kinds of item on the lottery screen: the cards on the board and the entries of
 * the prize list. The view fills both through SetData, and a tap on a closed card either asks the
 * module to open it or points the player to the cost button. The reply comes back through the
 * view, which calls GetEffect and SetReward on the card and RefreshData on the list entry. In both
 * classes an isget flag separates opened or won items from the rest.
 */
#include "activities/lottery/views/lottery_ticket_items.h"

#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lottery/views/grid_prize.h"
#include "activities/lottery/views/lottery_ticket_view.h"
#include "core/game.h"
#include "engine/anim/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "protos/lottery_ticket.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_service.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

GridPrize PrizeOfRow(const LotteryTicket_Grid& row) { return PrizeOf(row.Assets_, row.BlindBoxID); }

void ShowPrize(const GridPrize& prize, const Handle<Image>& icon, const Handle<Text>& count) {
  LoadPrizeIcon(icon, prize);
  count->SetText(std::to_string(prize.Count()));
}

}  // namespace

void LotteryTicketView_GridItem::FindParts() {
  // The front button stands for the whole set of parts: once it is found, the lookups are not
  // repeated.
  if (frontCardBtn) return;
  cardRoot = Find("cardRoot");
  frontCardBtn = Find<Button>("frontCardBtn");
  backCardBtn = Find("backCardBtn");
  rewardRoot = Find("rewardRoot");
  rewardIcon = Find<Image>("rewardIcon");
  rewardNumTxt = Find<Text>("rewardNumTxt");
}

void LotteryTicketView_GridItem::SetData(Ref<protos::LotteryTicketBean> bean, int index,
                                         bool opened) {
  FindParts();
  _lotterySeverBean = std::move(bean);
  gridIndex = index;
  isget = opened;
  gridSkeleton = frontCardBtn->GetNode();
  backCardBtn->SetActive(false);
  rewardRoot->SetActive(false);
  SetOnClick(frontCardBtn, {this, &LotteryTicketView_GridItem::UseHandler});
  // A card opened on an earlier visit goes straight to its open resting clip, without the opening
  // transition.
  OnPlaySkeletonAnim(isget ? LotteryGridSpineType::idle : LotteryGridSpineType::closeidle,
                     LotteryGridSpineType::None, {});
}

void LotteryTicketView_GridItem::UseHandler() {
  if (isget) return;
  const auto lottery = Injected<ILotteryTicketDataImpl>();
  const auto current = lottery->GetTicketBean(0);
  // The card keeps the board it was filled with, while a payment may have come since. When the two
  // differ on isCost, the module's current board takes over before the tap is judged.
  if (current && current->isCost != _lotterySeverBean->isCost) _lotterySeverBean = current;
  if (_lotterySeverBean->isCost) return lottery->RequestUse(_lotterySeverBean->groupId, gridIndex);
  // On an unpaid board the tap sends no request: the cost button plays its clip and a tip appears.
  if (const auto view = FindOpenView<LotteryTicketView>()) view->CostBtnPlayAnimator();
  Tip::T(Game::Localize("caipiao_piaozi"));
}

// Without a transition, anim loops at once and the callback is not used. With one, the transition
// plays once, and at its end anim starts looping and the callback runs. For GetEffect that means
// open first, then idle, then the flight of the prize.
void LotteryTicketView_GridItem::OnPlaySkeletonAnim(LotteryGridSpineType anim,
                                                    LotteryGridSpineType transitionAnim,
                                                    Callback<> callback) {
  const Handle<Skeleton> skeleton = gridSkeleton->GetInChildren<Skeleton>();
  if (!skeleton) return;
  skeleton->SetEnabled(true);
  // The pose and the tracks of the previous clip are cleared first, so the new clip starts from
  // the setup pose. Asking for None stops here, with nothing playing.
  skeleton->SetToSetupPose();
  skeleton->ClearTracks();
  if (anim == LotteryGridSpineType::None) return;
  if (transitionAnim == LotteryGridSpineType::None) {
    skeleton->SetAnimation(0, EnumName(anim), true);
    return;
  }
  const auto transition = skeleton->SetAnimation(0, EnumName(transitionAnim), false);
  if (!transition) return;
  transition->onComplete.Add({gridSkeleton, [skeleton, anim, callback] {
                                skeleton->SetAnimation(0, EnumName(anim), true);
                                callback();
                              }});
}

void LotteryTicketView_GridItem::SetFrontIdleSpine() {
  if (!isget) OnPlaySkeletonAnim(LotteryGridSpineType::closeidle, LotteryGridSpineType::None, {});
}

void LotteryTicketView_GridItem::SetFrontMoveSpine(LotteryGridSpineType type) {
  if (!isget) OnPlaySkeletonAnim(type, LotteryGridSpineType::None, {});
}

void LotteryTicketView_GridItem::GetEffect(Callback<> callback) {
  // Set before the clip starts, so that taps are ignored and the waving steps of the view leave
  // the opening card alone.
  isget = true;
  OnPlaySkeletonAnim(LotteryGridSpineType::idle, LotteryGridSpineType::open, std::move(callback));
}

void LotteryTicketView_GridItem::SetReward(int rewardId) {
  if (const auto row = LotteryTicket_Grid::Get(rewardId)) {
    ShowPrize(PrizeOfRow(*row), rewardIcon, rewardNumTxt);
  }
  // The view's flight moves this node away from the card, so its place and scale are put back
  // before it is shown.
  rewardRoot->SetLocalPosition({0, 0, 0});
  rewardRoot->SetLocalScale({1, 1, 1});
  rewardRoot->SetActive(true);
}

void LotteryTicketView_RewardItem::FindParts() {
  if (bgButton) return;
  bgButton = Find<Button>("bgButton");
  rewardIcon = Find<Image>("rewardIcon");
  rewardNum = Find<Text>("rewardNum");
  specialPrompt = Find("specialPrompt");
  boxPromptButton = Find<Button>("boxPromptButton");
  getPromptParent = Find("getPromptParent");
  getBgImage = Find<Image>("getBgImage");
}

void LotteryTicketView_RewardItem::SetData(Ref<LotteryTicket_Grid> row, bool won) {
  FindParts();
  localrewardData = std::move(row);
  RefreshData(won);
}

void LotteryTicketView_RewardItem::RefreshData(bool won) {
  // The view calls this again when the prize is won, so it sets both looks outright: a won entry
  // shows its own background and prompt, and the normal background turns fully transparent.
  isget = won;
  getBgImage->GetNode()->SetActive(isget);
  bgButton->GetNode()->Get<Image>()->color = kWhite.WithAlpha(isget ? 0.f : 1.f);
  getPromptParent->SetActive(isget);
  specialPrompt->SetActive(localrewardData->IsSpecial == 1);
  const GridPrize prize = PrizeOfRow(*localrewardData);
  // The prompt button is for item boxes only; a blind box has its tip but not this button.
  boxPromptButton->GetNode()->SetActive(prize.IsBox());
  // A row without a prize leaves icon, count and tip as they are.
  if (prize.IsEmpty()) return;
  ShowPrize(prize, rewardIcon, rewardNum);
  // The tip from an earlier refresh is taken off before a new one is attached.
  TipControlExtension::RemoveTipListen(bgButton->GetNode());
  AttachPrizeTip(bgButton->GetNode(), prize);
}

}  // namespace thornvale
