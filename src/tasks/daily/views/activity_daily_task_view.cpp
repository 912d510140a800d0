#include "tasks/daily/views/activity_daily_task_view.h"

#include <algorithm>
#include <limits>

#include "core/data_manager.h"
#include "core/zero_refresh_data_module.h"
#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "player/expend_discount_data.h"
#include "protos/daily_task.h"
#include "services/platform/sdk_service.h"
#include "tables/ActivityDailyTask.h"
#include "tables/Item.h"
#include "tables/KillTime.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/bar_cells.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using enum ActivityDailyState;

constexpr char kViewName[] = "ActivityDailyTaskView";
constexpr int kActivityBackgroundFrom = 200000;
constexpr uint32_t kNameColor = 0x95653b;
constexpr char kShortColor[] = "<color=#df4742ff>{0}</color>";
constexpr Color kGrayText{0.5f, 0.5f, 0.5f, 1};
constexpr float kCollapseDelay = 0.2f;
constexpr float kCollapseSeconds = 0.4f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kScoreFlight = 0.6f;
constexpr float kBarSeconds = 0.6f;
// How long the task list stays deaf after a claim has moved it: a second tap meant for the claimed
// task would otherwise land on the task that moved up under the finger.
constexpr double kListSettleSeconds = 0.5;

int TargetOf(const ActivityDailyTask_Data& row) { return std::atoi(row.TargetCount.c_str()); }

std::string TargetName(const ActivityDailyTaskVO& task) {
  const ActivityDailyTask_Data& row = *task.localDailyTaskData;
  if (row.TargetId == 0) return Game::Localize("dailyTask_TargetId_0");
  std::string key;
  switch (task.tasktype) {
    case TaskType::Population:
    case TaskType::CollectType:
      key = row.Title;
      break;
    case TaskType::BeachItemTap: {
      const Ref<KillTime_Level> level = KillTime_Level::Get(row.TargetId);
      key = level ? level->Name : std::string();
      break;
    }
    default: {
      const Ref<Item_items> item = Item_items::Get(row.TargetId);
      key = item ? item->name : std::string();
    }
  }
  return key.empty() ? key : Game::Localize(key);
}

// A claimed task's cell folds away after a moment, and hides once it is flat.
void FoldAway(const Handle<Node>& node) {
  DelayedCall(kCollapseDelay,
              {node,
               [node] {
                 TweenValue(1.0f, 0.0f, kCollapseSeconds,
                            {node, [node](float scale) { node->SetLocalScale({1, scale, 1}); }})
                     ->OnComplete({node, [node] { node->SetActive(false); }})
                     ->SetTarget(node);
               }})
      ->SetTarget(node);
}

// The list glides until the cell's middle stands at its own.
void ScrollToTheMiddle(const ScrollView& scroll, const Handle<Node>& cell) {
  const Handle<Node> content = scroll.content;
  const float middle = -cell->AnchoredPosition().y - cell->Size().y / 2;
  TweenValue(
      content->AnchoredPosition().y, middle, kScrollSeconds,
      {content,
       [content](float y) { content->SetAnchoredPosition({content->AnchoredPosition().x, y}); }})
      ->SetTarget(content);
}

// One request claims every finished task of the activity.
void ClaimTasksOf(int activityId) {
  const auto request = MakeRef<protos::GetDailyTaskReward_C>();
  request->getType = 0;
  request->activityId = activityId;
  EventSystem::Instance().Dispatch(LocalMessageType::RequestGetTask, request);
}

}  // namespace

// Above the highest box the bar is full; between two boxes it rises evenly.
float ActivityDailyTaskView::BarValue(const ActivityDailyData& page, int score) {
  if (score >= page.maxScore) return 1;
  const int count = static_cast<int>(page.rewardlist.size());
  if (count == 0) return 0;
  int passed = 0;
  int low = 0;
  int high = 0;
  for (const Ref<ActivityDailyRewardVO>& box : page.rewardlist) {
    const int integral = box->localrewardData->Integral;
    if (integral <= score) {
      ++passed;
      low = integral;
    } else if (high == 0) {
      high = integral;
    }
  }
  const float inSegment = high > low ? static_cast<float>(score - low) / (high - low) : 0;
  return (static_cast<float>(passed) + inSegment) / count;
}

