/*
 * Keeps a strip of task cells in step with the task module's list and turns a tap on a cell into a
 * dialog, a queued task window or a finish test. Each settled cell is the child of a slot node
 * under the scroll content; _grids holds the wanted order, and SetGrids copies it to the slots'
 * sibling indices. Opening builds the cells from the tasks in progress, then subscribes to list
 * changes and events, and closing undoes both. OnUpdate recentres cells and schedules a sort when
 * a ready task stands too low. Popups and dialogs that open over the strip pause the sequence
 * group through which the task window is queued.
 */
#include "tasks/views/main_task_view.h"

#include <algorithm>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/game.h"
#include "core/log.h"
#include "core/serializable_data.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "engine/widgets/layout.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "sdk/sdk_service_impl.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Guide2.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/era_upgrade_impl.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_window_param.h"
#include "ui/built_views.h"
#include "ui/common/asset_icons.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/sequence/sequence_line_chunk_group.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// What the shared placement of the task windows was when the strip last stood.
struct SharedPlacement {
  Handle<Node> defaultPos;
  // Canvas x of defaultPos, refreshed by RefreshDefaultPosX; it keeps its last value while the
  // handle is empty.
  float defaultPosX = 0;
  // Ids of tasks whose tap has already been acted on; IsRepeatTap ignores further taps on them
  // until the list is cleared.
  std::vector<int> alreadyShown;
  // Either -170 or 0, as AdjustTaskView last set it.
  float offsetWithActivityBtn = 0;
  float taskWindowHeight = 0;
};
constinit engine::RunLocal<SharedPlacement> shared;

constexpr char kKey[] = "MainTaskView";
constexpr char kWindow[] = "MainTaskWindowView";
constexpr char kButtonSound[] = "1005";
constexpr float kPanelShownX = -67;
constexpr float kPanelShownXWithNotch = -90;
constexpr float kArrowX = -68;
constexpr float kArrowXWithNotch = -91;
constexpr float kPanelHiddenX = -700;
constexpr float kSlideSeconds = 0.2f;
constexpr float kRefreshSeconds = 0.5f;
constexpr float kResetInterval = 1.5f;
// Also added to resetTime in CreateGrid, so it holds back the periodic recentring as well as the
// first timed sort.
constexpr float kSortDelay = 2;
constexpr float kReorderDelay = 1;
constexpr int kRepeatTapsToForget = 7;
constexpr float kViewportWidth = 280;
// Taken off the strip's full height while the limited-time button is shown.
constexpr float kPowerButtonHeight = 133.719f;

// A tap on a cell of the strip.
struct AE_ClickLeftMainTask {
  std::string clickMainTaskId;
  std::string MainTaskProgress;

  void Fields(auto& visit) {
    visit("clickMainTaskId", clickMainTaskId);
    visit("MainTaskProgress", MainTaskProgress);
  }
};

float RealNow() { return static_cast<float>(Clock::RealTime()); }

std::string TitleOf(const MainTask_Data& row) {
  // A target that is not a number counts as 0, so the title is still built.
  const int target = TryParseInt(row.TargetId).value_or(0);
  return Game::Localize(row.Title, UIUtil::GetTitleWithId(target),
                        TryParseInt(row.TargetCount).value_or(0));
}

// On a screen with a notch the canvas leaves the notch out; the strip stands closer to that edge.
float PanelShownX() {
  return SDKServiceImpl::isNotouchScreen ? kPanelShownXWithNotch : kPanelShownX;
}

}  // namespace

// These accessors hand out references into the shared placement, so callers can write through them
// and the values outlast a single view.
Handle<Node>& MainTaskView::DefaultPos() { return shared->defaultPos; }
float& MainTaskView::DefaultPosX() { return shared->defaultPosX; }
std::vector<int>& MainTaskView::ALREADY_SHOW_TASK_Id() { return shared->alreadyShown; }
float& MainTaskView::OffsetWithActivityBtn() { return shared->offsetWithActivityBtn; }
float& MainTaskView::mTaskWindowHeight() { return shared->taskWindowHeight; }
bool MainTaskView::IsIgnoredView(const std::string& viewName) { return viewName == "SkipFunTip"; }

// Does nothing unless the strip is open; otherwise it finishes once the scrolling time has passed.
Task<> MainTaskView::JumpTo(int mainTaskId) {
  const auto view = RefCast<MainTaskView>(Game::UI()->GetVmByName(kKey));
  if (!view || !Game::UI()->IsOpened(kKey)) co_return;
  co_await view->JumpAsync(view->GetRealIndexByTaskId(mainTaskId));
}

void MainTaskView::InitUI() {
  _leftRoot = Find("Left");
  CalibrationScreen(_leftRoot);
}

