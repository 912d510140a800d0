/*
 * Draws one running task as a cell of the task strip and keeps it up to date. Init binds the cell
 * to its task and fills in icon, counter, tag and tick; after that, changes of the task's counts
 * and dialog state and two game events drive the updates. Clicks and count changes are passed to
 * the callbacks given to Init. When a target is met, a delayed call asks the server for the
 * finished tasks in case the finish was missed. Dispose drops the callbacks and the parent, which
 * also stops that request.
 */
#include "tasks/views/main_task_grid.h"

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_data.h"
#include "core/game.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/shine.h"
#include "engine/widgets/text.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "protos/task.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tables/ScrapsPaper.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_view.h"
#include "util/sprite_loading.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

constexpr char kTickClip[] = "complete";
constexpr float kWatchdogSeconds = 5;
constexpr int kDuplicateUnlockTask = 50030050;
constexpr int kActivityUnlockTask = 50050018;

constexpr int kScrapsIsland = 3;
// Seconds between two sweeps of a cell's shine, unless its template says otherwise.
constexpr float kLightMin = 3;
constexpr float kLightMax = 5;

std::string ProgressText(int count, int total) { return Format("{0}/{1}", count, total); }

std::optional<std::string> CupOfTheme(int themeId) {
  const Ref<ScrapsPaper_ThemeConfig> theme = ScrapsPaper_ThemeConfig::Get(themeId);
  return theme ? std::optional(theme->CupBG) : std::nullopt;
}

// A scraps task on a scraps island shows the cup of the battle pass's skin, or of the island's
// paper theme; none leaves the icon as it is.
std::optional<std::string> ScrapsCup(const MainTask_Data& row) {
  const Ref<Instance_Data> island =
      Instance_Data::Get(Injected<IInstanceDataModule>()->InstanceId());
  if (!island || island->InstanceType != kScrapsIsland) return std::nullopt;
  const Ref<ScrapsPaper_Config> config = ScrapsPaper_Config::Get(island->MainInstance);
  if (!config) return std::nullopt;
  // A nonzero BpGroupId leaves the choice to the pass alone: without a running pass or a theme for
  // its skin there is no cup, and DefaultTheme is not tried.
  if (config->BpGroupId != 0) {
    const Ref<ActivityInfo> pass =
        Injected<ILimitTimeActivityImp>()->GetActivityInfo(ActivityType::CopyBp, 0);
    return pass ? CupOfTheme(pass->ActivityData().showSkinId) : std::nullopt;
  }
  const Ref<ScrapsPaperData> paper =
      Injected<IScrapsDataImpl>()->GetPaperData(island->MainInstance);
  const std::optional<std::string> cup =
      paper && paper->configData ? CupOfTheme(paper->configData->DefaultTheme) : std::nullopt;
  // Only this path falls back to the row's own image; the early returns above give no cup at all.
  return cup ? cup : std::optional(row.ImageUrl);
}

}  // namespace

