#pragma once

#include <map>
#include <string>

#include "tasks/task_types.h"

namespace thornvale {

// What the device keeps of one running task, so that its dialog and island survive a restart.
struct MainTaskStorage {
  int TaskId = 0;
  MainTaskStatus Status = MainTaskStatus::UnWip;
  bool HasDialog = false;
  int instanceid = 0;
  // By the target id's decimal text.
  std::map<std::string, int> CurrentCount;

  void Fields(auto& visit) {
    visit("TaskId", TaskId);
    visit("Status", Status);
    visit("HasDialog", HasDialog);
    visit("instanceid", instanceid);
    visit("CurrentCount", CurrentCount);
  }
};

// All of them, by the task id's decimal text, under the player's "MainTask" record.
using MainTaskStorages = std::map<std::string, MainTaskStorage>;

}  // namespace thornvale
