/*
 * Plays the ceremony for a championship reward inside a host popup. The view collects its pages
 * once, then offers them the reward in order; a page whose Open returns false is skipped, so the
 * same list serves both the winner and the other players. A page that has finished calls Done,
 * which reports to the view's OnCompleted, and that opens the next willing page or hands control
 * back to the host. Pages with rewards go through Drop first, which claims once and waits before
 * Done.
 */
#include "activities/ranking/views/ranking_activity_reward_view.h"

#include "activities/limit_time_activity.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "activities/ranking/show_rank_reward_item.h"
#include "activities/ranking/views/rank_row_parts.h"
#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "hud/strip/icon_view.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/player_records.h"
#include "tables/Champion.h"
#include "tables/LimitTimeActivity.h"
#include "tables/ShopMall.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
// Time between a claim and the page's end, which lets the dropped rewards fly before the next page
// covers them.
constexpr float kDoneSeconds = 1.5f;
// The order here is the order in which the pages are offered the reward.
constexpr const char* kPages[] = {"CheerPanel1", "CheerPanel2", "CheerPanel3"};

bool IsIslandChampionship(const protos::ActivityReward& reward) {
  return reward.activity_type == static_cast<int>(ActivityType::IslandMaster) ||
         reward.activity_type == static_cast<int>(ActivityType::ElfGuardian);
}

Ref<LimitTimeActivity_LimitTime> RowOf(const Ref<protos::ActivityReward>& reward) {
  return Injected<ILimitTimeActivityImp>()->GetLocalActivitydata(reward);
}

}  // namespace

// Only an island championship's reward with a named winner takes the ceremony.
bool RankingActivityRewardView::Open(IRewardView& host) {
  // Kept as a plain pointer and used again by activityReward and OnCompleted, so the host has to
  // outlive the ceremony.
  _rewardView = &host;
  const auto reward = host.activityReward();
  if (!reward || !IsIslandChampionship(*reward) || reward->reward.empty() || !reward->firstPerson ||
      reward->firstPerson->userName.empty())
    return false;
  // The pages are looked up on the first accepted reward and reused afterwards. A name without a
  // matching component is left out, so an index into _subviews need not match the index in kPages.
  if (_subviews.empty()) {
    for (const char* name : kPages) {
      Handle<Component> component;
      const Handle<Node> page = GetNode()->Find(name);
      if (auto* subview = ContractOf<IRankingActivityRewardSubview>(page, component)) {
        _subviews.push_back(subview);
        _pages.push_back(component);
      }
    }
  }
  GetNode()->SetActive(true);
  // Done merely hides a page, so closing them all here also drops the purchase events a page bound
  // in an earlier ceremony, before any page binds them again.
  for (IRankingActivityRewardSubview* page : _subviews) page->Close();
  OnLetterBtn();
  return true;
}

void RankingActivityRewardView::Close() {
  for (IRankingActivityRewardSubview* page : _subviews) page->Close();
  GetNode()->SetActive(false);
}

Ref<protos::ActivityReward> RankingActivityRewardView::activityReward() const {
  return _rewardView ? _rewardView->activityReward() : nullptr;
}

void RankingActivityRewardView::OnLetterBtn() {
  BaseUIView::CloseView(kArrowView);
  OpenFrom(0);
}

// Leaves _subviewIndex on the page that accepted. If page 0 is done and page 1 refuses,
// OnCompleted calls OpenFrom(1), which ends on page 2. When no page accepts, the index equals the
// page count and the result is false.
bool RankingActivityRewardView::OpenFrom(size_t index) {
  for (_subviewIndex = index; _subviewIndex < _subviews.size(); ++_subviewIndex) {
    if (_subviews[_subviewIndex]->Open(*this)) return true;
  }
  return false;
}

// The next page that takes the reward shows; after the last, the host moves on.
void RankingActivityRewardView::OnCompleted() {
  if (OpenFrom(_subviewIndex + 1)) return;
  GetNode()->SetActive(false);
  if (_rewardView) _rewardView->OnCompleted();
}

// Reads firstPerson unchecked: the ceremony's Open has already turned away rewards without a named
// winner.
bool RankingActivityRewardSubview::Open(IRankingActivityRewardView& view) {
  _view = &view;
  _reward = view.activityReward();
  GetNode()->SetActive(true);
  const auto& winner = *_reward->firstPerson;
  RankRow::ShowHead(Find<Image>("Frame/HeadImg"), Find<Image>("Frame/bg_xiangkuang"),
                    winner.userHeadPhoto, winner.userHeadFrame);
  SelfSetActive(Find("Frame/title"), false);
  if (const auto name = Find<Text>("Frame/name")) name->SetText(winner.userName);
  BaseUIView::CloseView(kArrowView);
  return true;
}

