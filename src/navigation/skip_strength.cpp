/*
 * Leads the player to buildings that give the Vi currency: trees, other rewarding scenery, reward
 * boxes, and people houses with a running order. Config tables supply building cids, the current
 * world supplies the sids standing for each cid, and all but the house methods filter those
 * through IsUsable. The Skip methods jump to the first fit and report whether there was one, while
 * the Have methods answer without moving the view. With no current world there are no sids, so the
 * answer is false.
 */
#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>

#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "orders/feed_order.h"
#include "player/item_data_module.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "util/string_extension.h"
#include "util/world_util.h"
#include "world/islands/island_const.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kTreeBuildingType = 6;
constexpr int kPeopleHouseType = 1;

// Without a world the list is empty, so callers can loop over it without a check of their own.
std::vector<std::string> SidsOf(int cid, bool includeSimulation) {
  const Handle<World> world = World::Current();
  return world ? world->GetAllBuildingSidByBuildingCiD(cid, includeSimulation)
               : std::vector<std::string>();
}

// Not being placed, and standing on the home island rather than the other one.
bool IsUsable(const std::string& sid) {
  if (Injected<IBuildingDataModule>()->IsSimulationBuilding(sid)) return false;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(sid.data(), sid.data() + sid.size(), number);
  // The whole sid has to be a number: for 12a the parse stops at the letter and the sid is
  // refused. Empty text and a value too large for int64_t come back as errors and are refused too.
  return error == std::errc() && end == sid.data() + sid.size() &&
         number < IslandConst::IsLandBuildingSid_Min;
}

// Glides to the building's centre and points at its cell with the building arrow.
void JumpToBuilding(const std::string& sid, int cid) {
  const Handle<World> world = World::Current();
  if (!world) return;
  const Vec3i cell = world->GetCellPosByBuildingId(sid);
  const Vec3 at = WorldUtil::CellPos2WorldPos(cell);
  skip_moves::GlideTo(BuildingUtils::GetBuildingCenterWorldPos(cell, cid),
                      {kNoOwner, [at] {
                         // The position is copied into the callback, which therefore does not
                         // depend on this function's locals.
                         ArrowHelper::Handle_To_Ground_Only(at, ArrowSetting::BuildingSetting(0),
                                                            std::nullopt, false);
                       }});
}

bool IsTree(int cid) {
  const Ref<Ground_tile> tile = Ground_tile::Get(cid);
  return tile && tile->buildingType == kTreeBuildingType;
}

bool GivesVigor(const BuildingLock_tile& lock) {
  const Ref<Ground_tile> tile = Ground_tile::Get(lock.ID);
  // Tiles tagged as boxes are left out whatever they reward; SkipStrengthRewardBox handles reward
  // boxes from its own list.
  if (!tile || WorldUtility::ContainsTag(tile, static_cast<int>(CConst::BuildingTag::Box)))
    return false;
  return std::ranges::any_of(CovertToMultAssets(lock.reward),
                             [](const AssetsEntry& entry) { return entry.Is(CurrencyType::Vi); });
}

// The feed order of a house that is not idle, else null.
Ref<FeedOrderData> BusyOrder(const std::string& sid) {
  // A missing order and an idle house both become null, so callers need one test.
  const Ref<FeedOrderData> order = Injected<IFeedOrderImp>()->GetFeedOrderData(sid);
  if (!order || order->AnimState == PeoplehouseBuildFState::Idlestate) return nullptr;
  return order;
}

bool CanDeliver(const FeedOrderData& order) {
  // An order without its info counts as not deliverable, which also keeps the null from being
  // read.
  return order.FeedOrderInfo && Injected<IItemDataModule>()->IsEnough(order.FeedOrderInfo->itemId,
                                                                      order.FeedOrderInfo->itemNum);
}

