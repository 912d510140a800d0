#include "farm/warehouse/warehouse_report.h"

namespace thornvale {

void ReportWarehouse(bool) {}

}  // namespace thornvale
