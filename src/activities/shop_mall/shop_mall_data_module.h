#pragma once

#include <optional>

#include <vector>

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/new_present.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

// The arguments of "ShopMallView".
namespace ShopMallPage {
inline constexpr int kEnergy = 1;
inline constexpr int kCoins = 2;
inline constexpr int kDiamonds = 3;
inline constexpr int kEnergyOffer = 9;
}  // namespace ShopMallPage

// What a feature lacked when the player gave up on it, for the shop to offer.
enum class NewPresentType { Repaire = 1, ShipOrder = 2, Produce = 3, BigShipOrder = 4 };
struct PresentNeedItems {
  NewPresentType type = NewPresentType::ShipOrder;
  OrderedMap<int, int> items;  // By item id, the count missing.
};

// A gift of GiftBag_NewPresent: any one of its items, or all of them, answer a need.
struct NewPresentGift {
  enum class Operation { OR = 0, AND = 1 };
  struct Item {
    int Itemid = 0;
    int Num = 0;
  };

  int ID = 0;
  int Btype = 0;
  Operation operation = Operation::OR;
  int ShopMallID = 0;
  int ShopMallSpecialID = 0;
  int ActivityId = 0;
  std::vector<Item> Items;

  bool IsNull() const { return Items.empty(); }
  bool CheckNeedItems(const PresentNeedItems& need) const;
};

// The shop.
class IShopMallDataModule {
 public:
  virtual ~IShopMallDataModule() = default;

  // The player's purchases of a row, or none before the first.
  virtual Ref<protos::ShopMall> Get(int cid) const = 0;
  // The first new present that answers the need; IsNull when none does.
  virtual NewPresentGift GetNeedPresent(const PresentNeedItems& need) const = 0;
  // Starts the new present's cool-down of `leftTime` seconds unless one runs; the seconds left,
  // or -1.
  virtual int RecordNewPresentCoolDownTime(int leftTime, const NewPresentParams& params) = 0;
  // The new present was bought: no cool-down is kept for it, now or after a restart.
  virtual void ForceCloseCoolDown() = 0;
  // Puts back on the map the business building whose gift the repair of this one sells.
  virtual void RepairBuildCheckBusinessGift(int buildingCid) = 0;
  virtual std::optional<InstanceGiftParams> GetInstanceGiftParamsByGiftId(int giftId) const = 0;

  // Opens the offer that a building of that kind sells.
  virtual void OpenInstanceGiftByClick(int buildingCid, int source) = 0;
  virtual void OpenNewPresentGift(const PresentNeedItems& needs) = 0;
  // Marks an island's gift bought.
  virtual void SaveInstanceGiftParamsByGiftId(int giftId) = 0;
  // Whether the player's island sells a gift for repairing a building of that kind.
  virtual bool HasInstanceGiftByRepairBuilding(int buildingCid) const = 0;
  // The offer of that gift as the player last saw it on this island, if ever.
  virtual std::optional<InstanceGiftParams> GetInstanceGiftParamsByBuildCid(
      int buildingCid) const = 0;
  virtual void SaveInstanceGiftParam(const InstanceGiftParams& params) = 0;
};

}  // namespace thornvale
