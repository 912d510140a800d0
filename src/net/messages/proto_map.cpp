/*
 * Finds a request's route by binary search over the table, which works only while that table stays
 * sorted by ascending id.
 */
#include "net/messages/proto_map.h"

#include <algorithm>

namespace thornvale {

const NetCls* ProtoMap::Get(int protoId) {
  const auto routes = All();
  const auto route = std::ranges::lower_bound(routes, protoId, {}, &NetCls::id);
  return route != routes.end() && route->id == protoId ? &*route : nullptr;
}

int ProtoMap::NeedResend(int protoId) {
  const NetCls* route = Get(protoId);
  return route ? static_cast<int>(route->needResend) : 0;
}

}  // namespace thornvale