void MainTaskGrid::Init(Handle<Node> parent, Ref<IMainTask> mainTask, Clicked beClicked,
                        CountChanged countChanged) {
  // Both checks come before any binding, so a refused Init leaves no listeners behind.
  if (!parent) return Log::Debug("MainTaskGrid Init parent is null");
  if (!mainTask) return Log::Debug("MainTaskGrid Init mainTask is null");
  Find("nodeEffect")->SetActive(false);
  _parent = parent;
  // While this is set, OnHasDialogChanged does nothing, so the dialog tag set up below is not
  // hidden halfway through Init.
  _isInitialize = true;
  BindEvent(LocalMessageType::FinishOpenUITask);
  BindEvent(LocalMessageType::UpdateMainTaskViewStatus);
  _mainTask = mainTask;
  const Ref<MainTask_Data> row = mainTask->MainTaskData();
  const bool isDialog = mainTask->TaskType() == TaskType::Dialog;
  // The counter's parent is switched, so its background goes with it for a task that is only a
  // dialog.
  Find("Root/Bg/CountTmp")->Parent()->SetActive(mainTask->TaskSort() == TaskSort::TargetTask);
  Find("Root/DialogTag")->SetActive(isDialog);
  const Handle<Node> tag = Find("Root/Tag");
  tag->SetActive(!row->Tag.empty() && !isDialog);
  if (tag->ActiveSelf()) LoadSprite(Find<Image>("Root/Tag/mask/Icon"), row->Tag);
  ShowIcon();
  // Only the first target is shown at the start: 3 of 5 reads "3/5". For a task with several, a
  // later change of another target replaces the text with that target's numbers.
  if (mainTask->TaskSort() == TaskSort::TargetTask && !mainTask->TotalCount().empty()) {
    const auto& [id, total] = *mainTask->TotalCount().begin();
    Find<Text>("Root/Bg/CountTmp")->SetText(ProgressText(mainTask->GetCurrentCount(id), total));
  }
  // The cell's handle is given as the owner of the listener, since the task can outlive the cell.
  // The middle argument, which is not used, lies between the id and the new count.
  mainTask->TargetCount().onReplaced.Add(
      {Handle<MainTaskGrid>(this),
       [this](int id, int, int count) { OnTaskCountChanged(id, count); }});
  OnClick("Root", {this, &MainTaskGrid::OnBtnClicked});
  mainTask->HasDialog_Property().onChanged.Add({this, &MainTaskGrid::OnHasDialogChanged});
  _beClicked = std::move(beClicked);
  _countChanged = std::move(countChanged);
  SpreadShine();
  UpdateReadyEffect();
  _isInitialize = false;
  if (mainTask->TargetCount().entries().empty()) {
    Find("Root/Tick")->SetActive(false);
  } else {
    const auto& [id, total] = *mainTask->TotalCount().begin();
    ShowTick(mainTask->GetCurrentCount(id), total);
  }
  Log::Debug("{0}.Init() taskId={1}, status={2}, {3}", "MainTaskGrid", mainTask->Id(),
             mainTask->Status(), Clock::RealTime());
  if (mainTask->Id() == kDuplicateUnlockTask) {
    Game::Event().Dispatch(LocalMessageType::PlayDuplicateUnlockAni);
  }
}

void MainTaskGrid::ShowIcon() {
  const Ref<MainTask_Data> row = _mainTask->MainTaskData();
  const Handle<Image> icon = Find<Image>("Root/Mask/Icon");
  // A scraps task ends here even without a cup, and then the icon keeps the sprite it has.
  if (_mainTask->TaskType() == TaskType::ScrapsCollectType) {
    const std::optional<std::string> cup = ScrapsCup(*row);
    if (cup && !cup->empty()) LoadSprite(icon, *cup);
    return;
  }
  if (!row->ImageUrl.empty()) {
    LoadSprite(icon, row->ImageUrl);
    return;
  }
  if (_mainTask->TotalCount().empty()) return;
  // With no image in the row, the id of the first target is tried as an item id and that item's
  // icon is used.
  if (const Ref<Item_items> item = Item_items::Get(_mainTask->TotalCount().begin()->first)) {
    LoadSprite(icon, item->icon);
  }
}

void MainTaskGrid::ShowTick(int count, int total) {
  const Handle<Node> tick = Find("Root/Tick");
  if (const Handle<Animator> animator = tick->Get<Animator>()) animator->Play(kTickClip, 0.0f);
  // The test is for equality: the tick shows at 5 of 5, but not at 4 or 6 of 5.
  tick->SetActive(count == total);
}

int MainTaskGrid::MainTaskID() const { return _mainTask ? _mainTask->Id() : 0; }

void MainTaskGrid::OnBtnClicked() {
  if (!_mainTask) return;
  if (_beClicked) {
    // The y is the cell's own, while the x is the view's fixed one, so it does not shift with the
    // cell's place across the strip.
    const Vec2 at(MainTaskView::DefaultPosX(), PositionToCanvasPosition(GetNode()).y);
    _beClicked(_mainTask, at, GetNode()->Parent());
  }
  // The pause is lifted on every click on a bound task, even when no click callback is set.
  if (const auto era = GameApp::Resolve<EraUpgradeImpl>()) era->mPauseShowUI = false;
}

// The cells of the strip do not shine all at once.
void MainTaskGrid::SpreadShine() {
  const Handle<Node> node = GetNode();
  const auto shine = node->FindDeep<Shine>("Shine");
  if (!shine) return;
  const float low = SerializableData::GetFloat(node, "LightMinValue", kLightMin);
  const float high = SerializableData::GetFloat(node, "LightMaxValue", kLightMax);
  // The bounds are sorted first, so a template with its two values swapped still gives a valid
  // range. With the defaults the delay lies between 3 and 5 seconds.
  shine->loopDelay = Random::Range(std::min(low, high), std::max(low, high));
  shine->Restart();
}

