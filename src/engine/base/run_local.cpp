#include "engine/base/run_local.h"

#include <utility>
#include <vector>

#include "engine/base/task.h"

namespace engine {
namespace {

std::vector<detail::RunSlot*>& FilledSlots() {
  static auto& slots = *new std::vector<detail::RunSlot*>;
  return slots;
}

}  // namespace

void detail::RunSlot::Fill(void* made, void (*destroyer)(void*)) {
  value = made;
  destroy = destroyer;
  FilledSlots().push_back(this);
}

void detail::RunSlot::Empty() {
  if (!value) return;
  std::erase(FilledSlots(), this);
  destroy(std::exchange(value, nullptr));
}

void EndRun() {
  // Destructors may start tasks and bring other state back, so go on until nothing is left.
  DropAllTasks();
  while (!FilledSlots().empty()) {
    FilledSlots().back()->Empty();
    DropAllTasks();
  }
}

}  // namespace engine
