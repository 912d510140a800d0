/*
 * Fills a popup with two faces from a shared data module and redraws it as server replies arrive.
 * onOpen stores the activity, draws the face that _curType selects, then binds the message events,
 * and OnReply redraws just the parts that a reply touches. The view rereads tasks, gifts and score
 * from the module whenever it draws, so a redraw needs no data passed along. CreatRewardView has
 * to run before RefreshGiftInfo, which fills the cells it made. A claimed task travels from its
 * row to the view as a TimeLimitDuplicateDrop event, and the score bar moves a moment later.
 */
#include "instances/duplicates/time_limit_duplicate_award_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "guide/arrow_helper.h"
#include "instances/duplicate_run.h"
#include "instances/duplicates/duplicate_gift_ui_item.h"
#include "instances/duplicates/time_limit_duplicate_rank_list.h"
#include "instances/instance_data_module.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "protos/duplicate.h"
#include "protos/ranking.h"
#include "protos/task_records.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/KillTime.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control.h"
#include "ui/drop_setting.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kView[] = "TimeLimitDuplicateAwardView";
constexpr char kHome[] = "InstanceEntryView";
constexpr int kMajorCity = 100000;
// These three states are compared with both a task's taskState and a gift's giftState, so a change
// here affects the rows, the strip's scrolling and the hand alike.
constexpr int kClaimed = 0;
constexpr int kRunning = 1;
constexpr int kClaimable = 2;
constexpr int kScoreItem = 52009998;
constexpr float kRetrySeconds = 10;
constexpr float kHandDelay = 4;
constexpr float kBarSeconds = 0.5f;
// Longer than the bar's own tween: the redraw waits this many seconds after the drop starts, and
// only then does the bar begin to move.
constexpr float kRedrawAfterDrop = 1.5f;
// The width of the strip's window, and the most cells it shows without scrolling.
constexpr int kStripWidth = 1220;
constexpr int kCellsInView = 7;

bool AGuideRuns() { return Game::Guide()->HasGoingGuide(); }

// An id without a table row gives an empty title, so callers can put the result straight into a
// localized text.
std::string IslandTitle(int instanceId) {
  const auto row = Instance_Data::Get(instanceId);
  return row ? Game::Localize(TableExtension::Title(*row)) : std::string();
}

// The id is the one-based number that CreatRewardView binds to a gift cell, not an index into
// _giftUIItemLst.
void Hand(int binderId) {
  ArrowHelper::Handle_To_UI_Only(kView, binderId, ArrowSetting::DelayedTimeSetting(kHandDelay));
}

}  // namespace

// --- A task row ---

std::string TimeLimitDuplicateAwardItem::TaskText() const {
  const auto& row = *_tabledata;
  switch (row.TaskType) {
    case 21:
      return Game::Localize(row.TaskTxT, row.CompleteNumber);
    case 19:
      return Game::Localize(row.TaskTxT, IslandTitle(row.DupID));
    default:
      break;
  }
  // The checks run in order, so a TargetId of 0 takes the general wording whatever the type is. A
  // target whose table row isn't found stays an empty string and the text is still built.
  std::string target;
  if (row.TargetId == 0) {
    target = Game::Localize("dailyTask_TargetId_0");
  } else if (row.TaskType == 12) {
    if (const auto level = KillTime_Level::Get(row.TargetId)) target = Game::Localize(level->Name);
  } else if (row.TaskType == 16 || row.TaskType == 22) {
    target = Game::Localize(row.TaskTxT);
  } else if (const auto item = Item_items::Get(row.TargetId)) {
    target = Game::Localize(item->name);
  }
  return Game::Localize(row.TaskTxT, row.CompleteNumber, target);
}

