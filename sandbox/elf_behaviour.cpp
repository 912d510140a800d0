// An elf that asks for goods: the items that the running task names are handed over, and the task
// counts them.
#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/currency.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/MainTask.h"

namespace sandbox {
namespace {

constexpr int kAskForTask = 25;

// What the task asks the elf to be given, as its targets and counts pair up.
Assets AskedFor(const thornvale::MainTask_Data& row) {
  const auto ids = engine::Split(row.TargetId, '|');
  const auto counts = engine::Split(row.TargetCount, '|');
  Assets asked;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
    asked.push_back(Items(engine::ParseInt(ids[i]), engine::ParseInt(counts[i])));
  return asked;
}

void SpendItems(Player& player, const protos::TrySpendItem_C& request, protos::TrySpendItem_S&) {
  const std::vector<int> running = RunningTasks(player);
  Require(std::ranges::find(running, request.taskId) != running.end(), kBadRequest,
          "that task is not running");
  const auto row = player.Row<thornvale::MainTask_Data>(request.taskId);
  Require(row->TaskType == kAskForTask, kBadRequest, "that task asks for no goods");
  const Assets asked = AskedFor(*row);
  Require(!asked.empty(), kBadRequest, "that task names no goods");
  Pay(player, asked);
  for (const Asset& item : asked) player.Raise(TaskProgress{kAskForTask, item.cid, item.num});
}

const Feature kElfBehaviour("elf_behaviour",
                            [](Registry& registry) { registry.Route(SpendItems); });

}  // namespace
}  // namespace sandbox
