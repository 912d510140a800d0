#pragma once

#include "core/system_service.h"
#include "ui/drop_flights.h"

namespace thornvale {

// Hands the foundation's drops to DropHelper.
class DropFlightsService : public SystemService, public IDropFlights {
 public:
  void Drop(const DropSetting& setting) override;
  void DropSeeds(const OrderedMap<int, int>& seeds) override;
};

}  // namespace thornvale