// Binds this cell to a task. The list reuses cells, so the cell may still show another task, and
// each known state has to set the buttons, the name and the progress again. With a null task or
// row the fields are stored and the widgets keep what they showed.
void TimeLimitDuplicateAwardItem::SetData(const Ref<protos::DuplicateItem>& task,
                                          const Ref<TimeLimitDuplicate_Task>& row) {
  _data = task;
  _tabledata = row;
  if (!task || !row) return;
  const std::string name = TaskText();
  SetContent(Find<Text>("NoReceive/IntegralTxt"), std::to_string(task->awardNum));
  LoadSprite(Find<Image>("Icon"), row->TsakIcon == "activity_icon_nvwujishi"
                                      ? "Texture/Duplicate/activityIcon/activity_icon_nvwujishi"
                                      : row->TsakIcon);
  SetContent(Find<Text>("Progress"), Format("{0}/{1}", task->curNum, task->sum));
  OnClick("NoReceive/ReceiveBtn", {this, &TimeLimitDuplicateAwardItem::OnReceiveBtnClick});
  OnClick("NoReceive/Find", {this, &TimeLimitDuplicateAwardItem::OnFindBtnClick});
  OnClick("NoReceive/FindBig", {this, &TimeLimitDuplicateAwardItem::OnFindBtnClick});
  // Sets both halves of the row and all three buttons each time, because a reused cell may come
  // from a claimed task, which hides NoReceive. Exactly one of claim and find ends up visible.
  const auto showButtons = [this](bool claim) {
    SelfSetActive(Find("NoReceive"), true);
    SelfSetActive(Find("Receive"), false);
    SelfSetActive(Find("NoReceive/ReceiveBtn"), claim);
    SelfSetActive(Find("NoReceive/Find"), !claim);
    SelfSetActive(Find("NoReceive/FindBig"), !claim);
  };
  switch (task->taskState) {
    case kClaimable:
      showButtons(true);
      SetContent(Find<Text>("Name"), "<color=#95653b>" + name + "</color>");
      break;
    case kRunning:
      showButtons(false);
      SetContent(Find<Text>("Name"), "<color=#95653b>" + name + "</color>");
      break;
    case kClaimed:
      SelfSetActive(Find("NoReceive"), false);
      SelfSetActive(Find("Receive"), true);
      // Clears the "cur/sum" text written above, so this has to stay after that call.
      SetContent(Find<Text>("Progress"), "");
      SetContent(Find<Text>("Name"), "<color=#54ac76>" + name + "</color>");
      break;
    default:
      break;
  }
}

// Sends the claim and, on a reply, hands the score to the view as an event instead of calling it.
// The guard compares task ids rather than using a flag, so a cell that has been reused for another
// task can still claim that one.
void TimeLimitDuplicateAwardItem::OnReceiveBtnClick() {
  PlayNormalUIBtnSound();
  if (!_claiming.empty() && _claiming == _data->taskID) return;
  _claiming = _data->taskID;
  protos::LimitFinishTask_C request;
  request.taskId = _data->taskID;
  request.activityType = _data->duplicateID;
  // Score and position are read before the request goes out. By the time the reply comes the list
  // may have been redrawn and this cell may hold another task or sit elsewhere, so the callback
  // uses the copies.
  const int score = _data->awardNum;
  const auto icon = Find("NoReceive/scoreIcon");
  const Vec2 from = icon ? Vec2(icon->Position()) : Vec2{};
  NetManager::Post(request,
                   {this,
                    [this, score, from](const Ref<protos::LimitFinishTask_S>& reply) {
                      // Cleared on every reply, even a null one, and in the failure callback
                      // below; otherwise this task could not be claimed again from this cell.
                      _claiming.clear();
                      if (!reply) return;
                      EventSystem::Instance().Dispatch(LocalMessageType::TimeLimitDuplicateDrop,
                                                       DuplicateScoreDrop{score, from});
                    }},
                   {this, [this](int) { _claiming.clear(); }});
  Game::Sdk()->ViewButtonClick(kView, "DuplicateReceiveTask_领取副本排行榜任务", _data->taskID);
}

