/*
 * Logs each missing text or asset once, by remembering every message already reported.
 */
#include "services/missing_content.h"

#include <set>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace thornvale {
namespace {

engine::RunLocal<std::set<std::string>> reported;

}  // namespace

void MissingContent::Report(std::string_view kind, std::string_view name) {
  // The key is the whole message, so one name under two kinds is logged twice.
  const auto [line, isNew] = reported->insert(engine::Format("Missing {0}: {1}", kind, name));
  if (isNew) engine::LogError(*line);
}

}  // namespace thornvale