void ActivityDailyTaskView::InitUI() {
  OnClick("oneKeyGetBtn", {this, &ActivityDailyTaskView::ClaimAll});
  if (const Handle<ScrollView> scroll = Find<ScrollView>("taskScrollView")) {
    // A scroll by hand, or with a key held, puts the tip away; the list moving by itself does not.
    scroll->onValueChanged.Add({this, [](Vec2) {
                                  if (engine::Input::TouchCount() > 0 ||
                                      engine::Input::AnyKeyHeld())
                                    TipControl::CloseTip();
                                }});
  }
}

void ActivityDailyTaskView::onOpen(const Payload& arg) {
  const Ref<ActivityDailyData> page = arg.As<ActivityDailyData>();
  if (!page) return CloseView();
  BindEvent(LocalMessageType::ZeroRefreshData, {this, [this] {
                                                  EventSystem::Instance().Dispatch(
                                                      LocalMessageType::RequestActivityDaliyTask,
                                                      dailydata->activityid);
                                                }});
  BindEvent(LocalMessageType::ResponseGetTask,
            {this, [this](const EventObject& event) {
               claims.Start(PlayClaims(event.Data<Ref<protos::GetDailyTaskReward_S>>()));
             }});
  BindEvent(LocalMessageType::ResponseGetReward,
            {this, [this](const EventObject& event) {
               OnBoxClaimed(event.Data<Ref<protos::TryGetDailyTaskGift_S>>());
             }});
  RefreshUI(page);
}

// A host opens the shown page again with each page that comes, as the turn of the day brings one;
// an open view otherwise takes no notice, and the page would go on showing the day before.
void ActivityDailyTaskView::OnOpenAgain(const Payload& arg) {
  if (const Ref<ActivityDailyData> page = arg.As<ActivityDailyData>()) RefreshUI(page);
}

void ActivityDailyTaskView::RefreshUI(const Ref<ActivityDailyData>& page) {
  StopClaims();
  dailydata = page;
  scoreId = 0;
  ClearItem();
  dailyTaskList.clear();
  rewardList.clear();
  boxesAsked.clear();
  listStillAt = 0;
  std::vector<Ref<ActivityDailyTaskVO>> open;
  std::ranges::copy_if(page->tasklist, std::back_inserter(open),
                       [](const auto& task) { return task->taskstate != GetState; });
  std::ranges::stable_sort(open, std::greater{}, &ActivityDailyTaskVO::taskstate);
  const Handle<ScrollView> scroll = Find<ScrollView>("taskScrollView");
  for (const Ref<ActivityDailyTaskVO>& task : open) {
    if (scoreId == 0) scoreId = task->localDailyTaskData->TaskScoreId;
    TaskCell cell{AddItem(taskItemPath, scroll->content), task};
    SetTaskData(cell);
    dailyTaskList.push_back(cell);
  }
  RebuildLayout(scroll->content);
  scroll->content->SetAnchoredPosition({0, 0});
  SelfSetActive(Find("getAllTask"), dailyTaskList.empty());
  // Once every task is claimed, the claimed ones still say what the score is: without them the
  // score's cell would show its template's blank picture.
  if (scoreId == 0 && !page->tasklist.empty())
    scoreId = page->tasklist.front()->localDailyTaskData->TaskScoreId;

  const Handle<Node> rewards = Find("rewardParent");
  curScore = page->curScore;
  rewardList.push_back({AddItem(rewardItemPath, rewards), nullptr});
  SetRewardDefault(rewardList.front());
  for (const Ref<ActivityDailyRewardVO>& box : page->rewardlist) {
    rewardList.push_back({AddItem(rewardItemPath, rewards), box});
    SetRewardData(rewardList.back());
  }
  // The score's own cell stands at the bar's start and the boxes at their marks after it.
  SpreadCellsAlongBar(rewards, Find("scoreSlider")->Size().x, rewardList.size());
  RebuildLayout(rewards);
  const Handle<Slider> bar = Find<Slider>("scoreSlider");
  // A rise begun before the page was last closed would end where that page's score stood.
  KillTweens(bar);
  bar->SetValueSilently(BarValue(*page, curScore));
  const int secondsLeft = Injected<ZeroRefreshDataModule>()->zeroTime();
  RegTimerOneWithSecond(Find("timeText"), static_cast<float>(secondsLeft), {});
  RebuildLayout(Find("timeText"));
  RefreshClaimAll();
}

