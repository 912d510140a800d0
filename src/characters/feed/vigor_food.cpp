/*
 * Both lookups answer 0 when there is nothing to offer, so callers can test the result as a plain
 * number.
 */
#include "characters/feed/vigor_food.h"

#include <vector>

#include "characters/feed/views/elf_feed_view.h"
#include "core/game.h"
#include "player/item_data_module.h"
#include "player/item_func_param.h"
#include "player/item_service.h"

namespace thornvale {

int VigorOf(int itemId) {
  const auto items = Injected<IItemService>();
  if (itemId < 1 || !items->IsExistItem(itemId)) return 0;
  // The kind is checked first because only an AddCurrencies item has its parameters read as
  // AddCurrenciesParam below.
  if (items->GetItemFuncType(itemId) != ItemFuncType::AddCurrencies) return 0;
  const auto param = items->GetFuncParam<AddCurrenciesParam>(itemId);
  return param ? param->Amount(CurrencyType::Vi) : 0;
}

int FirstVigorFood() {
  const std::vector<Ref<ItemData>> foods = ElfFeedView::FoodsToShow();
  return foods.empty() ? 0 : foods.front()->id;
}

}  // namespace thornvale
