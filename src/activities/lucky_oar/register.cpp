/*
 * Makes the lucky oar known to the game: the module under its interface, the two views and the
 * boat object, then the building's tap handler and its red tip. Both building hooks look the
 * module up when they run, not at registration.
 */
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "activities/lucky_oar/lucky_oar_game_object.h"
#include "activities/lucky_oar/views/lucky_oar_view.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/log.h"

namespace thornvale {
namespace {

// Gives 1 while the activity is closed or the level too low, and 0 once it is open to the player.
int LuckyOarHasRedHud(const std::string&) {
  return !Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough();
}

}  // namespace

void RegisterLuckyOar(ClassRegistry& registry) {
  registry.Add<LuckyOarDataModule, ILuckyOarDataImpl>();
  registry.Add<LuckyOarView>();
  registry.Add<LuckyOarTipView>();
  registry.Add<LuckyOarGameObject>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::LuckyOarBuilding, [](Handle<BuildingEvent>, const Ground_tile&) {
        Log::Debug("点击了 船桨活动");
        // Whether the board may open is asked at each tap, so a start or end of the activity takes
        // effect at once.
        OpenOrToast(Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough(), "LuckyOarView",
                    {}, "Oar_chengxu_5");
      });
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::LuckyOarBuilding,
                                  {{LuckyOarHasRedHud, RedConst::luckyOar_building,
                                    &FarmBuildingRedTip::InitLuckyOarRedNode, true}});
}

}  // namespace thornvale
