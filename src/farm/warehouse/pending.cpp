/*
 * Answers both gift lookups with a constant 0, reading no table.
 */
#include "farm/warehouse/purchase_id_gift_type.h"

namespace thornvale {

int PurchaseIdGiftTYPE::JinyaoshiGift() { return 0; }
int PurchaseIdGiftTYPE::JinzhuanGift() { return 0; }

}  // namespace thornvale