// Decides between opening the entry page, skipping to the task's place and only telling the player
// where to go. The order matters: types 20 and 22 in the major city, and type 19 anywhere, are
// settled before the island checks.
void TimeLimitDuplicateAwardItem::OnFindBtnClick() {
  PlayNormalUIBtnSound();
  const auto islands = Injected<IInstanceDataModule>();
  const auto& row = *_tabledata;
  if ((row.TaskType == 20 || row.TaskType == 22) && islands->InstanceId() == kMajorCity)
    return void(OpenView(kHome, row.DupID));
  if (row.TaskType == 19) return void(OpenView(kHome, row.TargetId));
  // A ForceInstanceid of 0 means that the row names no island, and the task's own duplicate is
  // used for the tip.
  const int target = row.ForceInstanceid != 0 ? row.ForceInstanceid : _data->duplicateID;
  if (islands->ExistMajorCity())
    return Tip::T(Game::Localize("tip_qianwangdituxunzhao", IslandTitle(target)));
  // The skip happens when no island is forced or the player already stands on it. With
  // ForceInstanceid 300 and the player on 200, the view stays open and the tip names island 300.
  if (row.ForceInstanceid == 0 || row.ForceInstanceid == islands->InstanceId()) {
    BaseUIView::CloseView(kView);
    return Skip::ByTask(_tabledata);
  }
  Tip::T(Game::Localize("tip_qianwangdituxunzhao", IslandTitle(row.ForceInstanceid)));
}

// --- The task list ---

void TimeLimitDuplicateAwardEnScroll::Awake() {
  baseObject::Awake();
  scroller = Get<RecyclingList>();
  if (scroller && scroller->Scroll()) {
    // A tip stays where it was opened while the rows move under it, so the start of a scroll
    // closes it.
    scroller->Scroll()->onScrollingChanged.Add({this, [](bool scrolling) {
                                                  if (scrolling) TipControl::CloseTip();
                                                }});
  }
}

// Stores the id before showing, because FillRow gets nothing but a cell and an index and looks the
// task up again by this id. Calling it again redraws the list with the current count.
void TimeLimitDuplicateAwardEnScroll::StartShow(int instanceId) {
  _instanceId = instanceId;
  if (!scroller) return;
  scroller->Show(static_cast<int>(_dataModule->GetInstanceTaskList(instanceId).size()),
                 {this, &TimeLimitDuplicateAwardEnScroll::FillRow});
}

void TimeLimitDuplicateAwardEnScroll::FillRow(Handle<Node> cell, int index) {
  const auto& tasks = _dataModule->GetInstanceTaskList(_instanceId);
  // The count was fixed in StartShow, while the list is read afresh here and may have become
  // shorter since. A cell past the end is left as it is.
  if (index >= std::ssize(tasks)) return;
  const auto& task = tasks[index];
  // The row component is added the first time a cell is filled and found again when the cell is
  // reused, so its _claiming value outlives a change of task.
  cell->GetOrAdd<TimeLimitDuplicateAwardItem>()->SetData(
      task, TimeLimitDuplicate_Task::Get(task->pramaryKey));
}

// --- The view ---

int TimeLimitDuplicateAwardView::D() const { return activityData ? activityData->instanceId : 0; }

void TimeLimitDuplicateAwardView::InitUI() {
  _groupTog = Find<Toggle>("GroupTog");
  _rankTog = Find<Toggle>("RankTog");
  _rankList = Find<TimeLimiteDuplicateRankEnScroll>("RankScroll");
  _taskList = Find<TimeLimitDuplicateAwardEnScroll>("TaskScroll");
  SetOnValueChange(_groupTog, {this, [this](bool on) {
                                 // Changing tabs may also report the tab that turns off; only the
                                 // one that turns on plays the sound and loads its list.
                                 if (!on) return;
                                 PlayUISound("1067");
                                 ShowGroupRanking();
                               }});
  SetOnValueChange(_rankTog, {this, [this](bool on) {
                                if (!on) return;
                                PlayUISound("1067");
                                ShowFinalRanking();
                              }});
}