// Claim all takes the finished tasks only: with none left it looks spent, though it still asks.
void ActivityDailyTaskView::RefreshClaimAll() {
  const bool finished = std::ranges::any_of(
      dailydata->tasklist, [](const auto& task) { return task->taskstate == UnReceive; });
  thornvale::SetGray(Find<Button>("oneKeyGetBtn"), !finished, true);
}

// A claim left playing over a page shown afresh would add its points to the page's score, which
// holds them already, and fold away the cell that took its cell's place.
void ActivityDailyTaskView::StopClaims() {
  claims.StopAll();
  for (const TaskCell& cell : dailyTaskList) KillTweens(cell.node);
  if (const Handle<ScrollView> scroll = Find<ScrollView>("taskScrollView"))
    KillTweens(scroll->content);
}

bool ActivityDailyTaskView::ListIsStill() const { return Clock::RealTime() >= listStillAt; }

void ActivityDailyTaskView::SetTaskData(const TaskCell& cell) {
  const Handle<Node> node = cell.node;
  const ActivityDailyTaskVO& task = *cell.task;
  const ActivityDailyTask_Data& row = *task.localDailyTaskData;
  node->SetLocalScale(1);
  SelfSetActive(node->FindDeep("activityFlagTxt"), false);
  SelfSetActive(node->FindDeep("commonBg"), row.ActivityID < kActivityBackgroundFrom);
  SelfSetActive(node->FindDeep("activityBg"), row.ActivityID >= kActivityBackgroundFrom);
  const bool ad = task.tasktype == TaskType::WatchAD || task.tasktype == TaskType::SignAD;
  SetContent(
      node->FindDeep<Text>("taskNameTxt"),
      ad ? task.GetTaskDesc() : Game::Localize(row.Title, TargetName(task), row.TargetCount));
  const int target = TargetOf(row);
  node->FindDeep<Slider>("taskSlider")
      ->SetValueSilently(target > 0 ? std::min(1.0f, static_cast<float>(task.curNum) / target) : 0);
  const Handle<Text> count = node->FindDeep<Text>("targetNumTxt");
  const bool shortOf = task.curNum < target;
  SetContent(count, shortOf ? Format(kShortColor, task.curNum) : std::to_string(task.curNum));
  SetOutLineColor(count, shortOf ? "#ffffff" : "#954004");
  SetContent(node->FindDeep<Text>("totalNumTxt"), "/" + row.TargetCount);
  LoadSprite(node->FindDeep<Image>("scoreIcon"), row.TaskScoreId);
  SetContent(node->FindDeep<Text>("scoreNumTxt"), Format("x{0}", row.TaskScoreNumber));
  LoadSprite(node->FindDeep<Image>("taskIcon"), row.ImageUrl);
  SelfSetActive(node->FindDeep("getButton"), task.taskstate == UnReceive);
  SelfSetActive(node->FindDeep("skipButton"), task.taskstate == UnFinished);
  SelfSetActive(node->FindDeep("completeFlag"), task.taskstate == GetState);
  const Ref<ActivityDailyTaskVO> shown = cell.task;
  SetOnClick(node->FindDeep<Button>("getButton"),
             {this, [this, shown] {
                if (!ListIsStill()) return;
                Game::Sdk()->ViewButtonClick(kViewName, "TaskGetBtnClick_领取任务奖励按钮", "");
                ClaimTasksOf(shown->localDailyTaskData->ActivityID);
              }});
  SetOnClick(node->FindDeep<Button>("skipButton"),
             {this, [this, shown] {
                if (!ListIsStill()) return;
                Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
                shown->GoToTip();
                Game::Sdk()->ViewButtonClick(kViewName, "TaskSkipBtnClick_任务跳转按钮", "");
              }});
  SetGray(cell, task.taskstate == GetState);
}

