#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

class EmojiText;

// The players who liked the player's island, as links in one text: a tap on a name visits that
// player's island.
class Popup_tip_Emoji : public BaseBlocker {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  std::string PraiseText(const Handle<EmojiText>& text);
};

}  // namespace thornvale