void MainTaskGrid::UpdateReadyEffect() {
  // Remembers the state just shown, so that IsReadyTrigger can tell a new readiness from one
  // already on display.
  _readyStateLast = _mainTask && _mainTask->IsReadyToComplete();
  Find("nodeEffect")->SetActive(_readyStateLast);
}

// True from the moment the task becomes ready until UpdateReadyEffect next runs; asking does not
// change the remembered state.
bool MainTaskGrid::IsReadyTrigger() const {
  return _mainTask && _mainTask->IsReadyToComplete() && !_readyStateLast;
}

void MainTaskGrid::OnHasDialogChanged(bool hasDialog) {
  if (!_isInitialize && !hasDialog) Find("Root/DialogTag")->SetActive(false);
}

void MainTaskGrid::OnTaskCountChanged(int id, int count) {
  // A count for an id that is not among the task's totals is ignored, as there is nothing to show
  // it against.
  const int* total = _mainTask->TotalCount().Find(id);
  if (!total) return;
  Find<Text>("Root/Bg/CountTmp")->SetText(ProgressText(count, *total));
  // The callback is empty after Dispose, and a count may still change then.
  if (_countChanged) _countChanged(id, _mainTask, Vec2(GetNode()->Position()));
  ShowTick(count, *total);
  Log::Debug("{0}.OnTaskCountChanged() taskId={1}, status={2}, {3}", "MainTaskGrid",
             _mainTask->Id(), _mainTask->Status(), Clock::RealTime());
  if (count == *total) timeoutCheck();
}

// A task whose finish the client missed is still taken off: five seconds after a target is met,
// the cell asks for the completed list, ten times at most in its life.
void MainTaskGrid::timeoutCheck() {
  if (!_parent) return;
  DelayedCall(kWatchdogSeconds, {Handle<MainTaskGrid>(this), [this] {
                                   // The parent is checked a second time because Dispose may have
                                   // run during the five seconds.
                                   if (_parent) AskForCompletedTasks();
                                 }});
}

void MainTaskGrid::AskForCompletedTasks() {
  // The counter rises with each attempt and is shared by all targets of the cell, so a second met
  // target does not get ten attempts of its own.
  if (mTryResetCount++ >= MAX_TRY_COUNT) {
    Log::Debug("MainTaskGrid {0} has asked for the completed tasks enough", MainTaskID());
    return;
  }
  Log::Debug("MainTaskGrid {0} asks for the completed tasks", MainTaskID());
  const Handle<MainTaskGrid> self(this);
  NetManager::Post(protos::GetAllCompletedTask_C(),
                   {self,
                    [self](const Ref<protos::GetAllCompletedTask_S>& reply) {
                      Injected<IMainTaskModule>()->SetCompleteTaskList(reply->taskIds);
                      // One answer is enough: the counter jumps to its limit, and later calls stop
                      // at the check above. This holds even for an empty list, which
                      // SetCompleteTaskList ignores.
                      self->mTryResetCount = MAX_TRY_COUNT;
                    }},
                   {self, [self](int) { self->timeoutCheck(); }});
}

void MainTaskGrid::handleEvent(const EventObject& event) {
  if (event.Is(LocalMessageType::UpdateMainTaskViewStatus)) return UpdateReadyEffect();
  if (!event.Is(LocalMessageType::FinishOpenUITask) || !_mainTask) return;
  const std::string key = event.m_eventData.GetOr<std::string>();
  const std::string& uiKey = _mainTask->MainTaskData()->UIKey;
  // An empty key on either side is no match; without this check two empty keys would be equal and
  // finish the task.
  if (key.empty() || uiKey.empty() || _mainTask->TaskType() != TaskType::OpenUIFinishTask) return;
  if (uiKey == key) Injected<IMainTaskModule>()->ForceCompletedRunningTask(_mainTask->Id());
}

void MainTaskGrid::Dispose() {
  UnAllBindEvent();
  if (const Handle<Button> button = Find<Button>("Root")) button->onClick.Clear();
  _readyStateLast = false;
  _countChanged = nullptr;
  _beClicked = nullptr;
  // A cleared parent also marks the cell as disposed for timeoutCheck and its pending call.
  _parent = {};
  // _mainTask is not cleared above, so the id can still be read here. The event goes out when the
  // cell goes away, whereas the one for the duplicate is sent at the end of Init.
  if (MainTaskID() == kActivityUnlockTask) {
    Game::Event().Dispatch(LocalMessageType::PlayActivityUnlockAni);
  }
}

}  // namespace thornvale
