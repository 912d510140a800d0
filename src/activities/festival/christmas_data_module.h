#pragma once

#include "core/prelude.h"

namespace thornvale {

// The winter festival.
class ChristmasDataModule : public RefCounted {
 public:
  // The seconds that it has left; 0 when it does not run.
  int GetActivityEndTime() const;
  void TryRequestFestivalData(Callback<> callback);
  bool IsCanGetBigReward() const;
  // Whether the server's data has come.
  bool HasFestivalSeverData() const;
};

}  // namespace thornvale
