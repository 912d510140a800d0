#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/warehouse_report.h"

namespace thornvale {

void ReportWarehouse(bool) {}

int PurchaseIdGiftTYPE::JinyaoshiGift() { return 0; }
int PurchaseIdGiftTYPE::JinzhuanGift() { return 0; }

}  // namespace thornvale