void MainTaskView::onOpen(const Payload&) {
  // The full height, which AdjustTaskView starts from on each call, so it must be read before that
  // call below.
  mCurTaskHeight = Find("rectSize")->Size().y;
  if (!_mainTaskScrollerView) _mainTaskScrollerView = Find("TaskRoot");
  if (!_template) _template = Find("MainTaskGrid");
  if (!_defaultPos) _defaultPos = Find("DefaultPos");
  if (!_arrowAni) _arrowAni = Find("ArrowAni");
  // The scroll view itself is the visible window, which the viewport fills.
  if (!_LeftViewPort) _LeftViewPort = _mainTaskScrollerView;
  if (!_scrollRectDecorator)
    _scrollRectDecorator = _mainTaskScrollerView->GetOrAdd<ScrollRectDecorator>();
  if (!_taskTempRoot) _taskTempRoot = Find("TaskTempRoot");
  // Filled only when empty, so a handle that still holds a node from an earlier opening is kept.
  if (!DefaultPos()) DefaultPos() = _defaultPos;
  // The template stays hidden; CreateGrid switches on each copy it makes.
  _template->SetActive(false);
  // Needs _taskTempRoot from above, because it also clears the nodes left under that root.
  ReleaseCells();
  // A closing may have come in the middle of a move, which never cleared these.
  _isScrollLock = _isShowTaskMove = false;
  _moveTime = SerializableData::GetFloat(gameobject, "MoveTime", 0.5f);
  _dropOffset = Vec2(SerializableData::GetVector(gameobject, "DropOffset", {1, 0, 0}));
  _guideArrowDuration = SerializableData::GetFloat(gameobject, "GuideArrowDuration", 5);
  // OnViewOpened and OnViewClosed use this group without testing it, so it is taken before
  // BindEvents can bring them an event.
  _sequenceLineChunkGroup = Game::Sequence()->DefaultGroup(SequenceLineChunkGroupType::NewTask);
  // The cells start from the module's present list; the subscriptions made next carry later
  // changes into the strip.
  CreateTaskGridFromInit();
  SubscribeToTasks();
  BindEvents();
  _arrowAni->SetActive(false);
  ResetGuideArrowCountDown(GuideTaskConditionType::AllType, false);
  RefreshDefaultPosX();
  mTaskWindowHeight() = gameobject->Size().y;
  Game::Event().Dispatch(LocalMessageType::OpenMainTaskView);
  RebuildLayout(_leftRoot);
  const Handle<Node> power = Find("LimitPowerActivityView");
  AdjustTaskView(power && power->ActiveSelf());
  // Set directly rather than by a tween, because the strip may have been closed while slid out to
  // -700. _uiShown must agree with this position, or the next hide request would be ignored.
  _leftRoot->SetAnchoredPosition({PanelShownX(), _leftRoot->AnchoredPosition().y});
  _uiShown = true;
}

// Each callback is registered with this view as owner, and onClose removes them by that owner.
// Without that removal, a second opening would handle each list change twice.
void MainTaskView::SubscribeToTasks() {
  auto& tasks = Injected<IMainTaskModule>()->AllInstanceMainTasks();
  tasks.onAdded.Add({this, [this](size_t, Ref<IMainTask> task) { OnTaskAdd(task); }});
  tasks.onRemoved.Add({this, [this](size_t, Ref<IMainTask> task) { OnTaskRemove(task); }});
  tasks.onReplaced.Add({this, [this](size_t, Ref<IMainTask> oldTask, Ref<IMainTask> newTask) {
                          OnTaskReplace(oldTask, newTask);
                        }});
  // A new login empties the list: the cells of the account before go with it.
  tasks.onCleared.Add({this, [this] {
                         ReleaseCells();
                         _guideGrids.clear();
                       }});
}

void MainTaskView::BindEvents() {
  for (const auto id :
       {LocalMessageType::EVENT_UPDATE_CURRENCY, LocalMessageType::ITEM_CHANGED,
        LocalMessageType::CC_GUIDE_START, LocalMessageType::TASK_UPDATE_READY_STATE,
        LocalMessageType::UPDATE_BUILDING_FULL, LocalMessageType::UPDATE_WORLD_UNLOCK,
        LocalMessageType::EVENT_OPEN_VIEW, LocalMessageType::EVENT_CLOSE_VIEW,
        LocalMessageType::EVENT_BUILDING_MALL_START, LocalMessageType::EVENT_BUILDING_MALL_END,
        LocalMessageType::CC_ENTER_FARMSCENE, LocalMessageType::CC_CLEAR_ALL_SEQUENCE_LINE,
        LocalMessageType::HideOrShowHudView, LocalMessageType::CC_GAINEXPVIEW_ShowGuideArrow,
        LocalMessageType::CC_TASK_WEEK_GUIDE_CANEL, LocalMessageType::SelectScrapsItem,
        LocalMessageType::AdjustMainTaskView}) {
    BindEvent(id);
  }
  // A finished upgrade may make other tasks ready; its reply comes under the request's id.
  BindEvent(EventId(protos::FactoryBuildingUpgrade_C::kId));
}

