#include "activities/treasure_gift/views/treasure_gift_view.h"
#include "buildings/building_taps.h"
#include "core/class_registry.h"
#include "ui/ui_service.h"

namespace thornvale {

void RegisterTreasureGift(ClassRegistry& registry) {
  registry.Add<TreasureGiftView>();
  registry.Add<TreasureRewardPopUp>();
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::TreasureGift,
      [](Handle<BuildingEvent>, const Ground_tile&) { OpenView("TreasureGiftView"); });
}

}  // namespace thornvale
