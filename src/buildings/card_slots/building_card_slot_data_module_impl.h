#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "buildings/card_slots/building_card_slot.h"
#include "core/container.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class IBuildingDataModule;
class ICharacterDataModule;

// Keeps the server's card slot records, makes the slots of the farm and of every factory that has
// them, and asks the server to put heroes in and take them out.
class BuildingCardSlotDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::BuildingCardSlot>,
      public IBuildingCardSlotDataModule {
 public:
  static constexpr float TweenDelay = 10.0f;

  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { _farmCardSlotContainer = nullptr; }
  void subscribeEvents(EventSystem&) override;
  void handleEvent(const EventObject& event) override;

  void ClearAllCardSlotDates() override;
  Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string& sid) const override;
  Ref<IBuildingCardSlotContainer> GetFarmBuildingCardSlotContainer() const override {
    return _farmCardSlotContainer;
  }
  Ref<IBuildingCardSlotContainer> GetBuildingCardSlotContainer(int roleSid) const override;
  std::optional<std::vector<int>> GetFactoryBuildingRole(
      const std::string& buildingSid) const override;
  std::optional<std::vector<int>> GetFarmBuildingRole() const override;
  void InsertRoleToFactoryCardSlot(int roleSid, const std::string& buildingSid, int cardSlotIndex,
                                   int buildingCid) override;
  void InsertRoleToFarmCardSlot(int roleSid, int cardSlotIndex, int buildingCid) override;
  void RmRoleFromFactoryCardSlot(const std::string& buildingSid, int cardSlotIndex) override;
  void RmRoleFromFarmCardSlot(int cardSlotIndex) override;
  std::optional<std::vector<int>> GetAccordWithRole(int buildingCid) const override;
  std::optional<std::vector<int>> GetAccordWithRoleNoFilter(int buildingCid) const override;
  int GetBuildingCidByRoleSid(int roleSid, bool& isidle) const override;
  bool RoleIdle(int roleSid) const override { return !_notIdleRoleMap.contains(roleSid); }
  std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const override;

  Ref<IBuildingCardSlot> GetBuildingCardSlotByDispatchedAndMaxDropRate(int seedId) const override;
  Ref<IBuildingCardSlot> GetFactoryCardSlotByDispatchedAndMaxDropRate(int seedId) const override;
  Ref<IBuildingCardSlot> GetFarmCardSlotByDispatched() const override;
  Ref<IBuildingCardSlot> GetFarmCardSlot() const override;
  Ref<IBuildingCardSlot> GetBuildingCardSlotByNotDispatchedAndNearest() const override;
  Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndNearest() const override;
  Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndRandom() const override;
  Ref<IBuildingCardSlot> GetFarmCardSlotByNotDispatched() const override;
  bool IsBuildCardSlotDispatchable(const std::string& buildingSid) const override;
  bool IsBuildCardSlotDispatched(const std::string& buildingSid) const override;
  int GetDispatchIndex() override { return _dispatchIndex++; }

  bool FarmDispatchLimit(int farmCid) const override { return _farmTweens.contains(farmCid); }
  bool FactoryDispatchLimit(const std::string& factorySid) const override {
    return _factoryTweens.contains(factorySid);
  }
  void UpdateCacheData() override;

  // The hero could work in a building of that kind.
  bool CharacterIsBelongBuilding(int roleSid, int buildingCid) const;
  void PaddingBuildingCardSlots();

 private:
  // The building's sid and the slot's index, so the records of one building's slots stand apart.
  using SlotKey = std::string;
  static SlotKey KeyOf(const protos::BuildingCardSlot& record);
  using Candidates = std::vector<Ref<IBuildingCardSlot>>;

  void UpdateData(const std::vector<Ref<protos::BuildingCardSlot>>& records,
                  bool hasLoginSyncAllData) override;
  void RefreshInfoWhenBuildingLoaded(int roleSid, const std::string& buildingSid, int cardSlotIndex,
                                     int buildingCid);
  void OnRepaired(const EventObject& event);
  void OnUpgraded(const EventObject& event);
  void OnSlotFilled(const EventObject& event);
  void OnSlotEmptied(const EventObject& event);
  // Starts again the guard of that owner, which ends by itself after TweenDelay real seconds.
  template <class Key>
  void Guard(std::map<Key, int>& guards, const Key& key);
  template <class Key>
  static void EndGuard(std::map<Key, int>& guards, const Key& key);
  template <class Key, class OnRefused>
  void PostInsert(const protos::TryInsertOrUpdateRoleToCardSlot_C& request,
                  std::map<Key, int>& guards, const Key& key, OnRefused onRefused);
  static std::vector<int> HeroesIn(const IBuildingCardSlotContainer& container);

  // The choosers of the seed search look at an owner's first slot only.
  static Ref<IBuildingCardSlot> GetBuildingCardSlotByDispatched(
      const Ref<IBuildingCardSlotContainer>& container);
  static Ref<IBuildingCardSlot> GetBuildingCardSlotByNotDispatched(
      const Ref<IBuildingCardSlotContainer>& container);
  Candidates FactoryCandidates(bool dispatched) const;
  Ref<IBuildingCardSlot> BestDropRate(const Candidates& candidates, int seedId) const;
  // The error is logged for a candidate without a building record.
  Ref<IBuildingCardSlot> Nearest(const Candidates& candidates, const char* error) const;

  Injected<ICharacterDataModule> CharacterDataModule;
  Injected<IBuildingDataModule> BuildingDataModule;

  Ref<BuildingCardSlotContainer> _farmCardSlotContainer;
  OrderedMap<std::string, Ref<BuildingCardSlotContainer>> _factoryCardSlotContainers;
  std::vector<int> _allExistCardSlotCidMap;
  std::map<int, Ref<IBuildingCardSlotContainer>> _notIdleRoleMap;
  OrderedMap<SlotKey, Ref<protos::BuildingCardSlot>> BuildingCardSlot;
  std::map<int, int> _farmTweens;             // Guard timers by the farm's cid.
  std::map<std::string, int> _factoryTweens;  // Guard timers by the building's sid.
  int _dispatchIndex = 0;
};

}  // namespace thornvale
