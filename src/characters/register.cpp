#include "characters/ai/ai_collection_event.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_behaviours.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_util.h"
#include "characters/mc_avatar.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterCharacterTasks();

void RegisterCharacters(ClassRegistry& registry) {
  registry.Add<McAvatar>();
  registry.Add<CheckModleBindingPos>();
  registry.Add<FarmElf_AI>();
  registry.Add<FarmElfAI_Common>();
  registry.Add<FarmElf_Talker>();
  registry.Add<FarmElfAI_TapTalk>();
  registry.Add<FarmElfAi_AskForTask>();
  registry.Add<AddBuildingBoxBehaviour>();
  registry.Add<AICollectionEvent>();
  registry.Add<BaseElf>();
  RegisterCharacterTasks();
}

}  // namespace thornvale