// Sets up one opening. The activity has to be stored before anything is drawn, since D() reads it,
// and the events are bound only after the first draw. Without an activity it logs and closes
// before it touches any widget.
void TimeLimitDuplicateAwardView::onOpen(const Payload& arg) {
  const auto args = arg.GetOr<TimeLimitDuplicateAwardArgs>();
  _curType = static_cast<int>(args.type);
  awardviewdata = args.data;
  activityData = awardviewdata ? awardviewdata->localAcitivityData : nullptr;
  curInstanceId = awardviewdata ? awardviewdata->curinstanceid : 0;
  progress = args.progress;
  if (!activityData) {
    Log::Error("{0} was opened without a duplicate", kView);
    return CloseView();
  }
  // Drops the items and handles of an earlier opening first, so that CreatRewardView doesn't
  // release cells that are already gone.
  ClearItem();
  _giftUIItemLst.clear();
  firstGiftItem = {};
  if (!activityData->awardViewBg.empty())
    AddItem(activityData->awardViewBg, GetDict("AwardBgParent"));
  // Both stay empty when there is no ranking background, and CheckRankOrGroupIsOpen is then given
  // empty handles.
  _groupBg = _rankBg = {};
  if (!activityData->rankViewBg.empty()) {
    const auto background = AddItem(activityData->rankViewBg, GetDict("RankBgParent"));
    _groupBg = ViewTools::FindByPath(background, "CommonBg5/GameObject/Image (2)");
    _rankBg = ViewTools::FindByPath(background, "CommonBg5/GameObject/Image (3)");
  }
  SelfSetActive(GetDict("Group"), activityData->RankViewData != 0);
  ResetFace();
  OnClick("RankToAwardBtn", {this, [this] {
                               _curType = static_cast<int>(DuplicateEntryType::TaskRewards);
                               ResetFace();
                             }});
  OnClick("CloseAwardBtn", {this, [this] { CloseView(); }});
  OnClick("BgBtn", {this, [this] { CloseView(); }});
  OnClick("skipButton", {this, &TimeLimitDuplicateAwardView::OnSkip});
  for (const EventId id :
       {EventId(protos::GetDuplicateAward_C::kId), EventId(protos::GetGroupPerson_C::kId),
        EventId(protos::GetRanking_C::kId), EventId(protos::LimitFinishTask_C::kId),
        EventId(protos::TryGetDuplicateGift_C::kId),
        EventId(LocalMessageType::TimeLimitDuplicateDrop)}) {
    BindEvent(id, {this, &TimeLimitDuplicateAwardView::OnReply});
  }
  DispatchEvent(LocalMessageType::EVENT_OPEN_TIMELIMITDUPLICATEAWARDVIEW);
  // The tabs can be switched only once a final ranking has arrived. OnReply repeats this test when
  // the ranking reply comes, so an early opening unlocks later.
  const bool ranked = !_dataModule->GetFinalRankingList(D()).empty();
  if (_groupTog) _groupTog->interactable = ranked;
  if (_rankTog) _rankTog->interactable = ranked;
  OnConnect();
  // The ranking face builds no gift strip of its own, but the hand may point at a ready gift.
  if (_giftUIItemLst.empty()) {
    CreatRewardView();
    RefreshGiftInfo();
  }
  ShowHandleUI();
  DispatchEvent(LocalMessageType::FinishOpenUITask, std::string(kView));
}

// Any type other than GroupRankings ends on the task face, including the default of 0 if no other
// type was passed.
void TimeLimitDuplicateAwardView::ResetFace() {
  if (_curType == static_cast<int>(DuplicateEntryType::GroupRankings)) return ShowRankFace();
  ShowTaskFace();
}

void TimeLimitDuplicateAwardView::ShowRankFace() {
  SelfSetActive(GetDict("RankBg"), true);
  SelfSetActive(GetDict("AwardBg"), false);
  AddTimerComponent(GetDict("EndTimeRankTxt"),
                    ActivityDataService->ActivityTimeID(ActivityType::Duplicate, D()));
  _dataModule->CheckRankOrGroupIsOpen(_rankTog, _groupTog, _rankBg, _groupBg);
  // The ranking face opens on the group's tab.
  if (_groupTog && !_groupTog->IsOn()) _groupTog->SetOnSilently(true);
  ShowGroupRanking();
}

