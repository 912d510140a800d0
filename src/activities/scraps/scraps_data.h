#pragma once

#include "core/prelude.h"
#include "tables/ScrapsPaper.h"

namespace thornvale {

class ScrapsPaperData : public RefCounted {
 public:
  int rewardTriple = 1;
  Ref<ScrapsPaper_Config> configData;
};

// The scraps papers, which multiply the rewards of an island.
class IScrapsDataImpl {
 public:
  virtual ~IScrapsDataImpl() = default;

  virtual Ref<ScrapsPaperData> GetPaperData(int instanceId) const = 0;
  virtual bool IsOpen(int instanceId) const = 0;
  virtual bool IsDouble(int buildingCid) const = 0;
};

}  // namespace thornvale
