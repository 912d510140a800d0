#include "core/game.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/item_const.h"
#include "player/item_data.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"
#include "world/regions/region_data_module.h"

namespace thornvale {

bool SkipHelper::DuplicateSkipHandle(int unlockRegionId, int itemId) {
  return Injected<IRegionDataModule>()->IsDuplicateUnlockRegion(unlockRegionId) &&
         SkipWithItemId(itemId, true, true, false);
}

bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>& item) {
  const auto instances = Injected<IInstanceDataModule>();
  if (!instances->ExistMajorCity()) {
    if (ItemConst::IsGoldProp(item->id)) {
      SkipGoldProp(item->id, item->itemNum);
      return true;
    }
    const int here = instances->InstanceId();
    const Ref<Instance_Data> row = Instance_Data::Get(here);
    for (const auto& entry : ShopMall_DuplicateData::All()) {
      if (entry->ID != here && !(row && entry->ID == row->MainInstance)) continue;
      try {
        if (DuplicateSkipHandle(entry->AreaPoint, item->id)) return true;
      } catch (const std::exception& error) {
        Log::Error("SkipInstanceItemABJump error message = {0}", error.what());
        continue;
      }
      break;
    }
  }
  return SkipWithItemId(item->skipId != 0 ? item->skipId : item->id, true, true, false);
}

}  // namespace thornvale
