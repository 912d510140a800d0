/*
 * Lists what still has to be done for something locked: a line for the level if the player is
 * below it, then one for each listed task that is running. Show opens the view or queues it,
 * onOpen parses the data and builds the lines, and onClose empties their tap handlers and drops
 * them. A tap on a line closes the view first and then leads on, to the level view or, through
 * GoToTask, to the task and an arrow at it.
 */
#include "world/regions/views/unlocking_conditions_view.h"

#include <algorithm>

#include "core/game.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Boss.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kViewKey[] = "UnlockingConditionsView";
constexpr char kLevels[] = "LevelShowView";
constexpr char kTasks[] = "MainTaskView";
constexpr char kLevelIcon[] = "task_icon_uplev";
constexpr float kArrowDelay = 3;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

// Texts shown as they are stored: a name goes into a task's title whole, braces and all.
std::string RawText(std::string_view key) { return Game::LocalizationService()->GetRawString(key); }

// An item's name, a boss's, or the id itself.
std::string TargetName(int targetId) {
  // Items are asked first, so an id found in both tables gives the item's name.
  if (const Ref<Item_items> item = Item_items::Get(targetId)) return RawText(item->name);
  if (const Ref<Boss_Boss> boss = Boss_Boss::Get(targetId)) return RawText(boss->BossName);
  return std::to_string(targetId);
}

// Among the running tasks of this island, or of none.
bool IsRunning(int taskId) {
  return std::ranges::any_of(Injected<IMainTaskModule>()->GetWipMainTaskGroup(),
                             [taskId](const Ref<IMainTask>& task) { return task->Id() == taskId; });
}

}  // namespace

void UnlockingConditionsView::Show(UnlockingConditionsData data) {
  if (Game::Guide()->HasGoingGuide()) {
    OpenView<UnlockingConditionsView>(data);
    return;
  }
  Game::Sequence()->Insert(ShowUIFormChunkSetting(kViewKey, data));
}

void UnlockingConditionsView::InitUI() { _taskRoot = Find("TaskRoot"); }

void UnlockingConditionsView::onOpen(const Payload& arg) {
  _conditiondata = arg.Get<UnlockingConditionsData>();
  std::vector<int> taskIds;
  // An empty string means no tasks. It must not reach the parse below, where a piece that is no
  // number throws.
  if (!_conditiondata.tasklistStr.empty()) {
    for (const std::string& piece : Split(_conditiondata.tasklistStr, '|')) {
      const std::optional<int> id = TryParseInt(piece);
      // The ids are all parsed before the first line is added, so "12|x" throws without leaving a
      // line for 12 behind.
      if (!id) throw std::invalid_argument("Error");
      taskIds.push_back(*id);
    }
  }
  // A needlev of 0 asks for no level. With 8, a player at level 7 gets the line and one at level 8
  // does not.
  if (_conditiondata.needlev > 0 && PlayerLevel() < _conditiondata.needlev)
    AddLine()->RefreshLev(_conditiondata.needlev, {this, &UnlockingConditionsView::ShowLevels});
  const Ref<IMainTaskModule> tasks = GameApp::Resolve<IMainTaskModule>();
  for (const int taskId : taskIds) {
    if (tasks->GetTaskStatus(taskId) == MainTaskStatus::Completed || !IsRunning(taskId)) continue;
    AddLine()->Refresh(taskId, {this, [this](int id) { GoToTask(id); }});
  }
  OnClick("Btn", {this, [this] { CloseView(); }});
}

Handle<UnlockingConditionsChild> UnlockingConditionsView::AddLine() {
  // The handle is kept in _children as well as returned, since onClose needs it to clear the line.
  return _children.emplace_back(AddItem<UnlockingConditionsChild>(TaskChildPath, _taskRoot));
}

void UnlockingConditionsView::onClose() {
  BasePopup::onClose();
  for (const Handle<UnlockingConditionsChild>& line : _children) {
    // A line's node may be gone before the view closes, and its handle is then false.
    if (line) line->Clear();
  }
  _children.clear();
  if (const Handle<Button> close = Find<Button>("Btn")) close->onClick.Clear();
}

void UnlockingConditionsView::ShowLevels() {
  CloseView();
  OpenView(kLevels, true);
}

// The view closes at the start, so the rest uses none of its fields, only the id, which the
// coroutine holds by value across the wait.
Task<> UnlockingConditionsView::GoToTask(int taskID) {
  CloseView();
  PlayUISound("1005");
  // The status is read again here, as it can have changed since the line was built.
  if (Injected<IMainTaskModule>()->GetTaskStatus(taskID) == MainTaskStatus::UnWip) {
    Tip::T(RawText("GroundLock_LockTask_NoLook"));
    co_return;
  }
  co_await Skip::Helper()->SkipToMainTask(taskID);
  ArrowSetting arrow =
      ArrowSetting::Create(ArrowType::Arrow, ArrowDir::DirRight, ArrowAnchors::DirRight);
  arrow.DelayedTime = kArrowDelay;
  ArrowHelper::Handle_To_UI_Only(kTasks, taskID, arrow);
}

void UnlockingConditionsChild::Refresh(int taskID, Callback<void(int)> callback) {
  _taskID = taskID;
  const Ref<MainTask_Data> row = MainTask_Data::Get(taskID);
  // A task without a row is an error, while a target or count that is no number merely falls back
  // to 0.
  if (!row) throw std::runtime_error(Format("Task data '{0}' is null.", taskID));
  const int targetId = TryParseInt(row->TargetId).value_or(0);
  const int targetCount = TryParseInt(row->TargetCount).value_or(0);
  Fill(Game::Localize(row->Title, TargetName(targetId), targetCount), row->ImageUrl,
       {this, [callback, taskID] { callback(taskID); }});
}

void UnlockingConditionsChild::RefreshLev(int needlev, Callback<> callback) {
  _taskID = 0;
  Fill(Game::Localize("BuildingLock_smoke_lv", needlev), kLevelIcon, callback);
}

void UnlockingConditionsChild::Fill(const std::string& title, const std::string& icon,
                                    Callback<> onTap) {
  SetContent(Find<Text>("titleTex"), title);
  LoadSprite(Find<Image>("iconImg"), icon);
  // The path stands for the line's own node, where Clear looks for the button.
  OnClick(".", onTap);
}

void UnlockingConditionsChild::Clear() {
  if (const Handle<Button> button = GetNode()->Get<Button>()) button->onClick.Clear();
}

}  // namespace thornvale
