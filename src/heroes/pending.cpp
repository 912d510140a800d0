#include "core/class_registry.h"
#include "heroes/character_data_module.h"
#include "heroes/jounery_photos_module.h"

namespace thornvale {
namespace {

struct PendingCharacterDataModule : RefCounted, ICharacterDataModule {
  Ref<CharacterData> GetPlayerDataByCidNotLevel(int) const override { return nullptr; }
  Ref<PlayerData> GetPlayerDataByCid(int) const override { return nullptr; }
  std::map<int, Ref<Character_PropertyData>> GetPropertyDataDict(int) const override { return {}; }
  int ShowRedType() const override { return 0; }
};

}  // namespace

bool JouneryPhotosModule::IsOpen() const { return false; }
int JouneryPhotosModule::GetLeftTime() const { return 0; }
Ref<PhotoCard_Config> JouneryPhotosModule::GetCurrentGroup() const { return nullptr; }
bool JouneryPhotosModule::HasRed() const { return false; }

void RegisterPendingHeroes(ClassRegistry& registry) {
  registry.AddNeutral<PendingCharacterDataModule, ICharacterDataModule>();
  registry.AddNeutral<JouneryPhotosModule>();
}

}  // namespace thornvale
