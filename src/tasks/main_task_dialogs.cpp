// The story that hangs on main tasks: their dialogs, their guides, the hints that a go-to leaves
// for the view it opens, and the time that a new player spends before the guide ends.
#include "activities/limit_time_activity.h"
#include "buildings/unveiling/building_dispose.h"
#include "buildings/unveiling/building_tweens.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/timer.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "services/tasks/era_progress.h"
#include "tables/EnterGame.h"
#include "tables/Guide2.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/random_task_data_model.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using Kind = SequenceLineChunkGroupType;

constexpr char kStripView[] = "MainTaskView";
constexpr char kGuideTimeKey[] = "Last_Update_Guide_Time";
constexpr float kHintSeconds = 10;
constexpr float kQueueDelay = 0.5f;
constexpr float kAccountingStep = 10;
constexpr float kAccountingOver = 1000000;
constexpr int kTimelineDialog = 2040047;
constexpr int kCheckEnteringFarm = 11;
constexpr int kGuidePopup = 9;

bool IsOpen(const char* key) { return Game::UI()->IsOpened(key); }
int OpenInstanceSid(const IMainTask& task) {
  return Injected<ILimitTimeActivityImp>()->GetOpenInstanceSid(task.MainTaskData()->InstanceID);
}

}  // namespace

bool MainTaskModule::EraPausesViews() {
  const Injected<IEraProgress> era;
  return era && era->GetPauseShowUI();
}

bool MainTaskModule::PopupShowing() {
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  return popups && popups->IsPopped() && popups->Popup();
}

void MainTaskModule::PlayDialog(Ref<IMainTask> task, int dialogId) {
  if (!task) return;
  if (BuildingDisposeContext::IsShenlingdao() &&
      BuildingDisposeContext::IsDialog(task->MainTaskData()->FrontDialog) &&
      BuildingTweens::isPending()) {
    return BuildingTweens::current()->SetDialog(task);
  }
  const int id = task->Id();
  // Entering the island and the task's coming in may both ask for its words at a login: they are
  // told once.
  if (!_frontDialogsOnTheirWay.insert(id).second) return;
  const Callback<> play = {
      kNoOwner, [task, dialogId, id] {
        const auto sequence = Game::Sequence();
        sequence->Insert(DialogChunkSetting(dialogId).Tagged(Format("Dialog Task {0}", id)));
        sequence->Insert(
            RunSyncFuncChunkSetting({kNoOwner,
                                     [task] {
                                       Game::Event().Dispatch(
                                           LocalMessageType::MAIN_TASK_FONT_DIALOG_OVER, task);
                                     }})
                .Tagged(Format("Dialog Task Over {0}", id)));
      }};
  const auto sequence = Game::Sequence();
  sequence->Insert(sequence->DefaultGroup(Kind::NewTask),
                   RunSyncFuncChunkSetting(Kind::NewTask, play).Tagged("func chunk end"));
}

void MainTaskModule::OnFrontDialogOver(const EventObject& event) {
  const Ref<IMainTask> task = event.m_eventData.GetOr<Ref<IMainTask>>();
  if (!task) return;
  _frontDialogsOnTheirWay.erase(task->Id());
  SettleDialog(task);
  task->SaveStorage();
}

// The task may count from now on, with the activity instance that it belongs to.
void MainTaskModule::SettleDialog(const Ref<IMainTask>& task) {
  if (task->MainTaskData()->InstanceID > 0) task->SetInstanceSid(OpenInstanceSid(*task));
  task->SetHasDialog(false);
}

void MainTaskModule::PlayDialogSync(Ref<IMainTask> task, int dialogId) {
  if (!task) return;
  const auto sequence = Game::Sequence();
  sequence->Insert(DialogChunkSetting(dialogId).Tagged(Format("show dialog task {0}", task->Id())));
  sequence->Insert(RunSyncFuncChunkSetting({this, [this, task] { SettleDialog(task); }})
                       .Tagged("run sync func in task has dialog"));
}

void MainTaskModule::SetMFrontDialogQueue(Ref<IMainTask> task) {
  if (task) m_FrontDialogQueue.push_back(task);
}

void MainTaskModule::SetAfterDialogQueue(Ref<IMainTask> task) {
  if (task) m_AfterDialogQueue.push_back(task);
}