// Rebuilds the whole face. The gift cells come first, because RefreshGiftInfo fills them and
// showawardtips opens its tip on the first one. If the activity isn't known it returns after
// switching the backgrounds.
void TimeLimitDuplicateAwardView::ShowTaskFace() {
  SelfSetActive(GetDict("AwardBg"), true);
  SelfSetActive(GetDict("RankBg"), false);
  // The exchange zeroes the id as the timer closes, so a later close or a return below can't act
  // on an old id.
  Timer::CloseOneTimer(std::exchange(timerid, 0));
  const auto activity = ActivityDataService->GetActivityInfo(ActivityType::Duplicate, D());
  if (!activity) return;
  const int seconds = TimeUtil::GetSecond(DuplicateRunEnd(*activity));
  if (seconds > 0) {
    timerid = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {});
    AddTimerComponent(GetDict("EndTimeTxt"), timerid);
  }
  CreatRewardView();
  if (_taskList) _taskList->StartShow(D());
  RefreshGiftInfo();
  RefreshProgressInfo();
  showawardtips();
}

void TimeLimitDuplicateAwardView::ShowGroupRanking() {
  if (_rankList) _rankList->StartShow(D(), TimeLimiteDuplicateRankEnScroll::kGroup);
  // Rank 0 stands for no rank yet and is shown as a question mark.
  const int rank = _dataModule->MineRankValue(D());
  if (const auto pic = GetDict("RankBgPic")) {
    if (const auto label = pic->GetInChildren<Text>(Include::Inactive))
      label->SetText(rank == 0 ? "?" : std::to_string(rank));
  }
}

void TimeLimitDuplicateAwardView::ShowFinalRanking() {
  if (_rankList) _rankList->StartShow(D(), TimeLimiteDuplicateRankEnScroll::kFinal);
}

// While the face's list is still empty, asks again every ten seconds.
void TimeLimitDuplicateAwardView::OnConnect() {
  RemoveOneTimer(std::exchange(connectTimerId, 0));
  const bool tasks = _curType == static_cast<int>(DuplicateEntryType::TaskRewards);
  const auto empty = [this, tasks] {
    return tasks ? _dataModule->GetInstanceTaskList(D()).empty()
                 : _dataModule->GetGroupRankingList(D()).empty();
  };
  if (!empty()) return;
  // One timer at a time: the old one is removed above, and this one clears its id when it fires.
  // The wait keeps the list chosen when it began, while the OnConnect call at the end reads
  // _curType again. The chain stops as soon as the list has entries; the reply itself is drawn by
  // OnReply.
  connectTimerId =
      RegTimerOneWithSecond(kRetrySeconds, {this, [this, tasks, empty](const Payload&) {
                                              connectTimerId = 0;
                                              if (!empty()) return;
                                              if (tasks) {
                                                _dataModule->RequestTaskRewards(activityData);
                                              } else {
                                                _dataModule->RequestGroupRankings(activityData);
                                              }
                                              OnConnect();
                                            }});
}

// Builds the strip anew: one leading cell for the total, then one cell per gift, so n gifts make n
// + 1 cells. Gift i of the list sits at _giftUIItemLst[i] but is bound under the id i + 1. The
// cells are still blank afterwards, until RefreshGiftInfo runs.
void TimeLimitDuplicateAwardView::CreatRewardView() {
  for (const auto& cell : _giftUIItemLst) ReleaseItem(cell->GetNode());
  if (firstGiftItem) ReleaseItem(firstGiftItem->GetNode());
  _giftUIItemLst.clear();
  firstGiftItem = {};
  const int n = static_cast<int>(_dataModule->GetInstanceGiftList(D()).size());
  const auto root = GetDict("GiftRoot");
  if (n == 0 || !root) return;
  firstGiftItem = AddItem<DuplicateGiftUIItem>(kGiftCell, root);
  for (int i = 1; i <= n; ++i) {
    const auto cell = AddItem<DuplicateGiftUIItem>(kGiftCell, root);
    _giftUIItemLst.push_back(cell);
    UIDataBinder::DynamicBindProxy(i, gameobject, cell->GetNode());
  }
  // Up to seven cells are spread over the window, counting 96 for each; more get a fixed gap and
  // scroll. With n = 4 there are 5 cells: (1220 - 480) / 4 - 5 = 180. With n = 7 there are 8 cells
  // and the gap is 60. An n of 0 has returned above, so the division holds.
  if (const auto layout = root->Get<LinearLayout>())
    layout->gap =
        n + 1 > kCellsInView ? 60.F : static_cast<float>((kStripWidth - 96 * (n + 1)) / n - 5);
  // The width read next depends on the new cells and gap, so the layout has to be rebuilt before
  // it. Content and bar are then sized from that width.
  RebuildLayout(root);
  const float width = root->Size().x;
  const auto content = GetDict("Content");
  if (content) content->SetSize({width + 50, content->Size().y});
  if (const auto bar = GetDict("AwardSlider")) bar->SetSize({width - 100, bar->Size().y});
  if (!content) return;
  // While a guide runs the strip is moved to its far end and progress is left unused, so no hand
  // of its own competes with the guide. A width of 1600 gives x = -380.
  if (AGuideRuns()) return content->SetLocalPosition({-(width - kStripWidth), 0, 0});
  ScrollOnce(n, width);
}