void RankingActivityRewardSubview::Close() {
  GetNode()->SetActive(false);
  _view = nullptr;
}

// Asks through _view instead of _reward, because the pages call this before the base Open has
// filled _reward. Any missing piece, such as no signed-in user, counts as not the winner.
bool RankingActivityRewardSubview::WinnerIsThePlayer() const {
  const auto reward = _view ? _view->activityReward() : nullptr;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  return reward && reward->firstPerson && self && reward->firstPerson->userId == self->Uid;
}

void RankingActivityRewardSubview::Done() {
  // Read before the page is hidden, so the report still has its target should hiding lead to
  // Close, which clears _view.
  IRankingActivityRewardView* view = _view;
  GetNode()->SetActive(false);
  if (view) view->OnCompleted();
}

// Null means there is no paid offer: no table row, or canPayForExtra is not 1. The button's
// visibility and its click both depend on this answer.
Ref<ShopMall_Purchase> RankingActivityRewardSubview_1::ExtraPurchase() const {
  const auto row = RowOf(_reward);
  return row && row->canPayForExtra == 1 ? ShopMall_Purchase::Get(row->extraPurchaseId) : nullptr;
}

bool RankingActivityRewardSubview_1::Open(IRankingActivityRewardView& view) {
  RankingActivityRewardSubview::Open(view);
  // _itemRoot doubles as the mark that the buttons are already found and wired.
  if (!_itemRoot) {
    _itemRoot = Find("ItemGroup");
    _freeBtn = Find<Button>("FreeBtn");
    _payBtn = Find<Button>("PayBtn");
    SetOnClick(_freeBtn, {this, &RankingActivityRewardSubview_1::OnFreeBtn});
    SetOnClick(_payBtn, {this, &RankingActivityRewardSubview_1::OnPayBtn});
  }
  // The page object is reused, so the claim of an earlier reward must not block this one.
  _claimed = false;
  if (_payBtn) _payBtn->interactable = true;
  _rewards = CovertToMultAssets(_reward->reward);
  // Items are added but never removed. After 5 rewards, a reward of 3 reuses items 0 to 2 and
  // hides items 3 and 4.
  while (_itemList.size() < _rewards.size())
    _itemList.push_back(AddItem<ShowRankRewardItem>(_itemPath, _itemRoot));
  for (size_t i = 0; i < _itemList.size(); ++i) {
    _itemList[i]->GetNode()->SetActive(i < _rewards.size());
    if (i < _rewards.size())
      _itemList[i]->SetData(_rewards[i].type, _rewards[i].id,
                            fmt::format("x{}", _rewards[i].count));
  }
  const auto purchase = ExtraPurchase();
  SelfSetActive(_payBtn ? _payBtn->GetNode() : Handle<Node>(), static_cast<bool>(purchase));
  if (purchase) {
    if (const auto text = Find<Text>("PayBtn/Text"))
      text->SetText(Game::Localize("btn_rebatebuy_txt", purchase->price));
  }
  // A paid claim is the page's claim too: the free one no longer counts, and no second purchase
  // is taken while the rewards fly.
  BindEvent(LocalMessageType::RankingActivityReward_Buy_Success, {this, [this] {
                                                                    // Drop leaves _claimed true whether or not it was
                                                                    // already set, so the button ends up disabled.
                                                                    Drop();
                                                                    if (_payBtn)
                                                                      _payBtn->interactable =
                                                                          !_claimed;
                                                                  }});
  // Nothing was claimed by a failed purchase, so the player may try again; OnPayBtn still checks
  // _claimed.
  BindEvent(LocalMessageType::RankingActivityReward_Buy_Failure, {this, [this] {
                                                                    if (_payBtn)
                                                                      _payBtn->interactable = true;
                                                                  }});
  return true;
}

void RankingActivityRewardSubview_1::Close() {
  UnBindEvent(LocalMessageType::RankingActivityReward_Buy_Success);
  UnBindEvent(LocalMessageType::RankingActivityReward_Buy_Failure);
  RankingActivityRewardSubview::Close();
}

// The rewards fly as soon as the request is sent, without waiting for its answer. Drop sets
// _claimed, which makes a second tap return here.
void RankingActivityRewardSubview_1::OnFreeBtn() {
  if (_claimed || !_reward) return;
  Injected<IShowRankRewardDataModule>()->RequestReward(_reward);
  Drop();
}

