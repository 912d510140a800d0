#pragma once

namespace thornvale {

// Sends the analytics record AE_StoreHouseInfo: the warehouses' levels, room and fill. `isFull`
// marks the record of a warehouse that has just turned goods away.
void ReportWarehouse(bool isFull);

}  // namespace thornvale