// Walks the people houses on the map, with their running orders, until `visit` says stop.
void ForEachBusyHouse(
    const std::function<bool(const std::string&, int, const FeedOrderData&)>& visit) {
  // A true from the visitor leaves both loops at once. Buildings still being placed are included,
  // and IsUsable is not applied here.
  for (const auto& tile : TileCfg::Instance().GetBuildingByType(kPeopleHouseType)) {
    for (const std::string& sid : SidsOf(tile->ID, true)) {
      const Ref<FeedOrderData> order = BusyOrder(sid);
      if (order && visit(sid, tile->ID, *order)) return;
    }
  }
}

// Turns a standard exception into a logged failure, so callers see the same false as when nothing
// was found. Exceptions of other types still pass through.
bool Guarded(const std::function<bool()>& jump) {
  try {
    return jump();
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

}  // namespace

bool SkipHelper::SkipStrengthTree() {
  return Guarded([] {
    for (const int cid : BuildingLockCfg::Instance().CurrencyHasProduce(CurrencyType::Vi)) {
      if (!IsTree(cid)) continue;
      for (const std::string& sid : SidsOf(cid, false)) {
        if (!IsUsable(sid)) continue;
        JumpToBuilding(sid, cid);
        return true;
      }
    }
    return false;
  });
}

// Applies the same tests as SkipStrengthTree but without Guarded, so an exception reaches the
// caller.
bool SkipHelper::HaveStrengthTree() {
  for (const int cid : BuildingLockCfg::Instance().CurrencyHasProduce(CurrencyType::Vi)) {
    if (IsTree(cid) && std::ranges::any_of(SidsOf(cid, false), IsUsable)) return true;
  }
  return false;
}

bool SkipHelper::SkipStrength() {
  return Guarded([] {
    const Handle<World> world = World::Current();
    if (!world) return false;
    for (const auto& lock : BuildingLock_tile::All()) {
      if (!GivesVigor(*lock)) continue;
      for (const std::string& sid : SidsOf(lock->ID, true)) {
        if (!IsUsable(sid)) continue;
        // Unlike the tree and box jumps, this one taps the cell instead of placing the building
        // arrow.
        skip_moves::GlideAndTap(world->GetCellPosByBuildingId(sid));
        return true;
      }
    }
    return false;
  });
}

bool SkipHelper::SkipStrengthRewardBox() {
  return Guarded([] {
    for (const auto& tile : BuildingLockCfg::Instance().GetRewardBox_GetVi()) {
      const std::vector<std::string> sids = SidsOf(tile->ID, false);
      // Only the first sid of each box type is considered; if it is unusable, the search moves to
      // the next type.
      if (sids.empty() || !IsUsable(sids.front())) continue;
      JumpToBuilding(sids.front(), tile->ID);
      return true;
    }
    return false;
  });
}

bool SkipHelper::HaveViRewardBoxTree() {
  return std::ranges::any_of(BuildingLockCfg::Instance().GetRewardBox_GetVi(),
                             [](const Ref<Ground_tile>& tile) {
                               return std::ranges::any_of(SidsOf(tile->ID, false), IsUsable);
                             });
}

bool SkipHelper::HavePeopleHouseStrength() {
  bool found = false;
  ForEachBusyHouse(
      [&found](const std::string&, int, const FeedOrderData&) { return found = true; });
  return found;
}

bool SkipHelper::SkipPeopleHouseStrength() {
  bool jumped = false;
  ForEachBusyHouse([&jumped](const std::string& sid, int cid, const FeedOrderData& order) {
    // False means keep walking, so a busy house whose goods are lacking is passed over.
    if (!CanDeliver(order)) return false;
    JumpToBuilding(sid, cid);
    return jumped = true;
  });
  return jumped;
}

bool SkipHelper::CurrencyCommonJumpPeopleHouse() {
  if (SkipPeopleHouseStrength()) return true;
  std::string lastSid;
  int lastCid = 0;
  // Second walk, for when no order can be delivered. The visitor keeps returning false, so each
  // busy house overwrites the one before: with houses A, B and C busy, the jump goes to C.
  ForEachBusyHouse([&](const std::string& sid, int cid, const FeedOrderData&) {
    lastSid = sid;
    lastCid = cid;
    return false;
  });
  if (lastSid.empty()) return false;
  JumpToBuilding(lastSid, lastCid);
  return true;
}

}  // namespace thornvale
