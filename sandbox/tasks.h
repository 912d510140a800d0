#pragma once

#include <vector>

#include "sandbox/server/player.h"

namespace sandbox {

// One step of progress for the tasks of a kind, toward `target` (0 in a task counts any target).
struct TaskProgress {
  int kind;
  int target;
  int amount;
};

std::vector<int> CompletedTasks(Player& player);
std::vector<int> RunningTasks(Player& player);
// The server picks a task for the player beside the chain, as a random task to take.
void PickTask(Player& player, int taskId);
// The device kept the beginner guide's tasks, the last of which stands on its strip: the chain's
// running tasks take its place, and the guide's tasks count as completed, as on the device.
void TakeOverFromTheDevice(Player& player, const std::vector<int>& doneOnDevice);
// The player did the task before: it counts as completed and is no longer running.
void CompleteTask(Player& player, int taskId);
// The server hands out one more task of the chain beside the running ones.
void GiveTask(Player& player, int taskId);
// The server hands out a task of the chain in place of a running one, as when that one is done.
void HandOutTask(Player& player, int taskId, int done);

}  // namespace sandbox
