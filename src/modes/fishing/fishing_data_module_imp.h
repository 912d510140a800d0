/*
 * Declares the data module behind the fishing mode and the small record of choices that the device
 * keeps. Several getters answer straight from _saveinfo or another member, while switching bait or
 * marking an item as seen changes _saveinfo and then saves it. The atlas works in two steps: a
 * view hands over its list with SetAtlasData, and its cells then read that list by index.
 */
#pragma once

#include <map>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "modes/fishing/fishing_data_module.h"

namespace protos {
struct FishAchievement_S;
struct FishInfo;
}  // namespace protos

namespace thornvale {

// What the device keeps of the player's fishing choices.
struct FishSaveInfo {
  int64_t UID = 0;
  int32_t useBaitID = 0;
  int32_t useRodID = 0;
  int32_t usePointID = 0;
  std::vector<int32_t> unlockFishs;
  std::vector<int32_t> unlockPoints;

  // Gives a visitor each field under a string name. A field added to the struct needs a line here
  // too, or the visitor does not reach it.
  void Fields(auto& visit) {
    visit("UID", UID);
    visit("useBaitID", useBaitID);
    visit("useRodID", useRodID);
    visit("usePointID", usePointID);
    visit("unlockFishs", unlockFishs);
    visit("unlockPoints", unlockPoints);
  }
};

// Serves two callers through one object: the fishing views through IFishingDataModule, and the
// login popups through IsPopup, which follows IsOpen.
class FishingDataModuleImp : public SystemDataModule,
                             public IFishingDataModule,
                             public IEnterGamePopupDataImpl {
 public:
  static constexpr int kFirstSpot = 10;
  static constexpr char kFishSaveKey[] = "SaveFishInfo";
  static constexpr char kNetSaveKey[] = "SaveGetedNet";

  void subscribeEvents(EventSystem&) override;

  // The login's popup of the cove, while fishing runs for a player of its level.
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsOpen(); }
  bool IsOpen() const;

  const std::vector<Ref<Fishing_Bait>>& BaitModels() override;
  int CheckBaitId(int baitId) const override;
  std::vector<FishingSettingItemData> GetFishingItemData(FishingSettingToggleType type) override;
  int GetCurrentUseBaitID() const override { return _saveinfo.useBaitID; }
  bool SwitchUsingBait(int baitId) override;
  int GetCurrentGroupID() const override { return _saveinfo.usePointID; }
  bool SwitchFishPoint(int spotId) override;
  int GetCurrentUseRodID() const override { return _saveinfo.useRodID; }
  bool SwitchUsingRod(int rodId) override;
  FishingQTEData GetFishQTEData(int fishID, int rodid) const override;
  FishingScoreData GetRodData(int fishid, int rodid) const override;
  void SetAtlasData(std::vector<FishingAtlasData>& atlas) override;
  // The index counts within the list last held in _atlasDatas, and at() throws when it lies
  // outside. The result refers into that vector, so it must not be kept across a change of the
  // list.
  const FishingAtlasData& GetAtlasData(int index) const override { return _atlasDatas.at(index); }
  bool IsNewFishItem(int itemId) const override;
  void SaveUnlockInfo(int itemId) override;
  void SaveUnlickPoint(int spotId) override;
  int AtlasNoneSelect() const override { return _atlasSelectid; }
  // The atlas view stores the fish it selects here before it fills its list, so that a cell can
  // compare its own fish and show the selection mark.
  void SetAtlasNoneSelect(int fishId) override { _atlasSelectid = fishId; }
  void CheckFishAchevement(int fishId, Callback<> callBack) override;
  // The atlas view calls this on opening, so that achievement states from an earlier opening are
  // not shown again.
  void ClearFishAchevementCache() override { _achevementDatas.clear(); }
  std::vector<Ref<protos::FishAchievement>> GetFishAchevement(int fishId) const override;
  int GetFishRankInex(int fishId) const override;
  bool IsSpotOpen(int spotId) const override;
  bool IsGetNet() const override { return _isGetNet; }
  void MarkNetGot() override { _isGetNet = true; }
  int curVi() const override { return _curVi; }
  int maxVi() const override { return _maxVi; }

 private:
  void LoadSave();
  void Save();
  void OnRecords(const EventObject& event);
  void OnAtlas(const EventObject& event);
  void OnNet(const EventObject& event);
  void OnFishEnd(const EventObject& event);
  void OnGiftBean(const EventObject& event);
  void OnAchievementReceived(const EventObject& event);
  void Remember(int fishId);
  // Either reason is enough: a fish that is not new but has 2 rewards to claim gives true, and an
  // old fish with 0 gives false.
  static bool IsWorthATip(bool isNew, int canGetNum) { return isNew || canGetNum > 0; }
  void JundgePointTip() const;

  FishSaveInfo _saveinfo;
  bool _isGetNet = false;
  std::vector<int> _cacheFishIDs;
  std::vector<FishingAtlasData> _atlasDatas;
  // Filled by the first call of BaitModels that finds rows, and reused after that.
  std::vector<Ref<Fishing_Bait>> _baitModels;
  std::map<int, Ref<protos::FishAchievement_S>> _achevementDatas;
  int _curVi = 0;
  int _maxVi = 0;
  int _atlasSelectid = 0;
};

}  // namespace thornvale