// One purchase at a time: the button waits for its outcome.
void RankingActivityRewardSubview_1::OnPayBtn() {
  const auto purchase = ExtraPurchase();
  if (_claimed || !_payBtn || !_payBtn->interactable || !purchase) return;
  // Disabled before the dispatch, so an outcome that arrives during the call is not overwritten
  // afterwards.
  _payBtn->interactable = false;
  EventSystem::Instance().Dispatch(LocalMessageType::RankingActivityReward_Buy, purchase);
}

// The page is claimed once, whichever button claims it, so the host moves on once.
void RankingActivityRewardSubview_1::Drop() {
  if (_claimed) return;
  _claimed = true;
  for (size_t i = 0; i < _rewards.size() && i < _itemList.size(); ++i) {
    const AssetsEntry& reward = _rewards[i];
    // Other asset types get no flying icon; they are still part of the claim.
    if (reward.type != AssetsType::Currency && reward.type != AssetsType::Item &&
        reward.type != AssetsType::Special)
      continue;
    DropSetting drop(reward.type, reward.id, reward.count, true);
    const Handle<Node> icon = _itemList[i]->Find("Icon");
    const Vec3 at = icon ? icon->Position() : _itemList[i]->GetNode()->Position();
    drop.From({at.x, at.y}, PosType::Screen);
    drop.straightLineFlyDirection = TipDirection::Up;
    DropHelper::Drop(drop, {});
  }
  // Runs even when nothing flew, since it is what ends the page.
  DelayedCall(kDoneSeconds, {this, [this] { Done(); }});
}

bool RankingActivityRewardSubview1::Open(IRankingActivityRewardView& view) {
  _view = &view;
  // Tested before the base Open, which would already make the page visible. _view is set first
  // because the test reads the reward through it.
  if (WinnerIsThePlayer()) return false;
  RankingActivityRewardSubview::Open(view);
  if (const auto title = Find<Text>("Content/TitleText"))
    title->SetText(Game::Localize("7_7jiesuan_gongxi"));
  if (const auto desc = Find<Text>("Content/DescText"))
    desc->SetText(Game::Localize("7_7jiesuan_chenghao", _reward->seasonId));
  SetOnClick(Find<Button>("NextBtn"), {this, [this] { OnNextBtn(); }});
  return true;
}

bool RankingActivityRewardSubview2::Open(IRankingActivityRewardView& view) {
  _view = &view;
  if (!WinnerIsThePlayer()) return false;
  RankingActivityRewardSubview_1::Open(view);
  if (const auto title = Find<Text>("Content/TitleText"))
    title->SetText(Game::Localize("7_7jiesuan_gongxini"));
  if (const auto desc = Find<Text>("Content/Desc1Text"))
    desc->SetText(Game::Localize("7_7jiesuan_miaoshu"));
  const auto row = Champion_Data::All();
  for (const auto& champion : row) {
    // The first row of this activity type supplies the title text; later rows are not looked at.
    if (champion->Type != _reward->activity_type) continue;
    if (const auto desc = Find<Text>("Content/Desc2Text"))
      desc->SetText(Game::Localize(champion->TitleText));
    break;
  }
  return true;
}

bool RankingActivityRewardSubview3::Open(IRankingActivityRewardView& view) {
  _view = &view;
  if (WinnerIsThePlayer()) return false;
  RankingActivityRewardSubview_1::Open(view);
  // The base Open fills Frame/name, but this page shows the winner's name under Image instead.
  SelfSetActive(Find("Frame/name"), false);
  if (const auto name = Find<Text>("Image/Image/name"))
    name->SetText(_reward->firstPerson->userName);
  // The index is read at the time of the tap, so each tap gets the value the previous one left.
  SetOnClick(Find<Button>("Image"), {this, [this] { OnTipsBtn(_tipsIndex); }});
  OnTipsBtn(0);
  return true;
}

// Each tap shows the other page: the season, then the player's points and place.
void RankingActivityRewardSubview3::OnTipsBtn(int index) {
  const auto text = Find<Text>("Image/Text");
  // Called with 0 it shows the season and the arrow and stores 1; the next tap passes 1, shows
  // points and place without the arrow, and stores 0 again.
  if (index == 0) {
    if (text) text->SetText(Game::Localize("7_7jiesuan_dese", _reward->seasonId));
  } else if (text) {
    text->SetText(Game::Localize("7_7jiesuan_dese2", _reward->score, _reward->ranking));
  }
  SelfSetActive(Find("Image/ArrowImage"), index == 0);
  _tipsIndex = 1 - index;
}

}  // namespace thornvale
