// How the strip's cells move as the task list changes: a new cell slides in at the top, a finished
// one flies its reward to the HUD and leaves, a replaced one is swapped in place, and one that has
// become ready moves up. Every move is a step of the strip's own group on the sequence line.
#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "hud/drop_targets.h"
#include "instances/instance_data_module.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "tables/CharacterStatic.h"
#include "tables/Guide2.h"
#include "tables/MainTask.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_view.h"
#include "tasks/views/main_task_window_param.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/tween/ui_tweener.h"
#include "ui/ui_service.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

using Kind = SequenceLineChunkGroupType;
using Steps = std::vector<Ref<SequenceLineChunkSetting>>;

constexpr char kWindow[] = "MainTaskWindowView";
constexpr int kLevelGiftDialog = 40011250;
constexpr int kSilentTask = 700006;
constexpr int kUnflownItem = 43040300;
constexpr int kWindowOpenedByTap[] = {50010001, 50010008};
constexpr float kEnterEventDelay = 0.01f;
// Longer than a go-to's glide and its hand's time together.
constexpr double kLongestWaitForTheHand = 6;

Ref<SequenceLineChunkSetting> AsyncStep(Callback<Task<>()> run, std::string tag) {
  const auto step = MakeRef<RunAsyncFuncChunkSetting>(Kind::NewTask, std::move(run));
  step->Tagged(std::move(tag));
  return step;
}

Ref<SequenceLineChunkSetting> SyncStep(Callback<> run, std::string tag) {
  const auto step = MakeRef<RunSyncFuncChunkSetting>(Kind::NewTask, std::move(run));
  step->Tagged(std::move(tag));
  return step;
}

Ref<SequenceLineChunkSetting> EventStep(LocalMessageType id, std::string tag) {
  return SyncStep({kNoOwner, [id] { Game::Event().Dispatch(id); }}, std::move(tag));
}

// What of a task's reward flies to the top bar: its currencies and items.
std::vector<AssetsEntry> FlownRewards(const IMainTask& task) {
  std::vector<AssetsEntry> flown;
  for (const AssetsEntry& reward : task.Reward()) {
    if (reward.type == AssetsType::Currency) flown.push_back(reward);
    if (reward.type == AssetsType::Item && reward.id != kUnflownItem) flown.push_back(reward);
  }
  return flown;
}

float LongestTween(Handle<Node> node) {
  float longest = 0;
  if (!node) return longest;
  for (const Handle<UITweener>& tween : node->GetAll<UITweener>()) {
    longest = std::max(longest, tween->delay + tween->duration);
  }
  return longest;
}

