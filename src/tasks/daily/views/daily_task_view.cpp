/*
 * Draws the daily board from the data module's copy and sends taps back to it as claims. Opening
 * the view draws what is held, then requests a fresh board; each board or claim reply redraws the
 * liveness bar, task cells, boxes and countdown. Cells and boxes do not change their own state on
 * a tap: they wait for the reply to redraw them. A claimed box also opens a view of its contents.
 */
#include "tasks/daily/views/daily_task_view.h"

#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "navigation/skip.h"
#include "net/net_response_package.h"
#include "protos/daily_task.h"
#include "services/resources/ui_util_keys.h"
#include "services/sound/sound_service_extension.h"
#include "tables/DailyTask.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tasks/daily/daily_task_data_module.h"
#include "tasks/task_types.h"
#include "ui/common/asset_icons.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/common/tips/press_tip_views.h"
#include "ui/common/tips/tip_pop_up.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using ClaimKind = DailyTaskDataModule::ClaimKind;

// The template's cells are named item1 to item4, so a fifth reward of a task would not be shown.
constexpr int kRewardCells = 4;
// Degrees for each step; at one step every 1.5 seconds the pointer goes round in 6 seconds.
constexpr float kPointerTurn = -90;
constexpr float kPointerPeriod = 1.5f;
constexpr float kBarSeconds = 0.5f;
constexpr float kShare = 0.25f;  // Of the bar, for each box.

Ref<DailyTask_DailyTask> RowOf(const protos::TaskDartyEntity& task) {
  return DailyTask_DailyTask::Get(task.taskId);
}

// Tasks done where no go-to leads.
bool WithoutJump(int taskType) {
  const auto type = static_cast<TaskType>(taskType);
  return type == TaskType::BossCompleted || type == TaskType::UnlockTileMap ||
         type == TaskType::ElvesUpgrade;
}

}  // namespace

void DailyTask_ItemScript::Refresh(const Ref<protos::TaskDartyEntity>& data, bool isInitialize,
                                   bool) {
  // Only a first fill binds the buttons and draws the cell here; other calls go through SetData.
  if (!isInitialize) return SetData(data);
  if (!data) return;
  OnClick("ReceiveButton", {this, &DailyTask_ItemScript::OnReceive});
  OnClick("jupmToButton", {this, &DailyTask_ItemScript::OnJump});
  _taskDartyData = data;
  const Ref<DailyTask_DailyTask> row = RowOf(*data);
  // Without a table row the title and rewards stay as they are, and the task type falls back to 0,
  // but progress and buttons are still drawn from the server's data.
  if (row) FillTexts(*row);
  // A target of 0 or less would break the division, so it shows an empty bar; 3 of 5 gives 0.6.
  const float done = data->finishTimes == 0 || data->playTimes <= 0
                         ? 0
                         : static_cast<float>(data->finishTimes) / data->playTimes;
  if (const auto bar = Find<Slider>("taskProgressbar")) bar->SetValueSilently(done);
  SetContent(Find<Text>("taskProgressValue"),
             std::to_string(data->finishTimes) + "/" + std::to_string(data->playTimes));
  ShowButtons(data->takeOutState, row ? row->TaskType : 0);
}

void DailyTask_ItemScript::FillTexts(const DailyTask_DailyTask& row) {
  const Ref<Item_items> target = Item_items::Get(row.TargetId);
  // Target 0 stands for no particular item and takes a general text. A target whose item is not in
  // the table leaves the name empty.
  const std::string name = row.TargetId == 0 ? Game::Localize("dailyTask_TargetId_0")
                           : target          ? Game::Localize(target->name)
                                             : std::string();
  SetContent(Find<Text>("taskTitle"), Game::Localize(row.Title, row.TargetCount, name));
  const std::vector<AssetsEntry> rewards = CoverToMultassetsT(row.RewardItems);
  for (int i = 0; i < kRewardCells; ++i) {
    const std::string cell = "item" + std::to_string(i + 1);
    // With two rewards, cells 1 and 2 are filled while 3 and 4 are hidden, so nothing from the
    // template shows through.
    const bool has = i < static_cast<int>(rewards.size());
    SelfSetActive(Find(cell + "Icon"), has);
    SelfSetActive(Find(cell + "Num"), has);
    if (!has) continue;
    LoadSprite(Find<Image>(cell + "Icon"), rewards[i].type, rewards[i].id);
    SetContent(Find<Text>(cell + "Num"), rewards[i].count);
  }
}

