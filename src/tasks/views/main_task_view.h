#pragma once

#include <map>
#include <string>
#include <vector>

#include "tasks/main_task.h"
#include "ui/layer_bases.h"

namespace thornvale {

class MainTaskGrid;
class ScrollRectDecorator;
class SequenceLineChunkGroup;
class SequenceLineChunkSetting;
struct Guide2_GuideData;

// The strip of running main tasks down the island's left edge. Every move of its cells is a step
// of its own group on the sequence line, so they play one after another and wait for popups.
class MainTaskView : public BaseHud {
 public:
  ENGINE_ENUM(GuideTaskConditionType, HandlerType = 0, TaskProcessType = 1, AllType = 2);

  // Shared with the task windows; they keep their last values while the strip is closed.
  // The anchor that task windows are placed against, and its canvas x.
  static Handle<Node>& DefaultPos();
  static float& DefaultPosX();
  // Tasks whose tap has started their flow; a second tap is ignored.
  static std::vector<int>& ALREADY_SHOW_TASK_Id();
  // -170 while the limit-time power button stands above the list.
  static float& OffsetWithActivityBtn();
  static float& mTaskWindowHeight();
  // Views that never hold the strip's steps back.
  static bool IsIgnoredView(const std::string& viewName);
  static constexpr float TASK_TWEEN_TIME = 0.02f;
  static constexpr char expFoceGuideGroup[] = "taskForceGuide";
  static constexpr char xiaolongGuideGroup[] = "xiaolongben_4";
  static constexpr char xiaolongGuideGroup5[] = "xiaolongben_5";
  static constexpr char xiaolongGuideGroup6[] = "xiaolongben_6";
  static constexpr char xiaolongGuideGroup8[] = "xiaolongben_8";
  static constexpr char christmasGuideGroup[] = "shengdanhuodong_23_1";
  static constexpr char initGuideGroup[] = "initguide";
  static constexpr int repairBridgeTaskId = 600001;
  static constexpr float MainTaskLockTime = 5;

  // Scrolls the open strip to the task's cell; done at once when the strip is closed.
  static Task<> JumpTo(int mainTaskId);
  const std::vector<int>& Grids() const { return _guideGrids; }
  // The position of the task's cell in the strip; 0 when it has none.
  int GetMainTaskRealIndexInGrid(int taskId) const;
  Handle<MainTaskGrid> GetMainTaskGrid(int taskId) const;
  // The task's cell, or the default anchor.
  Handle<Node> GetGrid(int taskId) const;
  // Whether the task window should show its guide hand for a task of that level limit.
  static bool CheckTaskGuide(int limitLevel);
  void AdjustTaskView(bool isShowLimitTimeBtn);
  void TweenShowOrHide(bool isShow);
  void UpdateGridReadyState();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;

 private:
  using Steps = std::vector<Ref<SequenceLineChunkSetting>>;

  void SubscribeToTasks();
  void BindEvents();
  void ReleaseCells();
  bool IsBelongToInstance(int taskId) const;
  static bool IsCommonTask(int taskId);
  // The strip's order: tasks ready to complete first, then those of no island.
  static bool StandsBefore(const IMainTask& l, const IMainTask& r);
  // The position of the task's cell in the list; -1 without one.
  int PositionOf(int taskId) const;
  int GetIndexByTaskId(int taskId) const;
  int GetRealIndexByTaskId(int taskId) const;
  int CalibrationIndex(int index) const;
  int GetIndexByTrans(Handle<Node> tran) const;
  int SlotIndexOf(int taskId) const;
  Handle<Node> ScrollContent() const;
  float Jump(int index, float scrollerOffset, float cellOffset, float bottom);
  Task<> JumpAsync(int index);
  bool CheckCanPauseSequenceLine(const std::string& viewName) const;
  void OnViewOpened(const std::string& viewName);
  void OnViewClosed(const std::string& viewName);

  void CreateTaskGridFromInit();
  static void SeatIn(Handle<MainTaskGrid> cell, Handle<Node> slot);
  static void Centre(Handle<Node> cell);
  Handle<Node> CreatePlaceholder(int taskId);
  Handle<Node> CreateGrid(Ref<IMainTask> task, Handle<Node> parent, bool isInsert, int index);
  void InsertCell(Handle<MainTaskGrid> cell, bool isInsert, int index);
  void SetGrids();
  void SortGrids();
  // Puts the cells in the strip's order without counting as the first sort.
  void OrderCells();
  void ScheduleSort(float delay);
  void ResetGrids();
  void CheckGrids();
  void UpdateScrollRectDescorator();
  void RefreshDefaultPosX();
  void OnCellBeClicked(Ref<IMainTask> task, Vec2 pos, Handle<Node> tran);
  bool GuideHoldsTaps() const;
  bool IsRepeatTap(int taskId);
  bool FrontDialogPending(const IMainTask& task) const;
  void OpenWindowAtCell(const Ref<IMainTask>& task, Vec2 pos, Handle<Node> slot);
  void AskForDuplicateRewards(const Ref<IMainTask>& task);
  void FinishByTap(const Ref<IMainTask>& task);
  void OnEnterFarmScene();

