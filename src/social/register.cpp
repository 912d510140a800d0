/*
 * Makes the social feature known to the rest of the game: prosperity, its fund and ranking, and
 * visits to other players' islands. RegisterSocial hands data modules to DataManager and classes
 * to the ClassRegistry, some of them together with the interface they are requested by. It also
 * hooks functions into shared tables: a currency counter, the tap on the visit building and that
 * building's red tips. The small functions above it are those hooks; they run when the tables call
 * them, not during registration, so they look up their modules at that moment.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "characters/mutual/airport_mutual.h"
#include "core/class_registry.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "player/currency_counts.h"
#include "social/other_farm_icon.h"
#include "social/other_farm_jump_button.h"
#include "social/prosperity/prosperity_data.h"
#include "social/prosperity/prosperity_data_module_impl.h"
#include "social/prosperity/prosperity_fund_data.h"
#include "social/prosperity/prosperity_rank_data_module.h"
#include "social/prosperity/user_prosper_rank_bean_moduler.h"
#include "social/prosperity/views/banner_view.h"
#include "social/prosperity/views/prosperity_fund_view.h"
#include "social/prosperity/views/prosperity_view.h"
#include "social/visit/other_build_farm_data_module_impl.h"
#include "social/visit/other_build_farm_state.h"
#include "social/visit/views/comment_moderation.h"
#include "social/visit/views/other_farm_build_entrance_view.h"
#include "social/visit/views/other_farm_building_main_view.h"
#include "social/visit/views/other_farm_bullet_screen.h"
#include "social/visit/views/other_farm_get_red_lucky.h"
#include "social/visit/views/other_farm_input_view.h"
#include "social/visit/views/other_farm_message_view.h"
#include "social/visit/views/other_farm_panels.h"
#include "social/visit/views/other_farm_top.h"
#include "social/visit/views/popup_tip_emoji.h"
#include "social/visit/views/red_packet_popups.h"
#include "social/visit/views/text_wave_mesh.h"
#include "social/visit/views/visit_lists.h"
#include "tables/Ground.h"

namespace thornvale {
namespace {

// Reads the score anew on each call, so the currency counter keeps no copy that could fall behind
// ProsperityData.
int ProsperityScore() { return Game::Data().Get<ProsperityData>()->GetProsperityNum(); }

// The visit lodge lists the islands to visit; the airport beside it flies the balloon there.
void OpenVisits(Handle<BuildingEvent> building, const Ground_tile&) {
  // Goes no further while the airport unlock is closed; the building is handed over so that the
  // check can put its tag there.
  if (!IsOpenElseTag(UnlockConst::UnlockID::AirPort, building, 300)) return;
  OpenInTurn("OtherFarmBuildEntranceView", {}, "Show the islands to visit");
}

// The count is the number of entries in rewardDatas, so three waiting rewards give 3 and an empty
// list gives 0. The string is part of the signature the red tips call and is not used.
int HelpRewardsWaiting(const std::string&) {
  return std::ssize(Injected<AirportMutualRewardModule>()->rewardDatas);
}

// Unlike the count above, this is a number the module already holds, not the size of a list.
int HelpsLeft(const std::string&) { return Injected<AirportMutualRewardModule>()->mutualRemainNum; }

}  // namespace

void RegisterSocial(ClassRegistry& registry) {
  // These two are built by DataManager, each with its own rank, and are reached through
  // Game::Data() rather than by injection.
  DataManager::Builds<ProsperityData>(DataModuleRank::kProsperity);
  DataManager::Builds<ProsperityFundData>(DataModuleRank::kProsperityFund);
  // Prosperity is counted like a currency, but its amount comes from the function given here.
  CurrencyCounts::Instance().Add(CurrencyType::Prosperity, &ProsperityScore);
  // The second type is the interface that users inject, as VisitedUser does; they need not know
  // the implementing class.
  registry.Add<OtherBuildFarmDataModuleImpl, IOtherBuildFarmDataModule>();
  registry.Add<ProsperityDataModuleImpl>();
  // It was the player's, and keeps its place among the data modules.
  registry.AddAfter<UserProsperRankBeanModuler>("UserVisitDataModuleImpl");
  registry.Add<ProsperityFundViewModule>();
  registry.Add<OtherBuildFarmState>();
  registry.Add<OtherFarmJumpButton>();
  registry.Add<OtherFarmBuildingMainView>();
  registry.Add<OtherFarmBulletScreen>();
  registry.Add<OtherFarmTop>();
  registry.Add<TextWaveMesh>();
  registry.Add<OtherFarmInputView>();
  registry.Add<OtherFarmGetRedLucky>();
  registry.Add<OtherFarmRedLuckyMoney>();
  registry.Add<OtherFarmRedLuckyHelp>();
  registry.Add<OtherFarmIcon>();
  registry.Add<OtherFarmTip>();
  registry.Add<OtherFarmMessageView>();
  registry.Add<Popup_tip_Emoji>();
  registry.Add<OtherFarmMessageBoard>();
  registry.Add<OtherFarmMyMessage>();
  registry.Add<OtherFarmVisitRecord>();
  registry.Add<OtherFarmBlackList>();
  registry.Add<OtherFarmMessageBoardEnScroll>();
  registry.Add<OtherFarmMyMessageEnScroll>();
  registry.Add<OtherFarmVisitRecordEnScroll>();
  registry.Add<OtherFarmBlackListEnScroll>();
  registry.Add<OtherFarmMessageBoardEnScrollCell>();
  registry.Add<OtherFarmMyMessageEnScrollCell>();
  registry.Add<OtherFarmVisitRecordEnScrollCell>();
  registry.Add<OtherFarmBlackListEnScrollCell>();
  registry.Add<OtherFarmConfirm>();
  registry.Add<OtherFarmReport>();
  registry.Add<OtherFarmBlackReport>();
  registry.Add<OtherFarmBuildEntranceView>();
  registry.Add<OtherFarmBuildEntranceItem>();
  registry.Add<OtherFarmBuildEntranceMyself>();
  registry.Add<OtherFarmBuildEntranceSuper>();
  registry.Add<OtherFarmBuildEntranceGoTo>();
  registry.Add<OtherFrameToggle>();

  // Registered with its interface as well, in the same way as the visit module above.
  registry.Add<ProsperityRankDataModule, IProsperityRankDataImp>();
  registry.Add<ProsperBuildingGainBeanModule>();
  registry.Add<ProsperityView>();
  // ProsperityView attaches this row and the two banner classes below to its nodes with GetOrAdd.
  registry.Add<ItemChildProsperity>();
  registry.Add<BannerView>();
  registry.Add<BannerItem>();
  // Ties a tap on a building with the OtherFarm behaviour to OpenVisits, which does its own unlock
  // check.
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::OtherFarm, OpenVisits,
                               BuildingTaps::Feedback::First);
  // One building carries two separate tips. Each entry joins the function that gives the count,
  // the red-dot constant it belongs to and the method that sets up its node, so the three must be
  // kept matched when an entry is added or changed.
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::OtherFarm,
                                  {{HelpRewardsWaiting, RedConst::farm_AirportMutualReward,
                                    &FarmBuildingRedTip::InitAirportMutualRewardRedNode},
                                   {HelpsLeft, RedConst::farm_AirportMutualRemainNum,
                                    &FarmBuildingRedTip::InitAirportMutualRemainNum}});
}

}  // namespace thornvale
