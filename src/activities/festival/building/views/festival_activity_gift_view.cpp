/*
 * Shows the festival's unbought gift packs one card at a time, with arrows and dots to move
 * between them, and passes a tap on the buy button to the data module. Opening the view or a
 * purchase rebuilds the cards and then shows a page, in that order, because page, arrows and dots
 * all index the rebuilt list. A move between pages is a single tween sequence, and the page index
 * follows only when it completes.
 */
#include "activities/festival/building/views/festival_activity_gift_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/gifts/views/gift_widgets.h"
#include "activities/limit_time_activity.h"
#include "core/container.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/widgets/canvas.h"
#include "protos/activity_records.h"
#include "services/platform/sdk_service.h"
#include "tables/ShopMall.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kCardFolder[] = "Prefab/UI/ActivityGift/";
constexpr char kDotPath[] = "Prefab/UI/ActivityGift/ActivityGiftDot";
constexpr float kPageSeconds = 0.5f;
constexpr float kPageOffset = 1000;
constexpr float kPageScale = 0.8f;

Injected<IFestivalActivityDataModule> Festivals() { return {}; }

Handle<CanvasGroup> GroupOf(Handle<Node> node) { return node->GetOrAdd<CanvasGroup>(); }

}  // namespace

void FestivalActivityGiftItem::SetData(const Ref<ShopMall_Purchase>& purchaseData, int purchaseTime,
                                       int timerId) {
  _purchaseData = purchaseData;
  Find<Text>("BG/TileText")->SetText(Game::Localize(purchaseData->name));
  // The tap reads _purchaseData when it happens, so a later SetData also changes which pack is
  // bought.
  const Handle<Button> buy =
      OnClick("BuyBtn", {this, [this] { Festivals()->PostPay(_purchaseData->ID); }});
  // A pack bought already is greyed, so that a tap on it is not taken for one that went unheard.
  buy->interactable = Festivals()->IsCanPay(purchaseData->ID);
  if (const auto price = buy->GetNode()->GetInChildren<Text>())
    price->SetText(Injected<ISdkService>()->GetSkuPrice(purchaseData->ID));
  AddTimerComponent(Find("EndTime/EndTimeTxt"), timerId, false);
  ShowRewards();
  SelfSetActive(Find("RightBottomReward"), false);
  Find<Text>("discountRoot/discountText")->SetText(Format("{0}%", purchaseData->Discount));
  const Handle<Node> bought = Find("BuyNum");
  // A BuyNum of 0 hides the counter; with a BuyNum of 2 and a purchaseTime of 0 it reads 0/2.
  SelfSetActive(bought, purchaseData->BuyNum > 0);
  if (bought && purchaseData->BuyNum > 0)
    bought->Get<Text>()->SetText(Format("{0}/{1}", purchaseTime, purchaseData->BuyNum));
}

// Entries beyond the card's places are not shown.
void FestivalActivityGiftItem::ShowRewards() {
  const Handle<Node> root = Find("LeftTopReward");
  SelfSetActive(root, !_purchaseData->reward.empty());
  if (!root || _purchaseData->reward.empty()) return;
  const auto rewards = CoverToMultassetsT(_purchaseData->reward);
  // Runs over the card's places, not the rewards: with four places and two rewards, the first two
  // are filled and the others hidden.
  for (int i = 0; i < root->ChildCount(); ++i) {
    const Handle<Node> place = root->Child(i);
    const bool shown = i < static_cast<int>(rewards.size());
    place->SetActive(shown);
    if (!shown) continue;
    LoadSprite(ViewTools::FindByPath(place, "icon")->Get<Image>(), rewards[i].type, rewards[i].id);
    ViewTools::FindByPath(place, "num")->Get<Text>()->SetText(std::to_string(rewards[i].count));
  }
}