void MainTaskView::handleEvent(const EventObject& event) {
  BaseHud::handleEvent(event);
  using L = LocalMessageType;
  // The upgrade reply is compared by its full event id before the switch, because it is a protocol
  // message and not a LocalMessageType.
  if (event.m_eventId == protos::FactoryBuildingUpgrade_C::kId) return UpdateGridReadyState();
  switch (event.Type()) {
    case L::EVENT_UPDATE_CURRENCY:
    case L::ITEM_CHANGED:
    case L::CC_GUIDE_START:
    case L::TASK_UPDATE_READY_STATE:
    case L::UPDATE_BUILDING_FULL:
    case L::UPDATE_WORLD_UNLOCK:
      return UpdateGridReadyState();
    case L::EVENT_OPEN_VIEW:
      return OnViewOpened(event.m_eventData.GetOr<std::string>());
    case L::EVENT_CLOSE_VIEW:
      return OnViewClosed(event.m_eventData.GetOr<std::string>());
    case L::EVENT_BUILDING_MALL_START:
    case L::EVENT_BUILDING_MALL_END:
      // One assignment serves both events: the start sets the flag and the end clears it.
      _sequenceLineChunkGroup->BuildingMallHandling = event.Is(L::EVENT_BUILDING_MALL_START);
      return;
    case L::CC_ENTER_FARMSCENE:
      return OnEnterFarmScene();
    case L::CC_CLEAR_ALL_SEQUENCE_LINE:
      // With the queued lines gone, a tap on a task handled before must count as a first tap
      // again.
      ALREADY_SHOW_TASK_Id().clear();
      return;
    case L::HideOrShowHudView:
      return TweenShowOrHide(event.m_eventData.GetOr<bool>());
    case L::CC_GAINEXPVIEW_ShowGuideArrow:
      return ShowGuideArrow();
    case L::CC_TASK_WEEK_GUIDE_CANEL:
      return OnViewOpenedForArrow();
    case L::SelectScrapsItem:
      return ShowGuildHand();
    case L::AdjustMainTaskView:
      return AdjustTaskView(event.m_eventData.GetOr<bool>());
    default:
      return;
  }
}

// Two independent timers run here: the default x is refreshed about every half second, and the
// cells are recentred and checked about every one and a half seconds.
void MainTaskView::OnUpdate(float, float) {
  const float now = RealNow();
  if (now - resetTimePerSeconds > kRefreshSeconds) {
    RefreshDefaultPosX();
    resetTimePerSeconds = now;
  }
  // The cells are touched only when there are as many as the module has tasks, so a strip still
  // gaining or losing cells is left alone.
  if (Injected<IMainTaskModule>()->GetTaskCount() == static_cast<int>(_grids.size()) &&
      now - resetTime > kResetInterval) {
    resetTime = now;
    // Recentring comes before the check; the check only schedules a sort and moves nothing itself.
    ResetGrids();
    CheckGrids();
    RefreshDefaultPosX();
  }
}

void MainTaskView::onClose() {
  BaseHud::onClose();
  ReleaseCells();
  auto& tasks = Injected<IMainTaskModule>()->AllInstanceMainTasks();
  tasks.onAdded.RemoveAll(this);
  tasks.onRemoved.RemoveAll(this);
  tasks.onReplaced.RemoveAll(this);
  tasks.onCleared.RemoveAll(this);
  // The list is shared, so without this the next opening would treat these tasks as already
  // tapped.
  ALREADY_SHOW_TASK_Id().clear();
  if (_sequenceLineChunkGroup) Game::Sequence()->RecycleGroup(_sequenceLineChunkGroup);
  // Queue tests this pointer, so steps offered after closing are dropped instead of reaching a
  // recycled group.
  _sequenceLineChunkGroup = nullptr;
  _lock.clear();
  closeAllGuideTimer();
  Timer::CloseOneTimer(_guideArrowTimer);
  _guideArrowTimer = 0;
  // A pending sort captures this view, so it must not fire after closing.
  Timer::CloseOneTimer(_sortTimer);
  _sortTimer = 0;
  _guideGrids.clear();
  while (!_rewardsHeldOnTheBar.empty()) LetTheBarShowReward(_rewardsHeldOnTheBar.begin()->first);
  // Lets the next opening order its cells at once again in CreateGrid.
  sortOnece = false;
  _isScrollLock = _isShowTaskMove = false;
  ReleaseLocks();
}

