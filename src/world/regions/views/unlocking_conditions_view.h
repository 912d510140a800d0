#pragma once

#include <string>

#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

struct UnlockingConditionsData {
  std::string tasklistStr;  // Main task ids joined by "|".
  int needlev = 0;
};

// Lists the level and the tasks that something is waiting for.
class UnlockingConditionsView : public BasePopup {
 public:
  // At once while a guide runs, and else in its turn on the sequence line.
  static void Show(UnlockingConditionsData data);

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;

 private:
  Task<> GoToTask(int taskID);
  void ShowLevels();
};

// One line of that list.
class UnlockingConditionsChild : public BaseItem {
 public:
  void Refresh(int taskID, Callback<> callback);
  void RefreshLev(int needlev, Callback<> callback);

 private:
  void Fill(const std::string& title, const std::string& icon, Callback<> callback);
};

}  // namespace thornvale
