/*
 * Gives the multi-value readers their false result, logging only when something was sent.
 */
#include "core/event_args.h"

#include "engine/base/log.h"

namespace thornvale {

bool EventArgsExtend::OutputError(const Payload& args) {
  if (args.HasValue()) LogError("args not match " + std::to_string(args.GetArgCount()));
  return false;
}

}  // namespace thornvale
