#pragma once

#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/genie_wish/genie_wish_data_module.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// Passes each island's wish energy on from the server's updates.
class GenieWishService : public SyncNetSystemDataModule<protos::ElvesGiftBean> {
 protected:
  void UpdateData(const Ref<protos::ElvesGiftBean>& bean, bool hasLoginSyncAllData) override;
};

// The genie wish of the running term: the wish item and the grid of what wishes give, the pool that
// waits to be collected, and the wish energy of each island.
class GenieWishDataImpl : public SystemDataModule,
                          public ElfActivityRecord<IGenieWishDataModule>,
                          public IOperatingCenterDataImp,
                          public IEnterGamePopupDataImpl {
 public:
  static constexpr int kWishItem = 43040011;
  static constexpr int kGiftGroup = 400001;

  GenieWishDataImpl() : ElfActivityRecord<IGenieWishDataModule>(kWishItem, kGiftGroup) {}

  const std::vector<Ref<protos::Assets>>& assets() const override { return _assets; }
  int curVi(const std::string& key) const override;
  int maxVi(const std::string& key) const override;
  void RequestElvesGiftReward() override;
  void RequestElvesGiftExchange(const protos::exchangeElvesGiftData_C& request) override;
  bool IsUnlock(ActivityType activityType) const override;
  void OpenView(bool sequence, const Payload& param) override;
  bool IsElfGiftItem(int itemId) const override;
  bool IsElfGiftScore(int scoreId) const override { return scoreId == kWishItem; }
  std::vector<Ref<ElvesSanctuary_GiftData>> GetElvesGiftDataList(int level) const override;
  int GetItemCount(int itemId) const override;
  bool IsReceivable() const override;

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsOpen(0); }
  // The run of wishes has ended, or none runs, whatever the player's level.
  bool WishesAreOver() const;
  // Opens the view when the item is one that wishes give.
  bool SkipElfGiftByItemId(int itemid);
  // The key of the island's wish energy: the island, and the activity of a duplicate's island.
  static std::string WishKey(int instanceId);

  void Loaded() override;
  void ClearAllData(bool isShutDown) override;
  void subscribeEvents(EventSystem& events) override;

 private:
  void BuildGiftTables();
  void Adopt(const Ref<protos::ActivityInfo>& entry);
  void RefreshCount();
  void OnActivityData(const EventObject& event);
  void OnAllActivities(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void OnEnergy(const EventObject& event);
  void OnWish(const EventObject& event);
  void OnCollect(const EventObject& event);

  std::vector<Ref<protos::Assets>> _assets;
  Ref<protos::ActivityInfo> templeSeverActivityInfo;
  OrderedMap<std::string, Ref<protos::ElvesGiftBean>> dicElvesGiftBean;
  OrderedMap<int, std::vector<Ref<ElvesSanctuary_GiftData>>> _giftDataDict;
  std::vector<int> _giftItemList;
};

}  // namespace thornvale
