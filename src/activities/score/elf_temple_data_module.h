/*
 * Fits one ladder onto the shared score ladder by overriding its two requests and how the last
 * paid value is read from a reply.
 */
#pragma once

#include "activities/score/score_ladder_data_module.h"

namespace thornvale {

// The spirit temple's ladder.
class ElfTempleDataModule final : public ScoreLadderDataModule {
 public:
  ElfTempleDataModule();

 protected:
  void PostLastPaid() override;
  void PostClaim() override;
  std::optional<int> LastPaidIn(const NetResponsePackage& package) const override;
};

}  // namespace thornvale
