#pragma once

#include <string>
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

// The result of one ring of a bite.
enum class ComboType { None = 0, Miss = 1, Nice = 2, Perfect = 3 };

// The numbers of one shrinking ring, its scales in multiples of the ring's normal size. It shrinks
// from startScale toward 0, stopping at each spring point's value and springing back to its
// distance, through the outer nice band, the perfect band and the inner nice band.
struct FishingQTEData {
  float liftTime = 0;
  float startScale = 0;
  int springCount = 0;
  std::vector<float> springValues;
  std::vector<float> springDistance;
  bool isEnd = false;
  Ref<Fishing_QTEData> qteData;

  float MaxNiceValue() const;
  float MaxPerfectValue() const;
  float MinPerfecrValue() const;
  float MinNiceValue() const;
  float SpringSpeed() const;
};

// The score bar of one bite: reaching totalScore lands the fish, within godTotalCount rings.
struct FishingScoreData {
  int totalScore = 100;
  int currnetScore = 0;
  int comboCount = 0;
  int comboAaddScore = 0;
  int godTotalCount = 0;
  int godUseCount = 0;
  int perfectAddScore = 0;
  int niceAdScore = 0;
};

// The three kinds of goods of the fishing setting view.
enum class FishingSettingToggleType { None = 0, Bait = 1, Rod = 2, Creel = 3 };

// One goods cell of the setting view: the item, its look by rarity and how many are held.
struct FishingSettingItemData {
  FishingSettingToggleType dataType = FishingSettingToggleType::None;
  int itemid = 0;
  std::string iconPath;
  std::string iconBG;
  int rarity = 0;
  int count = 0;
  bool isNew = false;
};

// The state of a fishing achievement.
enum class AchevementState { Received = 0, CantReceive = 1, CanReceive = 2 };

// The player's fishing: the chosen spot, the fish known caught, the atlas order, the achievements
// of each fish and the energy spent towards the next net.
class IFishingDataModule {
 public:
  static constexpr int kNetItemId = 43021604;
  // Stands for fishing with the default bait; listed as item 0.
  static constexpr int kNoneBaitId = 43021605;
  // The rod of a new save, usable without owning one.
  static constexpr int kNoneRodId = 43021607;
  static constexpr int kDefaultBaitId = 43021707;

  virtual ~IFishingDataModule() = default;

  // The baits of the setting view, by their order, without the first.
  virtual const std::vector<Ref<Fishing_Bait>>& BaitModels() = 0;
  // The no-bait entry and 0 both stand for the default bait.
  virtual int CheckBaitId(int baitId) const = 0;
  virtual std::vector<FishingSettingItemData> GetFishingItemData(FishingSettingToggleType type) = 0;
  int GetNoneBaitID() const { return kNoneBaitId; }
  int GetNoneRodID() const { return kNoneRodId; }
  virtual int GetCurrentUseBaitID() const = 0;
  virtual int GetCurrentUseRodID() const = 0;
  virtual int GetCurrentGroupID() const = 0;
  virtual bool SwitchUsingBait(int baitId) = 0;
  virtual bool SwitchUsingRod(int rodId) = 0;
  // A new ring of the fish's rings, chosen at random, with the rod's bonuses.
  virtual FishingQTEData GetFishQTEData(int fishID, int rodid) const = 0;
  virtual FishingScoreData GetRodData(int fishid, int rodid) const = 0;
  virtual bool SwitchFishPoint(int spotId) = 0;
  // Sorted, the caught fish first; the list is kept for GetAtlasData.
  virtual void SetAtlasData(std::vector<FishingAtlasData>& atlas) = 0;
  virtual const FishingAtlasData& GetAtlasData(int index) const = 0;
  // Goods not yet looked at in the setting view are new.
  virtual bool IsNewFishItem(int itemId) const = 0;
  virtual void SaveUnlockInfo(int itemId) = 0;
  // A spot whose opening the player has seen raises no more spot tips.
  virtual void SaveUnlickPoint(int spotId) = 0;
  virtual int AtlasNoneSelect() const = 0;
  virtual void SetAtlasNoneSelect(int fishId) = 0;
  // Fetches the fish's achievements once a run, then answers.
  virtual void CheckFishAchevement(int fishId, Callback<> callBack) = 0;
  virtual void ClearFishAchevementCache() = 0;
  virtual std::vector<Ref<protos::FishAchievement>> GetFishAchevement(int fishId) const = 0;
  virtual int GetFishRankInex(int fishId) const = 0;
  // Fishing is open on every island, whatever its spots; no view asks yet.
  bool isOpen(int /*islandId*/) const { return true; }
  // Whether a spot's chain of earlier spots has had every fish it shows caught.
  virtual bool IsSpotOpen(int spotId) const = 0;
  virtual bool IsGetNet() const = 0;
  // The free net after the fishing guide has come.
  virtual void MarkNetGot() = 0;
  virtual int curVi() const = 0;
  virtual int maxVi() const = 0;
};

}  // namespace thornvale
