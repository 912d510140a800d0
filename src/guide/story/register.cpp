/*
 * Adds the story classes to the class registry. This list is separate from the table in
 * MakeCommand: a command whose saved state is to be replayed needs an entry there too, under its
 * FullName, as ActiveBuildingCmd and OpenViewCmd have.
 */
#include "core/class_registry.h"
#include "guide/story/fungus_data_module.h"
#include "guide/story/replace_commands.h"
#include "guide/story/story_commands.h"
#include "guide/talk_bg_script.h"
#include "guide/work_flow_farm_elf_controller.h"

namespace thornvale {

void RegisterStory(ClassRegistry& registry) {
  registry.Add<FungusDataModule>();
  registry.Add<WorkFlowBuildingEffects>();
  registry.Add<CameraMoveCmd>();
  registry.Add<CameraScaleCmd>();
  registry.Add<FlowchartEndCmd>();
  registry.Add<SendEventCmd>();
  registry.Add<AnimationFarmElf>();
  registry.Add<DeleteFarmElf>();
  registry.Add<FarmElfSpeak>();
  registry.Add<GenerateFarmElf>();
  registry.Add<MoveFarmElf>();
  registry.Add<RemoveElfFromServer>();
  registry.Add<RotationFarmElf>();
  registry.Add<PlayMusicCmd>();
  registry.Add<ActiveBuildingCmd>();
  registry.Add<OpenViewCmd>();
  registry.Add<SpawnEffectCmd>();
  registry.Add<SpawnTimeLineCmd>();
  registry.Add<ReplaceBuildingCmd>();
  registry.Add<ReplaceRoadCmd>();
  registry.Add<TalkBgScript>();
}

}  // namespace thornvale
