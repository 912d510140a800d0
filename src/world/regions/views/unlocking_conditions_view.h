#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

class UnlockingConditionsChild;

struct UnlockingConditionsData {
  std::string tasklistStr;  // Main task ids joined by "|".
  int needlev = 0;
};

// Lists the level and the tasks that something is waiting for; a line leads to its task.
class UnlockingConditionsView : public BasePopup {
 public:
  static constexpr char TaskChildPath[] =
      "Prefab/UI/UnlockingCOnditionsView/UnlockingConditionChild";

  // At once while a guide runs, and else in its turn on the sequence line.
  static void Show(UnlockingConditionsData data);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<UnlockingConditionsChild> AddLine();
  Task<> GoToTask(int taskID);
  void ShowLevels();

  Handle<Node> _taskRoot;
  UnlockingConditionsData _conditiondata;
  std::vector<Handle<UnlockingConditionsChild>> _children;
};

// One line of that list.
class UnlockingConditionsChild : public BaseItem {
 public:
  void Refresh(int taskID, Callback<void(int)> callback);
  void RefreshLev(int needlev, Callback<> callback);
  void Clear();

 private:
  void Fill(const std::string& title, const std::string& icon, Callback<> onTap);

  int _taskID = 0;
};

}  // namespace thornvale