// The four marks exclude each other, so each state sets them together. A state outside the four
// known ones leaves them as they were.
void DailyTask_ItemScript::ShowButtons(int takeOutState, int taskType) {
  const auto show = [this](bool receive, bool jump, bool finished, bool locked) {
    SelfSetActive(Find("ReceiveButton"), receive);
    SelfSetActive(Find("jupmToButton"), jump);
    SelfSetActive(Find("finishIcon"), finished);
    SelfSetActive(Find("unlock"), locked);
  };
  switch (takeOutState) {
    case DailyTaskDataModule::kClaimable:
      return show(true, false, false, false);
    case DailyTaskDataModule::kInProgress:
      return show(false, !WithoutJump(taskType), false, false);
    case DailyTaskDataModule::kClaimed:
      return show(false, false, true, false);
    case DailyTaskDataModule::kLocked:
      return show(false, false, false, true);
    default:
      return;
  }
}

void DailyTask_ItemScript::OnReceive() {
  if (!_taskDartyData) return;
  PlayNormalUIBtnSound();
  Injected<DailyTaskDataModule>()->Claim(ClaimKind::Task, _taskDartyData->taskId);
}

void DailyTask_ItemScript::OnJump() {
  if (!_taskDartyData) return;
  PlayNormalUIBtnSound();
  // The row is looked up before the view closes, so the jump does not depend on the cell once its
  // view is closing.
  const Ref<DailyTask_DailyTask> row = RowOf(*_taskDartyData);
  BaseUIView::CloseView("DailyTaskView");
  Skip::ByTask(row);
}

void DailyTask_ItemScript::Release() {
  // Empty handlers replace the taps bound in Refresh. RefreshTasks calls this before it clears the
  // items, while the cells are still its own.
  OnClick("ReceiveButton", {});
  OnClick("jupmToButton", {});
}

// Each box owns a quarter of the bar, and the bar rises evenly between two boxes.
std::optional<float> DailyTaskView::LivenessFill(int liveness, const std::vector<int>& thresholds) {
  // Thresholds must rise along the list. With 20, 50, 90 and 140, a liveness of 65 passes two
  // boxes, so below is 0.5 and from is 50; the share is 15 / 40 = 0.375, and the bar stands at 0.5
  // + 0.375 * 0.25, about 0.59.
  float below = 0;
  int from = 0;
  for (const int threshold : thresholds) {
    if (liveness <= threshold) {
      const int span = threshold - from;
      // Two equal thresholds leave no span to divide by, so that box's quarter counts as full.
      const float share = span > 0 ? static_cast<float>(liveness - from) / span : 1.f;
      return below + std::clamp(share, 0.f, 1.f) * kShare;
    }
    below += kShare;
    from = threshold;
  }
  // An empty list, as before the first board reply, ends here, and RefreshLiveness then leaves the
  // bar alone.
  return std::nullopt;
}

// What the box at a place along the bar holds.
std::vector<AssetsEntry> BoxContent(int box) {
  // The box number counts from 1 and is the row's id. The row's reward text is read as the id of
  // an item box, which lists the actual contents; a gap in either table gives an empty list, which
  // the callers skip.
  const Ref<DailyTask_DayReward> row = DailyTask_DayReward::Get(box);
  const auto content = row ? ItemBox_Data::Get(std::atoi(row->RewardItems.c_str())) : nullptr;
  return content ? CoverToMultassetsT(content->content) : std::vector<AssetsEntry>();
}

