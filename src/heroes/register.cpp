#include "core/class_registry.h"
#include "heroes/character_data_module_impl.h"
#include "heroes/role_list_view_param.h"
#include "heroes/views/hero_card_slot_item.h"
#include "heroes/views/role_list_add_exp_view.h"
#include "heroes/views/role_list_role_item.h"
#include "heroes/views/role_list_view.h"
#include "heroes/views/role_upgrade_items.h"
#include "player/utility.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// To the heroes' button: on the features' bar at home, on the common bar away.
bool GoToHeroes(KindTaskHandler&, int) {
  return Utility::IsMajorCityScene() ? task_goto::ViewArrow("FeaturesView", -9)
                                     : task_goto::ViewArrow("CommonView", -3);
}

bool GoToHeroStars(KindTaskHandler&, int id) {
  OpenView("RoleListView", RoleLisrViewParam(id, false, true));
  return true;
}

}  // namespace

void RegisterHeroes(ClassRegistry& registry) {
  registry.Add<CharacterDataModuleImpl, ICharacterDataModule, IHeroFigureSource>();
  registry.Add<RoleListView>();
  registry.Add<RoleListView_AddExpView>();
  registry.Add<RoleListView_RoleItem>();
  registry.Add<RoleListView_RoleModelItem>();
  registry.Add<HeroCardSlotItem>();
  registry.Add<RoleUpgradeViewItem>();
  registry.Add<RoleInfoSkillItem>();
  registry.Add<RoleInfoRole3DImage>();

  AddTaskKind<TaskType::HeroUpgradeCount>(registry, {.goTo = GoToHeroes});
  AddTaskKind<TaskType::HeroUpgradeTarget>(registry, {.goTo = GoToHeroes});
  AddTaskKind<TaskType::HeroStarUpgradeCount>(registry, {.goTo = GoToHeroes});
  AddTaskKind<TaskType::HeroStarUpgradeTarget>(registry, {.goTo = GoToHeroStars});
}

}  // namespace thornvale
