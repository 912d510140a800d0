#pragma once

#include <string>
#include <utility>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/festival/elf_gift_data_module.h"
#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

// The elves' gift: the score shown and the score to show, the activity's gift group, and the items
// that its levels hand out. Activity 40 is also the genie's wishes: a run is the elves' gift's when
// its group has a level track, and only such a run is taken.
class ElfGiftDataImpl : public SystemDataModule,
                        public ElfActivityRecord<IElfGiftDataModule>,
                        public IEnterGamePopupDataImpl,
                        public IOperatingCenterDataImp {
 public:
  static constexpr int kScoreItem = 43040011;

  ElfGiftDataImpl() : ElfActivityRecord<IElfGiftDataModule>(kScoreItem, 0) {}

  int OldTotalExp() const override { return _oldTotalExp; }
  void SetOldTotalExp(int total) override { _oldTotalExp = total; }
  void GetElvesGiftReward() override;
  std::pair<int, Ref<ElvesSanctuary_Data>> GetCurGroupMaxData() const override;
  bool GetIsUnlock(ActivityType activityType) const override;
  bool IsNotMax() const override;
  void OpenView(bool sequence, const Payload& param) override;
  bool IsElfGiftItem(int itemId) const override;
  bool IsElfGiftScore(int itemId) const override { return itemId == kScoreItem; }

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  bool GetIsPat(ActivityType activityType) const;
  // The level that a score total has reached in the group.
  int GetLevel(int exp) const;
  // Opens the view when the item is the next level's reward.
  bool SkipElfGiftByItemId(int itemId);
  void CloseView();
  int IsRed(const std::string&) const { return 0; }

  void Loaded() override;
  void ClearAllData(bool isShutDown) override;
  void subscribeEvents(EventSystem& events) override;

 private:
  void LoadItemList();
  void Take(const Ref<protos::ActivityInfo>& entry);
  void RefreshCount();
  void OnActivityData(const EventObject& event);
  void OnAllActivities(const EventObject& event);
  void OnStateChange(const EventObject& event);

  int _oldTotalExp = 0;
  Ref<protos::ActivityInfo> templeSeverActivityInfo;
  OrderedMap<int, std::vector<Ref<ElvesSanctuary_Config>>> _giftConfigDict;
  OrderedMap<int, std::vector<Ref<ElvesSanctuary_GiftData>>> _giftDataDict;
  std::vector<int> _giftItemList;
};

}  // namespace thornvale
