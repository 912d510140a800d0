#include "core/class_registry.h"
#include "heroes/character_data_module.h"

namespace thornvale {
namespace {

struct PendingCharacterDataModule : RefCounted, ICharacterDataModule {
  Ref<CharacterData> GetPlayerDataByCidNotLevel(int) const override { return nullptr; }
  Ref<PlayerData> GetPlayerDataByCid(int) const override { return nullptr; }
  std::map<int, Ref<Character_PropertyData>> GetPropertyDataDict(int) const override { return {}; }
};

}  // namespace

void RegisterPendingHeroes(ClassRegistry& registry) {
  registry.AddNeutral<PendingCharacterDataModule, ICharacterDataModule>();
}

}  // namespace thornvale
