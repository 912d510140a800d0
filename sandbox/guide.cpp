// Every player is past the beginner guide.
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kLastGuideTask = 50010008;

void TellGuideIsOver(Player& player, Login& login) {
  login.data.GuideData = MakeRef<protos::GuideData>();
  login.data.allCompletedTasks.push_back(kLastGuideTask);
  if (!player.updates->completedTask)
    player.updates->completedTask = MakeRef<protos::CompletedTask>();
  player.updates->completedTask->taskIdList.push_back(kLastGuideTask);
}

const Feature kGuide("guide", [](Registry& registry) { registry.On(TellGuideIsOver); });

}  // namespace
}  // namespace sandbox
