/*
 * Supplies the flight flag's storage, and empty bodies for the airport's setup and disposal.
 */
#include "engine/base/run_local.h"
#include "orders/airport/airport_event.h"

namespace thornvale {

bool& AirportEvent::s_isFlyToIsland() {
  static constinit engine::RunLocal<bool> flying;
  return *flying;
}

void AirportEvent::Init() {}

void AirportEvent::Dispose() {}

}  // namespace thornvale
