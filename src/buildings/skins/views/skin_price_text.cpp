#include "buildings/skins/views/skin_price_text.h"

#include <string>

#include "engine/widgets/text.h"

namespace thornvale {

void ShowSkinPrice(Handle<Text> text, bool isenougth, int total) {
  if (!text) return;
  text->SetText(std::to_string(total));
  text->color = isenougth ? Color(1, 1, 1, 1) : Color::FromHex(0xff6b5c);
  text->outlineColor = Color::FromHex(isenougth ? 0x954205 : 0x6d3b22);
}

}  // namespace thornvale
