/*
 * Connects the ranking feature to the game: RegisterRankings adds its modules, views and list
 * items to the class registry, then hooks up a task kind, a building tap and a building red tip.
 * The small functions before it are the callbacks for those hooks and run later, when a task, tap
 * or tip calls them. The tap and the tip ask the same ranking module for the same popup state, so
 * what the building shows and what a tap does stay in step.
 */
#include "activities/ranking/champion_data_module.h"
#include "activities/ranking/ranking_center_impl.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "activities/ranking/show_rank_reward_item.h"
#include "activities/ranking/views/act_instruction_pages.h"
#include "activities/ranking/views/act_plant_harvest_atlas.h"
#include "activities/ranking/views/champion_view.h"
#include "activities/ranking/views/ranking_activity_icon.h"
#include "activities/ranking/views/ranking_activity_panels.h"
#include "activities/ranking/views/ranking_activity_reward_view.h"
#include "activities/ranking/views/ranking_activity_scroll.h"
#include "activities/ranking/views/ranking_activity_tips.h"
#include "activities/ranking/views/ranking_activity_view.h"
#include "activities/ranking/views/ranking_activity_visit.h"
#include "activities/ranking/views/ranking_center_view.h"
#include "activities/ranking/views/ranking_icon.h"
#include "activities/ranking/views/score_exchange_view.h"
#include "activities/ranking/views/show_rank_reward_view.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "tasks/handlers/task_kinds.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Ignores its string argument, since the answer is the same for every caller. The module is looked
// up inside the call, not while classes are still being registered.
int MagicPotRed(const std::string&) {
  const Injected<IRankingCenterModule> rankings;
  // Without a season the result is 0 and the popup state is not asked for. In a season it is
  // passed on as it is: 1 with exchanges today that the player cannot pay for, 2 once one is
  // affordable.
  return rankings->IsOpen() ? rankings->GetBuildingPopupState() : 0;
}

// Both arguments are unused because every task of this kind leads to the same HUD icon. The result
// tells the caller whether the jump worked.
bool GoToRankingIcon(KindTaskHandler&, int) {
  try {
    // The icon is named by a string, so the compiler will not notice if the name stops matching.
    return HudGiftAndActivityView::Handle_To_DuplicateActivityContent("RankingActivityIcon");
  } catch (const std::exception&) {
    // A failed jump counts as not handled, which keeps the exception from reaching the task code.
    return false;
  }
}

void OpenScoreExchange(Handle<BuildingEvent>, const Ground_tile&) {
  const Injected<IRankingCenterModule> ranking;
  // States 1 and 2 both open the view, so the player can look at exchanges that are still too
  // expensive. With state 0 or no season the tap does nothing here.
  if (ranking->IsOpen() && ranking->GetBuildingPopupState() >= 1) OpenView("ScoreExchangeView");
}

}  // namespace

void RegisterRankings(ClassRegistry& registry) {
  // The second template argument is the interface under which other code asks for the module.
  registry.Add<ChampionDataModule, IChampionImp>();
  // After the activity registry, whose records it reads at each login.
  registry.Add<RankingCenterImpl, IRankingCenterModule>(-1);
  // Views and their parts are added under their own class, with no interface.
  registry.Add<RankingActivityIcon>();
  registry.Add<RankingActivityView>();
  registry.Add<RankingActivityToggle>();
  registry.Add<RankingActivityTab>();
  registry.Add<RankingActivityGroupPanel>();
  registry.Add<RankingActivityFinalPanel>();
  registry.Add<RankingActivityScroll>();
  registry.Add<RankingActivityItem>();
  registry.Add<RankingActivityVisit>();
  registry.Add<RankingActivityBuffTips>();
  registry.Add<RankingActivityDescTips>();
  // This is a module like the first two, so it is added with its interface.
  registry.Add<ShowRankRewardDataModule, IShowRankRewardDataModule>();
  registry.Add<ShowRankRewardItem>();
  registry.Add<ShowRankRewardView>();
  registry.Add<RankingActivityRewardView>();
  registry.Add<RankingActivityRewardSubview1>();
  registry.Add<RankingActivityRewardSubview2>();
  registry.Add<RankingActivityRewardSubview3>();
  registry.Add<ActRankInstructionView>();
  registry.Add<ScoreExchangeView>();
  registry.Add<ScoreExchangeItem>();
  registry.Add<RankingIcon>();
  registry.Add<ChampionView>();
  registry.Add<ActPlantHarvest>();
  registry.Add<ActProduce>();
  registry.Add<ActHomeLike>();
  registry.Add<ProsperityRank>();
  registry.Add<ActPlantHarvestAtlas>();
  registry.Add<ActPlantHarvestAtlasEnScroll>();
  registry.Add<ActPlantHarvestAtlasEnScrollCell>();
  registry.Add<ActPlantHarvestAtlasRowItem>();
  registry.Add<ActPlantHarvestDrag>();
  registry.Add<ActPlantHarvestInstruction>();
  registry.Add<ActProduceInstruction>();
  registry.Add<ActHomeLikeInstruction>();
  registry.Add<ChampionEnScroll>();
  registry.Add<ChampionRankItem>();
  registry.Add<RankingCenterView>();
  registry.Add<RankingCenterTab>();

  // Designated initialisers name the fields being set; goTo is the function that takes the player
  // to the ranking icon.
  AddTaskKind<TaskType::OpenRankUI>(
      registry, {.counting = task_counting::LengthOnly, .goTo = GoToRankingIcon});
  // Taps and red tips live in their own shared tables, not in the registry, and both entries must
  // name the same building behaviour for the tip to match the tap.
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::MagicPotBuilding, OpenScoreExchange);
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::MagicPotBuilding,
      {{MagicPotRed, RedConst::magicPot_building, &FarmBuildingRedTip::InitMagicPotRedNode, true}});
}

}  // namespace thornvale