void MainTaskView::ReleaseCells() {
  for (const Handle<MainTaskGrid>& cell : _grids) {
    if (!cell) continue;
    // The cell is disposed of while its node still exists; only then is the node destroyed.
    cell->Dispose();
    cell->GetNode()->Destroy();
  }
  for (const Handle<Node>& slot : _allPlaceholder) {
    if (slot) slot->Destroy();
  }
  _grids.clear();
  _allPlaceholder.clear();
  // Catches cells that were between slots, and any other node left there that _grids does not
  // list.
  if (_taskTempRoot) _taskTempRoot->DestroyChildren();
}

bool MainTaskView::IsBelongToInstance(int taskId) const {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  if (!row) return false;
  // InstanceID 0 marks a task that belongs to every island; any other value must match the current
  // one.
  return row->InstanceID == 0 || row->InstanceID == Injected<IInstanceDataModule>()->InstanceId();
}

bool MainTaskView::IsCommonTask(int taskId) {
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskId);
  return row && row->InstanceID == 0;
}

// Ready tasks come first, and among equally ready ones those with InstanceID 0. Ready island,
// waiting common and ready common tasks thus end as ready common, ready island, waiting common.
// Equal tasks give false both ways, so a stable sort keeps their order.
bool MainTaskView::StandsBefore(const IMainTask& l, const IMainTask& r) {
  if (l.IsReadyToComplete() != r.IsReadyToComplete()) return l.IsReadyToComplete();
  return IsCommonTask(l.Id()) && !IsCommonTask(r.Id());
}

Handle<MainTaskGrid> MainTaskView::GetMainTaskGrid(int taskId) const {
  for (const Handle<MainTaskGrid>& cell : _grids) {
    if (cell && cell->MainTaskID() == taskId) return cell;
  }
  return {};
}

// Falls back to the default position's node when the task has no cell, so the result does not
// prove that a cell exists.
Handle<Node> MainTaskView::GetGrid(int taskId) const {
  const Handle<MainTaskGrid> cell = GetMainTaskGrid(taskId);
  return cell ? cell->GetNode() : _defaultPos;
}

int MainTaskView::PositionOf(int taskId) const {
  for (size_t i = 0; i < _grids.size(); ++i) {
    if (_grids[i] && _grids[i]->MainTaskID() == taskId) return static_cast<int>(i);
  }
  return -1;
}

// Returns 0 for task id 0, for a task without a cell and for the first cell alike; use PositionOf
// to tell them apart.
int MainTaskView::GetMainTaskRealIndexInGrid(int taskId) const {
  return taskId == 0 ? 0 : std::max(0, PositionOf(taskId));
}

int MainTaskView::GetIndexByTaskId(int taskId) const {
  return CalibrationIndex(PositionOf(taskId));
}

int MainTaskView::GetRealIndexByTaskId(int taskId) const {
  return CalibrationIndex(static_cast<int>(_grids.size()) - PositionOf(taskId));
}

// Bounds an index to the strip: with three cells, 5 becomes 2 and -1 becomes 0.
int MainTaskView::CalibrationIndex(int index) const {
  if (index < 0) return 0;
  return std::min(index, static_cast<int>(_grids.size()) - 1);
}

int MainTaskView::GetIndexByTrans(Handle<Node> tran) const {
  if (!tran || _grids.empty()) return 0;
  return std::max(0, tran->SiblingIndex());
}

float MainTaskView::Jump(int index, float scrollerOffset, float cellOffset, float bottom) {
  return _scrollRectDecorator->JumpToIndex(index, {.scrollerOffset = scrollerOffset,
                                                   .cellOffset = cellOffset,
                                                   .bottom = bottom,
                                                   .useSpacing = true,
                                                   .tweenTime = TASK_TWEEN_TIME});
}

Task<> MainTaskView::JumpAsync(int index) {
  // While a guide is running the jump takes no time, so the guide does not have to wait for the
  // scrolling. The wait below uses the same duration as the tween.
  const float seconds = Game::Guide()->HasGoingGuide() ? 0 : TASK_TWEEN_TIME;
  _scrollRectDecorator->JumpToIndex(
      index,
      {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .useSpacing = true, .tweenTime = seconds});
  co_await DelayReal(seconds);
}

void MainTaskView::RefreshDefaultPosX() {
  if (DefaultPos()) DefaultPosX() = PositionToCanvasPosition(DefaultPos()).x;
}

// Makes room for the limited-time button. With a full height of 600 the strip shrinks to 600 -
// 133.719 = 466.281, its anchor drops from 8.14 to -80, and the arrow moves down by 126. Every
// value is set outright, so repeated calls do not add up.
void MainTaskView::AdjustTaskView(bool isShowLimitTimeBtn) {
  _LeftViewPort->SetAnchoredPosition(isShowLimitTimeBtn ? Vec2(0, -80) : Vec2(0, 8.14f));
  _LeftViewPort->SetSize(
      {kViewportWidth, isShowLimitTimeBtn ? mCurTaskHeight - kPowerButtonHeight : mCurTaskHeight});
  OffsetWithActivityBtn() = isShowLimitTimeBtn ? -170 : 0;
  const float arrowX = SDKServiceImpl::isNotouchScreen ? kArrowXWithNotch : kArrowX;
  _arrowAni->SetAnchoredPosition({arrowX, isShowLimitTimeBtn ? -215.5f : -89.5f});
}

