/*
 * Runs the time-limit activity window: a tab change posts a request, and the matching reply
 * handler reveals that tab and draws it from what the module holds. Order replies lead to
 * RefreshOrderList, whose routine waits for the progress panel, rebuilds the cells, picks a
 * default order and then hands in finished ones. Picking a cell stores the order in
 * _curChooseBean, which fills the detail panel and is what the take, go, give-up and re-set
 * buttons act on. Those buttons change nothing on the board themselves; the change shows once the
 * server's reply arrives.
 */
#include "activities/scura/views/time_limit_activity_view.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/scura_replies.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_reward_bar.h"
#include "activities/scura/views/time_limit_activity_cells.h"
#include "activities/scura/views/time_limit_lists.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "protos/scura.h"
#include "services/sound/sound_service_extension.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TActivityQuenloLibrary.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr auto kScura = ActivityType::QuenloLibrary;
constexpr char kOrderCell[] = "Prefab/UI/TimeLimitActivity/TimeLimitActivityItemView";
constexpr char kTakenCell[] = "prefab/ui/timelimitactivity/TimeLimitActivityReceiveItem";
constexpr char kTipsView[] = "TimeLimitActivityTipsView";
constexpr char kTipsKey[] = "TimelimitActivityTipsRecord";
// Storage key of the saved group data. This view reads it as a fallback for the box count and
// deletes it when the activity closes.
constexpr char kGroupKey[] = "GetGroupPerson";
constexpr char kWaitIcon[] = "icon_activity_01_A";
constexpr char kTabSound[] = "1067";
// These are the values of curTogIndex, where -1 stands for no tab opened yet.
constexpr int kOrderTab = 0, kAwardTab = 1, kRankTab = 2;
constexpr int kCellBinder = 11;

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>().Get(); }

ActivityState ScuraState() {
  return Injected<ILimitTimeActivityImp>()->GetActivityState(kScura, 0);
}

}  // namespace

// The first argument is ignored; the call only passes on to the formatting that the cells use.
void TimeLimitActivityView::CheckTaskTypeConfig(int, Handle<Text> text, int num) {
  ShowOrderReward(text, num);
}

// GetOrAdd creates the progress panel and own-rank row where the node lacks them, while the award
// and rank lists must already sit on their nodes. Any of the four can stay null if its node is
// absent, so later uses test for it.
void TimeLimitActivityView::InitUI() {
  _orderTog = Find<engine::Toggle>("OrderTog");
  _awardTog = Find<engine::Toggle>("AwardTog");
  _rankTog = Find<engine::Toggle>("RankTog");
  _orderGroup = Find<engine::ToggleGroup>("OrderGroup");
  // ActivityStart turns the other two tabs on again but not this one, so it stays hidden for the
  // player.
  SelfSetActive(Find("RankTog"), false);
  if (const auto ranking = Find<Button>("RankingImage")) ranking->onClick.Set({this, [] {}});
  if (const auto progress = Find("ProgressRoot")) {
    _panel = progress->GetOrAdd<TimeLimitActivityGroupPanel>();
    _panel->SetData(*this);
    _panel->SetActive(false);
  }
  if (const auto award = Find("AwardRoot")) _award = award->Get<TimeLimitAwardEnScroll>();
  if (const auto rank = Find("RankLayout")) _rank = rank->Get<TimeLimitRankEnScroll>();
  if (const auto mine = Find("MineRank")) _mineRank = mine->GetOrAdd<TimeLimitRankItem>();
}

void TimeLimitActivityView::onOpen(const Payload&) {
  for (const auto& tab : {_rankTog, _awardTog}) {
    if (tab) tab->interactable = true;
  }
  // RebuildBoard passes this row to the grid cells for their reward picture, so it is fetched
  // before a tab is started. It may be null, and the cells then keep the sprite they have.
  localLimitData = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(kScura, 0);
  if (ScuraState() == ActivityState::Showing) {
    CloseView();
    ActivityTimeReset();
  } else {
    ActivityStart();
  }
  AttachListeners();
  UpdateAwardRed();
  if (localLimitData) {
    for (const char* icon : {"TileScoreIcon", "RightScoreIcon"}) {
      if (const auto image = Find<Image>(icon)) LoadSprite(image, localLimitData->dressID);
    }
  }
  // The tips open by themselves once per user; the saved flag stops it on later openings, and
  // TipsBtn opens them at any time.
  if (!Game::Storage()->UserLoad<bool>(kTipsKey, false)) {
    OpenView(kTipsView);
    Game::Storage()->UserSave(kTipsKey, true);
  }
}

