// Where the seed search sends the player: an owner whose hero drops the seed best, one with a free
// first slot, or the farm.
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module_impl.h"
#include "core/log.h"
#include "engine/base/random.h"
#include "heroes/base_character_data.h"
#include "navigation/skip.h"
#include "tables/Character.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

// Missing container, missing slot 0 and locked slot all give null here, so the choosers built on
// this need only one null test and then ask whether the slot is empty.
Ref<IBuildingCardSlot> FirstSlot(const Ref<IBuildingCardSlotContainer>& container) {
  const auto slot = container ? container->GetCardSlot(0) : nullptr;
  return slot && !slot->IsLock() ? slot : nullptr;
}

// The hero's rate for the seed: its Guarant rate with the ExtraDropProb of the same item.
int DropRate(const IBuildingCardSlot& slot, int seedId) {
  const auto hero = slot.CharacterData();
  const auto row = hero ? Character_PropertyData::Get(hero->CiD) : nullptr;
  // An empty slot, or a hero without a table row, scores 0 and stays in the ranking, so it can
  // still be picked when no candidate scores higher.
  if (!row) return 0;
  return FindById(ConvertToAssetList(*row, false), seedId).value;
}

// Lets the choosers skip ranking when there is nothing to compare. A lone candidate is therefore
// returned as it is: BestDropRate does not check that its rate is above 0, and Nearest does not
// check that it has a building record.
Ref<IBuildingCardSlot> Only(const std::vector<Ref<IBuildingCardSlot>>& candidates) {
  return candidates.size() == 1 ? candidates.front() : nullptr;
}

}  // namespace

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetBuildingCardSlotByDispatched(
    const Ref<IBuildingCardSlotContainer>& container) {
  const auto slot = FirstSlot(container);
  return slot && !slot->IsEmptyCardSlot() ? slot : nullptr;
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetBuildingCardSlotByNotDispatched(
    const Ref<IBuildingCardSlotContainer>& container) {
  const auto slot = FirstSlot(container);
  return slot && slot->IsEmptyCardSlot() ? slot : nullptr;
}

// Takes at most one slot from each factory, in the order of the container map; that order decides
// ties in BestDropRate. With dispatched true the slots that hold a hero are taken, with false the
// free ones.
BuildingCardSlotDataModuleImpl::Candidates BuildingCardSlotDataModuleImpl::FactoryCandidates(
    bool dispatched) const {
  Candidates candidates;
  for (const auto& [sid, container] : _factoryCardSlotContainers) {
    if (auto slot = dispatched ? GetBuildingCardSlotByDispatched(container)
                               : GetBuildingCardSlotByNotDispatched(container))
      candidates.push_back(std::move(slot));
  }
  return candidates;
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::BestDropRate(const Candidates& candidates,
                                                                    int seedId) const {
  if (candidates.empty()) return nullptr;
  if (const auto one = Only(candidates)) return one;
  // On a tie max_element keeps the first of the largest, so rates 5, 8, 8 give the second
  // candidate. The rate is worked out anew for the comparisons, so DropRate must give the same
  // answer throughout one search.
  return *std::ranges::max_element(candidates, std::less(),
                                   [seedId](const auto& slot) { return DropRate(*slot, seedId); });
}

// Slots without a building record are left out, and so is the farm's, whose sid is empty.
Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::Nearest(const Candidates& candidates,
                                                               const char* error) const {
  if (candidates.empty()) return nullptr;
  if (const auto one = Only(candidates)) return one;
  std::vector<Ref<BuildingData>> buildings;
  for (const auto& slot : candidates) {
    // The container is used without a null test, so every candidate has to belong to one.
    const auto container = slot->BuildingCardSlotContainer();
    if (const auto building = BuildingDataModule->GetBuildingBySid(container->Sid(), true)) {
      buildings.push_back(building);
    } else {
      Log::Error(error, "BuildingCardSlotDataModuleImpl", container->Sid(), container->Cid());
    }
  }
  if (buildings.empty()) return nullptr;
  // SortBuilding is called only for two or more buildings, and the first one it returns counts as
  // the nearest.
  const std::string sid = buildings.size() == 1
                              ? buildings.front()->sid
                              : Skip::Helper()->SortBuilding(buildings).front()->sid;
  // The sort works on buildings, so the sid leads back from the chosen building to the slot it
  // came from.
  const auto found = std::ranges::find_if(candidates, [&sid](const auto& slot) {
    return slot->BuildingCardSlotContainer()->Sid() == sid;
  });
  return found == candidates.end() ? nullptr : *found;
}

Ref<IBuildingCardSlot>
BuildingCardSlotDataModuleImpl::GetBuildingCardSlotByDispatchedAndMaxDropRate(int seedId) const {
  Candidates candidates = FactoryCandidates(true);
  // The farm goes in last, so a factory with an equal rate wins over it.
  if (auto farm = GetBuildingCardSlotByDispatched(_farmCardSlotContainer))
    candidates.push_back(std::move(farm));
  return BestDropRate(candidates, seedId);
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFactoryCardSlotByDispatchedAndMaxDropRate(
    int seedId) const {
  return BestDropRate(FactoryCandidates(true), seedId);
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFarmCardSlotByDispatched() const {
  return GetBuildingCardSlotByDispatched(_farmCardSlotContainer);
}

// Unlike the two farm choosers around it, this one returns the slot whether or not a hero is in
// it; only a locked or missing slot gives null.
Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFarmCardSlot() const {
  return FirstSlot(_farmCardSlotContainer);
}

Ref<IBuildingCardSlot>
BuildingCardSlotDataModuleImpl::GetBuildingCardSlotByNotDispatchedAndNearest() const {
  // The farm's slot can be returned only when it is the sole candidate, through the shortcut for
  // one. Beside a free factory slot Nearest leaves it out, as it has no building record.
  Candidates candidates = FactoryCandidates(false);
  if (auto farm = GetBuildingCardSlotByNotDispatched(_farmCardSlotContainer))
    candidates.push_back(std::move(farm));
  return Nearest(
      candidates,
      "{0}.GetBuildingCardSlotByNotDispatchedAndNearest() buildingData is null, sid:{1}, "
      "cid:{2}");
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFactoryCardSlotByNotDispatchedAndNearest()
    const {
  return Nearest(FactoryCandidates(false),
                 "{0}.GetFactoryCardSlotByNotDispatchedAndNearest() buildingData is null, sid:{1}, "
                 "cid:{2}");
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFactoryCardSlotByNotDispatchedAndRandom()
    const {
  const Candidates candidates = FactoryCandidates(false);
  // Must come before the draw, since an empty list has no valid index.
  if (candidates.empty()) return nullptr;
  // The upper bound is exclusive, so three candidates draw an index from 0 to 2, each within the
  // list.
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

Ref<IBuildingCardSlot> BuildingCardSlotDataModuleImpl::GetFarmCardSlotByNotDispatched() const {
  return GetBuildingCardSlotByNotDispatched(_farmCardSlotContainer);
}

// True for an unlocked first slot even if a hero already sits in it; a caller that needs a free
// slot must also check IsBuildCardSlotDispatched.
bool BuildingCardSlotDataModuleImpl::IsBuildCardSlotDispatchable(
    const std::string& buildingSid) const {
  return FirstSlot(GetFactoryBuildingCardSlotContainer(buildingSid)) != nullptr;
}

bool BuildingCardSlotDataModuleImpl::IsBuildCardSlotDispatched(
    const std::string& buildingSid) const {
  return GetBuildingCardSlotByDispatched(GetFactoryBuildingCardSlotContainer(buildingSid)) !=
         nullptr;
}

}  // namespace thornvale
