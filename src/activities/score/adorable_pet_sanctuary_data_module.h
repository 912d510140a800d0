#pragma once

#include "activities/score/score_ladder_data_module.h"

namespace thornvale {

// The pet sanctuary's ladder, whose claim reply lists what was paid.
class AdorablePetSanctuaryDataModule final : public ScoreLadderDataModule {
 public:
  AdorablePetSanctuaryDataModule();

 protected:
  void PostLastPaid() override;
  void PostClaim() override;
  std::optional<int> LastPaidIn(const NetResponsePackage& package) const override;
};

}  // namespace thornvale