void MainTaskView::TweenShowOrHide(bool isShow) {
  // A repeated request must not restart the slide or dispatch ShowHudViewEnd again.
  if (isShow == _uiShown) return;
  _uiShown = isShow;
  // A slide still running the other way would fight the new one over the same x.
  KillTweens(_leftRoot);
  const auto module = Injected<IMainTaskModule>();
  // Set only for sliding in, but cleared at the end of a slide in either direction.
  if (isShow) module->isMaintaskWindowFollow = true;
  TweenAnchoredMoveX(_leftRoot, isShow ? PanelShownX() : kPanelHiddenX, kSlideSeconds)
      ->OnComplete({this, [isShow] {
                      Injected<IMainTaskModule>()->isMaintaskWindowFollow = false;
                      if (isShow) Game::Event().Dispatch(LocalMessageType::ShowHudViewEnd);
                    }});
}

bool MainTaskView::CheckCanPauseSequenceLine(const std::string& viewName) const {
  // The task window is itself a step of the sequence group, so it must not pause the group that
  // shows it.
  if (viewName == kWindow || IsIgnoredView(viewName)) return false;
  const auto ui = Game::UI();
  if (!ui->IsOpened(viewName)) return false;
  const Ref<BaseUIView> view = ui->GetVmByName(viewName);
  if (!view || !view->gameobject) return false;
  const Handle<Node> parent = view->gameobject->Parent();
  // Only views placed directly under the popup or dialog node pause the group; other views leave
  // it running.
  return parent == ui->PopupNode() || parent == ui->DialogNode();
}

void MainTaskView::OnViewOpened(const std::string& viewName) {
  // Each name is held once, so a view reported open twice is released by a single close.
  if (!CheckCanPauseSequenceLine(viewName) || std::ranges::count(_lock, viewName) > 0) return;
  _lock.push_back(viewName);
  _sequenceLineChunkGroup->Pause = true;
}

void MainTaskView::OnViewClosed(const std::string& viewName) {
  // A name that never took a lock is ignored. With two popups open, closing the first leaves the
  // group paused and closing the second resumes it.
  if (std::erase(_lock, viewName) == 0) return;
  if (_lock.empty()) _sequenceLineChunkGroup->Pause = false;
}

// The slots are made in the order that the cells take, which the first sort keeps.
void MainTaskView::CreateTaskGridFromInit() {
  auto tasks = Injected<IMainTaskModule>()->GetWipMainTaskGroup();
  if (tasks.empty()) return;
  std::ranges::stable_sort(tasks, [](const Ref<IMainTask>& l, const Ref<IMainTask>& r) {
    return l && r && StandsBefore(*l, *r);
  });
  _allPlaceholder.clear();
  _grids.clear();
  for (const Ref<IMainTask>& task : tasks) {
    CreatePlaceholder(task->Id());
    // The cell waits under the temporary root, because its place in _grids may still change as
    // later cells are inserted.
    CreateGrid(task, _taskTempRoot, false, 0);
  }
  // Cells and slots are paired by position, not by task id. For a ready task A and two waiting
  // tasks C and D of the same sort, InsertCell gives A, D, C, so D sits in the slot named after C.
  // Slot names are therefore no guide to their contents.
  for (size_t i = 0; i < _grids.size() && i < _allPlaceholder.size(); ++i) {
    SeatIn(_grids[i], _allPlaceholder[i]);
  }
  // Each slot was made first, so they stand in reverse until they take the cells' order; else
  // the rows would swap when the first sort comes.
  SetGrids();
  // Comes after SetGrids, so the decorator receives the slots in their final order.
  UpdateScrollRectDescorator();
}

void MainTaskView::SeatIn(Handle<MainTaskGrid> cell, Handle<Node> slot) {
  if (!cell || !slot) return;
  cell->GetNode()->SetParent(slot, Keep::Local);
  Centre(cell->GetNode());
}

// A cell is anchored at the middle of what holds it.
void MainTaskView::Centre(Handle<Node> cell) {
  cell->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cell->SetPivot({0.5f, 0.5f});
  cell->SetAnchoredPosition({});
}

Handle<Node> MainTaskView::ScrollContent() const { return Find("TaskRoot/Viewport/Content"); }

