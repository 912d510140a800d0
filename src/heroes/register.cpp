#include "core/class_registry.h"
#include "heroes/character_data_module_impl.h"
#include "heroes/views/hero_card_slot_item.h"
#include "heroes/views/role_list_add_exp_view.h"
#include "heroes/views/role_list_role_item.h"
#include "heroes/views/role_list_view.h"
#include "heroes/views/role_upgrade_items.h"

namespace thornvale {

void RegisterHeroes(ClassRegistry& registry) {
  registry.Add<CharacterDataModuleImpl, ICharacterDataModule>();
  registry.Add<RoleListView>();
  registry.Add<RoleListView_AddExpView>();
  registry.Add<RoleListView_RoleItem>();
  registry.Add<RoleListView_RoleModelItem>();
  registry.Add<HeroCardSlotItem>();
  registry.Add<RoleUpgradeViewItem>();
  registry.Add<RoleInfoSkillItem>();
  registry.Add<RoleInfoRole3DImage>();
}

}  // namespace thornvale
