/*
 * Builds the tree of won grids out of its storage and collects what the tree pays and brings.
 * Rewards and events are gathered depth first, a grid's own before those of its children, and the
 * virtual GetSelfReward is the point where a double grid changes the sum. An event leaves its grid
 * through OnEventByFinished, both when its use is accepted and when the tree is disposed.
 */
#include "modes/explore/chapter/explore_grid.h"

#include <stdexcept>

#include "modes/explore/chapter/explore_chapter_builder.h"
#include "modes/explore/chapter/explore_events.h"
#include "tables/Explore.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

void Append(std::vector<AssetsEntry>& to, const std::vector<AssetsEntry>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

ExploreGrid::ExploreGrid(const std::vector<std::shared_ptr<IExploreGridStorage>>& grids,
                         int gridDataId, const std::optional<ExploreEventStorage>& eventStorage) {
  for (const auto& child : grids) {
    // A child that parses to null is left out, so the tree can hold fewer children than its
    // storage.
    if (Ref<IExploreGrid> grid = ExploreCreateStream::ParseGridStorage(child.get()))
      _grids.push_back(std::move(grid));
  }
  _gridData = Explore_Grid::Get(gridDataId);
  if (eventStorage) {
    _event = ExploreCreateStream::ParseEventStorage(&*eventStorage,
                                                    {this, [this] { OnEventByFinished(); }});
  }
}

// 0 also stands for a grid whose row was not found.
int ExploreGrid::Index() const { return _gridData ? _gridData->Index : 0; }

// No value means that the row is missing or its kind pays nothing by itself, which differs from an
// empty list.
std::optional<std::vector<AssetsEntry>> ExploreGrid::GetSelfReward() const {
  if (!_gridData) return std::nullopt;
  const auto type = static_cast<ExploreGridType>(_gridData->GridType);
  if (type != ExploreGridType::NormalGrid && type != ExploreGridType::BoxGrid) return std::nullopt;
  return CovertToMultAssets(_gridData->Arg);
}

std::vector<AssetsEntry> ExploreGrid::GetSelfAndSonReward() const {
  std::vector<AssetsEntry> rewards;
  // This call is virtual, so a double grid adds twice its own reward but leaves its children's
  // alone: an own 10 and a child's 5 come out as the entries 20 and 5. Entries are appended, not
  // merged by item.
  if (const auto own = GetSelfReward()) Append(rewards, *own);
  for (const Ref<IExploreGrid>& child : _grids) Append(rewards, child->GetSelfAndSonReward());
  return rewards;
}

std::vector<Ref<IExploreEvent>> ExploreGrid::GetSelfAndSonEvent() const {
  std::vector<Ref<IExploreEvent>> events;
  if (_event) events.push_back(_event);
  for (const Ref<IExploreGrid>& child : _grids) {
    const auto more = child->GetSelfAndSonEvent();
    events.insert(events.end(), more.begin(), more.end());
  }
  return events;
}

void ExploreGrid::Dispose() {
  OnEventByFinished();
  for (const Ref<IExploreGrid>& child : _grids) child->Dispose();
}

void ExploreGrid::OnEventByFinished() {
  if (!_event) return;
  // Disposing clears the event's finished callback before the reference goes, so a late reply
  // cannot reach this grid through it. A second call finds no event and does nothing.
  _event->Dispose();
  _event = nullptr;
}

// Throws where the base gives no value, so summing a tree with such a double grid throws as well.
std::optional<std::vector<AssetsEntry>> DoubleExploreGrid::GetSelfReward() const {
  auto rewards = ExploreGrid::GetSelfReward();
  if (!rewards) throw std::runtime_error("a double grid pays only as a normal or box grid");
  for (AssetsEntry& entry : *rewards) entry.count *= 2;
  return rewards;
}

ThreeExploreGrid::ThreeExploreGrid(
    const std::vector<std::shared_ptr<ExploreGridStorage>>& gridStorage) {
  // The other methods read the members without a check, so the count and each member are verified
  // here, before the object exists.
  if (gridStorage.size() != 3) throw std::invalid_argument("a triple link joins three grids");
  for (size_t member = 0; member < 3; ++member) {
    _grids.at(member) =
        RefCast<ExploreGrid>(ExploreCreateStream::ParseGridStorage(gridStorage.at(member).get()));
    if (!_grids.at(member)) throw std::invalid_argument("a triple's member is no grid");
  }
}

void ThreeExploreGrid::Dispose() {
  for (const Ref<ExploreGrid>& member : _grids) member->Dispose();
}

std::vector<AssetsEntry> ThreeExploreGrid::GetSelfAndSonReward() const {
  std::vector<AssetsEntry> rewards;
  for (const Ref<ExploreGrid>& member : _grids) Append(rewards, member->GetSelfAndSonReward());
  return rewards;
}

}  // namespace thornvale