Handle<Node> MainTaskView::CreatePlaceholder(int taskId) {
  const Handle<Node> slot =
      Node::CreateRect(Format("[Main Task Placeholder {0}]", taskId), ScrollContent());
  slot->SetSize(_template->Size());
  // Cells sit at the middle of their slots.
  slot->SetPivot({0.5f, 0.5f});
  // A new slot starts at the top of the content; SetGrids moves it to its cell's place once the
  // cell is seated.
  slot->SetAsFirstSibling();
  slot->SetLocalScale(1);
  _allPlaceholder.push_back(slot);
  UpdateScrollRectDescorator();
  return slot;
}

Handle<Node> MainTaskView::CreateGrid(Ref<IMainTask> task, Handle<Node> parent, bool isInsert,
                                      int index) {
  const Handle<Node> node = Instantiate(_template, parent, Keep::Local);
  Centre(node);
  node->SetActive(true);
  const Handle<MainTaskGrid> cell = node->GetOrAdd<MainTaskGrid>();
  // Must come before the cell enters _grids, because sorting and searching read the cell's task.
  cell->Init(gameobject, task, {this, &MainTaskView::OnCellBeClicked}, {});
  InsertCell(cell, isInsert, index);
  if (_grids.size() > 1) SetGrids();
  if (Injected<IMainTaskModule>()->GetTaskCount() == static_cast<int>(_grids.size()) &&
      !sortOnece) {
    // The cells take at once the places that the sort gives them: Willow's own task, added at the
    // landing above the tasks of no island, went below them under the finger that reached for it.
    OrderCells();
    // The order just made does not set sortOnece; the timed sort does, provided there are at least
    // two cells.
    ScheduleSort(kSortDelay);
  }
  // Lies in the future on purpose. For a cell made at 100 s this becomes 102, and with the
  // interval of 1.5 the next recentring comes only after 103.5.
  resetTime = RealNow() + kSortDelay;
  // A task's id is listed once, even if its cell is made again.
  if (std::ranges::count(_guideGrids, task->Id()) == 0) _guideGrids.push_back(task->Id());
  UIDataBinder::DynamicBindProxy(task->Id(), gameobject, node->FindDeep("GuideBindRoot"));
  UIDataBinder::DynamicBindProxy(task->Id(), gameobject, node->FindDeep("Root"));
  return node;
}

// Ready tasks stand first; a new cell goes before the first that is not ready.
void MainTaskView::InsertCell(Handle<MainTaskGrid> cell, bool isInsert, int index) {
  auto at = _grids.end();
  if (isInsert) {
    // An index past the end appends: 9 in a strip of four cells becomes 4.
    at = _grids.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(_grids));
  } else {
    // With cells ready, ready, waiting, the new one goes to index 2; if none is waiting, it goes
    // to the end. The new task's own readiness is not looked at here, so the sort has to settle
    // that.
    at = std::ranges::find_if(_grids, [](const Handle<MainTaskGrid>& other) {
      return other && !other->MainTask()->IsReadyToComplete();
    });
  }
  _grids.insert(at, cell);
}

void MainTaskView::SetGrids() {
  // Goes from the last cell to the first, so a slot already placed is not shifted by the moves
  // among the lower indices that follow.
  for (int i = static_cast<int>(_grids.size()) - 1; i >= 0; --i) {
    const Handle<MainTaskGrid>& cell = _grids[i];
    // A cell under the temporary root has no slot yet; reordering its parent would move that root
    // instead.
    if (cell && cell->GetNode()->Parent() != _taskTempRoot) {
      cell->GetNode()->Parent()->SetSiblingIndex(i);
    }
  }
}

void MainTaskView::ScheduleSort(float delay) {
  // A newer request replaces the pending one, so at most one sort is waiting and its delay starts
  // afresh.
  Timer::CloseOneTimer(_sortTimer);
  _sortTimer = Timer::OpenOneTimerWithSecond(delay, {this, [this](const Payload&) {
                                                       _sortTimer = 0;
                                                       SortGrids();
                                                     }});
}

void MainTaskView::SortGrids() {
  // Leaves sortOnece false for a strip with a single cell, so a later, longer strip still gets its
  // immediate ordering.
  if (_grids.size() < 2) return;
  OrderCells();
  sortOnece = true;
}

void MainTaskView::OrderCells() {
  std::ranges::stable_sort(_grids,
                           [](const Handle<MainTaskGrid>& l, const Handle<MainTaskGrid>& r) {
                             return l && r && StandsBefore(*l->MainTask(), *r->MainTask());
                           });
  SetGrids();
}

