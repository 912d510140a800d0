/*
 * Hooks the heroes feature into the game: its data module, its views and their items, the wording
 * of one banner row and four kinds of task. RegisterHeroes is the single entry point. The helpers
 * above it are handed over as callbacks, to be called when a task sends the player somewhere or a
 * notice needs its words.
 */
#include "core/class_registry.h"
#include "core/game.h"
#include "heroes/character_data_module_impl.h"
#include "heroes/role_list_view_param.h"
#include "heroes/views/hero_card_slot_item.h"
#include "heroes/views/role_list_add_exp_view.h"
#include "heroes/views/role_list_role_item.h"
#include "heroes/views/role_list_view.h"
#include "heroes/views/role_upgrade_items.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "player/utility.h"
#include "protos/player_records.h"
#include "tables/BroadcastConfig.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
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
  // The task's id is passed on as the hero to select, with the guide arrow on but not aimed at an
  // experience item.
  OpenView("RoleListView", RoleLisrViewParam(id, false, true));
  return true;
}

// The row of the banner's news of a card that a player drew.
constexpr int kCardNoticeRow = 64;

// Any level other than 2 or 3, unknown ones included, reads as "R".
std::string Quality(int qualityLevel) {
  if (qualityLevel == 2) return "SR";
  if (qualityLevel == 3) return "SSR";
  return "R";
}

// The player's name, the card's quality and the card's name.
std::optional<std::string> CardNoticeWording(const protos::UserBroadcastBean& bean,
                                             const BroadcastConfig_Data& row) {
  // For this row the bean's score carries a card id, not a score.
  const int id = static_cast<int>(bean.score);
  const auto card = CharacterStatic_Data::Get(id);
  const auto names = Injected<ICharacterDataModule>()->GetPropertyDataDict(id);
  // Both lookups are needed: the card gives the quality, and the first property row gives the
  // name. The empty check also guards the begin() below.
  if (!card || names.empty()) {
    NoticeScrollDataModuleImpl::TellMissing(row, "cardId", bean.score);
    return std::nullopt;
  }
  return NoticeScrollDataModuleImpl::Word(row, {bean.name, Quality(card->QualityLevel),
                                                Game::Localize(names.begin()->second->CardName)});
}

}  // namespace

void RegisterHeroes(ClassRegistry& registry) {
  // One implementation is registered under both interfaces.
  registry.Add<CharacterDataModuleImpl, ICharacterDataModule, IHeroFigureSource>();
  registry.Add<RoleListView>();
  registry.Add<RoleListView_AddExpView>();
  registry.Add<RoleListView_RoleItem>();
  registry.Add<RoleListView_RoleModelItem>();
  registry.Add<HeroCardSlotItem>();
  registry.Add<RoleUpgradeViewItem>();
  registry.Add<RoleInfoSkillItem>();
  registry.Add<RoleInfoRole3DImage>();

  NoticeScrollDataModuleImpl::AddRowWording(kCardNoticeRow, CardNoticeWording);
  AddTaskKind<TaskType::HeroUpgradeCount>(registry, {.goTo = GoToHeroes});
  AddTaskKind<TaskType::HeroUpgradeTarget>(registry, {.goTo = GoToHeroes});
  AddTaskKind<TaskType::HeroStarUpgradeCount>(registry, {.goTo = GoToHeroes});
  // Unlike the three kinds above, which point at the heroes' button whatever the id, this one
  // opens the list at a given hero.
  AddTaskKind<TaskType::HeroStarUpgradeTarget>(registry, {.goTo = GoToHeroStars});
}

}  // namespace thornvale
