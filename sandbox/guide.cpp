// The guides' progress of each player, and the steps that ask the server for something.
#include "sandbox/guide.h"

#include <algorithm>

#include "protos/farm.h"
#include "protos/guide.h"
#include "sandbox/crops.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/Guide2.h"

namespace sandbox {
namespace {

constexpr int kLastGuideTask = 50010008;

void StartAsBeginner(Player& player, NewPlayer&) { MeetBeginnerGuide(player); }

void AddOnce(std::vector<int>& ids, int id) {
  if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

void SendProgress(Player& player, Login& login) {
  GuideProgress& progress = player.Part<GuideProgress>();
  if (!progress.beginner) progress.groups.emplace(GuideProgress::kBeginnerGroup, -1);
  const auto data = login.data.GuideData = MakeRef<protos::GuideData>();
  for (const auto& [group, index] : progress.groups) {
    data->key.push_back(group);
    data->value.push_back(index);
  }
  data->size = static_cast<int>(data->key.size());
  if (progress.onDevice) return;
  // The main task that ends the beginner guide's own mode on the device is done: the guide runs on
  // the server's data. A guide that ran on the device left it among the completed tasks. It stays
  // among them, for the list of them that a task's end sends in place of the client's.
  CompleteTask(player, kLastGuideTask);
  AddOnce(login.data.allCompletedTasks, kLastGuideTask);
  if (!player.updates->completedTask)
    player.updates->completedTask = MakeRef<protos::CompletedTask>();
  AddOnce(player.updates->completedTask->taskIdList, kLastGuideTask);
}

void SaveProgress(Player& player, const protos::GuideBeginner_C& request,
                  protos::GuideBeginner_S& reply) {
  Require(!request.guide_group.empty(), kBadRequest, "no guide group");
  int& index = player.Part<GuideProgress>().groups[request.guide_group];
  // A group that is over stays over.
  if (index != -1) index = request.guide_index;
  reply.guide_group = request.guide_group;
  reply.guide_index = index;
}

// A guide step's reward, once.
void GrantStepReward(Player& player, const protos::TryAddAssets_C& request,
                     protos::TryAddAssets_S& reply) {
  const auto row = player.Row<thornvale::Guide2_GuideData>(request.guideId);
  Require(!row->AddAssets.empty(), kBadRequest, "the step gives nothing");
  if (player.Part<GuideProgress>().rewardedSteps.insert(request.guideId).second) {
    Grant(player, ParseAssets(row->AddAssets));
  }
  reply.result = true;
}

// The beginner guide ripens every plot at once.
void RipenEveryPlot(Player& player, const protos::PlantSpeedUpWithGuide_C&,
                    protos::PlantSpeedUpWithGuide_S&) {
  for (const auto& [sid, crop] : player.Part<Plots>().growing) {
    if (crop->et <= player.NowSeconds()) continue;
    crop->et = player.NowSeconds();
    player.updates->plantcrop.push_back(crop);
  }
}

const Feature kGuide("guide", [](Registry& registry) {
  registry.On(StartAsBeginner);
  registry.On(SendProgress);
  registry.Route(SaveProgress);
  registry.Route(GrantStepReward);
  registry.Route(RipenEveryPlot);
});

}  // namespace

void PassBeginnerGuide(Player& player) {
  GuideProgress& progress = player.Part<GuideProgress>();
  progress.beginner = false;
  progress.groups[GuideProgress::kBeginnerGroup] = -1;
}

void MeetBeginnerGuide(Player& player) {
  GuideProgress& progress = player.Part<GuideProgress>();
  progress.beginner = true;
  progress.onDevice = false;
  progress.groups.erase(GuideProgress::kBeginnerGroup);
}

void MeetBeginnerGuideOnDevice(Player& player) {
  MeetBeginnerGuide(player);
  player.Part<GuideProgress>().onDevice = true;
}

}  // namespace sandbox
