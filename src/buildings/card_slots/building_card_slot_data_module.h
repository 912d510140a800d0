#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class BaseCharacterData;
class IBuildingCardSlotContainer;

// One card slot, where a farm worker can work.
class IBuildingCardSlot {
 public:
  virtual ~IBuildingCardSlot() = default;

  virtual int Index() const = 0;
  // The hero's sid; 0 for none.
  virtual int Sid() const = 0;
  // Null when the slot is empty or the hero unknown.
  virtual Ref<BaseCharacterData> CharacterData() const = 0;
  virtual bool IsLock() const = 0;
  virtual int UnlockLevel() const = 0;
  virtual bool IsEmptyCardSlot() const = 0;
  virtual Ref<IBuildingCardSlotContainer> BuildingCardSlotContainer() const = 0;
};

// The card slots of one owner: the farm's crop plots as a whole, or one factory.
class IBuildingCardSlotContainer {
 public:
  virtual ~IBuildingCardSlotContainer() = default;

  // "" for the farm.
  virtual const std::string& Sid() const = 0;
  virtual int Cid() const = 0;
  virtual int MaxCardCount() const = 0;
  virtual std::vector<Ref<IBuildingCardSlot>> AllBuildingCardSlot() const = 0;
  virtual bool BuildingIsFarm() const = 0;
  virtual bool BuildingMuGongWu() const = 0;
  virtual bool BuildingFangzhiwu() const = 0;
  // Null outside the slots.
  virtual Ref<IBuildingCardSlot> GetCardSlot(int index) const = 0;
  // The cards of every farm worker.
  virtual std::vector<int> GetCardHeros() const = 0;
  // The cards of that occupation; of farm workers only those that drop something.
  virtual std::vector<int> GetCardHeros(int occupation) const = 0;
};

// The heroes that sit in the buildings' card slots, as the server last said; and the requests
// that put one in or take one out.
class IBuildingCardSlotDataModule {
 public:
  virtual ~IBuildingCardSlotDataModule() = default;

  virtual void ClearAllCardSlotDates() = 0;
  virtual Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string& sid) const = 0;
  // The one that all crop plots share; null before the first fill.
  virtual Ref<IBuildingCardSlotContainer> GetFarmBuildingCardSlotContainer() const = 0;
  // Where the hero works; null when it is idle.
  virtual Ref<IBuildingCardSlotContainer> GetBuildingCardSlotContainer(int roleSid) const = 0;
  virtual std::optional<std::vector<int>> GetFactoryBuildingRole(
      const std::string& buildingSid) const = 0;
  virtual std::optional<std::vector<int>> GetFarmBuildingRole() const = 0;
  virtual void InsertRoleToFactoryCardSlot(int roleSid, const std::string& buildingSid,
                                           int cardSlotIndex, int buildingCid) = 0;
  virtual void InsertRoleToFarmCardSlot(int roleSid, int cardSlotIndex, int buildingCid) = 0;
  virtual void RmRoleFromFactoryCardSlot(const std::string& buildingSid, int cardSlotIndex) = 0;
  virtual void RmRoleFromFarmCardSlot(int cardSlotIndex) = 0;
  // The idle farm workers, when the building has card slots.
  virtual std::optional<std::vector<int>> GetAccordWithRole(int buildingCid) const = 0;
  virtual std::optional<std::vector<int>> GetAccordWithRoleNoFilter(int buildingCid) const = 0;
  // The building where the hero works, or may be sent; isidle is left alone when 0 comes back.
  virtual int GetBuildingCidByRoleSid(int roleSid, bool& isidle) const = 0;
  virtual bool RoleIdle(int roleSid) const = 0;
  virtual std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const = 0;

  // Where the seed search sends the player.
  virtual Ref<IBuildingCardSlot> GetBuildingCardSlotByDispatchedAndMaxDropRate(
      int seedId) const = 0;
  virtual Ref<IBuildingCardSlot> GetFactoryCardSlotByDispatchedAndMaxDropRate(int seedId) const = 0;
  virtual Ref<IBuildingCardSlot> GetFarmCardSlotByDispatched() const = 0;
  virtual Ref<IBuildingCardSlot> GetFarmCardSlot() const = 0;
  virtual Ref<IBuildingCardSlot> GetBuildingCardSlotByNotDispatchedAndNearest() const = 0;
  virtual Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndNearest() const = 0;
  virtual Ref<IBuildingCardSlot> GetFactoryCardSlotByNotDispatchedAndRandom() const = 0;
  virtual Ref<IBuildingCardSlot> GetFarmCardSlotByNotDispatched() const = 0;
  virtual bool IsBuildCardSlotDispatchable(const std::string& buildingSid) const = 0;
  virtual bool IsBuildCardSlotDispatched(const std::string& buildingSid) const = 0;
  // The next turn of the seed search's rotation: 0, 1, 2, ...
  virtual int GetDispatchIndex() = 0;

  // True while an insert for that owner waits for its reply, 10 seconds at most.
  virtual bool FarmDispatchLimit(int farmCid) const = 0;
  virtual bool FactoryDispatchLimit(const std::string& factorySid) const = 0;
  virtual void UpdateCacheData() = 0;
};

}  // namespace thornvale
