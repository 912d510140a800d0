/*
 * Defines CurrencyToScoreDataModule's OpenView to do nothing and registers that module through
 * AddNeutral.
 */
#include "activities/score/currency_to_score_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void CurrencyToScoreDataModule::OpenView(bool, const Payload&) {}

void RegisterPendingScore(ClassRegistry& registry) {
  registry.AddNeutral<CurrencyToScoreDataModule>();
}

}  // namespace thornvale
