#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace engine {
class Node;
}

// The cells of the era views, each over a node of its template that it finds once.
namespace thornvale {

class IEraUnlockTips;

// One era task: its icon, progress and go-to, or a lock while an earlier task of the guide runs.
class EraTaskItem {
 public:
  explicit EraTaskItem(Handle<Node> node);
  void SetData(const Ref<protos::AgeTaskList>& task, const Ref<AgeLevelUp_Task>& row, bool locked);
  void SetDefault();

 private:
  void OnSearchBtnClick();

  Handle<Node> _node;
  Ref<MainTask_Data> _taskData;
};

class EraRewardItem {
 public:
  explicit EraRewardItem(Handle<Node> node) : _node(node) {}
  void SetData(const AssetsEntry& reward);
  void SetDefualt();
  void Hide();
  Handle<Node> Icon() const;

 private:
  Handle<Node> _node;
};

// What the next era brings: more energy, or a building that opens.
class EraUnlockItem {
 public:
  explicit EraUnlockItem(Handle<Node> node) : _node(node) {}
  // `tips` is told of each tap on the tips button; it outlives the cell.
  void SetData(const Ref<AgeLevelUp_Data>& data, bool upgrade, IEraUnlockTips* tips);
  void SetDefault();

 private:
  void ShowEnergy();
  void ShowBuilding(int buildingId);
  void OnTipsClick() const;

  Handle<Node> _node;
  IEraUnlockTips* _tips = nullptr;
  bool _upgrade = false;
};

// The same in the reward popup, with the energy's rise from the last level.
class EraUnlockItem2 {
 public:
  explicit EraUnlockItem2(Handle<Node> node) : _node(node) {}
  void SetData(const Ref<AgeLevelUp_Data>& data, bool upgrade);
  void SetDefault();

 private:
  Handle<Node> _node;
};

}  // namespace thornvale
