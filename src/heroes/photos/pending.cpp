/*
 * Gives TipControl's SetTip and CloseTip empty bodies, so calling them changes nothing.
 */
#include "heroes/photos/card_pack_tip.h"

namespace thornvale {

void JouneryPhotosShop::TipControl::SetTip(const TipData&) {}
void JouneryPhotosShop::TipControl::CloseTip() {}

}  // namespace thornvale
