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

// Growing plots with more time left first. Plots that are empty, ripe or gone keep their places:
// a sort that took them as equal to every plot would have no order to keep.
void SortGrowingByTimeLeft(std::vector<std::string>& sids) {
  std::vector<std::pair<float, std::string>> growing;
  std::vector<size_t> places;
  for (size_t index = 0; index < sids.size(); ++index) {
    const Handle<FarmEvent> plot = FarmEvent::BySid(sids[index]);
    if (!IsGrowing(plot)) continue;
    growing.emplace_back(-plot->GetLastTimes(), sids[index]);
    places.push_back(index);
  }
  std::ranges::stable_sort(growing, std::ranges::greater{}, &std::pair<float, std::string>::first);
  for (size_t index = 0; index < places.size(); ++index)
    sids[places[index]] = growing[index].second;
}

// Each group in turn, then the plots left over; within each, growing plots by time left.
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