void TimeLimitActivityView::AttachListeners() {
  const std::pair<Handle<engine::Toggle>, int> tabs[] = {
      {_orderTog, kOrderTab}, {_awardTog, kAwardTab}, {_rankTog, kRankTab}};
  for (const auto& [tab, index] : tabs) {
    if (tab) {
      // Captured by value because the loop's own variable is gone by the time a toggle fires.
      const int at = index;
      tab->onValueChanged.Set({this, [this, at](bool isOn) { TabSwitch(at, isOn, true); }});
    }
  }
  OnClick("OperaGetBtn", {this, &TimeLimitActivityView::Take});
  OnClick("OperaDiscardBtn", {this, &TimeLimitActivityView::Reset});
  OnClick("OperaReceiveBtn", {this, &TimeLimitActivityView::Go});
  // ShowDetail shows one button for an offered order and the other for a taken one; both end in
  // the same confirmation.
  OnClick("OperaGetDelete", {this, &TimeLimitActivityView::GiveUp});
  OnClick("OperaReceiveDelete", {this, &TimeLimitActivityView::GiveUp});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("TipsBtn", {this, [] { OpenView(kTipsView); }});
  using enum LocalMessageType;
  BindEvent(protos::GetGroupPerson_C::kId, {this, &TimeLimitActivityView::OnGroup});
  BindEvent(protos::GetRanking_C::kId, {this, &TimeLimitActivityView::OnRanking});
  BindEvent(protos::GetQuenloLibraryTask_C::kId, {this, &TimeLimitActivityView::OnBoard});
  BindEvent(protos::GetTask_C::kId, {this, &TimeLimitActivityView::OnTaken});
  BindEvent(protos::GiveUpTask_C::kId, {this, &TimeLimitActivityView::OnOrderReply});
  BindEvent(protos::FinishTask_C::kId, {this, &TimeLimitActivityView::OnHandedIn});
  // Shares its handler with the give-up reply, and the handler tells the two apart by event id.
  BindEvent(protos::ReSetTaskWithGetTimeOut_C::kId, {this, &TimeLimitActivityView::OnOrderReply});
  BindEvent(protos::ReSetTaskWithGiveTimeFinish_C::kId, {this, &TimeLimitActivityView::OnReset});
  BindEvent(protos::TryGetActivityItemBox_C::kId, {this, &TimeLimitActivityView::OnBox});
  BindEvent(LimitActivityStateChange, {this, &TimeLimitActivityView::OnStateChange});
  // A changed box count touches only the badge and the progress panel; the order cells are not
  // rebuilt.
  BindEvent(CC_TimeLimitAward_RewardBoxNum_Refresh, {this, [this] {
                                                       UpdateAwardRed();
                                                       ShowPanel();
                                                     }});
}

void TimeLimitActivityView::onClose() {
  BasePopup::onClose();
  for (const auto& tab : {_orderTog, _awardTog, _rankTog}) {
    if (tab) tab->onValueChanged.Clear();
  }
  // The timer's callback uses this view, so it is closed with the window.
  if (_curReceiveTimeID != 0) Timer::CloseOneTimer(_curReceiveTimeID);
  _curReceiveTimeID = 0;
  // Without this, reopening on the same tab would look like a repeat to TabSwitch, which would
  // return before posting its request.
  curTogIndex = -1;
}

// EndTimeTxt is shared: this attaches the activity's own timer, while OnBoard later attaches the
// module's AllTimeID to the same label.
void TimeLimitActivityView::ActivityTimeReset() {
  if (const auto end = Find("EndTimeTxt"))
    AddTimerComponent(end, Injected<ILimitTimeActivityImp>()->ActivityTimeID(kScura, 0));
}

void TimeLimitActivityView::ActivityStart() {
  SelfSetActive(Find("OrderTog"), true);
  SelfSetActive(Find("AwardTog"), true);
  // Set silently so that the toggle's handler does not run as well; the direct call below opens
  // the tab once and without the click sound. If the order tab is already current, TabSwitch
  // returns early and nothing is requested.
  if (_orderTog) _orderTog->SetOnSilently(true);
  TabSwitch(kOrderTab, true, false);
}