void MainTaskModule::PlayMFrontDialogQueue() {
  Timer::OpenOneTimerWithSecond(kQueueDelay,
                                {this, [this](const Payload&) {
                                   if (IsOpen("LevelGiftView") || IsOpen("GrowGiftView")) return;
                                   for (const auto& task : std::exchange(m_FrontDialogQueue, {})) {
                                     PlayDialog(task, task->MainTaskData()->FrontDialog);
                                   }
                                 }});
}

void MainTaskModule::PlayAfterDialogQueue() {
  Timer::OpenOneTimerWithSecond(
      kQueueDelay,
      {this, [this](const Payload&) {
         if (IsOpen("BuildingBookView")) return;
         for (const auto& task : std::exchange(m_AfterDialogQueue, {})) {
           Game::Sequence()->Insert(DialogChunkSetting(task->MainTaskData()->AfterDialog)
                                        .Tagged(Format("Task after dialog {0}", task->Id())));
         }
       }});
}

void MainTaskModule::PassInstanceDialogPatFace(int dialogId) {
  if (dialogId == kTimelineDialog) {
    Game::Event().Dispatch(LocalMessageType::STORYDIALOG_END_TOPLAY_TIMELINE, kTimelineDialog);
  }
  const auto instances = GameApp::Resolve<IInstanceDataModule>();
  if (!instances || instances->ExistMajorCity()) return;
  const int instanceId = instances->InstanceId();
  const Ref<LimitTimeActivity_ActivityData> row = LimitTimeActivity_ActivityData::Get(instanceId);
  if (!row || row->EndDialogue != dialogId) return;
  OpenView(
      "GetCustomOrBuildingView",
      GetCustomOrBuildingViewData{.funtype = GetFunType::PassInstance, .instanceid = instanceId});
}

void MainTaskModule::TryRunGuideByTaskChanged(bool isFrontGuide, int taskId) {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  if (!row) return;
  const int guide = isFrontGuide ? row->FrontGuide : row->AfterGuide;
  if (guide <= 0) return;
  Game::Guide()->SaveGuide(guide);
  if (Game::Guide()->IsSaveGuide(guide)) HoldScreenForGuide();
}

// The screen takes no touch from a task's coming until its guide begins, which releases it at its
// end.
void MainTaskModule::HoldScreenForGuide() {
  ++_screenHeldForGuides;
  if (!_screenLetGo) Injected<IGestureService>()->LockScreen(LockType::All, 0);
}

// The guide waits on the sequence line behind what the player still has to answer: the words of
// the tasks that came with it, such as the market's after the flower bed, and the next bed that
// the store offers. Both go on only at a touch, which a locked screen never passed on, so that
// neither they nor the guide came to an end; the screen is let go until they have.
void MainTaskModule::LetGoOfScreenWhileAsked() {
  const bool asked = _wordsBeingTold || _buildingInHand;
  if (asked == _screenLetGo) return;
  _screenLetGo = asked;
  const Injected<IGestureService> gestures;
  for (int hold = 0; hold < _screenHeldForGuides; ++hold) {
    asked ? gestures->UnlockScreen(LockType::All) : gestures->LockScreen(LockType::All, 0);
  }
}

void MainTaskModule::OnWordsTold(bool told) {
  _wordsBeingTold = told;
  LetGoOfScreenWhileAsked();
}

void MainTaskModule::OnEditModeChange(const EventObject& event) {
  if (!event.m_eventData.Is<CConst::EditMode>()) return;
  _buildingInHand = event.m_eventData.Get<CConst::EditMode>() != CConst::EditMode::Normal;
  LetGoOfScreenWhileAsked();
}

// From its first step on, the guide holds the screen and lets it go when it is over; one begun
// while the screen was let go is not locked out again after.
void MainTaskModule::HandScreenToGuide() { _screenHeldForGuides = 0; }

void MainTaskModule::TryRemoveGuideByTaskChanged(int taskId) {
  Injected<RandomTaskDataModel>()->TryRemoveTask(taskId);
  const auto guides = Game::Guide();
  guides->TryRemoveGuide(taskId);
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  if (!row) return;
  for (const int guide : {row->FrontGuide, row->AfterGuide}) {
    if (guide <= 0 || !guides->CheckGuideIsStart(guide)) continue;
    guides->ForceStopCurRunningGuide();
    Injected<IGestureService>()->UnlockScreen(LockType::All);
  }
}

