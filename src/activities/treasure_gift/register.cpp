/*
 * Connects the treasure gift to the game: it registers the two views, opens the treasure view at a
 * tap on its building, and gives that building a red mark. The tap handler ignores which building
 * and tile were hit, since one view serves them all.
 */
#include "activities/treasure_gift/views/treasure_gift_view.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "player/item_data_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Ignores the name it is given; the mark depends on the item module's new treasures alone.
int TreasureGiftPodRed(const std::string&) { return Game::DataItem()->HasNewTreasure(); }

}  // namespace

void RegisterTreasureGift(ClassRegistry& registry) {
  registry.Add<TreasureGiftView>();
  registry.Add<TreasureRewardPopUp>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::TreasureGift,
      [](Handle<BuildingEvent>, const Ground_tile&) { OpenView("TreasureGiftView"); });
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::TreasureGift,
                                  {{TreasureGiftPodRed, RedConst::treasuregift_building,
                                    &FarmBuildingRedTip::InitTreasureGiftPotRedNode, true}});
}

}  // namespace thornvale