void TimeLimitActivityView::openRefreshUI(int index, bool isOn) { TabSwitch(index, isOn, false); }

// Moving between tabs gives two calls, one off and one on. From orders to awards, (0, false)
// returns at once, then (1, true) hides the badge, makes 1 current and posts the group request.
// Turning off matters only for the award tab, whose badge is hidden while it is open and has to be
// worked out again on leaving.
void TimeLimitActivityView::TabSwitch(int index, bool isOn, bool playSound) {
  if (index == kAwardTab) {
    if (!isOn) return UpdateAwardRed();
    SelfSetActive(Find("AwardRedNode"), false);
  } else if (!isOn) {
    return;
  }
  // A repeat of the current tab must not show the spinner or post again.
  if (index == curTogIndex) return;
  curTogIndex = index;
  if (playSound) PlayUISound(kTabSound);
  // Stays up until the reply's handler takes it down.
  SelfSetActive(Find("NetLoading"), true);
  // The order tab swaps its backgrounds at once, while the award and rank tabs keep the old
  // content in view until their replies arrive.
  if (index == kOrderTab) {
    SelfSetActive(Find("OrderBg"), true);
    for (const char* hidden : {"RankRoot", "AwardBg", "AwardBoxBg"})
      SelfSetActive(Find(hidden), false);
    NetManager::Post(protos::GetQuenloLibraryTask_C{});
  } else if (index == kAwardTab) {
    protos::GetGroupPerson_C request;
    request.activityType = static_cast<int>(kScura);
    NetManager::Post(request);
  } else {
    protos::GetRanking_C request;
    // The ranking is asked for by the activity type's number, and OnRanking compares the reply
    // with the same number.
    request.rankingType = static_cast<int>(kScura);
    NetManager::Post(request);
  }
}

// The stored copy counts only when the module holds 0, and the larger of that result and
// rewardboxRedNum is shown. With 0 in the module, 3 stored and a rewardboxRedNum of 2 the badge
// reads 3; with 2 in the module, 9 stored and 1 it reads 2. A result of 0 hides the badge.
void TimeLimitActivityView::UpdateAwardRed() {
  int count = Scura()->LocalGroupData()->RewardBoxNum;
  if (count == 0) {
    const auto stored = Game::Storage()->UserLoad<Ref<LocalGroupData>>(kGroupKey);
    count = stored ? stored->RewardBoxNum : 0;
  }
  count = std::max(count, Scura()->rewardboxRedNum);
  const Handle<Node> red = Find("AwardRedNode");
  SelfSetActive(red, count > 0);
  if (const auto text = red ? red->GetInChildren<Text>() : nullptr)
    text->SetText(std::to_string(count));
}

// Drops the waiting time that ShowProgressReward returns; only OrderRefresh uses it, to hold back
// the rebuild.
void TimeLimitActivityView::ShowPanel() {
  if (_panel) _panel->ShowProgressReward();
}

// A refused list still takes the spinner down, over the group that the module holds.
void TimeLimitActivityView::OnGroup(const EventObject& event) {
  if (!ScuraRefused(event)) {
    const auto reply = ScuraReply<protos::GetGroupPerson_S>(event);
    // The message can carry another activity's group, which must not switch this window's tabs.
    if (!reply || reply->activityType != static_cast<int>(kScura)) return;
  }
  for (const char* hidden : {"NetLoading", "OrderBg", "RankRoot"})
    SelfSetActive(Find(hidden), false);
  SelfSetActive(Find("AwardBg"), true);
  SelfSetActive(Find("AwardBoxBg"), true);
  RefreshAward();
  ShowPanel();
}

void TimeLimitActivityView::RefreshAward() {
  if (_award) _award->StartShow();
}