// Walks the slots as they stand on screen rather than _grids. For ready, waiting, ready, the third
// slot finds metNotReady set and asks for a sort.
void MainTaskView::CheckGrids() {
  bool metNotReady = false;
  const Handle<Node> content = ScrollContent();
  for (int i = 0; i < content->ChildCount(); ++i) {
    const Handle<Node> slot = content->Child(i);
    const auto cell = std::ranges::find_if(_grids, [&](const Handle<MainTaskGrid>& grid) {
      return grid && grid->GetNode()->Parent() == slot;
    });
    // An empty slot, such as one whose cell is still under the temporary root, says nothing about
    // the order.
    if (cell == _grids.end()) continue;
    if ((*cell)->MainTask()->IsReadyToComplete() && metNotReady) {
      ScheduleSort(kReorderDelay);
      continue;
    }
    if (!(*cell)->MainTask()->IsReadyToComplete()) metNotReady = true;
  }
}

void MainTaskView::ResetGrids() {
  for (const Handle<MainTaskGrid>& cell : _grids) {
    // Cells under the temporary root are skipped, since they are not settled in a slot.
    if (cell && cell->GetNode()->Parent() != _taskTempRoot) Centre(cell->GetNode());
  }
}

void MainTaskView::UpdateScrollRectDescorator() {
  std::vector<Handle<Node>> children;
  const Handle<Node> content = ScrollContent();
  for (int i = 0; i < content->ChildCount(); ++i) children.push_back(content->Child(i));
  _scrollRectDecorator->UpdateItem(children);
}

void MainTaskView::OnCellBeClicked(Ref<IMainTask> task, Vec2 pos, Handle<Node> tran) {
  if (!task) return;
  const Ref<MainTask_Data> row = task->MainTaskData();
  // Sent before the checks below, so taps that end up ignored are reported too.
  Game::Sdk()->AnalyticsTrigger(
      AE_ClickLeftMainTask{.clickMainTaskId = Format("{0}_{1}", task->Id(), TitleOf(*row)),
                           .MainTaskProgress = task->GetProgress()});
  if (_scrollRectDecorator->IsTweening() || _scrollRectDecorator->IsScrolling() || _isScrollLock) {
    return;
  }
  // Dispatched even when the guide then holds the tap back.
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_CLICK_DIALOG_TASK);
  if (GuideHoldsTaps()) return;
  PlayUISound(kButtonSound);
  if (task->Status() != MainTaskStatus::Wip) return;
  // A repeated tap ends here, after the sound: no dialog, window or finish test follows.
  if (IsRepeatTap(task->Id())) return;
  if (FrontDialogPending(*task)) {
    Injected<IMainTaskModule>()->PlayDialogSync(task, row->FrontDialog);
  }
  if (task->TaskSort() == TaskSort::TargetTask) OpenWindowAtCell(task, pos, tran);
  Game::Guide()->Next();
  FinishByTap(task);
}

// While a guide runs, only the guides that lead through the task list let taps through.
bool MainTaskView::GuideHoldsTaps() const {
  const auto guides = Game::Guide();
  if (!guides->HasGoingGuide()) return false;
  const Ref<const Guide2_GuideData> step = guides->GetCurRunningGuideData();
  // A running guide without step data holds every tap.
  if (!step) return true;
  // A step whose nextId is -1 lets taps through whatever its group.
  if (step->nextId == -1) return false;
  static constexpr std::string_view kTaskGroups[] = {
      expFoceGuideGroup,   xiaolongGuideGroup,  xiaolongGuideGroup5, xiaolongGuideGroup6,
      xiaolongGuideGroup8, christmasGuideGroup, initGuideGroup};
  return std::ranges::find(kTaskGroups, step->Group) == std::end(kTaskGroups);
}

// Records the first tap on a task and reports false; later taps report true until the list is
// forgotten. The counter is shared by all cells, and a first tap on any task sets it back to 0.
bool MainTaskView::IsRepeatTap(int taskId) {
  auto& shown = ALREADY_SHOW_TASK_Id();
  if (std::ranges::count(shown, taskId) == 0) {
    mTaskViewClickCount = 0;
    shown.push_back(taskId);
    return false;
  }
  // After the first tap, the seventh repeat clears the whole list but is still reported as a
  // repeat; the tap after it counts as a first one again.
  if (++mTaskViewClickCount >= kRepeatTapsToForget) shown.clear();
  return true;
}

bool MainTaskView::FrontDialogPending(const IMainTask& task) const {
  const Ref<MainTask_Data> row = task.MainTaskData();
  if (row->FrontDialog <= 0) return false;
  if (task.HasDialog()) return true;
  // An island task whose activity is not open still has its dialog pending, even when HasDialog
  // says no.
  return row->InstanceID > 0 &&
         !Injected<ILimitTimeActivityImp>()->isOpenActivitysid(task.instanceSid());
}

