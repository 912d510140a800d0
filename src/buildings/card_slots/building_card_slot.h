#pragma once

#include <string>
#include <vector>

#include "buildings/card_slots/building_card_slot_data_module.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingData;

// The cids of the card slots' owners that the client knows by name.
inline constexpr int kFarmCardSlotCid = 43050004;  // The crop plots as a whole.
inline constexpr int kMuGongWuCid = 804101;
inline constexpr int kFangzhiwuCid = 803101;

// One slot of an owner. A hero is put in or taken out only as the server's records say.
class BuildingCardSlot : public RefCounted, public IBuildingCardSlot {
 public:
  BuildingCardSlot(int index, int unLockLevel, bool isLock,
                   const Ref<IBuildingCardSlotContainer>& container);

  int Index() const override { return _index; }
  int Sid() const override { return _sid; }
  Ref<BaseCharacterData> CharacterData() const override;
  bool IsLock() const override { return _isLock; }
  int UnlockLevel() const override { return _unlockLevel; }
  bool IsEmptyCardSlot() const override { return _isEmpty; }
  Ref<IBuildingCardSlotContainer> BuildingCardSlotContainer() const override;

  // True when the slot changed. The lock is not asked: the server's records fill slots as they
  // come.
  bool AddCardSlotCharacter(int sid);
  // Raised also for a slot that is empty already.
  void RemoveCharacter();

 private:
  int _index;
  int _sid = 0;
  bool _isEmpty = true;
  bool _isLock;
  int _unlockLevel;
  // The container and its slots hold each other until the container is disposed.
  Ref<IBuildingCardSlotContainer> _container;

  friend class BuildingCardSlotContainer;
};

// The slots of the farm or of one factory, made from the owner's row of BuildingCardSlot_buliding.
class BuildingCardSlotContainer : public RefCounted, public IBuildingCardSlotContainer {
 public:
  // Throws for an unknown building, a cid without a row, or a row without slots.
  static Ref<BuildingCardSlotContainer> Create(const std::string& sid, int cid);
  // A new container for the owner's new level, which keeps the heroes of the old one's slots.
  static Ref<BuildingCardSlotContainer> Create(const std::string& sid, int cid,
                                               const std::vector<Ref<IBuildingCardSlot>>& old);

  const std::string& Sid() const override { return _sid; }
  int Cid() const override { return _cid; }
  int MaxCardCount() const override { return static_cast<int>(_slots.size()); }
  std::vector<Ref<IBuildingCardSlot>> AllBuildingCardSlot() const override;
  bool BuildingIsFarm() const override { return _cid == kFarmCardSlotCid; }
  bool BuildingMuGongWu() const override { return _cid == kMuGongWuCid; }
  bool BuildingIsMuGongFang() const { return BuildingMuGongWu(); }
  bool BuildingFangzhiwu() const override { return _cid == kFangzhiwuCid; }
  Ref<IBuildingCardSlot> GetCardSlot(int index) const override;
  std::vector<int> GetCardHeros() const override;
  std::vector<int> GetCardHeros(int occupation) const override;

  // False for an index outside the slots; a roleSid of 0 empties the slot.
  bool UpdateCardSlot(int index, int roleSid);
  // Lets the container and its slots go; the module calls it when it drops the container.
  void Dispose();

 private:
  BuildingCardSlotContainer(std::string sid, int cid) : _sid(std::move(sid)), _cid(cid) {}
  void ParseAllBuildingCardSlot();

  Ref<BuildingCardSlot_buliding> _buildingCardSlotData;
  Ref<BuildingData> _buildingData;
  std::string _sid;
  int _cid;
  std::vector<Ref<BuildingCardSlot>> _slots;
};

}  // namespace thornvale