void TimeLimitActivityView::OnRanking(const EventObject& event) {
  if (ScuraRefused(event)) return;
  const auto reply = ScuraReply<protos::GetRanking_S>(event);
  if (reply && reply->rankingType == static_cast<int>(kScura)) {
    for (const char* hidden : {"OrderBg", "AwardBg", "AwardBoxBg", "NetLoading"})
      SelfSetActive(Find(hidden), false);
    SelfSetActive(Find("RankRoot"), true);
    RankRefresh();
    // In this state the total comes from the player's own rank record, or reads 0 without one; on
    // the order tab ShowTotal writes the same label from the board data.
    if (ScuraState() == ActivityState::Showing) {
      ActivityTimeReset();
      if (const auto total = Find<Text>("AllRankTxt")) {
        total->SetText(Scura()->MineRank ? std::to_string(Scura()->MineRank->totalNumber) : "0");
      }
    }
  }
  ShowPanel();
}

void TimeLimitActivityView::RankRefresh() {
  if (Scura()->MineRank && _mineRank) _mineRank->SetData(Scura()->MineRank);
  SelfSetActive(Find("MineRank"), false);
  if (_rank) _rank->StartShow();
}

// The event itself is not read: the cells are drawn from the module's orderData, and the spinner
// comes down whether or not the request was refused.
void TimeLimitActivityView::OnBoard(const EventObject&) {
  RefreshOrderList(0);
  if (const auto end = Find("EndTimeTxt")) AddTimerComponent(end, Scura()->AllTimeID());
  SelfSetActive(Find("NetLoading"), false);
}

void TimeLimitActivityView::OnTaken(const EventObject& event) {
  const auto reply = ScuraReply<protos::GetTask_S>(event);
  if (!reply) return;
  // Set before the refresh, so that ChooseDefault selects the order just taken rather than the
  // first in the list.
  Scura()->CurReceiveingOrder = Scura()->GetOrderById(reply->gridId);
  RefreshOrderList(0);
}

// A refused re-set changes nothing to draw again.
void TimeLimitActivityView::OnOrderReply(const EventObject& event) {
  if (event.Is(protos::ReSetTaskWithGetTimeOut_C::kId) && ScuraRefused(event)) return;
  RefreshOrderList(0);
}

// The reply names only the orders handed in, and their grids reach the module as records that the
// board's other view folds in; the window asks for the board again to draw them.
void TimeLimitActivityView::OnHandedIn(const EventObject& event) {
  if (!ScuraRefused(event)) NetManager::Post(protos::GetQuenloLibraryTask_C{});
  // Draws from the data held now; OnBoard draws once more when the board asked for above arrives.
  RefreshOrderList(0);
}

void TimeLimitActivityView::OnReset(const EventObject& event) {
  const auto reply = ScuraReply<protos::ReSetTaskWithGiveTimeFinish_S>(event);
  if (!reply) return;
  // ChooseDefault compares by taskId, so the record from the reply need not be the same object as
  // the one on the board.
  Scura()->CurReceiveingOrder = reply->taskBean;
  RefreshOrderList(0);
}

// The group's boxes just claimed are shown, and the counter counts what is left.
void TimeLimitActivityView::OnBox(const EventObject& event) {
  // Only the reward window depends on a reply with assets. The box, badge and panel are refreshed
  // for an empty or refused reply too.
  if (const auto reply = ScuraReply<protos::TryGetActivityItemBox_S>(event);
      reply && !reply->assetsBean.empty()) {
    OpenView("RewardView", RewardModule(ProtoToAssets(reply->assetsBean), {}, true));
  }
  if (_award) _award->RefreshBox();
  UpdateAwardRed();
  ShowPanel();
}

// Acts only on this activity's type. Showing closes the window, Close also forgets the stored
// group, and any other state starts the order tab.
void TimeLimitActivityView::OnStateChange(const EventObject& event) {
  const auto info = event.m_eventData.As<ActivityInfo>();
  if (info && info->activityDataInfo &&
      info->activityDataInfo->activityType == static_cast<int>(kScura)) {
    ActivityTimeReset();
    const ActivityState state = ScuraState();
    if (state == ActivityState::Showing) {
      CloseView();
    } else if (state != ActivityState::Close) {
      ActivityStart();
    } else {
      // A copy left behind would feed its old box count to UpdateAwardRed whenever the module
      // holds 0.
      if (Game::Storage()->UserHas(kGroupKey)) Game::Storage()->UserDelete(kGroupKey);
      CloseView();
    }
  }
  ShowPanel();
}