void MainTaskView::OpenWindowAtCell(const Ref<IMainTask>& task, Vec2 pos, Handle<Node> slot) {
  const int index = GetIndexByTrans(slot);
  const int count = static_cast<int>(_grids.size());
  float bottom = 0;
  // Extra room below the last two cells, only in strips of more than three. With five cells, index
  // 4 gets 200, index 3 gets 50 and the others 0.
  if (count > 3 && index + 1 == count) bottom = 200;
  if (count > 3 && index + 2 == count) bottom = 50;
  // The amount returned by the jump is added to the tap's y below, so the window is placed for the
  // scrolled strip rather than for where the finger was.
  const float moved = Jump(index, 0.5f, 0.5f, bottom);
  ShowUIFormChunkSetting step(
      kWindow, MainTaskWindowParam(GetMainTaskGrid(task->Id()), task, pos.x, pos.y + moved, 0,
                                   CheckTaskGuide(task->MainTaskData()->LevelLimt), true));
  step.ForceInsert = static_cast<bool>(slot);
  QueueWindow(step.Tagged(Format("Show Task Panel:{0}", task->Id())));
}

// A task on a time-limited island: its finish test, and the duplicate's rewards asked for.
void MainTaskView::AskForDuplicateRewards(const Ref<IMainTask>& task) {
  const std::optional<int> target = TryParseInt(task->MainTaskData()->TargetId);
  if (!target) return;
  // The target names a group; the current instance in it leads to the main instance, whose
  // activity is then looked up. A missing link ends the request without an error.
  const int current = Injected<IInstanceDataModule>()->GetCurrentInstanceIdInGroup(*target);
  const Ref<Instance_Data> island = Instance_Data::Get(current);
  const Ref<LimitTimeActivity_ActivityData> activity =
      island ? LimitTimeActivity_ActivityData::Get(island->MainInstance) : nullptr;
  if (!activity) return;
  if (const auto running = RefCast<MainTask>(task)) {
    const auto handler = RefCast<KindTaskHandler>(running->TaskHandler());
    if (handler && handler->Kind() == TaskType::ActivityTimeLimit) handler->TryFinish();
  }
  // Sent whether or not the handler above was found and tried.
  GameApp::Resolve<TimeLimitDuplicateDataModule>()->RequestTaskRewards(activity);
}

// Some kinds are done by the tap itself.
void MainTaskView::FinishByTap(const Ref<IMainTask>& task) {
  switch (task->TaskType()) {
    case TaskType::ClickTaskIcon:
      return task->forceToComplete();
    case TaskType::EnteryActivity:
      OpenView("InstanceEntryView", TryParseInt(task->MainTaskData()->TargetId).value_or(0));
      return;
    case TaskType::ActivityTimeLimit:
      return AskForDuplicateRewards(task);
    default:
      return;
  }
}

void MainTaskView::OnEnterFarmScene() {
  const auto popups = GameApp::Resolve<IEnterGamePopupImpl>();
  // Popup is called only when the popups were already shown once; if it reports true, this entry
  // starts no task dialogs.
  if (popups && (popups->NeedPopup() || (popups->IsPopped() && popups->Popup()))) return;
  const auto module = Injected<IMainTaskModule>();
  const auto activities = Injected<ILimitTimeActivityImp>();
  for (const Ref<IMainTask>& task : module->GetWipMainTaskGroup()) {
    // The walk stops at the first task of another island, so the order of the module's list
    // matters here.
    if (!IsBelongToInstance(task->Id())) break;
    if (task->TaskSort() == TaskSort::DialogTask) continue;
    const Ref<MainTask_Data> row = task->MainTaskData();
    // A dialog still to be played for an unmet target takes precedence over the event below.
    const bool dialogFirst = task->HasDialog() && IsBelowTarget(*task);
    // Otherwise the event goes out for common tasks, open activities and tasks with a dialog. An
    // island task with InstanceID 3, a closed activity and no dialog of its own fails all three,
    // so its FrontDialog is played.
    if (!dialogFirst && (row->InstanceID < 1 ||
                         activities->isOpenActivitysid(task->instanceSid()) || task->HasDialog())) {
      Game::Event().Dispatch(LocalMessageType::ElfBorn_To_MainLand);
    } else {
      module->PlayDialog(task, row->FrontDialog);
    }
  }
}

bool MainTaskView::CheckTaskGuide(int limitLevel) {
  const auto ui = Game::UI();
  if (ui->IsOpened("GenieWishView") || ui->IsOpened("GenieWishView_0")) return false;
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  // True only for a level 1 player on a task limited to level 1; without user data the answer is
  // false.
  return self && self->Level == 1 && limitLevel == 1;
}

void MainTaskView::Queue(const SequenceLineChunkSetting& step) {
  if (_sequenceLineChunkGroup) Game::Sequence()->Insert(_sequenceLineChunkGroup, step);
}

// The task window opens only once it is in the game.
void MainTaskView::QueueWindow(const SequenceLineChunkSetting& step) {
  // If the window is not built the step is dropped quietly, and the rest of the tap's handling
  // still runs.
  if (IsViewBuilt(kWindow)) Queue(step);
}

}  // namespace thornvale