void DailyTaskView::InitUI() { FindBoxes(); }

// A new copy of the template may come to the same view, whose boxes are then its own.
void DailyTaskView::FindBoxes() {
  // The lists are filled by appending, so without the clearing a second call would leave the old
  // template's nodes at the front, where the indexes point.
  BoxButtonList.clear();
  BoxTextList.clear();
  BoxOpenList.clear();
  boxEffList.clear();
  for (int box = 1; box <= kBoxes; ++box) {
    const std::string name = "box" + std::to_string(box);
    // A node that is not found is still pushed, which keeps the four lists in step: box 3 is at
    // index 2 in each.
    BoxButtonList.push_back(Find(name + "CanOpen"));
    BoxTextList.push_back(Find<Text>(name + "Text"));
    BoxOpenList.push_back(Find(name + "Opened"));
    boxEffList.push_back(Find(name + "Eff"));
    const size_t at = box - 1;
    OnClick(name + "CanOpen", {this, [this, at] { OpenBox(at); }});
  }
}

// What each box holds shows above it while it is pressed, put where the box stands once the board
// is laid out, a frame after it opens, and again once it has come in.
Task<> DailyTaskView::AttachBoxTipsOnceLaidOut() {
  co_await NextFrame();
  AttachBoxTips();
}

void DailyTaskView::AttachBoxTips() {
  for (int box = 1; box <= kBoxes; ++box) {
    const Handle<Node> button = BoxButtonList.at(box - 1);
    const std::vector<AssetsEntry> content = BoxContent(box);
    if (!button || content.empty()) continue;
    TipExtesion::setTipData(
        button, UiUtilKeys::KeyTipsPopupSys,
        TipsPopupSys::Param{{content.begin(), content.end()}, button->Position(), 0});
  }
}

void DailyTaskView::onOpen(const Payload&) {
  // RefreshData reads the module and not the package, so the module must have taken the reply in
  // before this handler runs.
  BindEvent(protos::TaskDarty_C::kId, {this, [this] { RefreshData(); }});
  BindEvent(protos::TakeOutResult_C::kId,
            {this, [this](const EventObject& event) {
               RefreshData();
               const auto reply =
                   event.Data<NetResponsePackage>().GetData<protos::TakeOutResult_S>();
               // A task's claim needs the redraw only; the reply's type tells it from a box with
               // the same id.
               if (reply && reply->taskType == static_cast<int>(ClaimKind::Box))
                 ShowBoxOpened(*reply);
             }});
  time = 0;
  // Shows the held board at once, so the view is not blank while the request below is on its way.
  RefreshData();
  StartRoutine(AttachBoxTipsOnceLaidOut());
  datamodule->RequestBoard();
}

void DailyTaskView::OnUpdate(float elapseSeconds, float) {
  time += elapseSeconds;
  if (time < kPointerPeriod) return;
  // The time beyond the period is dropped, so a long frame gives one step, not several.
  time = 0;
  if (const auto pointer = Find("pointerImage")) {
    pointer->SetLocalAngles(pointer->LocalAngles() + Vec3(0, 0, kPointerTurn));
  }
}

void DailyTaskView::SetTimeShow(int seconds) {
  // The value compared is the one the countdown started from. The same number again keeps the
  // running timer; a start of 3600 followed by a refresh at 3590 replaces it, and 0 removes it
  // without a new one.
  if (seconds == _timeShow) return;
  _timeShow = seconds;
  RemoveOneTimer(std::exchange(_timeTimer, 0));
  if (seconds > 0)
    _timeTimer = RegTimerOneWithSecond(Find("TimeText"), seconds, {this, [](const Payload&) {}});
}

void DailyTaskView::RefreshData() {
  SetContent(Find<Text>("Activev"), datamodule->dayLiveness);
  RefreshLiveness();
  RefreshTasks();
  RefreshBoxes();
  SetTimeShow(static_cast<int>(Timer::GetRemainTimeToFloat(datamodule->DailtyTimer())));
}

