/*
 * Runs the ship leaderboard popup. Opening hides the board and the tip and binds two events; the
 * board is switched on when a ranking event of this leaderboard's type arrives, which also fills
 * the player's own row and starts the list. A choice in the list puts the tip at that row and
 * keeps the user id that the visit button later reads. Closing stops the tip's timer and disposes
 * of the list.
 */
#include "orders/ranking/views/ship_rank_view.h"

#include <utility>

#include "engine/anim/tween.h"
#include "orders/ranking/ship_rank_data_module.h"
#include "orders/ranking/ship_rank_imp.h"
#include "orders/ranking/views/ship_rank_en_scroll.h"
#include "orders/ranking/views/ship_rank_item.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr const char* kView = "ShipRankView";

}  // namespace

void ShipRankView::InitUI() {
  _shipRankObj = Find("ShipRank");
  _closeBtn = Find<Button>("CloseBtn");
  _mainRank = Find("MineRankItem")->GetOrAdd<ShipRankItem>();
  _scroll = Find<ShipRankEnScroll>("RankScroll");
  _tipObj = Find("Tip");
  SetOnClick(_closeBtn, {this, &ShipRankView::OnCloseBtnClick});
  SetOnClick(_shipRankObj->Get<Button>(), {this, &ShipRankView::OnCloseBtnClick});
  SetOnClick(Find<Button>("GoTo"), {this, &ShipRankView::OnGoToBtnClick});
}

void ShipRankView::onOpen(const Payload&) {
  _shipRankObj->SetActive(false);
  _tipObj->SetActive(false);
  BindEvent(LocalMessageType::GetRanking_C, {this, &ShipRankView::OnRanking});
  BindEvent(LocalMessageType::ChooseShipRankItem, {this, &ShipRankView::OnChoose});
}

void ShipRankView::OnRanking(const EventObject& eventObject) {
  // The prosperity leaderboard listens to the same event, so the type in the payload decides whose
  // ranking has arrived.
  if (eventObject.m_eventData.GetOr<int>(0) != ShipRankDataModule::kRankingType) return;
  _shipRankObj->SetActive(true);
  SetAllRankInfo();
}

void ShipRankView::SetAllRankInfo() {
  const Ref<ShipRankModule> own = _dataModule->MineRank();
  // Without an own rank the row is hidden and its SetData skipped, so a null row is not passed on.
  _mainRank->GetNode()->SetActive(static_cast<bool>(own));
  if (own) _mainRank->SetData(own, true);
  _scroll->StartShow();
}

// The chosen player comes as their user id and the world position of their row.
void ShipRankView::OnChoose(const EventObject& eventObject) {
  const auto choice = eventObject.m_eventData.GetOr<std::pair<int64_t, Vec3>>({});
  SetChooseItemTip(choice.first, choice.second);
}

void ShipRankView::SetChooseItemTip(int64_t userId, Vec3 position) {
  _chooseUid = userId;
  _tipObj->SetPosition(position);
  _tipObj->SetActive(true);
  // A choice made at 0 s and another at 2 s would otherwise share the first timer's end: the new
  // tip would vanish at 3 s instead of 5 s.
  if (_tween) _tween->Kill();
  // The callback holds its own copy of the handle and tests it, as the node may be gone when the
  // delay ends.
  const Handle<Node> tip = _tipObj;
  _tween = DelayedCall(kTipSeconds, {this, [tip] {
                                       if (tip) tip->SetActive(false);
                                     }});
}

// Nobody is chosen before the first choice, so there is no island to go to.
void ShipRankView::OnGoToBtnClick() {
  if (_chooseUid == 0) return;
  VisitPlayerIsland(_chooseUid);
}

void ShipRankView::OnCloseBtnClick() { CloseView(kView); }

void ShipRankView::onClose() {
  BasePopup::onClose();
  if (_tween) _tween->Kill();
  _tween = nullptr;
  _scroll->onDispose();
}

}  // namespace thornvale
