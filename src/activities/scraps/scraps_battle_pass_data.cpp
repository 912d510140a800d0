#include "activities/scraps/scraps_battle_pass.h"
#include "core/container.h"
#include "player/item_data_module.h"
#include "tables/ScrapsPaper.h"

namespace thornvale {

int ScrapsBattlePassData::curScore() const {
  return themeData ? Injected<IItemDataModule>()->getItemNumById(themeData->PointID) : 0;
}

}  // namespace thornvale