// The argument is not used. The call returns before the board is redrawn, since the work goes on
// in a routine.
void TimeLimitActivityView::RefreshOrderList(int) { StartRoutine(OrderRefresh()); }

// The order of steps matters: ChooseDefault looks through the cells' records, which RebuildBoard
// has to fill first. Without a panel the wait is 0.
Task<> TimeLimitActivityView::OrderRefresh() {
  const float wait = _panel ? _panel->ShowProgressReward() : 0;
  co_await Delay(wait);
  RebuildBoard();
  ChooseDefault();
  // A taken order done to its count would otherwise wait here at its full count with its Go:
  // the window hands it in, as the board's other view does.
  Scura()->HandInReadyOrders();
}

// Cells are matched to orders by index and reused, and new ones are added only when they run out:
// 6 orders over 4 cells add cells for indices 4 and 5. Returns without touching anything while the
// module has no board data.
void TimeLimitActivityView::RebuildBoard() {
  const auto board = Scura()->orderData();
  if (!board || !board->sikulaData) return;
  ShowTotal(board->sikulaData->totalNumber);
  const Handle<Node> grid = Find("OrderGroup");
  const Handle<Node> taken = Find("GetOrder");
  if (!grid || !taken) return;
  // Inactive cells must be counted, because a grid hides itself while its order is taken. Leaving
  // it out would shift the later indices and add a needless cell.
  auto cells = grid->GetAllInChildren<TimeLimitActivityItem>(Include::Inactive);
  const auto& orders = board->sikulaData->quenloLibraryTaskBean;
  for (size_t i = 0; i < orders.size(); ++i) {
    if (i >= cells.size()) {
      const auto cell = AddItem<TimeLimitActivityItem>(kOrderCell, grid);
      // Grid cells and taken cells join one group, so a choice in either list clears the choice in
      // the other.
      if (cell->Toggle()) cell->Toggle()->SetGroup(_orderGroup);
      cells.push_back(cell);
    }
    cells[i]->SetInfo(orders[i], {this, &TimeLimitActivityView::OnItemToggleChange},
                      localLimitData);
    // Binder ids follow the cell's index from kCellBinder on, so the first cell is 11 and the
    // fourth is 14.
    UIDataBinder::DynamicBindProxy(static_cast<int>(i) + kCellBinder, gameobject,
                                   cells[i]->GetNode());
  }
  auto takenCells = taken->GetAllInChildren<TimeLimitActivityReceiveItem>(Include::Inactive);
  const auto receive = Scura()->GetAllReceiveOrders();
  for (size_t i = 0; i < receive.size(); ++i) {
    if (i >= takenCells.size()) {
      const auto cell = AddItem<TimeLimitActivityReceiveItem>(kTakenCell, taken);
      if (cell->Toggle()) cell->Toggle()->SetGroup(_orderGroup);
      takenCells.push_back(cell);
    }
    // An earlier rebuild with fewer orders, or the end of a flight, may have left this cell
    // hidden.
    takenCells[i]->GetNode()->SetActive(true);
    takenCells[i]->SetInfo(Ref<BaseUIView>(this), receive[i],
                           {this, &TimeLimitActivityView::OnItemToggleChange});
  }
  // With 1 taken order and 3 cells, the cells at indices 1 and 2 are hidden and kept for later
  // use.
  for (size_t i = receive.size(); i < takenCells.size(); ++i)
    takenCells[i]->GetNode()->SetActive(false);
}

// The score that the orders handed in have brought, where their scores fly to.
void TimeLimitActivityView::ShowTotal(int total) {
  if (const auto text = Find<Text>("AllRankTxt")) text->SetText(std::to_string(total));
}