void ActivityDailyTaskView::SetGray(const TaskCell& cell, bool gray) {
  for (const char* name : {"scoreIcon", "taskIcon", "commonBg", "activityBg"})
    thornvale::SetGray(cell.node->FindDeep<Image>(name), gray, true);
  // The slider's track is the slider's own image, with its fill inside.
  if (const Handle<Node> slider = cell.node->FindDeep("taskSlider")) {
    if (const auto track = slider->Get<Image>()) thornvale::SetGray(track, gray);
    if (const auto fill = slider->FindDeep<Image>("Fill")) thornvale::SetGray(fill, gray);
  }
  for (const char* name : {"taskNameTxt", "scoreNumTxt"}) {
    const Handle<Text> label = cell.node->FindDeep<Text>(name);
    if (label) label->color = gray ? kGrayText : Color::FromHex(kNameColor);
  }
}

void ActivityDailyTaskView::SetRewardDefault(const RewardCell& cell) {
  const Handle<Node> node = cell.node;
  const Handle<Image> icon = node->FindDeep<Image>("iconBtn");
  if (icon) icon->raycastTarget = false;
  if (scoreId != 0) LoadSpriteChangedRect(icon, scoreId);
  SelfSetActive(node->FindDeep("scorenum"), false);
  SelfSetActive(node->FindDeep("uitx_tongyong_shengjijiemian3"), false);
  SelfSetActive(node->FindDeep("_BuffGain"), false);
  SelfSetActive(node->FindDeep("curScoreParent"), true);
  SetContent(node->FindDeep<Text>("curScoreText"), curScore);
}

void ActivityDailyTaskView::SetRewardData(RewardCell& cell) {
  const Handle<Node> node = cell.node;
  const ActivityDailyRewardVO& box = *cell.box;
  SelfSetActive(node->FindDeep("curScoreParent"), false);
  const Handle<Image> icon = node->FindDeep<Image>("iconBtn");
  icon->raycastTarget = true;
  SelfSetActive(node->FindDeep("scorenum"), true);
  SetContent(node->FindDeep<Text>("scorenum"), box.localrewardData->Integral);
  LoadSpriteChangedRect(icon, box.rewardstate == GetState ? box.localrewardData->BoxIconOpen
                                                          : box.localrewardData->BoxIcon);
  SelfSetActive(node->FindDeep("uitx_tongyong_shengjijiemian3"), box.rewardstate == UnReceive);
  const float factor =
      Game::Data().ExpendDiscount->GetCurActiveDiscounNum(ExpendDiscountType::DayRewardBuff);
  const UIUtil::BuffedRewards buffed =
      UIUtil::ChangeRewardStrByBuffDiscounNum(box.localrewardData->Reward, factor);
  SelfSetActive(node->FindDeep("_BuffGain"), factor != 1 && buffed.holdsBuffed);
  // A refill, as the box's own claim brings, leaves its open tip up: the tip that the tap opened is
  // what tells the player what the box gave.
  if (cell.tipRewards != buffed.text) {
    cell.tipRewards = buffed.text;
    TipControlExtension::TipBox(icon->GetNode(), TipDirection::Up, "ui_levelup_Reward",
                                CovertToMultAssets(buffed.text));
  }
  const Ref<ActivityDailyRewardVO> shown = cell.box;
  SetOnClick(GetOrAddComponent<Button>(icon->GetNode()),
             {this, [this, shown] { ClaimBox(shown); }});
}

void ActivityDailyTaskView::ClaimAll() { ClaimTasksOf(dailydata->activityid); }