// Scrolls to the first gift that isn't claimed yet, once per opening. A positive progress works as
// the permit and is zeroed at once, so later rebuilds after a reply don't move the strip under the
// player.
void TimeLimitDuplicateAwardView::ScrollOnce(int n, float width) {
  if (progress <= 0) return;
  progress = 0;
  const auto& gifts = _dataModule->GetInstanceGiftList(D());
  const auto open = std::ranges::find_if(gifts, [](const auto& gift) {
    return gift->giftState == kRunning || gift->giftState == kClaimable;
  });
  // With every gift claimed the last one is used.
  const int a = open == gifts.end() ? n - 1 : static_cast<int>(open - gifts.begin());
  const auto content = GetDict("Content");
  if (a < kCellsInView) {
    content->SetLocalPosition({0, 0, 0});
  } else {
    // Moves by the gift's share of the hidden width. With n = 12, a = 8 and width 2000 it is 9 /
    // 12 * 780 = 585, so x = -585; the last gift gives the full 780.
    const float x = static_cast<float>(a + 1) / static_cast<float>(n) * (width - kStripWidth);
    content->SetLocalPosition({-x, 0, 0});
  }
  Hand(a + 1);
}

void TimeLimitDuplicateAwardView::RefreshGiftInfo() {
  const auto& gifts = _dataModule->GetInstanceGiftList(D());
  // The cells were made from an earlier copy of the list. If the counts differ, index i would no
  // longer match or would run past the end, so nothing is filled until the strip is rebuilt.
  if (gifts.size() != _giftUIItemLst.size()) return;
  const auto check = ViewTools::FindByPath(gameobject, "AwardBg/Scroll View/FxHideCheck");
  const float hideFx_x = check ? std::abs(check->Position().x) : 0;
  const int score = _dataModule->GetInstanceStageScore(D());
  std::vector<AssetsEntry> rewards;
  bool scoreShown = false;
  for (size_t i = 0; i < gifts.size(); ++i) {
    const auto row = TimeLimitDuplicate_ProgressReward::Get(gifts[i]->giftID);
    if (!row || row->Reward.empty()) continue;
    const auto parsed = CovertToMultAssets(row->Reward);
    rewards.insert(rewards.end(), parsed.begin(), parsed.end());
    _giftUIItemLst[i]->SetData(gifts[i], D(), hideFx_x);
    // Only the first gift above the current score shows that score. With gifts at 100, 250 and 400
    // and a score of 180, it is the one at 250; a score of 400 or more marks none.
    if (!scoreShown && row->Integral > score) {
      _giftUIItemLst[i]->SetValurAndCurTxt(score);
      scoreShown = true;
    }
  }
  // The leading cell gets the last gift together with the rewards of all filled gifts, merged into
  // one list.
  if (!gifts.empty() && firstGiftItem)
    firstGiftItem->SetLast(gifts.back(), D(), hideFx_x, MergeAllAssets(rewards));
}

