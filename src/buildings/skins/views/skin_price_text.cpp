#include "buildings/skins/views/skin_price_text.h"

#include "core/container.h"
#include "engine/base/parse.h"
#include "engine/widgets/text.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"

namespace thornvale {

int SkinPrice::Held() const {
  const int cid = TryParseInt(id).value_or(0);
  return IsItem() ? Injected<IItemDataModule>()->getItemNumById(cid)
                  : Injected<ICurrencyDataModule>()->GetCurrencyNum(cid);
}

std::string SkinPrice::Icon() const {
  const int cid = TryParseInt(id).value_or(0);
  return IsItem() ? ItemUtil::GetIconPath(cid) : CurrencyEx::GetIconPath(cid);
}

void ShowSkinPrice(Handle<Text> text, bool isenougth, int total) {
  if (!text) return;
  text->SetText(std::to_string(total));
  text->color = isenougth ? Color(1, 1, 1, 1) : Color::FromHex(0xff6b5c);
  text->outlineColor = Color::FromHex(isenougth ? 0x954205 : 0x6d3b22);
}

}  // namespace thornvale
