#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "social/other_build_farm_state_param.h"
#include "util/assets_entry.h"

namespace protos {
struct AirportMutualReward;
}

namespace thornvale {

class BuildingData;
struct AirportMutual_BubbleData;
struct AirportMutual_OwlReward;

// One factory's request on a visited island: so many of an item, for the first of its rewards.
class AirportBubbleData : public RefCounted {
 public:
  int bubbleId = 0;
  int needItemId = 0;
  int needItemNum = 0;
  AssetsEntry rewardAssets;
  Ref<BuildingData> buildingdata;
  Ref<AirportMutual_BubbleData> localbubbledata;
};

// The help that a visited island asks for.
class IAirportMutualDataModule {
 public:
  virtual ~IAirportMutualDataModule() = default;

  // Forgets the first request with that id; the bubbles are refreshed either way.
  virtual void CompleteBubbleDeleteData(int bubbleId) = 0;
  virtual const OtherBuildFarmStateParam& otherFarmParam() const = 0;

  // By building sid.
  OrderedMap<std::string, Ref<AirportBubbleData>> AirportMutualBubbleData;
};

// A reward for help given, opened on the home island; some cost diamonds.
class AirportMutualRewardData : public RefCounted {
 public:
  int rewardId = 0;
  Ref<AirportMutual_OwlReward> owlreward;
};

// The rewards for help given, and how often the player may still help today.
class AirportMutualRewardModule
    : public SyncNetSystemDataModuleListGeneric<protos::AirportMutualReward> {
 public:
  void RemoveAirportReward(const Ref<AirportMutualRewardData>& rewarddata);
  // Opens the reward on the server, shows what it holds and forgets it; `received` runs first.
  void ReceiveReward(const Ref<AirportMutualRewardData>& rewarddata, Callback<> received);
  // Asks once visits are open.
  void RequestMutualRemainNum();

  std::vector<Ref<AirportMutualRewardData>> rewardDatas;
  int mutualRemainNum = 0;

  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool) override { rewardDatas.clear(); }

 private:
  void UpdateData(const std::vector<Ref<protos::AirportMutualReward>>& achievementDates,
                  bool hasLoginSyncAllData) override;
  void OnRemainNum(const EventObject& event);

  // The rewards asked of the server and not answered yet: a second tap does not ask again.
  std::set<int> _receiving;
};

}  // namespace thornvale
