#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace protos {
struct Elves;
}

namespace thornvale {

// What an elf waiting at the pier looks like from where it stands.
enum class ElvesFeedEmotion { laugh = -1, cry = -2 };

// A visiting elf's place at the pier: its boat's path and its standing point, both slot - 1.
struct ElveLocalData : RefCounted {
  int elveSid = 0;
  int boatPosId = 0;
  int elvePosId = 0;
  int boatSid = -1;  // The boat's skin, -1 for none.
  Ref<protos::Elves> elves;
};

// What ShopShip_Skin_Change tells of the ship skin that a building now wears.
struct ShopSkinParams {
  int SkinId = 0;
  int SkinIndex = 0;
};

// The elves who wait at the pier, by slot 1 to 5, and the pier's track of points.
class IElvesDataModuleImp {
 public:
  using ElvesBySlot = OrderedMap<int, Ref<protos::Elves>>;

  virtual ~IElvesDataModuleImp() = default;

  virtual const ElvesBySlot& AllElvesDic() const = 0;
  // By slot, lowest first.
  virtual std::vector<Ref<protos::Elves>> AllElvesList() const = 0;
  static constexpr int MaxElvesCount() { return 5; }
  virtual const OrderedMap<int, Ref<ElveLocalData>>& AllElvesLocalDic() const = 0;
  virtual const OrderedMap<int, ElvesFeedEmotion>& ElvesEmotionDic() const = 0;
  // Logs an error for an empty slot.
  virtual Ref<protos::Elves> GetElvesData(int wayPrimaryKey) const = 0;
  virtual void UpdateComeElves() = 0;
  virtual void DeleteElvesEmotion(int wayPrimaryKey) = 0;
  virtual int CurPoint() const = 0;
  virtual int MaxPoint() const = 0;
  virtual int CurLevel() const = 0;
  virtual bool IsInNetLock() const = 0;
  // -1 when that elf does not wait.
  virtual int GetWayPrimaryKey(int elvesSid) const = 0;
  virtual bool CheckCurElvesEnable(int wayPrimaryKey) const = 0;
  virtual bool addElvesLocalDatas(int key, const Ref<protos::Elves>& elves,
                                  const std::vector<Vec3>& elvesPoslist) = 0;
  // 1 gives the elf its items, 2 sends it away.
  virtual void SendFinishOrder(int state, int elvesSid) = 0;
  virtual void SendGetElves() = 0;
  // The elves whose items the player holds.
  virtual int GetCanCompletedOrderCount() const = 0;
};

}  // namespace thornvale
