/*
 * Sends a search for a seed item to a building and leaves the manual guide a record of where it
 * went. A stored counter picks the rule: 0 looks for a factory slot, 1 goes to one fixed building,
 * and other values choose by waiting heroes or by turns. The chosen slot is reduced to its
 * container's cid and sid, then the jump is made and the record is left. The counter moves from 0
 * to 1 to 2 and stays there, and a search that finds no building leaves it unchanged.
 */
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "guide/manual/manual_guide.h"
#include "heroes/character_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_funcs.h"

namespace thornvale {
namespace {

constexpr char kSeedSearches[] = "search_times_for_seed_skip";
constexpr char kTypeName[] = "SkipHelper";
constexpr int kCropField = 43050004;

// The slot may be null when a search finds nothing. The flag travels with it so that LeaveHint can
// record which kind of slot was chosen.
struct ChosenSlot {
  Ref<IBuildingCardSlot> slot;
  bool dispatched = false;
};

Ref<IBuildingCardSlotDataModule> Slots() { return Injected<IBuildingCardSlotDataModule>(); }

// The first search: where a hero already finds the most of the seed, else the nearest free slot.
ChosenSlot FirstSearchSlot(int itemId) {
  if (auto slot = Slots()->GetFactoryCardSlotByDispatchedAndMaxDropRate(itemId))
    return {slot, true};
  return {Slots()->GetFactoryCardSlotByNotDispatchedAndNearest(), false};
}

// Later searches: a free slot while a hero waits for work, else by turns.
ChosenSlot LaterSearchSlot(int itemId) {
  const auto slots = Slots();
  if (Injected<ICharacterDataModule>()->HasNotDispatchedHero()) {
    if (auto slot = slots->GetFarmCardSlotByNotDispatched()) return {slot, false};
    if (auto slot = slots->GetFactoryCardSlotByNotDispatchedAndNearest()) return {slot, false};
    return {slots->GetBuildingCardSlotByDispatchedAndMaxDropRate(itemId), true};
  }
  // An index of 4 leaves 1 and takes the farm's turn. Turn 0 has no fallback, so without a
  // dispatched factory slot it yields null and the search ends without a jump.
  switch (slots->GetDispatchIndex() % 3) {
    case 0:
      return {slots->GetFactoryCardSlotByDispatchedAndMaxDropRate(itemId), true};
    case 1:
      return {slots->GetFarmCardSlot(), slots->GetFarmCardSlotByDispatched() != nullptr};
    default:
      if (auto slot = slots->GetFactoryCardSlotByNotDispatchedAndRandom()) return {slot, false};
      return {slots->GetBuildingCardSlotByDispatchedAndMaxDropRate(itemId), true};
  }
}

// A cid of 0 covers both a null slot and a slot without a container, so one test in SkipWithSeed
// rules out both.
int SlotBuildingCid(const ChosenSlot& chosen) {
  if (!chosen.slot) return 0;
  const auto container = chosen.slot->BuildingCardSlotContainer();
  return container ? container->Cid() : 0;
}

// Needs a non-null slot. A non-zero cid from SlotBuildingCid proves that, and the log call tests
// the slot itself.
std::string SlotBuildingSid(const ChosenSlot& chosen) {
  const auto container = chosen.slot->BuildingCardSlotContainer();
  return container ? container->Sid() : std::string();
}

// A sid that is no number counts as 0.
int ParseSid(int itemId, int times, const std::string& sid, int cid) {
  // An empty sid gives 0 without a log entry; only text that fails to parse is reported.
  if (sid.empty()) return 0;
  if (const std::optional<int> number = TryParseInt(sid)) return *number;
  if (times == 0) {
    Log::Error("{0}.SkipWithItemId({1}) times={2}, sid={3}, cid={4}, parse fail! ", kTypeName,
               itemId, times, sid, cid);
  } else {
    Log::Error("{0}.SkipWithItemId({1}) times={2}, sid={3}, cid={4}, parse fail!", kTypeName,
               itemId, times, sid, cid);
  }
  return 0;
}

void LeaveHint(int times, int itemId, int cid, int sid, bool dispatched) {
  auto info = MakeRef<BuildingDispatchInfo>();
  info->searchTimes = times;
  info->itemId = itemId;
  info->buildingCid = cid;
  info->buildingSid = sid;
  info->dispatched = dispatched;
  ManualGuide::AddInfo(info);
}

}  // namespace

bool SkipHelper::SkipWithSeed(int itemId) {
  const auto storage = Game::Storage();
  const int times = storage->UserLoad<int>(kSeedSearches, 0);
  const auto jumpTo = [this, itemId](int cid) {
    SkipBySkipFuncType(itemId, static_cast<int>(SkipFuncType::SkipBuilding), std::to_string(cid),
                       {}, -1);
  };
  if (times == 1) {
    const bool dispatched = Slots()->GetFarmCardSlotByDispatched() != nullptr;
    jumpTo(kCropField);
    LeaveHint(1, itemId, kCropField, 0, dispatched);
    storage->UserSave(kSeedSearches, 2);
    return true;
  }
  const ChosenSlot chosen = times == 0 ? FirstSearchSlot(itemId) : LaterSearchSlot(itemId);
  const int cid = SlotBuildingCid(chosen);
  // Returns true although nothing was jumped to. At 0 the counter is not saved, so the next call
  // tries the first search again.
  if (cid == 0) {
    if (times == 0)
      Log::Error("{0}.SkipWithItemId({1}) times={2}, sid={3}, cid={4}", kTypeName, itemId, times,
                 chosen.slot ? SlotBuildingSid(chosen) : std::string(), cid);
    return true;
  }
  const int sid = ParseSid(itemId, times, SlotBuildingSid(chosen), cid);
  jumpTo(cid);
  LeaveHint(times, itemId, cid, sid, chosen.dispatched);
  if (times == 0) storage->UserSave(kSeedSearches, 1);
  return true;
}

}  // namespace thornvale
