#include "characters/feed/vigor_food.h"

#include "core/game.h"
#include "player/item_data_module.h"
#include "player/item_func_param.h"
#include "player/item_service.h"

namespace thornvale {

int VigorOf(int itemId) {
  const auto items = Injected<IItemService>();
  if (itemId < 1 || !items->IsExistItem(itemId)) return 0;
  if (items->GetItemFuncType(itemId) != ItemFuncType::AddCurrencies) return 0;
  const auto param = items->GetFuncParam<AddCurrenciesParam>(itemId);
  return param ? param->Amount(CurrencyType::Vi) : 0;
}

int FirstVigorFood() {
  for (const Ref<ItemData>& item : Game::DataItem()->getItemListByType(ItemType::Food)) {
    if (item->itemNum > 0 && VigorOf(item->id) > 0) return item->id;
  }
  return 0;
}

}  // namespace thornvale
