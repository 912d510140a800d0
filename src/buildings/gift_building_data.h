#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/building.h"
#include "tables/BuildingGift.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class BuildingGiftSpeedupType { Prop = 1, Diamond = 2 };

// What it costs to end a gift's countdown in one of the two ways.
class BuildingGiftSpeedupExpend : public RefCounted {
 public:
  BuildingGiftSpeedupExpend(BuildingGiftSpeedupType type,
                            Ref<BuildingGift_MainCity> tabBuildingGift)
      : _type(type), _tabBuildingGift(std::move(tabBuildingGift)) {}

  AssetsType GetCostAssetsType() const { return Cost().type; }
  int GetCostAssetId() const { return Cost().id; }
  int GetCostAssetCount() const { return Cost().count; }
  int GetSpeedupTypeInt() const { return static_cast<int>(_type); }
  // The diamonds, or what is owned and needed of the item.
  std::string GetExpendContent() const;
  bool IsExpendEnough() const;
  // Leads to where the player gets what is lacking.
  void GoToTip() const;

  static std::string GetExpendWithCol(int64_t have, int expend);

 private:
  AssetsEntry Cost() const;
  // Nothing for what is neither an item nor a currency.
  std::optional<int64_t> Owned() const;

  BuildingGiftSpeedupType _type;
  Ref<BuildingGift_MainCity> _tabBuildingGift;
};

// A building that gives a reward each time its countdown ends, until it needs repairing. It keeps
// the building's tag and pose in step with that, from ShowTag until dispose.
class GiftBuildingData : public RefCounted {
 public:
  static constexpr int kUnlimited = -1;

  explicit GiftBuildingData(Ref<protos::GiftBuildInfo> info);

  // Now, or when the countdown has ended if it cannot be sped up.
  void ShowTag();
  void OpenTag();
  void OpenTagDelay();
  void ClearTag();
  void dispose();

  int GetCountDownTime() const;
  bool ExistCD() const { return GetCountDownTime() > 0; }
  bool AbleSpeedup() const { return localGiftBuildInfo->diCost > 0; }
  int GetRewardTimesTotal() const;
  int GetCollectTimes() const { return protoBuildInfo->receiveCount; }
  bool IsNeedRepair() const { return GetCollectTimes() >= GetRewardTimesTotal(); }
  bool HasRepairsLeft() const;
  // Whether it will ever give again.
  bool HasGiftsToCome() const;
  int GetProsperityGainVal(int gainType) const;
  int GetRewardCount() const;
  std::vector<AssetsEntry> GetMultipleReward() const;
  std::string GetGiftIcon() const;
  Ref<BuildingGiftSpeedupExpend> GetSpeedupExpend(BuildingGiftSpeedupType type) const;
  static bool IsInMainScene();
  // The building is stored away.
  bool IsInPacket() const;

  // While one of these waits for its reply, another of its kind only shows a toast.
  void ReqReceiveGift(Callback<void(Ref<protos::ReceiveGiftBuilding_S>)> onCallback,
                      Callback<void(int)> onError = {});
  void ReqProductSpeedup(Ref<BuildingGiftSpeedupExpend> expend, Callback<> callback = {});
  bool SetMsgLock(int msgId) { return _msgCache.insert(msgId).second; }
  void SetMsgUnlock(int msgId) { _msgCache.erase(msgId); }

  Ref<protos::GiftBuildInfo> protoBuildInfo;
  Ref<BuildingGift_MainCity> localGiftBuildInfo;
  int entitySerialId = 0;  // Of its tag, which writes it.
  int countdownTime = 0;   // The seconds that were left at ShowTag; 0 once they have run out.

 private:
  void OnCountdownEnd();
  bool BeginRequest(int msgId);

  int cdTimerId = 0;
  std::set<int> _msgCache;
};

}  // namespace thornvale
