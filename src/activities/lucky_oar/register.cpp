#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "activities/lucky_oar/lucky_oar_game_object.h"
#include "activities/lucky_oar/views/lucky_oar_view.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "core/log.h"

namespace thornvale {

void RegisterLuckyOar(ClassRegistry& registry) {
  registry.Add<LuckyOarDataModule, ILuckyOarDataImpl>();
  registry.Add<LuckyOarView>();
  registry.Add<LuckyOarTipView>();
  registry.Add<LuckyOarGameObject>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::LuckyOarBuilding, [](Handle<BuildingEvent>, const Ground_tile&) {
        Log::Debug("点击了 船桨活动");
        OpenOrToast(Injected<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough(), "LuckyOarView",
                    {}, "Oar_chengxu_5");
      });
}

}  // namespace thornvale