// Each gift owns an equal share of the bar, filled by the score between it and the one before.
void TimeLimitDuplicateAwardView::RefreshProgressInfo() {
  const auto bar = Find<Slider>("AwardSlider");
  const auto& gifts = _dataModule->GetInstanceGiftList(D());
  if (!bar) return;
  const auto score = static_cast<float>(_dataModule->GetInstanceStageScore(D()));
  const auto n = static_cast<float>(gifts.size());
  float value = gifts.empty() ? 0 : 1;
  int previous = 0;
  for (size_t i = 0; i < gifts.size(); ++i) {
    const auto row = TimeLimitDuplicate_ProgressReward::Get(gifts[i]->giftID);
    const int integral = row ? row->Integral : 0;
    // With three gifts at 100, 300 and 600 and a score of 150, the second is the first above it:
    // part = 50 / 200 = 0.25, and the bar stands at 1/3 + 0.25/3, about 0.42. A score that equals
    // a gift's threshold fills that gift's share exactly. Past the last gift the value stays 1,
    // and without gifts it is 0.
    if (integral > score) {
      const float part = (score - static_cast<float>(previous)) /
                         static_cast<float>(std::max(integral - previous, 1));
      value = static_cast<float>(i) / n + part / n;
      break;
    }
    previous = integral;
  }
  // Starts from the value now shown, so a redraw in the middle continues smoothly. The bar is set
  // silently to keep its change handlers quiet, and checked at each step because it may be gone
  // before the tween ends.
  TweenValue(bar->Value(), value, kBarSeconds, {this, [bar](float shown) {
                                                  if (bar) bar->SetValueSilently(shown);
                                                }});
}

// Opens the first cell's tip once a day for each duplicate. The stored map goes from the instance
// id to the day of the year last shown, and is saved before the tip opens.
void TimeLimitDuplicateAwardView::showawardtips() {
  const auto storage = Game::Storage();
  auto days =
      storage->UserLoad<std::map<std::string, int>>(StorageTag::TimeLimitDuplicate_FirstOpenPerDay);
  const int today = TimeUtil::Now().DayOfYear();
  const std::string key = std::to_string(D());
  if (days[key] == today) return;
  days[key] = today;
  storage->UserSave(StorageTag::TimeLimitDuplicate_FirstOpenPerDay, days);
  if (firstGiftItem) firstGiftItem->TipShow();
}

// Points the hand at one thing at most: the first task if it can be claimed, otherwise the first
// claimable gift. Only the head of the task list is looked at. A running guide has priority over
// both.
void TimeLimitDuplicateAwardView::ShowHandleUI() {
  if (AGuideRuns()) return;
  const auto& tasks = _dataModule->GetInstanceTaskList(D());
  if (!tasks.empty() && tasks.front()->taskState == kClaimable) {
    if (const auto hand = GetDict("handPos"))
      ArrowHelper::Handle_To_UI_Only(hand, ArrowSetting::DelayedTimeSetting(kHandDelay), kView);
    return;
  }
  const auto& gifts = _dataModule->GetInstanceGiftList(D());
  const auto ready = std::ranges::find(gifts, kClaimable, &protos::DuplicateGiftItem::giftState);
  if (ready == gifts.end()) return;
  const int i = static_cast<int>(ready - gifts.begin());
  const int n = static_cast<int>(gifts.size());
  if (const auto content = GetDict("Content")) {
    // The scroll view is expected two levels above the content. Its position runs from 0 to 1:
    // with n = 5 and i = 1 it is 2 / 4 = 0.5. Fewer than two gifts use 0, which also avoids
    // dividing by zero.
    if (const auto scroll = content->Parent() ? content->Parent()->Parent() : Handle<Node>()) {
      if (const auto view = scroll->Get<ScrollView>())
        view->SetNormalizedPosition(
            {n < 2 ? 0.F : static_cast<float>(i + 1) / static_cast<float>(n - 1), 0});
    }
  }
  // The strip can hold fewer cells than there are gifts, for instance none when GiftRoot is
  // missing.
  if (i < std::ssize(_giftUIItemLst))
    ArrowHelper::Handle_To_UI_Only(_giftUIItemLst[i]->GetNode(),
                                   ArrowSetting::DelayedTimeSetting(kHandDelay), kView);
}