void DailyTaskView::RefreshLiveness() {
  std::vector<int> thresholds;
  for (const auto& box : datamodule->dayLivenessList) {
    // A null entry is left out, so the boxes after it move one quarter down the bar.
    if (box) thresholds.push_back(box->livenessValue);
  }
  const auto bar = Find<Slider>("dayLivenessSlider");
  const std::optional<float> to = LivenessFill(datamodule->dayLiveness, thresholds);
  if (!bar || !to) return;
  // Starting from the bar's present value lets a reply that comes during a rise carry on from
  // there without a jump back.
  TweenValue(bar->Value(), *to, kBarSeconds, {this, [bar](float value) {
                                                if (bar) bar->SetValueSilently(value);
                                              }});
}

void DailyTaskView::RefreshTasks() {
  // The cells are rebuilt from nothing on each refresh, so the old ones must let go of their taps
  // before ClearItem takes them away.
  for (const auto& [id, cell] : dailyTaskItemScriptDict) {
    if (cell) cell->Release();
  }
  dailyTaskItemScriptDict.clear();
  const Handle<Node> content = Find("DailyTask_ItemContent");
  ClearItem();
  for (const Ref<protos::TaskDartyEntity>& task : datamodule->taskList) {
    if (!task) continue;
    const auto cell = AddItem<DailyTask_ItemScript>(DailyTask_ItemPath, content);
    dailyTaskItemScriptDict[task->taskId] = cell;
    cell->Refresh(task, true, false);
  }
  // The layout is rebuilt once, after the last cell is in.
  if (content) RebuildLayout(content);
}

// A box shows the liveness that it opens at, and glows once it may be opened; an opened box
// shows that it is empty.
void DailyTaskView::RefreshBoxes() {
  const auto& boxes = datamodule->dayLivenessList;
  // Stops at the shorter list: before the first reply there are no entries, and the boxes keep the
  // template's look.
  for (size_t i = 0; i < BoxButtonList.size() && i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    SetContent(BoxTextList.at(i), boxes[i]->livenessValue);
    const bool opened = boxes[i]->takeOutState == DailyTaskDataModule::kClaimed;
    // The closed and opened pictures swap, and since the closed one is also the button, an opened
    // box can no longer be tapped.
    SelfSetActive(BoxButtonList[i], !opened);
    SelfSetActive(BoxOpenList.at(i), opened);
    SelfSetActive(boxEffList.at(i),
                  !opened && boxes[i]->takeOutState == DailyTaskDataModule::kClaimable);
  }
}

// A box that the liveness has not reached only shows, while pressed, what it holds.
void DailyTaskView::OpenBox(size_t box) {
  // The state is read at the tap, not when the tap was bound, so it follows the latest reply; the
  // place may also lie past the end of a list not yet filled.
  const auto& boxes = datamodule->dayLivenessList;
  if (box >= boxes.size() || !boxes[box]) return;
  if (boxes[box]->takeOutState != DailyTaskDataModule::kClaimable) return;
  PlayNormalUIBtnSound();
  // The server knows a box by its livenessId, not by its place along the bar.
  datamodule->Claim(ClaimKind::Box, boxes[box]->livenessId);
}

// An opened box presents what it held, as every prize is presented, and the prize flies to where
// it is kept once collected: flown alone from the box, it left no word of what or how much.
void DailyTaskView::ShowBoxOpened(const protos::TakeOutResult_S& reply) {
  const auto& boxes = datamodule->dayLivenessList;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i] || boxes[i]->livenessId != reply.takeOutId) continue;
    // The reply names the box by id, while the table goes by place from 1: a match at index 2
    // reads row 3.
    const std::vector<AssetsEntry> content = BoxContent(static_cast<int>(i) + 1);
    if (!content.empty()) OpenView("RewardView", RewardModule(content));
  }
}

}  // namespace thornvale