// Prefers a taken order: the module's current one if its cell is found, otherwise the first. With
// none taken it picks the first visible grid in the GET state, and leaves the choice alone if
// there is none.
void TimeLimitActivityView::ChooseDefault() {
  const auto choose = [this](const Handle<engine::Toggle>& toggle,
                             const Ref<protos::QuenloLibraryTaskBean>& order) {
    if (!toggle) return;
    // Setting a toggle that is already on brings no change event, so the handler is called
    // directly; otherwise the detail panel would keep showing the order's old data.
    if (toggle->IsOn()) {
      OnItemToggleChange(order);
    } else {
      toggle->SetOn(true);
    }
  };
  const auto receive = Scura()->GetAllReceiveOrders();
  if (receive.empty()) {
    if (const auto grid = Find("OrderGroup")) {
      for (const auto& cell : grid->GetAllInChildren<TimeLimitActivityItem>()) {
        if (cell->Data() && ScuraUtility::Is(*cell->Data(), GridState::GET)) {
          choose(cell->Toggle(), cell->Data());
          break;
        }
      }
    }
    StartRoutine(ScrollBoard(true));
    return;
  }
  Handle<TimeLimitActivityReceiveItem> chosen;
  if (const auto taken = Find("GetOrder")) {
    const auto cells = taken->GetAllInChildren<TimeLimitActivityReceiveItem>();
    const auto& current = Scura()->CurReceiveingOrder;
    for (const auto& cell : cells) {
      if (current && cell->Bean() && cell->Bean()->taskId == current->taskId) chosen = cell;
    }
    if (!chosen && !cells.empty()) chosen = cells.front();
  }
  if (chosen) choose(chosen->Toggle(), chosen->Bean());
  StartRoutine(ScrollBoard(false));
}

// Waits for the end of the frame so that the layout can take in cells just added before the
// position is set. A vertical position of 1 is the top, used when no order is taken, and 0 is the
// bottom.
Task<> TimeLimitActivityView::ScrollBoard(bool top) {
  co_await EndOfFrame();
  if (const auto root = Find("OrderRoot")) {
    if (const auto scroll = root->Get<engine::ScrollView>())
      scroll->SetNormalizedPosition(Vec2(0, top ? 1 : 0));
  }
}

void TimeLimitActivityView::OnItemToggleChange(const Ref<protos::QuenloLibraryTaskBean>& order) {
  if (!order) return;
  _curChooseBean = order;
  ShowDescription(*order);
  if (ScuraUtility::Is(*order, GridState::RECEIVE)) {
    // Remembered in the module so that the next ChooseDefault comes back to this order after a
    // rebuild.
    Scura()->CurReceiveingOrder = order;
    EventSystem::Instance().Dispatch(LocalMessageType::RefreshLimitActivity);
  }
  ShowDetail(*order);
}

void TimeLimitActivityView::ShowDescription(const protos::QuenloLibraryTaskBean& order) {
  const auto desc = Find<Text>("DescTxt");
  if (!desc) return;
  // A waiting grid has one fixed text and needs no table row. For the other states a missing row
  // leaves the former text standing.
  if (ScuraUtility::Is(order, GridState::DISCARD))
    return desc->SetText(Game::Localize("UI_TActivityQuenlo_shalou_1"));
  const auto row = TActivityQuenloLibrary_Data::Get(order.primaryKey);
  if (!row) return;
  desc->SetText(ScuraUtility::GetDescText(order, *row));
}

// Hides the parts of every state first, then shows those of the order's own: waiting, offered, or
// else taken. A part added for one state must join the hidden list, or it would stay visible after
// another order is picked.
void TimeLimitActivityView::ShowDetail(const protos::QuenloLibraryTaskBean& order) {
  for (const char* hidden : {"OperaTime", "OperaGet", "OperaDiscard", "OperaReceive", "Discard",
                             "NoDiscard", "ShowItemNum", "ShowItem"})
    SelfSetActive(Find(hidden), false);
  const auto row = TActivityQuenloLibrary_Data::Get(order.primaryKey);
  const auto icon = Find<Image>("ShowGetItem");
  SelfSetActive(Find("ShowGetItem"), true);
  if (ScuraUtility::Is(order, GridState::DISCARD)) {
    SelfSetActive(Find("Discard"), true);
    SelfSetActive(Find("OperaDiscard"), true);
    if (icon) LoadSprite(icon, std::string(kWaitIcon));
    const auto& waiting = Scura()->AllGiveUpTimerDic();
    if (const auto found = waiting.find(order.taskId); found != waiting.end()) {
      if (const auto timer = Find("ShowDiscardTimeTxt")) AddTimerComponent(timer, found->second);
    }
  } else {
    SelfSetActive(Find("NoDiscard"), true);
    if (icon && row) LoadSprite(icon, row->TsakIcon);
    if (ScuraUtility::Is(order, GridState::GET)) {
      SelfSetActive(Find("OperaGet"), true);
      SelfSetActive(Find("ShowItemNum"), true);
      if (const auto count = Find<Text>("ShowItemNum"))
        count->SetText(std::to_string(order.completeNumber));
    } else {
      SelfSetActive(Find("OperaReceive"), true);
      SelfSetActive(Find("ShowItem"), true);
      if (const auto fill = Find<Image>("ShowItemSliderFill")) {
        // The cast avoids whole-number division: 3 of 12 fills 0.25 of the bar, not 0. A
        // completeNumber of 0 gives a full bar instead of a division by zero.
        fill->SetFillAmount(order.completeNumber > 0
                                ? static_cast<float>(order.currentNumber) / order.completeNumber
                                : 1);
      }
      if (const auto value = Find<Text>("ShowValueTxt"))
        value->SetText(Format("{0}/{1}", order.currentNumber, order.completeNumber));
      RestartDeadline(order);
    }
    CheckTaskTypeConfig(0, Find<Text>("ShowRankTxt"), order.rewardNumber);
  }
  // Written for every state, from the same pay value that Reset compares with the player's
  // balance.
  if (const auto price = Find<Text>("OperaBtnTxt")) price->SetText(std::to_string(order.pay));
}

