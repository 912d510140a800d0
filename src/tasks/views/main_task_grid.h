#pragma once

#include "tasks/main_task.h"
#include "ui/base_item.h"

namespace thornvale {

class MainTaskView;

// One cell of the task strip: the task's icon, its first target's count, a tick when it is met
// and a glow while the task is ready to be handed in.
class MainTaskGrid : public baseObject {
 public:
  using Clicked = Callback<void(Ref<IMainTask>, Vec2, Handle<Node>)>;
  using CountChanged = Callback<void(int, Ref<IMainTask>, Vec2)>;
  static constexpr int MAX_TRY_COUNT = 10;

  void Init(Handle<Node> parent, Ref<IMainTask> mainTask, Clicked beClicked,
            CountChanged countChanged);
  void Dispose();

  int MainTaskID() const;
  const Ref<IMainTask>& MainTask() const { return _mainTask; }
  void OnBtnClicked();
  void TryClicked() { OnBtnClicked(); }
  void FirstGuildAutoClick() { OnBtnClicked(); }
  // Shows the glow exactly while the task is ready.
  void UpdateReadyEffect();
  void SpreadShine();
  // The task has become ready since the glow was last refreshed.
  bool IsReadyTrigger() const;

  void handleEvent(const EventObject& event) override;

 private:
  void ShowIcon();
  void ShowTick(int count, int total);
  void OnHasDialogChanged(bool hasDialog);
  void OnTaskCountChanged(int id, int count);
  void timeoutCheck();
  void AskForCompletedTasks();

  Handle<Node> _parent;
  Ref<IMainTask> _mainTask;
  Clicked _beClicked;
  CountChanged _countChanged;
  bool _isInitialize = false;
  bool _readyStateLast = false;
  int mTryResetCount = 0;
};

}  // namespace thornvale
