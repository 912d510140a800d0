/*
 * Shows the active fund as one recycling list: a leading cell, the nodes reached, a partition
 * wall, then the nodes still locked. ReloadDates takes the nodes and the wall's place from the
 * fund, and every mapping from list index to template or node depends on those two staying in
 * step. Opening the page reloads the list, scrolls it according to the change in score since the
 * last opening, and draws the header, bar and buttons. Taps send requests through the fund data,
 * and the reward and purchase events redraw the page and reload the cells in place.
 */
#include "social/prosperity/views/prosperity_fund_view.h"

#include "activities/level_fund/views/level_fund_view.h"
#include "activities/level_fund/views/reward_half.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/ranking/champion.h"
#include "core/constants/color_id.h"
#include "core/data_manager.h"
#include "core/serializable_data.h"
#include "core/storage_service.h"
#include "engine/widgets/recycling_list.h"
#include "services/sound/sound_service_extension.h"
#include "tables/OperatingCenter.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/view_kit.h"
#include "util/text_extensions.h"
#include "util/ui_util.h"
#include "util/widget_extensions.h"
#include "world/screen_hold.h"

namespace thornvale {
namespace {

constexpr char kLastProsperityNum[] = "SKInt__LastProsperityNum";
constexpr char kProgressTemplate[] = "Template/ProsperityFundProgress";
constexpr float kStraightScrollSeconds = 0.1f;
constexpr float kAfterTheCellsMove = 0.05f;
// Beyond this many cells the list scrolls to where the wall closes.
constexpr int kScrollingJump = 3;

Ref<ProsperityFundData> Funds() { return Game::Data().Get<ProsperityFundData>(); }

float WidthOf(const Handle<Node>& node) { return node ? node->SizeDelta().x : 0; }

// The leading nodes reached at that score; counting stops at the first one above it.
int NodesReached(const std::vector<Ref<ProsperityFundInfo>>& nodes, int score) {
  int count = 0;
  for (const auto& node : nodes) {
    // A need equal to the score counts as reached: needs of 10, 20 and 30 at score 20 give 2.
    // Stopping at the first miss relies on the nodes being in rising order of need.
    if (node->GetNeedNum() > score) break;
    ++count;
  }
  return count;
}

}  // namespace

// FillCell runs this on every fill, before SetData, so a reused cell starts without its former
// click handlers.
void ProsperityRewardItem::OnInit() {
  SetOnClick(Find<Button>("topBtn"), {});
  SetOnClick(Find<Button>("bottomBtn"), {});
}

void ProsperityRewardItem::SetData(Ref<ProsperityFundInfo> node, ClickCallBack clickCallBack) {
  _node = std::move(node);
  _clickCallBack = std::move(clickCallBack);
  const LevelFundStatus freeState = _node->GetFreeState();
  const LevelFundStatus payState = _node->GetPayState();
  // The free reward fills the bottom half and the paid one the top. The flag passed to OnClickItem
  // must match the half, as it decides which side is claimed.
  level_fund::FillRewardHalf(
      *this, "bottom",
      {_node->GetFreeReward(), _node->GetFreeIcon(), _node->HasFreeLight(), freeState},
      {this, [this] { OnClickItem(false); }});
  level_fund::FillRewardHalf(
      *this, "top", {_node->GetPayReward(), _node->GetPayIcon(), _node->HasPayLight(), payState},
      {this, [this] { OnClickItem(true); }});
  UpdateCenter();
}

// The score that opens the node, outlined in blue while the score held falls short of it.
void ProsperityRewardItem::UpdateCenter() {
  const bool locked = _node->IsNumLocked();
  // Two labels carry the same number and exactly one is active: the "Show" one once the node is
  // reached, the "Hide" one before.
  SelfSetActive(Find("centerShowIcon"), !locked);
  SetContent(Find<Text>("centerShowIndex"), std::to_string(_node->GetNeedNum()));
  SelfSetActive(Find("centerShowIndex"), !locked);
  SetContent(Find<Text>("centerHideIndex"), std::to_string(_node->GetNeedNum()));
  SelfSetActive(Find("centerHideIndex"), locked);
  for (const char* label : {"centerShowIndex", "centerHideIndex"}) {
    SetOutLineColor(Find<Text>(label), locked ? ColorId::C243BA2 : ColorId::CAE571A);
  }
}

void ProsperityRewardItem::OnClickItem(bool isPay) {
  if (_clickCallBack) _clickCallBack(_node, isPay);
}

// Run when the list recycles the cell, so that an unused cell keeps neither the node nor the
// page's callback. SetData must run again before the cell is drawn, since UpdateCenter reads the
// node unchecked.
void ProsperityRewardItem::Dispose() {
  _clickCallBack = {};
  _node = nullptr;
  SetOnClick(Find<Button>("topBtn"), {});
  SetOnClick(Find<Button>("bottomBtn"), {});
}

void ProsperityFundViewModule::InitUI() {
  scroller = Find<engine::RecyclingList>("ItemsRoot");
  firstCellViewTemplate = Find("FirstItem");
  dataCellViewTemplate = Find("RewardItem");
  wallCellViewTemplate = Find("PartitionWallItem");
  // The templates stay hidden but are still measured: the list's cell lengths and the progress bar
  // both use their widths.
  for (const Handle<Node>& cell :
       {firstCellViewTemplate, dataCellViewTemplate, wallCellViewTemplate})
    cell->SetActive(false);
  payBtnTex = Find<Text>("PayTex");
  payBtnActivatedTex = Find("StaticPay");
  // Each current value is passed as the fallback, so a setting missing from the prefab keeps its
  // default.
  startWaitTime = SerializableData::GetFloat(gameobject, "StartWaitTime", startWaitTime);
  waitSpineAnimation = SerializableData::GetFloat(gameobject, "WaitSpine", waitSpineAnimation);
  cellMoveSpeed = SerializableData::GetFloat(gameobject, "CellMoveSpeed", cellMoveSpeed);
  moveSpeed = SerializableData::GetFloat(gameobject, "MoveSpeed", moveSpeed);
  scroller->templateOf = {this, [this](int index) { return TemplateOf(index); }};
  // The length depends on the wall's place too, so a change of wallIndex needs a reload before the
  // list's layout is right.
  scroller->lengthOf = {this, [this](int index) { return WidthOf(TemplateOf(index)); }};
  scroller->onRecycle.Set({this, [this](Handle<Node> cell) {
                             if (const auto reward = cell->Get<ProsperityRewardItem>())
                               reward->Dispose();
                             PlaceProgress();
                           }});
  OnClick("Front/ReceiveBtn", {this, &ProsperityFundViewModule::OnReceiveBtnClicked});
  OnClick("Front/PayBtn", {this, &ProsperityFundViewModule::OnPayBtnClicked});
  OnClick("Tip", {this, &ProsperityFundViewModule::OnClickTip});
  PlaceProgress();
}

Ref<ProsperityFundCell> ProsperityFundViewModule::ActiveFund() const {
  return Funds()->GetActiveCell();
}

// Under the cells, from the list's start.
void ProsperityFundViewModule::PlaceProgress() {
  const Handle<Node> content = scroller ? scroller->Scroll()->content : Handle<Node>();
  if (!content) return;
  // Created at the first call that finds the list's content. Later calls only bring it back to the
  // content and to the first place among its siblings, which recycling and reloading cells may
  // disturb.
  if (!progress) progress = UIUtil::InstantiateByPath(kProgressTemplate, content);
  if (!progress) return;
  if (progress->Parent() != content) progress->SetParent(content);
  progress->SetAsFirstSibling();
}

void ProsperityFundViewModule::onOpen(const Payload&) {
  BindEvent(LocalMessageType::EVENT_PROSPERITY_FUND_GET_REWARD,
            {this, &ProsperityFundViewModule::OnGetReward});
  BindEvent(LocalMessageType::EVENT_PROSPERITY_FUND_PURCHASE,
            {this, &ProsperityFundViewModule::OnPurchase});
  Find<Button>("Front/ReceiveBtn")->interactable = true;
  // The fill callback has to be in place before TryPlayScrollAnim, which reloads the list at once.
  scroller->Show(0, {this, &ProsperityFundViewModule::FillCell});
  TryPlayScrollAnim();
  UpdateView();
}

void ProsperityFundViewModule::onClose() {
  BaseDialog::onClose();
  wallIndex = 0;
  cacheInfos.clear();
  scroller->Clear();
}

Handle<Node> ProsperityFundViewModule::TemplateOf(int index) const {
  if (index == 0) return firstCellViewTemplate;
  // With three nodes reached, indexes 1 to 3 are nodes, 4 is the wall and 5 onward are locked
  // nodes. With none reached, the wall is at 1.
  return index == wallIndex + 1 ? wallCellViewTemplate : dataCellViewTemplate;
}

Ref<ProsperityFundInfo> ProsperityFundViewModule::GetCacheInfoByIndex(int index) const {
  // Nodes before the wall skip the leading cell, those after it skip the wall as well. With
  // wallIndex 3, index 3 gives node 2 and index 5 gives node 3, counted from 0. Index 0 and the
  // wall's own index must be ruled out first, as FillCell does.
  return cacheInfos.at(index <= wallIndex ? index - 1 : index - 2);
}

void ProsperityFundViewModule::FillCell(Handle<Node> cell, int index) {
  if (index == 0) {
    cell->name = "FirstItem";
    return;
  }
  if (index == wallIndex + 1) {
    cell->name = "PartitionWallItem";
    return cell->GetOrAdd<PartitionWallItem>()->SetData();
  }
  const Ref<ProsperityFundInfo> node = GetCacheInfoByIndex(index);
  cell->name = "Node" + std::to_string(node->GetCid());
  const auto reward = cell->GetOrAdd<ProsperityRewardItem>();
  // OnInit comes first because it empties the click handlers, which would otherwise wipe what
  // SetData has set.
  reward->OnInit();
  reward->SetData(node, {this, &ProsperityFundViewModule::OnClickCallBack});
}

void ProsperityFundViewModule::ReloadDates(bool keepPlace) {
  const Ref<ProsperityFundCell> fund = ActiveFund();
  // Without an active fund the list still has its two fixed cells, the leading one and the wall.
  cacheInfos = fund ? fund->GetFundList() : std::vector<Ref<ProsperityFundInfo>>{};
  wallIndex = fund ? NodesReached(cacheInfos, fund->GetProsperityNum()) : 0;
  // Read before the reload, which may move the list.
  const float place = scroller->Position();
  // The two extra cells are the leading one and the wall, which is there even when every node is
  // reached.
  scroller->Reload(static_cast<int>(cacheInfos.size()) + 2);
  scroller->SetPosition(keepPlace ? place : 0);
  PlaceProgress();
}

int ProsperityFundViewModule::ViewIndexOf(int score) const {
  // The index where the wall stands at that score: with three nodes reached it is 4, after the
  // leading cell and those nodes.
  return 1 + NodesReached(cacheInfos, score);
}

// The wall moves from where the score stood at the last opening to where it stands now.
void ProsperityFundViewModule::TryPlayScrollAnim() {
  // Must come first, because ViewIndexOf counts over the nodes loaded here.
  ReloadDates(false);
  const Ref<ProsperityFundCell> fund = ActiveFund();
  const int now = fund ? fund->GetProsperityNum() : 0;
  const int last = StorageService->UserLoad(kLastProsperityNum, 1);
  const int to = ViewIndexOf(now);
  const int from = ViewIndexOf(last);
  // Scores that differ but reach the same nodes give equal indexes, so a gain between two nodes
  // only scrolls the list.
  if (to == from) {
    StartRoutine(ScrollToDataIndex(scroller, to, kStraightScrollSeconds));
  } else {
    StartRoutine(AwaitScrollTo(from, to));
  }
  // Saved as soon as the routine is started, not when it ends, so closing the page midway does not
  // make the next opening start from the old score again.
  StorageService->UserSave(kLastProsperityNum, now);
}

Task<> ProsperityFundViewModule::AwaitScrollTo(int from, int to) {
  // Held as a local of the coroutine, so it lasts through all the waits below and is released when
  // the routine ends.
  const ScreenHold hold(GestureService.Get());
  scroller->Reload(static_cast<int>(cacheInfos.size()) + 2);
  co_await ScrollToDataIndex(scroller, from, 0);
  co_await Delay(startWaitTime);
  co_await HideLock(from);
  ReloadDates(true);
  // A move from 2 to 5 is a jump of 3 and does not scroll, while 2 to 6 does. A score that has
  // fallen gives a negative jump and never scrolls here.
  if (to - from > kScrollingJump) co_await ScrollToDataIndex(scroller, to, moveSpeed);
  co_await ShowLock(to);
}

Handle<PartitionWallItem> ProsperityFundViewModule::WallAt(int index) const {
  const Handle<Node> cell = scroller->CellAt(index);
  // Empty both when the list has no cell at that index and when the cell there is not a wall, so
  // callers must test the result.
  return cell ? cell->Get<PartitionWallItem>() : Handle<PartitionWallItem>();
}

Task<> ProsperityFundViewModule::HideLock(int index) {
  const Handle<PartitionWallItem> wall = WallAt(index);
  if (!wall) {
    co_await NextFrame();
    co_return;
  }
  scroller->Refresh();
  co_await wall->PlayHide(waitSpineAnimation);
  SelfSetActive(wall->GetNode(), false);
  co_await NextFrame();
  scroller->Refresh();
  // Waits out the movement of the cells plus a small margin before the wall is reset.
  co_await Delay(cellMoveSpeed + kAfterTheCellsMove);
  // Tested again because the cell may have been destroyed during the waits.
  if (wall) wall->Reset();
}

Task<> ProsperityFundViewModule::ShowLock(int index) {
  co_await NextFrame();
  scroller->Refresh();
  co_await NextFrame();
  // Looked up only after the refresh and a further frame, so that a wall the list has just brought
  // in can be found.
  const Handle<PartitionWallItem> wall = WallAt(index);
  if (!wall) co_return;
  SelfSetActive(wall->GetNode(), true);
  co_await wall->PlayShow();
  co_await NextFrame();
  scroller->Refresh();
}

void ProsperityFundViewModule::UpdateView() {
  const auto row = OperatingCenter_Data::Get(static_cast<int>(OperatingItemType::ProsperityFund));
  if (row) SetContent(Find<Text>("Frame/Text"), Game::Localize(row->name));
  const Ref<ProsperityFundCell> fund = ActiveFund();
  // Without a fund the count and score show 0 and the claim button is grey; the bar, the pay
  // button and the countdown are then left as they are.
  const int collectable = fund ? fund->GetAbleToCollectCount() : 0;
  const Handle<Button> receive = Find<Button>("Front/ReceiveBtn");
  receive->interactable = collectable > 0;
  receive->Get<Image>()->SetGrey(collectable < 1);
  SetContent(Find<Text>("Front/node1/num"), std::to_string(fund ? fund->GetProsperityNum() : 0));
  LoadSprite(Find<Image>("Front/node1/Icon"), CurrencyType::Prosperity);
  if (progress) LoadSprite(progress->Find<Image>("icon"), CurrencyType::Prosperity);
  if (!fund) return;
  DrawProgress(*fund);
  DrawPayButton(*fund);
  // A redraw replaces the countdown, so only one of them ever raises its end.
  if (timerId > 0) RemoveOneTimer(timerId);
  timerId = RegTimerOneWithSecond(
      Find("Frame/time/Text"), fund->GetTimerEndSecond(),
      {this, [](const Payload&) { Broadcast(LocalMessageType::RefreshOperatingCenterUI); }});
}

// The bar ends in the middle of the last node reached, and on from there by the way to the next.
void ProsperityFundViewModule::DrawProgress(const ProsperityFundCell& fund) {
  const Handle<Node> bar = progress ? progress->Find("progressBack/progress") : Handle<Node>();
  if (!bar) return;
  const float first = WidthOf(firstCellViewTemplate);
  const float cell = WidthOf(dataCellViewTemplate);
  const float wall = WidthOf(wallCellViewTemplate);
  const float spacing = scroller->gap.x;
  const auto reached = static_cast<float>(fund.GetUnlockFundList().size());
  // With a first cell of 100, nodes of 200, a wall of 50, a gap of 10, two nodes reached and half
  // the way to the next, this is 100 + 420 - 100 - 10 + 130 = 540. The last step includes the
  // wall's width, because the wall stands between the last node reached and the next.
  const float width = first + reached * (cell + spacing) - 0.5f * cell - spacing +
                      fund.GetNextNeedProgress() * (cell + wall + spacing);
  // With no node reached the sum can fall below 0: the same widths give 100 - 100 - 10 = -10,
  // which is drawn as 0.
  bar->SetSizeDelta({std::max(width, 0.0f), bar->SizeDelta().y});
}

void ProsperityFundViewModule::DrawPayButton(const ProsperityFundCell& fund) {
  const bool bought = fund.IsPayed();
  const Handle<Button> pay = Find<Button>("Front/PayBtn");
  pay->interactable = !bought;
  pay->Get<Image>()->SetGrey(bought);
  SelfSetActive(payBtnActivatedTex, bought);
  SelfSetActive(payBtnTex ? payBtnTex->GetNode() : Handle<Node>(), !bought);
  SelfSetActive(Find("Front/PayBtn/effect"), !bought);
  // The price is asked for only while the fund can still be bought; afterwards its label is
  // hidden.
  if (!bought) SetContent(payBtnTex, fund.GetSkuPrice());
}

void ProsperityFundViewModule::OnPayBtnClicked() {
  PlayNormalUIBtnSound();
  const Ref<ProsperityFundCell> fund = ActiveFund();
  // Asked of the fund again at the tap, since the button shows only the state of the last redraw.
  if (fund && !fund->IsPayed()) Funds()->ReqPay(fund);
}

void ProsperityFundViewModule::OnReceiveBtnClicked() {
  PlayNormalUIBtnSound();
  const Handle<Button> receive = Find<Button>("Front/ReceiveBtn");
  // Switched off before the request goes out, so a second tap cannot repeat it, and so that a
  // callback run at once is not overridden by this line.
  receive->interactable = false;
  Funds()->ReqReceiveAll({this, [this] { Find<Button>("Front/ReceiveBtn")->interactable = true; }});
}

void ProsperityFundViewModule::OnClickCallBack(Ref<ProsperityFundInfo> node, bool isPay) {
  Funds()->ReqReceiveNode(node, isPay);
}

void ProsperityFundViewModule::OnClickTip() {
  PlayNormalUIBtnSound();
  OpenView("ActRankInstructionView", ActivityRankType::ProsperityFund);
}

void ProsperityFundViewModule::OnGetReward(const EventObject& event) {
  // An event that carries no reward list gives an empty one, and the reward view is opened all the
  // same.
  const auto rewards = event.m_eventData.GetOr<std::vector<AssetsEntry>>();
  RewardModule shown(rewards, {}, true);
  shown.SupportScroll = true;
  OpenView("RewardView", shown);
  UpdateView();
  // Refills the cells so that their states follow the claim, and keeps the scroll place so the
  // player stays at the same nodes.
  ReloadDates(true);
}

void ProsperityFundViewModule::OnPurchase() {
  UpdateView();
  // The purchase can change the paid half of any node, so the cells are refilled as well as the
  // button.
  ReloadDates(true);
}

}  // namespace thornvale
