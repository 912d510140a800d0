#pragma once

namespace thornvale {

// Sends the analytics record AE_StoreHouseInfo: the warehouses' levels, room and fill.
void ReportWarehouse(bool isFull);

}  // namespace thornvale
