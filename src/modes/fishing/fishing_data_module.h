#pragma once

#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace protos {
struct FishAchievement;
struct FishHandbook;
}  // namespace protos

namespace thornvale {

// A fish of the atlas: the server's record of it once caught, and its row.
struct FishingAtlasData {
  Ref<protos::FishHandbook> serviceData;
  Ref<Fishing_Fish> localData;
};

// The state of a fishing achievement.
enum class AchevementState { Received = 0, CantReceive = 1, CanReceive = 2 };

// The player's fishing: the chosen spot, the fish known caught, the atlas order, the achievements
// of each fish and the energy spent towards the next net.
class IFishingDataModule {
 public:
  static constexpr int kNetItemId = 43021604;

  virtual ~IFishingDataModule() = default;

  virtual int GetCurrentGroupID() const = 0;
  virtual bool SwitchFishPoint(int spotId) = 0;
  // Sorted, the caught fish first; the list is kept for GetAtlasData.
  virtual void SetAtlasData(std::vector<FishingAtlasData>& atlas) = 0;
  virtual const FishingAtlasData& GetAtlasData(int index) const = 0;
  virtual int AtlasNoneSelect() const = 0;
  virtual void SetAtlasNoneSelect(int fishId) = 0;
  // Fetches the fish's achievements once a run, then answers.
  virtual void CheckFishAchevement(int fishId, Callback<> callBack) = 0;
  virtual void ClearFishAchevementCache() = 0;
  virtual std::vector<Ref<protos::FishAchievement>> GetFishAchevement(int fishId) const = 0;
  virtual int GetFishRankInex(int fishId) const = 0;
  // Whether a spot's chain of earlier spots has had every fish it shows caught.
  virtual bool IsSpotOpen(int spotId) const = 0;
  virtual bool IsGetNet() const = 0;
  // The free net after the fishing guide has come.
  virtual void MarkNetGot() = 0;
  virtual int curVi() const = 0;
  virtual int maxVi() const = 0;
};

}  // namespace thornvale