// Flies the score from the row's place to the leading cell, then redraws the bar with a delay, so
// that the bar grows after the drop and not before it.
void TimeLimitDuplicateAwardView::UpdateDuplicateTask(int score, Vec2 position) {
  dropList = {{kScoreItem, score}};
  DropSetting drop(kScoreItem, score, true);
  drop.ScreenOriginPos = position;
  if (firstGiftItem) drop.flyEndPos = Vec2(firstGiftItem->GetNode()->Position());
  drop.PosType = PosType::Screen;
  drop.jumpDirection = TipDirection::Right;
  drop.isStraightLineFly = true;
  DropHelper::Drop(drop, {});
  RegTimerOneWithSecond(kRedrawAfterDrop,
                        {this, [this](const Payload&) { RefreshProgressInfo(); }});
}

// On the duplicate's own island there is nowhere to go, so it closes with a tip. Elsewhere it
// opens the entry page for the island that the module returns for this duplicate.
void TimeLimitDuplicateAwardView::OnSkip() {
  PlayNormalUIBtnSound();
  if (_islands->InstanceId() == D()) {
    CloseView();
    return Tip::T(Game::Localize("TimeLimitDuplicate_SameInstanceID"));
  }
  OpenView(kHome, _islands->GetCurrentInstanceId(D()));
  CloseView();
}

// The events are identified by the request's id, not the reply's. Replies about tasks and gifts
// are ignored on the ranking face; nothing is lost, since switching back redraws the task face
// from the module.
void TimeLimitDuplicateAwardView::OnReply(const EventObject& event) {
  if (event.Is(LocalMessageType::TimeLimitDuplicateDrop)) {
    if (event.m_eventData.Is<DuplicateScoreDrop>()) {
      const auto drop = event.Data<DuplicateScoreDrop>();
      UpdateDuplicateTask(drop.score, drop.position);
    }
    return;
  }
  const bool tasksShown = _curType == static_cast<int>(DuplicateEntryType::TaskRewards);
  if (event.Is(protos::GetDuplicateAward_C::kId) && tasksShown) {
    // This reply can change the number of gifts, so the strip is rebuilt before it is filled.
    CreatRewardView();
    if (_taskList) _taskList->StartShow(D());
    RefreshGiftInfo();
    RefreshProgressInfo();
  } else if (event.Is(protos::LimitFinishTask_C::kId) && tasksShown) {
    // The score bar is left out here on purpose of order: the row's drop event redraws it after
    // the flight.
    if (_taskList) _taskList->StartShow(D());
    RefreshGiftInfo();
  } else if (event.Is(protos::TryGetDuplicateGift_C::kId) && tasksShown) {
    RefreshGiftInfo();
    RefreshProgressInfo();
  } else if (event.Is(protos::GetGroupPerson_C::kId)) {
    if (_groupTog && _groupTog->IsOn()) ShowGroupRanking();
  } else if (event.Is(protos::GetRanking_C::kId)) {
    const bool ranked = !_dataModule->GetFinalRankingList(D()).empty();
    if (_groupTog) _groupTog->interactable = ranked;
    if (_rankTog) _rankTog->interactable = ranked;
    if (_rankTog && _rankTog->IsOn()) ShowFinalRanking();
  }
}

void TimeLimitDuplicateAwardView::onClose() {
  BasePopup::onClose();
  Log::Guard([this] {
    Timer::CloseOneTimer(std::exchange(timerid, 0));
    RemoveOneTimer(std::exchange(connectTimerId, 0));
    // The handles are let go before ClearItem releases the items they point to, and both timers
    // are closed first so that neither fires into a closed view.
    _giftUIItemLst.clear();
    firstGiftItem = {};
    ClearItem();
  });
  CloseView("WorkNodeView_ArrowGuide2");
  TipControl::CloseTip();
}

}  // namespace thornvale