// This timer only feeds the panel's label. Unlike the taken cell's deadline, its end just clears
// the id and asks for no re-set. With less than one second left no timer is opened and the label
// is not attached.
void TimeLimitActivityView::RestartDeadline(const protos::QuenloLibraryTaskBean& order) {
  if (_curReceiveTimeID != 0 && Timer::IsTimerOpen(_curReceiveTimeID))
    Timer::CloseOneTimer(_curReceiveTimeID);
  _curReceiveTimeID = 0;
  const int seconds = ScuraSecondsUntil(order.getTaskFinishTime);
  if (seconds < 1) return;
  _curReceiveTimeID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                                    {this, [this](const Payload&) {
                                                       Timer::CloseOneTimer(_curReceiveTimeID);
                                                       _curReceiveTimeID = 0;
                                                     }});
  if (const auto label = Find("ShowEndTimeTxt")) AddTimerComponent(label, _curReceiveTimeID);
}

// The order's taskId is sent as the grid id, as in the give-up and re-set requests. The board
// changes only when OnTaken gets the reply.
void TimeLimitActivityView::Take() {
  PlayNormalUIBtnSound();
  if (!_curChooseBean) return;
  protos::GetTask_C request;
  request.gridId = _curChooseBean->taskId;
  NetManager::Post(request);
}

void TimeLimitActivityView::Go() {
  PlayNormalUIBtnSound();
  if (!_curChooseBean || !ScuraUtility::Is(*_curChooseBean, GridState::RECEIVE)) return;
  // A reference of its own keeps the order for the jump, whatever closing the window does to
  // _curChooseBean.
  const auto order = _curChooseBean;
  CloseView();
  Skip::ByTask(order);
}

void TimeLimitActivityView::GiveUp() {
  PlayNormalUIBtnSound();
  if (!_curChooseBean) return;
  // The grid id is copied out and the callback has no owner, so confirming gives up the order
  // chosen when the tip opened and never touches this view.
  const int gridId = _curChooseBean->taskId;
  Tip::P2(Game::Localize("txt_breakcontract_tip"),
          {kNoOwner,
           [gridId] {
             protos::GiveUpTask_C request;
             request.gridId = gridId;
             NetManager::Post(request);
           }},
          {}, Game::Localize("btn_breakcontract"), Game::Localize("btn_cancel"), "ui_tips");
}

void TimeLimitActivityView::Reset() {
  PlayNormalUIBtnSound();
  if (!_curChooseBean) return;
  const int price = _curChooseBean->pay;
  // A balance equal to the price is enough: with a price of 50, a balance of 50 posts the request,
  // while 49 opens the diamond tip and sends nothing.
  if (Injected<ICurrencyDataModule>()->GetCurrencyNum(CurrencyType::Di) < price) {
    Tip::CommonDiamondTip(price, {this, [this] { CloseView(); }});
    return;
  }
  protos::ReSetTaskWithGiveTimeFinish_C request;
  request.gridId = _curChooseBean->taskId;
  request.isPay = true;
  NetManager::Post(request);
}

}  // namespace thornvale