  // The choreography of cells as the module's list changes.
  void OnTaskAdd(Ref<IMainTask> task);
  void OnTaskRemove(Ref<IMainTask> task);
  void OnTaskReplace(Ref<IMainTask> oldTask, Ref<IMainTask> newTask);
  void StartTaskStory(const Ref<IMainTask>& task, bool isAdd);
  void PlayFrontDialog(const Ref<IMainTask>& task, bool eraMayPause);
  static bool LevelGiftToCome();
  Steps InternalRmGrid(Ref<IMainTask> task, bool isReplace);
  Task<> RmTaskGrid(int index);
  Task<> RmTaskCell(int taskId);
  Task<> ForgetGoneCells(int taskId);
  void ForgetGuideGrid(int taskId);
  Task<> AddCellOnTop(Ref<IMainTask> task);
  Handle<Node> RaisedDefaultPos();
  Task<> MoveCellToTop(Ref<IMainTask> task);
  Task<> ReplaceCell(Ref<IMainTask> oldTask, Ref<IMainTask> newTask);
  Task<> TakeOffCell(int taskId, bool isReplace, bool setGrids);
  void DropReward(const Ref<IMainTask>& task);
  void HoldRewardOnTheBar(const IMainTask& task);
  void LetTheBarShowReward(int taskId);
  static void CheckHeroRewards(const IMainTask& task);
  void PlayEnterAniWithGrid(int taskId, Handle<MainTaskGrid> cell);
  Task<> PlayExitAniWithGrid(Handle<MainTaskGrid> cell);
  void DisconnectAllGridParent();
  void ConnectAllGridParent(bool isAdd, int index);
  void KeepSlotsInCellOrder();
  void RemoveAndAddFirstGrid(Handle<MainTaskGrid> cell);
  void StartTaskGuide(int guideId, Steps* steps);
  void LockForInstanceGuide(const Guide2_GuideData& guide);
  void ReleaseOneLock();
  void ReleaseLocks();
  void ShowTaskWindow(Handle<MainTaskGrid> cell, Ref<IMainTask> task, Handle<Node> at,
                      bool clickOpen);
  void Queue(const SequenceLineChunkSetting& step);
  void QueueWindow(const SequenceLineChunkSetting& step);
  void QueueWindowByItself(const SequenceLineChunkSetting& step);

  // The idle arrow beside the strip.
  void ResetGuideArrowCountDown(GuideTaskConditionType conditiontype, bool isreset);
  void RestartCountdown(int& timer, float seconds, GuideTaskConditionType condition);
  bool TriggerGuide();
  void closeAllGuideTimer();
  void ShowGuideArrow();
  void ShowGuildHand();
  void OnViewOpenedForArrow();

  std::vector<Handle<MainTaskGrid>> _grids;
  std::vector<Handle<Node>> _allPlaceholder;
  std::vector<int> _guideGrids;
  // The top bar's holds on the currencies of finished tasks whose flights wait, by task.
  std::map<int, std::vector<int>> _rewardsHeldOnTheBar;
  Ref<SequenceLineChunkGroup> _sequenceLineChunkGroup;
  std::vector<std::string> _lock;
  Handle<Node> _mainTaskScrollerView;
  Handle<Node> _template;
  Handle<Node> _defaultPos;
  Handle<Node> _raisedDefaultPos;
  Handle<Node> _arrowAni;
  Handle<Node> _leftRoot;
  Handle<Node> _LeftViewPort;
  Handle<ScrollRectDecorator> _scrollRectDecorator;
  Handle<Node> _taskTempRoot;
  bool _isScrollLock = false;
  bool _isShowTaskMove = false;
  bool _uiShown = true;
  float _moveTime = 0.5f;
  Vec2 _dropOffset{1, 0};
  float mCurTaskHeight = 633.719f;
  float resetTime = 0;
  float resetTimePerSeconds = 0;
  int _sortTimer = 0;
  bool sortOnece = false;
  int mTaskViewClickCount = 0;
  int _screenLocks = 0;

  float _guideArrowDuration = 5;
  int _guideArrowTimer = 0;
  int _guideHandleCDTimer = 0;
  int _guideTaskCDTimer = 0;
  static constexpr float noHandlerCD = 25;
  static constexpr float noTaskProcessCD = 13;
  static constexpr char taskFoceGuideGroup[] = "ruheshengji";
};

}  // namespace thornvale
