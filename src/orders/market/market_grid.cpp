/*
 * Fills stalls and well slots from the server's beans and puts them back to locked and empty. A
 * bean with another index is ignored, so a caller may offer the same bean to several grids.
 */
#include "orders/market/market_grid.h"

#include "player/assets_extension.h"
#include "protos/order_records.h"

namespace thornvale {

void MarketGrid::Dispose() {
  _content.clear();
  _isBox = false;
  _sellingPrice = {};
  _status = MarketGridStatus::Locked;
}

void MarketGrid::Apply(const protos::MarketGridBean& bean) {
  if (bean.index != _index) return;
  _isBox = bean.isBox;
  _status = static_cast<MarketGridStatus>(bean.status);
  // Without goods on sale the last contents and price stay as they were, so read them together
  // with the status; Dispose clears them.
  if (_status != MarketGridStatus::Assets) return;
  _content = ProtoToAssets(bean.assetsBean);
  if (bean.sellingPrice) _sellingPrice = ProtoToAssets(*bean.sellingPrice);
}

void MarketWellGrid::Dispose() {
  _status = MarketGridStatus::Locked;
  _sellingPrice = {};
  _content = {};
}

void MarketWellGrid::Apply(const protos::MarketWellGridBean& bean) {
  if (bean.index != _index) return;
  _status = static_cast<MarketGridStatus>(bean.status);
  if (_status != MarketGridStatus::Assets) return;
  if (bean.sellingPrice) _sellingPrice = ProtoToAssets(*bean.sellingPrice);
  if (bean.assetsBean) _content = ProtoToAssets(*bean.assetsBean);
}

}  // namespace thornvale