void FestivalActivityGiftView::InitUI() {
  OnClick("LeftBtn", {this, [this] {
                        // Set before MoveTo, which derives from it the side the new card enters
                        // from.
                        direction = -1;
                        if (_itemIndex > 0) MoveTo(_itemIndex - 1);
                      }});
  OnClick("RightBtn", {this, [this] {
                         direction = 1;
                         if (_itemIndex < static_cast<int>(_itemList.size()) - 1)
                           MoveTo(_itemIndex + 1);
                       }});
}

void FestivalActivityGiftView::onOpen(const Payload& arg) {
  // Opened by the hub as its festival page, with only the page to start on.
  mQingRenJieDataBean = arg.Is<Ref<protos::QingRenJieDataBean>>()
                            ? arg.Get<Ref<protos::QingRenJieDataBean>>()
                            : Festivals()->RunningFestivalBean();
  if (!mQingRenJieDataBean) return Log::Error("Festival Activity is null");
  if (Festivals()->GetGiftList(mQingRenJieDataBean->groupId).empty()) return CloseView();
  RefreshCards();
  int page = 0;
  // The page counts the cards built, not the configured gifts, so RefreshCards has to run first.
  // With three cards, 2 opens the last one, while 3 falls back to the first.
  if (const auto chosen = arg.GetOr<int>(-1); chosen >= 0 && chosen < std::ssize(_itemList))
    page = chosen;
  ShowPage(page);
  BindEvent(LocalMessageType::FestivalActivityPay);
  BindEvent(LocalMessageType::FestivalActivityPayFinish);
}

void FestivalActivityGiftView::RefreshCards() {
  for (const Handle<Node>& child : Find("ItemRoot")->Children()) child->Destroy();
  const auto activity = Injected<ILimitTimeActivityImp>()->GetActivityInfoForThemeByGroundId(
      mQingRenJieDataBean->groupId);
  const int timer = activity ? activity->ActivityData().timerID : 0;
  _itemList.clear();
  for (const FestivalGiftData& gift : Festivals()->GetGiftList(mQingRenJieDataBean->groupId)) {
    const auto purchase = ShopMall_Purchase::Get(gift.purchaseId);
    // Packs with no shop row, no card background or a purchase on record get no card, so a card's
    // position can differ from its pack's position in GetGiftList.
    if (!purchase || purchase->GiftBg.empty() || !Festivals()->IsCanPay(gift.purchaseId)) continue;
    const auto card =
        AddItem<FestivalActivityGiftItem>(kCardFolder + purchase->GiftBg, Find("ItemRoot"));
    card->SetData(purchase, 0, timer);
    _itemList.push_back(card);
  }
}

// Switches at once, without movement. Position and scale are not reset here, so it relies on
// freshly built cards, which both callers provide.
void FestivalActivityGiftView::ShowPage(int page) {
  _itemIndex = page;
  for (int i = 0; i < std::ssize(_itemList); ++i) {
    _itemList[i]->GetNode()->SetActive(i == page);
    if (i == page) GroupOf(_itemList[i]->GetNode())->alpha = 1;
  }
  // A move begun on the old cards must not run on: its completion would set page and dots by
  // numbers from the old list. _tween is then emptied because MoveTo refuses to start while it is
  // set.
  if (_tween) _tween->Kill();
  _tween = nullptr;
  SetArrows();
  BuildDots();
}

void FestivalActivityGiftView::SetArrows() {
  SelfSetActive(Find("LeftBtn"), _itemIndex > 0);
  // The signed size matters: with no cards this is 0 < -1 and hides the arrow, while an unsigned
  // size would wrap round and show it.
  SelfSetActive(Find("RightBtn"), _itemIndex < std::ssize(_itemList) - 1);
}

