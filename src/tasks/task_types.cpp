/*
 * Decides by a fixed list which kinds of task the client finishes, so a kind that is not listed,
 * such as a newly added one, is left to the server.
 */
#include "tasks/task_types.h"

#include <algorithm>

namespace thornvale {

bool IsFinishedByClient(TaskType type) {
  static constexpr TaskType kFinishedByClient[] = {
      TaskType::ProcessedGoods,   TaskType::Feed,          TaskType::BuildBuilding,
      TaskType::PutoutFire,       TaskType::BuildRoad,     TaskType::IslandFinished,
      TaskType::BalloonFinished,  TaskType::ClickBuilding, TaskType::OpenFrame,
      TaskType::OpenUIFinishTask, TaskType::ClickTaskIcon, TaskType::Dialog};
  return std::ranges::find(kFinishedByClient, type) != std::end(kFinishedByClient);
}

}  // namespace thornvale
