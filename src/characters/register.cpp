/*
 * Enters the character types in the class registry: one Add for each type listed here, then two
 * calls that look after the task types. Each type is named as a template argument, so the header
 * that declares it has to be included here. A class added to this folder's characters is not
 * picked up by itself; it needs a line in the function below.
 */
#include "characters/ai/ai_collection_event.h"
#include "characters/ai/elf_tasks.h"
#include "characters/ai/special_elf_tasks.h"
#include "characters/animals/animal_ai.h"
#include "characters/dog/farm_dog_ai.h"
#include "characters/dog/pet_box_data_module.h"
#include "characters/dog/views/new_parner_view.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_behaviours.h"
#include "characters/farm_elf_follow_target.h"
#include "characters/farm_elf_miser.h"
#include "characters/farm_elf_talker.h"
#include "characters/farm_elf_util.h"
#include "characters/farm_elf_walker.h"
#include "characters/mc_avatar.h"
#include "characters/townsfolk/npc_ai.h"
#include "core/class_registry.h"

namespace thornvale {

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
  registry.Add<FarmElf_Miser>();
  registry.Add<FarmElf_Pineapple>();
  registry.Add<FarmElf_Walker>();
  registry.Add<FarmElf_Wakuang>();
  registry.Add<FarmElf_Ad>();
  registry.Add<FarmElf_GuideFunction>();
  registry.Add<AnimalAi>();
  registry.Add<NPC_AI>();
  registry.Add<FarmElf_followTarget>();
  registry.Add<NPCAI_Common>();
  registry.Add<PetBoxDataModule>();
  registry.Add<NewParnerView>();
  registry.Add<DogBox>();
  registry.Add<FarmDog_AI>();
  registry.Add<FarmDog_Click>();
  // The two task functions are not handed `registry`, so they must reach by themselves whatever
  // they fill. They run after the character types have been added.
  RegisterCharacterTasks();
  RegisterSpecialElfTasks();
}

}  // namespace thornvale