void Replay(Handle<Node> node) {
  if (!node) return;
  for (const Handle<UITweener>& tween : node->GetAll<UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// Out of a guide, which puts the panels away itself: the camera on its way to a place, or a go-to's
// hand on the island that goes by itself.
bool LeadsOnTheIsland() {
  if (Game::Guide()->HasGoingGuide()) return false;
  const Handle<CameraController> camera = CameraController::Instance();
  return (camera && camera->IsGliding()) || ArrowHelper::TimedPointerOnTheMap();
}

Task<> UntilTheIslandsHandHasGone() {
  const double until = Clock::RealTime() + kLongestWaitForTheHand;
  co_await WaitUntil([until] { return !LeadsOnTheIsland() || Clock::RealTime() >= until; });
}

}  // namespace

void MainTaskView::ShowTaskWindow(Handle<MainTaskGrid> cell, Ref<IMainTask> task, Handle<Node> at,
                                  bool clickOpen) {
  const int id = task->Id();
  QueueWindowByItself(
      ShowUIFormChunkSetting(
          kWindow, MainTaskWindowParam(cell, task, at,
                                       CheckTaskGuide(task->MainTaskData()->LevelLimt), clickOpen))
          .Forced()
          .Tagged(Format("Show Task Panel:{0}", id)));
}

// The era pauses its views from its upgrade until its gift has been taken. A task that comes
// later, as the carrots do when the flowerbed is built after the gift, has no gift left to wait
// for: its words would never be told, and a task counts nothing before they are.
bool MainTaskView::LevelGiftToCome() { return Injected<EraUpgradeImpl>()->GetPauseShowUI(); }

// Kept for later while a login popup shows, or, when `eraMayPause`, while the era pauses the views.
void MainTaskView::PlayFrontDialog(const Ref<IMainTask>& task, bool eraMayPause) {
  const auto module = Injected<IMainTaskModule>();
  const bool paused = eraMayPause && Injected<EraUpgradeImpl>()->GetPauseShowUI();
  if (MainTaskModule::PopupShowing() || paused) {
    module->SetMFrontDialogQueue(task);
  } else {
    module->PlayDialog(task, task->MainTaskData()->FrontDialog);
  }
}

// The front guide and dialog that a new or replacing task starts, now or once the popups let it.
// Only a new task may wait for the level gift, and only a new task 700006 stays silent.
void MainTaskView::StartTaskStory(const Ref<IMainTask>& task, bool isAdd) {
  const Ref<MainTask_Data> row = task->MainTaskData();
  if (row->FrontGuide > 0 && IsBelowTarget(*task)) StartTaskGuide(row->FrontGuide, nullptr);
  if (task->HasDialog() && IsBelowTarget(*task)) {
    if (isAdd && row->FrontDialog == kLevelGiftDialog && LevelGiftToCome()) {
      Injected<IMainTaskModule>()->_Level2Guide = task;
    } else if ((!isAdd || task->Id() != kSilentTask) && row->FrontDialog > 0) {
      PlayFrontDialog(task, isAdd);
    }
  } else if (row->InstanceID > 0 && IsBelowTarget(*task) && row->FrontDialog > 0 &&
             !Injected<ILimitTimeActivityImp>()->isOpenActivitysid(task->instanceSid())) {
    PlayFrontDialog(task, false);
  }
}

void MainTaskView::OnTaskAdd(Ref<IMainTask> task) {
  if (!IsBelongToInstance(task->Id())) return;
  try {
    ResetGuideArrowCountDown(GuideTaskConditionType::TaskProcessType, false);
    Queue(
        RunAsyncFuncChunkSetting(Kind::NewTask, {this, [this, task] { return AddCellOnTop(task); }})
            .Tagged(Format("Task Add Func {0}", task->Id())));
    const Ref<MainTask_Data> row = task->MainTaskData();
    if (task->TaskSort() == TaskSort::DialogTask) {
      if (task->TaskType() == TaskType::ClickTaskIcon && row->FrontGuide > 0 &&
          IsBelowTarget(*task)) {
        StartTaskGuide(row->FrontGuide, nullptr);
      }
      return;
    }
    if (task->TaskSort() != TaskSort::TargetTask) return;
    StartTaskStory(task, true);
    const auto module = Injected<IMainTaskModule>();
    if (module->OnceAppendTaskCount <= 1) {
      const bool second = _grids.size() > 1 && _grids[1] && _grids[1]->MainTaskID() == task->Id();
      const Handle<Node> anchor = second ? RaisedDefaultPos() : _defaultPos;
      const bool byTap = std::ranges::count(kWindowOpenedByTap, task->Id()) > 0;
      const int id = task->Id();
      ShowUIFormChunkSetting window(kWindow);
      window.WithParamFrom({this, [this, task, id, byTap, anchor] {
                              return Payload(MainTaskWindowParam(
                                  GetMainTaskGrid(id), task, anchor,
                                  CheckTaskGuide(task->MainTaskData()->LevelLimt), byTap));
                            }});
      QueueWindowByItself(window.Forced().Tagged(Format("Show Task Panel:{0}", id)));
    }
    --module->OnceAppendTaskCount;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    Injected<IGestureService>()->UnlockScreen(LockType::All);
  }
}

// The window of a task that already stands second is raised above the default anchor. It gets an
// anchor of its own: moving the shared one would leave every later window standing off.
Handle<Node> MainTaskView::RaisedDefaultPos() {
  if (!_raisedDefaultPos) {
    _raisedDefaultPos = Instantiate(_defaultPos, _defaultPos->Parent(), Keep::Local);
    _raisedDefaultPos->name = "RaisedDefaultPos";
  }
  _raisedDefaultPos->SetAnchoredPosition({0, _defaultPos->AnchoredPosition().y + 100});
  return _raisedDefaultPos;
}

// A card that opens by itself lets the hand that a go-to showed on the island lead first: it opened
// over the hand and the place that it pointed at, as the task before's magnifier led to a plot.
void MainTaskView::QueueWindowByItself(const SequenceLineChunkSetting& step) {
  QueueWindow(*AsyncStep({kNoOwner, [] { return UntilTheIslandsHandHasGone(); }},
                         "task window after the island's hand"));
  QueueWindow(step);
}

Task<> MainTaskView::AddCellOnTop(Ref<IMainTask> task) {
  // An add step queued before the list was emptied and filled again may come after the refill's
  // own: the task has its cell then.
  if (GetMainTaskGrid(task->Id())) co_return;
  _isScrollLock = true;
  co_await JumpAsync(0);
  DisconnectAllGridParent();
  const Handle<Node> slot = CreatePlaceholder(task->Id());
  co_await NextFrame();
  ConnectAllGridParent(false, 0);
  CreateGrid(task, slot, false, 0);
  PlayEnterAniWithGrid(task->Id(), GetMainTaskGrid(task->Id()));
  _isScrollLock = false;
}

void MainTaskView::OnTaskRemove(Ref<IMainTask> task) {
  if (!IsBelongToInstance(task->Id())) return;
  try {
    ResetGuideArrowCountDown(task->Id() == repairBridgeTaskId
                                 ? GuideTaskConditionType::AllType
                                 : GuideTaskConditionType::TaskProcessType,
                             false);
    for (const auto& step : InternalRmGrid(task, false)) Queue(*step);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
  }
}

void MainTaskView::OnTaskReplace(Ref<IMainTask> oldTask, Ref<IMainTask> newTask) {
  if (!IsBelongToInstance(oldTask->Id())) return;
  try {
    ResetGuideArrowCountDown(GuideTaskConditionType::TaskProcessType, false);
    for (const auto& step : InternalRmGrid(oldTask, true)) Queue(*step);
    Queue(RunAsyncFuncChunkSetting(
              Kind::NewTask,
              {this, [this, oldTask, newTask] { return ReplaceCell(oldTask, newTask); }})
              .Tagged(Format("Task Replace {0}", newTask->Id())));
    StartTaskStory(newTask, false);
    if (Game::Guide()->HasGoingGuide()) {
      Log::Warning("MainTaskView OnTaskAdd GuideService.HasGoingGuide not show MainTaskWindowView");
      return;
    }
    const int id = newTask->Id();
    ShowUIFormChunkSetting window(kWindow);
    window.WithParamFrom({this, [this, newTask, id] {
                            return Payload(MainTaskWindowParam(
                                GetMainTaskGrid(id), newTask, GetGrid(id),
                                CheckTaskGuide(newTask->MainTaskData()->LevelLimt), false));
                          }});
    QueueWindowByItself(window.Forced().Tagged(Format("Show Task Panel:{0}", id)));
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    Injected<IGestureService>()->UnlockScreen(LockType::All);
  }
}

// The new cell takes the old one's place, in a slot of its own there.
Task<> MainTaskView::ReplaceCell(Ref<IMainTask> oldTask, Ref<IMainTask> newTask) {
  const int at = std::max(PositionOf(oldTask->Id()), 0);
  co_await RmTaskCell(oldTask->Id());
  _isScrollLock = true;
  co_await DelayReal(_moveTime);
  CreatePlaceholder(newTask->Id())->SetSiblingIndex(at);
  CreateGrid(newTask, ScrollContent()->Child(at), true, at);
  PlayEnterAniWithGrid(newTask->Id(), GetMainTaskGrid(newTask->Id()));
  _isScrollLock = false;
}

Steps MainTaskView::InternalRmGrid(Ref<IMainTask> task, bool isReplace) {
  Steps steps;
  const int id = task->Id();
  try {
    const Ref<MainTask_Data> row = task->MainTaskData();
    if (task->TaskSort() == TaskSort::DialogTask) {
      steps.push_back(
          AsyncStep({this, [this, id, isReplace] { return TakeOffCell(id, isReplace, false); }},
                    Format("Task Rm {0}", id)));
      steps.push_back(EventStep(LocalMessageType::CC_GUIDE_CLICK_MAIN_TASK_DIALOG_TASK_COMPLETED,
                                Format("click main task dialog task completed {0}", id)));
    } else {
      steps.push_back(AsyncStep({this, [this, id] { return JumpAsync(SlotIndexOf(id)); }}, ""));
      HoldRewardOnTheBar(*task);
      steps.push_back(SyncStep({this, [this, task] { DropReward(task); }},
                               Format("task reward drop  {0}", id)));
      if (task->Status() == MainTaskStatus::Completed) CheckHeroRewards(*task);
      steps.push_back(
          AsyncStep({this, [this, id, isReplace] { return TakeOffCell(id, isReplace, false); }},
                    Format("task rm {0}", id)));
      steps.push_back(EventStep(LocalMessageType::CC_GUIDE_MAIN_TASK_WAITING_TASK_FINISH,
                                Format("main task finished {0}", id)));
    }
    if (row->AfterDialog > 0) {
      const int dialog = row->AfterDialog;
      steps.push_back(SyncStep({kNoOwner,
                                [dialog, id] {
                                  Game::Sequence()->Insert(DialogChunkSetting(dialog).Tagged(
                                      Format("Task after dialog {0}", id)));
                                }},
                               Format("Task after dialog {0}", id)));
      steps.push_back(EventStep(LocalMessageType::MAIN_TASK_FONT_DIALOG_OVER,
                                Format("task dialog over {0}", id)));
    }
    if (row->AfterGuide >= 1) {
      if (row->isTaskGuideRepeat == 1 && Game::Guide()->IsSaveGuide(row->AfterGuide)) {
        Log::Debug("MainTaskView the after guide {0} of task {1} was saved", row->AfterGuide, id);
      } else {
        StartTaskGuide(row->AfterGuide, &steps);
      }
    }
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    Injected<IGestureService>()->UnlockScreen(LockType::All);
  }
  return steps;
}

int MainTaskView::SlotIndexOf(int taskId) const {
  const int position = PositionOf(taskId);
  if (position < 0) return 0;
  const Handle<MainTaskGrid>& cell = _grids[position];
  return cell ? GetIndexByTrans(cell->GetNode()->Parent()) : 0;
}

// Takes the cell off, unless a replacing cell is to take its place, and lets the others close up.
Task<> MainTaskView::TakeOffCell(int taskId, bool isReplace, bool setGrids) {
  const int position = GetIndexByTaskId(taskId);
  _isScrollLock = true;
  co_await JumpAsync(SlotIndexOf(taskId));
  if (!isReplace) {
    co_await RmTaskCell(taskId);
    DisconnectAllGridParent();
    co_await NextFrame();
    ConnectAllGridParent(false, position);
    if (setGrids) SetGrids();
  }
  _isScrollLock = false;
}

void MainTaskView::DropReward(const Ref<IMainTask>& task) {
  LetTheBarShowReward(task->Id());
  if (task->Status() != MainTaskStatus::Completed) return;
  const int position = SlotIndexOf(task->Id());
  const Handle<Node> content = ScrollContent();
  const Handle<Node> from =
      position < content->ChildCount() ? content->Child(position) : _defaultPos;
  const Vec3 start = from->Position() + Vec3(_dropOffset, 0);
  const std::vector<AssetsEntry> flown = FlownRewards(*task);
  if (flown.empty()) return;
  DropSetting drop(flown);
  drop.IsTaskAssets = true;
  // The slot is a node of the interface.
  DropHelper::Drop(drop.From(Vec2(start), PosType::Screen));
}

// The server pays a finished task at once, while the flight of its reward waits its turn on the
// line, as it waits for the end of the first guide: until the flight sets off the top bar keeps
// those currencies back, or its re-sync would count them first and they would land on a counter
// that showed them already.
void MainTaskView::HoldRewardOnTheBar(const IMainTask& task) {
  if (task.Status() != MainTaskStatus::Completed) return;
  LetTheBarShowReward(task.Id());
  _rewardsHeldOnTheBar[task.Id()] = HoldCurrenciesOnTheBar(FlownRewards(task));
}

// The flight holds what it carries again as it sets off.
void MainTaskView::LetTheBarShowReward(int taskId) {
  const auto held = _rewardsHeldOnTheBar.find(taskId);
  if (held == _rewardsHeldOnTheBar.end()) return;
  ReleaseHeldCurrencies(held->second);
  _rewardsHeldOnTheBar.erase(held);
}

void MainTaskView::CheckHeroRewards(const IMainTask& task) {
  for (const AssetsEntry& reward : task.Reward()) {
    if (reward.type != AssetsType::Hero) continue;
    const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(reward.id);
    if (!row) throw std::runtime_error(Format("Character is null. id :'{0}'", reward.id));
    if (row->Type < 0 || row->Type > 2) {
      throw std::runtime_error(Format("Type is not support. type:'{0}'", row->Type));
    }
  }
}

// Takes the cell at that position off the strip, with its exit animation.
Task<> MainTaskView::RmTaskGrid(int index) {
  if (index < 0 || index >= static_cast<int>(_grids.size())) {
    Log::Error(" _grids. allCount:{0} Count:{1}", _grids.size(), index);
    co_return;
  }
  const Handle<MainTaskGrid> cell = _grids[index];
  if (!cell) co_return co_await ForgetGoneCells(0);
  const int taskId = cell->MainTaskID();
  cell->Dispose();
  _grids.erase(_grids.begin() + index);
  const Handle<Node> slot = cell->GetNode()->Parent();
  cell->GetNode()->SetParent(_taskTempRoot, Keep::World);
  UpdateScrollRectDescorator();
  co_await PlayExitAniWithGrid(cell);
  if (cell) cell->GetNode()->Destroy();
  if (slot && slot != _taskTempRoot) {
    std::erase(_allPlaceholder, slot);
    slot->Destroy();
  }
  ForgetGuideGrid(taskId);
  co_await NextFrame();
  UpdateScrollRectDescorator();
  resetTime = static_cast<float>(Clock::RealTime());
}

// Takes the task's cell off the strip; one whose object is gone already still leaves the list.
Task<> MainTaskView::RmTaskCell(int taskId) {
  const int position = PositionOf(taskId);
  if (position < 0) co_return co_await ForgetGoneCells(taskId);
  co_await RmTaskGrid(position);
}

// Cells whose objects are gone leave the list, and the slots that held them leave the strip.
Task<> MainTaskView::ForgetGoneCells(int taskId) {
  std::erase_if(_grids, [](const Handle<MainTaskGrid>& cell) { return !cell; });
  std::erase_if(_allPlaceholder, [](const Handle<Node>& slot) {
    if (!slot) return true;
    if (slot->ChildCount() > 0) return false;
    slot->Destroy();
    return true;
  });
  UpdateScrollRectDescorator();
  ForgetGuideGrid(taskId);
  co_await NextFrame();
  UpdateScrollRectDescorator();
  resetTime = static_cast<float>(Clock::RealTime());
}

void MainTaskView::ForgetGuideGrid(int taskId) {
  const auto copy = std::ranges::find(_guideGrids, taskId);
  if (copy != _guideGrids.end()) _guideGrids.erase(copy);
}

void MainTaskView::PlayEnterAniWithGrid(int taskId, Handle<MainTaskGrid> cell) {
  if (!cell) return;
  Replay(cell->GetNode()->FindDeep("OpenAni"));
  Timer::OpenOneTimerWithSecond(
      kEnterEventDelay, {this, [this, taskId](const Payload&) {
                           Game::Event().Dispatch(LocalMessageType::CC_GUIDE_ADD_MAIN_TASK, taskId);
                           // The cell put the id in already; a second copy would outlive the cell,
                           // and the guide would wait on a task that is gone.
                           if (std::ranges::count(_guideGrids, taskId) == 0) {
                             _guideGrids.push_back(taskId);
                           }
                         }});
  resetTime = static_cast<float>(Clock::RealTime());
}

Task<> MainTaskView::PlayExitAniWithGrid(Handle<MainTaskGrid> cell) {
  const Handle<Node> closing = cell ? cell->GetNode()->FindDeep("CloseAni") : Handle<Node>();
  Replay(closing);
  co_await DelayReal(LongestTween(closing));
  resetTime = static_cast<float>(Clock::RealTime());
}

void MainTaskView::DisconnectAllGridParent() {
  KeepSlotsInCellOrder();
  for (const Handle<MainTaskGrid>& cell : _grids) {
    if (!cell) continue;
    KillTweens(cell->GetNode());
    cell->GetNode()->SetParent(_taskTempRoot, Keep::World);
  }
}

// Each cell goes back to the slot that it leaves, so the slots are listed in the cells' order
// first. A new task, a replacement or a sort puts a cell before others without moving its slot in
// the list; a cell below a finished one, taken back to another's slot where it keeps its place,
// stood where the finished card had been, or out of sight below, until the strip seated it again.
void MainTaskView::KeepSlotsInCellOrder() {
  std::vector<Handle<Node>> ordered;
  for (const Handle<MainTaskGrid>& cell : _grids) {
    const Handle<Node> slot = cell ? cell->GetNode()->Parent() : Handle<Node>();
    if (!slot || std::ranges::find(_allPlaceholder, slot) == _allPlaceholder.end()) return;
    ordered.push_back(slot);
  }
  for (const Handle<Node>& slot : _allPlaceholder) {
    if (std::ranges::find(ordered, slot) == ordered.end()) ordered.push_back(slot);
  }
  _allPlaceholder = std::move(ordered);
}

// The cells go back to the slots of their places in the list; those above `index` glide there.
// SetGrids then orders the slots as the cells.
void MainTaskView::ConnectAllGridParent(bool isAdd, int index) {
  const int last = static_cast<int>(_grids.size()) - (isAdd ? 2 : 1);
  for (int i = 0; i <= last && i < static_cast<int>(_allPlaceholder.size()); ++i) {
    const Handle<MainTaskGrid>& cell = _grids[i];
    const Handle<Node>& slot = _allPlaceholder[i];
    if (!cell || !slot) continue;
    KillTweens(cell->GetNode());
    cell->GetNode()->SetParent(slot, Keep::World);
    cell->GetNode()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    slot->name = Format("MainTask [{0}]", cell->MainTaskID());
    if (index < 1 || i < index) TweenAnchoredMove(cell->GetNode(), {}, _moveTime);
  }
  SetGrids();
}

void MainTaskView::UpdateGridReadyState() {
  if (_isShowTaskMove) {
    Log::Warning("MainTaskView UpdateGridReadyState() called _isShowTaskMoveing!");
    return;
  }
  const auto module = Injected<IMainTaskModule>();
  std::vector<Handle<MainTaskGrid>> moving;
  for (const Handle<MainTaskGrid>& cell : _grids) {
    if (!cell) continue;
    if (!module->IsCompleteTask(cell->MainTaskID()) && cell->IsReadyTrigger()) {
      if (GetIndexByTaskId(cell->MainTaskID()) < 1) {
        Log::Debug("MainTaskView task {0} is ready and first already", cell->MainTaskID());
      } else {
        moving.push_back(cell);
      }
    }
    cell->UpdateReadyEffect();
  }
  if (moving.empty()) return;
  _isShowTaskMove = true;
  for (const Handle<MainTaskGrid>& cell : moving) RemoveAndAddFirstGrid(cell);
}

void MainTaskView::RemoveAndAddFirstGrid(Handle<MainTaskGrid> cell) {
  const Ref<IMainTask> task = cell->MainTask();
  const int id = task->Id();
  Queue(RunAsyncFuncChunkSetting(Kind::NewTask,
                                 {this, [this, id] { return TakeOffCell(id, false, true); }})
            .Tagged(Format("Task Rm {0}", id)));
  Queue(
      RunAsyncFuncChunkSetting(Kind::NewTask, {this, [this, task] { return MoveCellToTop(task); }})
          .Tagged(Format("Task Add Func {0}", id)));
  if (Game::Guide()->HasGoingGuide()) {
    Log::Warning(
        "MainTaskView RemoveAndAddFirstGrid GuideService.HasGoingGuide not show "
        "MainTaskWindowView");
    return;
  }
  ShowTaskWindow(cell, task, _defaultPos, false);
}

Task<> MainTaskView::MoveCellToTop(Ref<IMainTask> task) {
  co_await AddCellOnTop(task);
  _isShowTaskMove = false;
}

void MainTaskView::StartTaskGuide(int guideId, Steps* steps) {
  if (guideId < 1) return Log::Warning("MainTaskView StartTaskGuide guideId <= 0");
  const Ref<Guide2_GuideData> guide = Guide2_GuideData::Get(guideId);
  if (!guide)
    return Log::Warning("MainTaskView StartTaskGuide guideData is null guideId = {0}", guideId);
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) LockForInstanceGuide(*guide);
  const Callback<> start = {this, [this, guideId] {
                              ReleaseOneLock();
                              Game::Guide()->StartGuide(guideId);
                            }};
  if (steps) {
    steps->push_back(SyncStep(start, Format("start task guide {0}", guideId)));
    return;
  }
  Game::Sequence()->Insert(
      RunSyncFuncChunkSetting(
          {this, [this, start,
                  guideId] { Queue(*SyncStep(start, Format("start task guide {0}", guideId))); }})
          .Tagged(Format("queue task guide {0}", guideId)));
}

// Away from the main island a guide's first steps must not be tapped past.
void MainTaskView::LockForInstanceGuide(const Guide2_GuideData& guide) {
  Injected<IGestureService>()->LockScreen(LockType::All, 0);
  ++_screenLocks;
  Ref<Guide2_GuideData> step = Guide2_GuideData::Get(guide.ID);
  bool longGuide = true;
  for (int i = 0; i < 3 && longGuide; ++i) {
    longGuide = step && step->nextId != -1;
    if (longGuide) step = Guide2_GuideData::Get(step->nextId);
  }
  if (longGuide) {
    Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(true);
    if (Game::UI()->IsOpened("AccountLevelUpView")) CloseView("AccountLevelUpView");
  }
  Timer::OpenOneTimerWithSecond(MainTaskLockTime,
                                {this, [this](const Payload&) { ReleaseOneLock(); }});
}

void MainTaskView::ReleaseOneLock() {
  if (_screenLocks <= 0) return;
  --_screenLocks;
  Injected<IGestureService>()->UnlockScreen(LockType::All);
}

void MainTaskView::ReleaseLocks() {
  while (_screenLocks > 0) ReleaseOneLock();
}

}  // namespace thornvale
