#include <algorithm>
#include <functional>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/crops/farm_event.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kCropField = 43050004;

using PlotTest = std::function<bool(const FarmEvent&)>;

// Moves the sids whose plot passes the test from `rest` to the end of `sids`, keeping both orders.
void SortFarmForeach(std::vector<std::string>& rest, std::vector<std::string>& sids,
                     const PlotTest& test) {
  std::erase_if(rest, [&](const std::string& sid) {
    const Handle<FarmEvent> plot = FarmEvent::BySid(sid);
    if (!plot || !test(*plot)) return false;
    sids.push_back(sid);
    return true;
  });
}

bool IsGrowing(const Handle<FarmEvent>& plot) { return plot && plot->HasCrop() && !plot->IsRipe(); }

// A plot's own count runs from its end time to now, below nought while the crop grows.
float SecondsLeft(const FarmEvent& plot) { return -plot.GetLastTimes(); }

// Growing plots by the comparison of the final order. Plots that are empty, ripe or gone, which it
// takes as equal to every plot, keep their places, and so the groups keep theirs.
void SortGrowingByTimeLeft(std::vector<std::string>& sids) {
  std::vector<std::string> growing;
  std::vector<size_t> places;
  for (size_t index = 0; index < sids.size(); ++index) {
    if (!IsGrowing(FarmEvent::BySid(sids[index]))) continue;
    growing.push_back(sids[index]);
    places.push_back(index);
  }
  std::ranges::stable_sort(growing, [](const std::string& left, const std::string& right) {
    return SkipHelper::SortFarmWithTime(left, right) < 0;
  });
  for (size_t index = 0; index < places.size(); ++index) sids[places[index]] = growing[index];
}

// Each group in turn, then the plots left over; within each, growing plots by time left. Growing
// plots are not ordered across the groups: a growing plot of another crop would come before the
// asked crop's when reaping.
void SortInGroups(std::vector<std::string>& farmSids, const std::vector<PlotTest>& groups) {
  std::vector<std::string> rest = std::move(farmSids);
  farmSids.clear();
  for (const PlotTest& group : groups) {
    std::vector<std::string> members;
    SortFarmForeach(rest, members, group);
    SortGrowingByTimeLeft(members);
    std::ranges::move(members, std::back_inserter(farmSids));
  }
  SortGrowingByTimeLeft(rest);
  std::ranges::move(rest, std::back_inserter(farmSids));
}

bool IsCropOf(const FarmEvent& plot, int itemId) {
  const Ref<Item_items> crop = plot.GetCrop();
  return crop && crop->id == itemId;
}

}  // namespace

int SkipHelper::SortFarmWithTime(const std::string& left, const std::string& right) {
  const Handle<FarmEvent> leftPlot = FarmEvent::BySid(left);
  const Handle<FarmEvent> rightPlot = FarmEvent::BySid(right);
  if (!IsGrowing(leftPlot) || !IsGrowing(rightPlot)) return 0;
  return SecondsLeft(*leftPlot) > SecondsLeft(*rightPlot) ? -1 : 1;
}

void SkipHelper::SortFarmWithPlant(int, std::vector<std::string>& farmSids) {
  SortInGroups(farmSids, {[](const FarmEvent& plot) { return !plot.HasCrop(); },
                          [](const FarmEvent& plot) { return plot.IsRipe(); }});
}

void SkipHelper::SortFarmWithReap(int itemId, std::vector<std::string>& farmSids) {
  SortInGroups(farmSids,
               {[itemId](const FarmEvent& plot) { return plot.IsRipe() && IsCropOf(plot, itemId); },
                [itemId](const FarmEvent& plot) { return IsCropOf(plot, itemId); },
                [](const FarmEvent& plot) { return !plot.HasCrop(); },
                [](const FarmEvent& plot) { return plot.IsRipe(); }});
}

void SkipHelper::SkipFarmWithItemId(int itemId, bool isReap) {
  if (skip_moves::GuideHoldsJumps()) return;
  const Handle<World> world = World::Current();
  std::vector<std::string> sids =
      world ? world->GetAllBuildingSidByBuildingCiD(kCropField, false) : std::vector<std::string>{};
  if (sids.empty()) {
    skip_moves::TipKey("tip_skip_farmdesc");
    return;
  }
  if (isReap) {
    SortFarmWithReap(itemId, sids);
  } else {
    SortFarmWithPlant(itemId, sids);
  }
  skip_moves::GlideAndPoint(world->GetCellPosByBuildingId(sids.front()),
                            ArrowSetting::BuildingSetting(itemId));
}

bool SkipHelper::ShipOrderIsContainItem(const std::string& shipOrderRewardBig, int itemId) {
  const std::vector<std::string> parts = Split(shipOrderRewardBig, '|');
  if (parts.size() != 2) return false;
  const std::optional<int> box = TryParseInt(parts[1]);
  const Ref<ItemBox_Data> row = box ? ItemBox_Data::Get(*box) : nullptr;
  if (!row) return false;
  return std::ranges::any_of(ItemBoxToMultAssets(row->content), [itemId](const AssetsEntry& entry) {
    return entry.type == AssetsType::Item && entry.id == itemId;
  });
}

}  // namespace thornvale
