/*
 * Holds the blueprint rows grouped by type, filled in the constructor and read-only afterwards.
 */
#pragma once

#include "config/row_index.h"
#include "core/singleton.h"
#include "tables/Blueprint.h"

namespace thornvale {

// The blueprints by type.
class BluePrintCfg : public Singleton<BluePrintCfg> {
 public:
  BluePrintCfg();

  // A reference into the singleton, not a copy.
  const OrderedMap<int, RowList<Blueprint_buliding>>& GetAll() const { return _byType; }

 private:
  OrderedMap<int, RowList<Blueprint_buliding>> _byType;
};

}  // namespace thornvale
