#include "core/coroutine_manager.h"

#include <map>

#include "engine/base/run_local.h"

namespace thornvale {
namespace {

RunLocal<std::map<CoroutineManagerType, Routines>> slots;

}  // namespace

Task<> CoroutineManager::CreateCoroutine(CoroutineManagerType slot, Task<> routine) {
  return (*slots)[slot].Start(std::move(routine));
}

// Each slot leaves the map before it stops, since what a task's end sets off may fill it anew.
void CoroutineManager::DestroyCoroutine(CoroutineManagerType slot) { slots->extract(slot); }

void CoroutineManager::DestroyCoroutine(std::initializer_list<CoroutineManagerType> several) {
  for (const CoroutineManagerType slot : several) DestroyCoroutine(slot);
}

void CoroutineManager::DestroyAllCoroutine() { slots.Reset(); }

}  // namespace thornvale