bool MainTaskModule::HasAfterGuide(const Ref<IMainTask>& task) const {
  const int guide = task ? task->MainTaskData()->AfterGuide : 0;
  return guide >= 1 && Game::Guide()->CheckGuideIsCompleted(guide);
}

void MainTaskModule::SetGuideParam(MainTaskGuideParam key, int value) {
  if (key == MainTaskGuideParam::None) return;
  Timer::CloseOneTimer(_guideParamTimer);
  _cacheMainTaskGuideParam[key] = value;
  iSupgrade = true;
  architectureId = value;
  _guideParamTimer = Timer::OpenOneTimerWithSecond(
      kHintSeconds, {this, &MainTaskModule::OnGuideParamExpired}, static_cast<int>(key));
}

void MainTaskModule::OnGuideParamExpired(const Payload& key) {
  _guideParamTimer = 0;
  iSupgrade = false;
  architectureId = -1;
  _cacheMainTaskGuideParam.erase(static_cast<MainTaskGuideParam>(key.GetOr<int>()));
}

std::optional<int> MainTaskModule::GetGuideParam(MainTaskGuideParam key) {
  if (Game::Guide()->HasGoingGuide()) return std::nullopt;
  const auto hint = _cacheMainTaskGuideParam.find(key);
  if (hint == _cacheMainTaskGuideParam.end()) return std::nullopt;
  const int value = hint->second;
  _cacheMainTaskGuideParam.erase(hint);
  return value;
}

void MainTaskModule::UpdateGuideTime(float now) {
  if (_loadingTime == 0) {
    if (Game::UI()->IsOpened(kStripView)) _loadingTime = now;
    return;
  }
  if (_updateIntervale == kAccountingOver || now <= _updateIntervale + kAccountingStep) return;
  _updateIntervale = now;
  if (IsCompleteTask(GuideDataManager::GuideEndTaskId)) {
    _updateIntervale = kAccountingOver;
    return;
  }
  const auto storage = Game::Storage();
  if (_lastUpdateGuideTime == 0) {
    const float stored = storage->UserLoad<float>(kGuideTimeKey, 0);
    _lastUpdateGuideTime =
        stored > 0 ? stored + _updateIntervale - _loadingTime : _updateIntervale - _loadingTime;
  }
  _lastUpdateGuideTime += kAccountingStep;
  storage->UserSave(kGuideTimeKey, _lastUpdateGuideTime);
  Log::Debug("Guide spend Time _lastUpdateGuideTime{0} _loadingTime{1}", _lastUpdateGuideTime,
             _loadingTime);
}

// The words kept while the era is celebrated wait for its end, when the era's own words are told
// first: played during the celebration, they went ahead of the era's words on the sequence line.
void MainTaskModule::UpdateDialog(float now) {
  if (now < _dialogTime + 1) return;
  _dialogTime = now;
  if (m_FrontDialogQueue.empty() || MainTaskModule::PopupShowing() || EraPausesViews()) return;
  PlayMFrontDialogQueue();
}

void MainTaskModule::UpdateAfterDialog(float now) {
  if (now < _afterDialogTime + 1) return;
  _afterDialogTime = now;
  if (!m_AfterDialogQueue.empty()) PlayAfterDialogQueue();
}

bool MainTaskModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!row) return false;
  if (row->data_param == kCheckEnteringFarm) {
    CC_ENTER_FARMSCENE();
    return false;
  }
  if (row->data_param != kGuidePopup) return false;
  if (!Game::Guide()->IsPopup(row)) return false;
  const auto popups = Injected<IEnterGamePopupImpl>();
  const Ref<EnterGame_PopupType> type = popups->PopupType();
  if (type && type->interrupt == 1) popups->Interrupt();
  return true;
}

void MainTaskModule::CC_ENTER_FARMSCENE() {
  const auto activities = Injected<ILimitTimeActivityImp>();
  for (const Ref<IMainTask>& task : GetWipMainTaskGroup()) {
    if (!IsBelongToInstance(task->Id())) break;
    const Ref<MainTask_Data> row = task->MainTaskData();
    if (task->TaskSort() == TaskSort::DialogTask) continue;
    if (task->HasDialog() && row->FrontDialog > 0) continue;
    if (row->InstanceID == 0 || activities->isOpenActivitysid(task->instanceSid()) ||
        task->HasDialog() || row->FrontDialog <= 0) {
      Game::Event().Dispatch(LocalMessageType::ElfBorn_To_MainLand);
    }
  }
}

}  // namespace thornvale
