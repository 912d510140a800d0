/*
 * Groups the blueprint rows by type when the singleton is built.
 */
#include "config/blue_print_cfg.h"

namespace thornvale {

BluePrintCfg::BluePrintCfg() : _byType(GroupRows(&Blueprint_buliding::type)) {}

}  // namespace thornvale