// A box that is not ready ignores the tap, and shows only its tip. One already asked for waits for
// its answer: a quick second tap would ask again, and the server refuses a box claimed already.
void ActivityDailyTaskView::ClaimBox(const Ref<ActivityDailyRewardVO>& box) {
  if (box->rewardstate != UnReceive) return;
  if (!boxesAsked.insert(box->localrewardData->id).second) return;
  const auto request = MakeRef<protos::TryGetDailyTaskGift_C>();
  request->activityId = dailydata->activityid;
  request->giftId = box->localrewardData->id;
  EventSystem::Instance().Dispatch(LocalMessageType::RequestGetReward, request);
}

// Each claimed task folds away, its score flies to the bar, and the bar moves on.
Task<> ActivityDailyTaskView::PlayClaims(Ref<protos::GetDailyTaskReward_S> reply) {
  if (const auto page =
          Injected<ActivityDailyTaskDataModuleImpl>()->GetDailyDataById(dailydata->activityid))
    dailydata = page;
  RefreshClaimAll();
  const Handle<ScrollView> scroll = Find<ScrollView>("taskScrollView");
  std::vector<TaskCell> claimed;
  for (TaskCell& cell : std::vector<TaskCell>(dailyTaskList)) {
    if (std::ranges::count(reply->receiveTaskIdList, cell.task->taskId) == 0) continue;
    for (const Ref<ActivityDailyTaskVO>& task : dailydata->tasklist) {
      if (task->taskId == cell.task->taskId) cell.task = task;
    }
    SetTaskData(cell);
    claimed.push_back(cell);
    listStillAt = std::numeric_limits<double>::infinity();
    const Handle<Node> node = cell.node;
    FoldAway(node);
    ScrollToTheMiddle(*scroll, node);
    const ActivityDailyTask_Data& row = *cell.task->localDailyTaskData;
    DropSetting drop(AssetsType::Item, row.TaskScoreId, row.TaskScoreNumber, true);
    if (const Handle<Node> end = Find("flyendpos")) drop.flyEndPos = Vec2(end->Position());
    const Handle<Node> icon = node->FindDeep("scoreIcon");
    DropHelper::Drop(drop.From(Vec2(icon ? icon->Position() : node->Position())));
    co_await DelayReal(kScoreFlight);
    if (!IsOpen()) co_return;
    curScore += row.TaskScoreNumber;
    RefreshRewards(kBarSeconds);
  }
  for (const TaskCell& cell : claimed) ReleaseTask(cell);
  if (!claimed.empty()) listStillAt = Clock::RealTime() + kListSettleSeconds;
}

void ActivityDailyTaskView::RefreshRewards(float seconds) {
  for (RewardCell& cell : rewardList) {
    if (cell.box && cell.box->localrewardData->Integral <= curScore) SetRewardData(cell);
  }
  const Handle<Slider> bar = Find<Slider>("scoreSlider");
  TweenValue(bar->Value(), BarValue(*dailydata, curScore), seconds,
             {bar, [bar](float value) { bar->SetValueSilently(value); }})
      ->SetTarget(bar);
  if (!rewardList.empty()) SetRewardDefault(rewardList.front());
}

void ActivityDailyTaskView::OnBoxClaimed(Ref<protos::TryGetDailyTaskGift_S> reply) {
  boxesAsked.erase(reply->giftId);
  for (RewardCell& cell : rewardList) {
    if (!cell.box || cell.box->localrewardData->id != reply->giftId) continue;
    SetRewardData(cell);
    const Handle<Node> icon = cell.node->FindDeep("iconBtn");
    // Straight from the box: a curved flight sets energy off from a fixed place of its own, and
    // the box's energy would seem to come from wherever that lies on the page.
    DropHelper::Drop(DropSetting(reply->assets, true).From(Vec2(icon->Position())));
  }
}

void ActivityDailyTaskView::ReleaseTask(const TaskCell& cell) {
  std::erase_if(dailyTaskList, [&](const TaskCell& held) { return held.node == cell.node; });
  ReleaseItem(cell.node);
  SelfSetActive(Find("getAllTask"), dailyTaskList.empty());
}

void ActivityDailyTaskView::onClose() {
  StopClaims();
  BaseDialog::onClose();
  dailyTaskList.clear();
  rewardList.clear();
}

}  // namespace thornvale
