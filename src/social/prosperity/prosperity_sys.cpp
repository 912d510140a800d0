/*
 * Turns a purchase or a repair into a prosperity drop flying from screen position (0, 0). Skin and
 * building ids are both looked up as item ids, and a missing row or a prosper value of 0 or less
 * drops nothing.
 */
#include "social/prosperity/prosperity_sys.h"

#include "core/data_manager.h"
#include "tables/Item.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"

namespace thornvale {

void ProsperitySys::HandleOnBuildPurchase(int itemId) {
  const auto row = Item_items::Get(itemId);
  if (row && row->prosper > 0) handleDrop(row->prosper);
}

void ProsperitySys::HandleOnSkinPurchase(int skinId) { HandleOnBuildPurchase(skinId); }

void ProsperitySys::HandleOnBuildUnlock(int buildId) { HandleOnBuildPurchase(buildId); }

void ProsperitySys::handleDrop(int dropCount) {
  if (DataManager::IsLocalMode()) return;
  DropHelper::Drop(
      DropSetting(AssetsType::Currency, static_cast<int>(CurrencyType::Prosperity), dropCount)
          .From(Vec2(0, 0), PosType::Screen),
      {});
}

}  // namespace thornvale