void FestivalActivityGiftView::BuildDots() {
  const Handle<Node> dots = Find("Dot");
  for (const Handle<Node>& child : dots->Children()) child->SetActive(false);
  _activityDotLst.clear();
  for (std::size_t i = 0; i < _itemList.size(); ++i) {
    const auto dot = AddItem<ActivityGiftDotItem>(kDotPath, dots);
    dot->SetChoose(false);
    _activityDotLst.push_back(dot);
  }
  // Without cards there is no dot to choose, and at() would throw.
  if (!_activityDotLst.empty()) _activityDotLst.at(_itemIndex)->SetChoose(true);
}

// A second press while a page moves is not heard.
void FestivalActivityGiftView::MoveTo(int page) {
  if (page == _itemIndex || _tween) return;
  const Handle<Node> shown = _itemList.at(_itemIndex)->GetNode();
  const Handle<Node> coming = _itemList.at(page)->GetNode();
  // Both cards are put in their starting state, since an earlier move may have left the coming one
  // aside, shrunk and transparent.
  shown->SetAnchoredPosition({0, 0});
  GroupOf(shown)->alpha = 1;
  shown->SetLocalScale(1);
  // With direction 1 the new card starts at x 1000 and the old one leaves to -1000; with -1 the
  // sides swap.
  coming->SetAnchoredPosition({direction * kPageOffset, 0});
  GroupOf(coming)->alpha = 0;
  coming->SetLocalScale(Vec3(kPageScale, kPageScale, 1));
  coming->SetActive(true);
  const auto fade = [this](Handle<Node> node, float from, float to) {
    // The handle is tested at each step because RefreshCards can destroy the card while it fades.
    const Handle<CanvasGroup> group = GroupOf(node);
    return TweenValue(from, to, kPageSeconds, {this, [group](float alpha) {
                                                 if (group) group->alpha = alpha;
                                               }});
  };
  // Hidden during the move; SetArrows brings back those that fit the new page when it completes.
  SelfSetActive(Find("LeftBtn"), false);
  SelfSetActive(Find("RightBtn"), false);
  // Each Join runs alongside the appended tween, so all six share the same half second.
  _tween = TweenSequence(gameobject)
               ->Append(TweenAnchoredMove(shown, {-direction * kPageOffset, 0}, kPageSeconds)
                            ->SetEase(Ease::InOutQuad))
               ->Join(fade(shown, 1, 0)->SetEase(Ease::InOutQuad))
               ->Join(TweenScale(shown, Vec3(kPageScale, kPageScale, 1), kPageSeconds)
                          ->SetEase(Ease::InOutQuad))
               ->Join(TweenAnchoredMove(coming, {0, 0}, kPageSeconds)->SetEase(Ease::InOutQuad))
               ->Join(TweenScale(coming, 1.f, kPageSeconds)->SetEase(Ease::InOutQuad))
               ->Join(fade(coming, 0, 1)->SetEase(Ease::OutQuad))
               ->OnComplete({this, [this, page, shown] {
                               // Needs the old _itemIndex, so it comes before the index takes the
                               // new page; SetArrows needs the new one and comes after.
                               _activityDotLst.at(_itemIndex)->SetChoose(false);
                               _activityDotLst.at(page)->SetChoose(true);
                               _itemIndex = page;
                               SelfSetActive(shown, false);
                               _tween = nullptr;
                               SetArrows();
                             }});
}

void FestivalActivityGiftView::handleEvent(const EventObject& event) {
  BasePopup::handleEvent(event);
  if (event.m_eventId == EventId(LocalMessageType::FestivalActivityPay)) {
    // The pack just bought no longer passes IsCanPay, so the rebuild leaves its card out.
    RefreshCards();
    ShowPage(0);
  } else if (event.m_eventId == EventId(LocalMessageType::FestivalActivityPayFinish)) {
    // Sent when as many packs are bought as are configured, so the operating center closes along
    // with this view.
    CloseView();
    BaseUIView::CloseView("OperatingCenterView");
  }
}

void FestivalActivityGiftView::onClose() {
  BasePopup::onClose();
  _itemList.clear();
  _activityDotLst.clear();
  // Called on closing, so that the next enter-game popup waits until this one is done.
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
