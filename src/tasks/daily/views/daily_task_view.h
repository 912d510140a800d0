#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class DailyTaskDataModule;

// One task of the daily board: its title and rewards, how often it is done, and a button to claim
// it or to go where it is done.
class DailyTask_ItemScript : public BaseItem {
 public:
  void Refresh(const Ref<protos::TaskDartyEntity>& data, bool isInitialize = true,
               bool isRemove = false);
  void SetData(const Ref<protos::TaskDartyEntity>& data) {
    if (data) _taskDartyData = data;
  }
  const Ref<protos::TaskDartyEntity>& taskDartyData() const { return _taskDartyData; }
  void Release();

 private:
  void FillTexts(const DailyTask_DailyTask& row);
  void ShowButtons(int takeOutState, int taskType);
  void OnReceive();
  void OnJump();

  Ref<protos::TaskDartyEntity> _taskDartyData;
};

// The older board of daily tasks: the tasks, the day's liveness with its bar and four boxes along
// it, and the time to the next day.
class DailyTaskView : public BasePopup {
 public:
  static constexpr char DailyTask_ItemPath[] = "Prefab/SystemPrefab/DailyTaskSys/DailyTask_Item";
  static constexpr int kBoxes = 4;

  // Where the bar stands for a liveness, with the boxes' thresholds; none above the last, where
  // it stays as it is.
  static std::optional<float> LivenessFill(int liveness, const std::vector<int>& thresholds);

  void RefreshData();
  // Shows the seconds to the next day as a countdown.
  void SetTimeShow(int seconds);

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnOpenAnimationOver() override { AttachBoxTips(); }
  Task<> AttachBoxTipsOnceLaidOut();
  void AttachBoxTips();
  void FindBoxes();
  void RefreshLiveness();
  void RefreshTasks();
  void RefreshBoxes();
  void OpenBox(size_t box);
  void ShowBoxOpened(const protos::TakeOutResult_S& reply);

  Injected<DailyTaskDataModule> datamodule;
  std::map<int, Handle<DailyTask_ItemScript>> dailyTaskItemScriptDict;
  // A box's button, its threshold, what shows once it is opened and its glow while it waits.
  std::vector<Handle<Node>> BoxButtonList;
  std::vector<Handle<Text>> BoxTextList;
  std::vector<Handle<Node>> BoxOpenList;
  std::vector<Handle<Node>> boxEffList;
  int _timeShow = -1;
  int _timeTimer = 0;
  float time = 0;
};

}  // namespace thornvale
