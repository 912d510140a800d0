#pragma once

#include "characters/mutual/airport_mutual.h"
#include "core/system_data_module.h"

namespace thornvale {

// The requests over the factories of the island being visited, which the server lists in the
// order of those factories.
class AirportMutualDataModuleImpl : public SystemDataModule, public IAirportMutualDataModule {
 public:
  // The factories that may ask a visitor for help.
  static bool IsBubbleBuild(int Cid);

  void CompleteBubbleDeleteData(int bubbleId) override;
  const OtherBuildFarmStateParam& otherFarmParam() const override { return _otherbuildfarmParam; }

  void subscribeEvents(EventSystem&) override;

 private:
  void OnBubbles(const EventObject& event);
  void OnVisit(const EventObject& event);

  OtherBuildFarmStateParam _otherbuildfarmParam;
};

}  // namespace thornvale
