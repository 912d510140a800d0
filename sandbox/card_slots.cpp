// The heroes that work in card slots: the farm's crop plots as a whole, and factories with slots.
// A farm worker goes into an unlocked slot and leaves any slot it sat in; the records of the
// changed slots go back with the reply and whenever the home island is shown.
#include "sandbox/card_slots.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/BuildingCardSlot.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"

namespace sandbox {
namespace {

constexpr int kFarm = 43050004;
constexpr int kFarmWorker = 1;

struct CardSlots {
  static constexpr char kName[] = "card_slots";
  // By the owner's sid ("" for the farm) and the slot's index.
  std::map<std::string, std::map<int, Ref<protos::BuildingCardSlot>>> byOwner;

  void Fields(auto& visit) { visit("byOwner", byOwner); }
};

struct Owner {
  std::string sid;
  int cid = 0;
  int level = 1;
};

Owner FindOwner(Player& player, const std::string& sid, int cid) {
  if (sid.empty()) {
    Require(cid == kFarm, kBadRequest, "a slot without a building is the farm's");
    return {"", kFarm, 1};
  }
  const Building building = RequireBuilding(player, sid);
  return {sid, building->cid, building->level};
}

// Refuses a slot that the owner's row lacks, or that its level has not opened.
void RequireOpenSlot(Player& player, const Owner& owner, int index) {
  const auto row = player.Row<thornvale::BuildingCardSlot_buliding>(owner.cid);
  int count = 0;
  for (const std::string& group : engine::Split(row->CardSlot, '|')) {
    const std::vector<std::string> parts = engine::Split(group, ':');
    Require(parts.size() == 2, kBadRequest, "a bad card slot row");
    const int unlockLevel = engine::ParseInt(parts[0]);
    const int end = engine::ParseInt(parts[1]);
    if (index >= count && index < end) {
      Require(owner.level >= unlockLevel, kLocked, "the slot is locked");
      return;
    }
    count = std::max(count, end);
  }
  Refuse(kNotFound, "no such card slot");
}

Ref<protos::BuildingCardSlot> SlotRecord(Player& player, const Owner& owner, int index) {
  auto& slot = player.Part<CardSlots>().byOwner[owner.sid][index];
  if (!slot) {
    slot = MakeRef<protos::BuildingCardSlot>();
    slot->buildingSid = owner.sid;
    slot->buildingCid = owner.cid;
    slot->index = index;
  }
  return slot;
}

void Report(Player& player, const Ref<protos::BuildingCardSlot>& slot) {
  player.updates->buildingCardSlot.push_back(slot);
}

// A hero works in one slot at a time.
void TakeOutOfEverySlot(Player& player, int roleSid) {
  for (auto& [sid, slots] : player.Part<CardSlots>().byOwner) {
    for (auto& [index, slot] : slots) {
      if (slot->roleSid != roleSid) continue;
      slot->roleSid = 0;
      Report(player, slot);
    }
  }
}

void Insert(Player& player, const protos::TryInsertOrUpdateRoleToCardSlot_C& request,
            protos::TryInsertOrUpdateRoleToCardSlot_S& reply) {
  const auto hero = FindCharacter(player, request.roleSid);
  Require(player.Row<thornvale::CharacterStatic_Data>(hero->cardId)->OccupationType == kFarmWorker,
          kBadRequest, "not a farm worker");
  const Owner owner = FindOwner(player, request.buildingSid, request.buildingCid);
  RequireOpenSlot(player, owner, request.cardSlotIndex);
  TakeOutOfEverySlot(player, request.roleSid);
  const auto slot = SlotRecord(player, owner, request.cardSlotIndex);
  slot->roleSid = request.roleSid;
  Report(player, slot);
  reply.roleSid = request.roleSid;
  reply.buildingSid = owner.sid;
  reply.buildingCid = owner.cid;
  reply.cardSlotIndex = request.cardSlotIndex;
}

void Remove(Player& player, const protos::TryRmRoleFromCardSlot_C& request,
            protos::TryRmRoleFromCardSlot_S& reply) {
  const Owner owner =
      FindOwner(player, request.buildingSid, request.buildingSid.empty() ? kFarm : 0);
  const auto slot = SlotRecord(player, owner, request.cardSlotIndex);
  Require(slot->roleSid != 0, kNotReady, "the slot is empty");
  slot->roleSid = 0;
  Report(player, slot);
  reply.buildingSid = owner.sid;
  reply.buildingCid = owner.cid;
  reply.cardSlotIndex = request.cardSlotIndex;
}

// Sends the island's state again; the slots are what the client asks for.
void SendAgain(Player& player, const protos::RefreshInfoWhenBuildingLoaded_C&,
               protos::RefreshInfoWhenBuildingLoaded_S&) {
  for (const auto& [sid, slots] : player.Part<CardSlots>().byOwner) {
    for (const auto& [index, slot] : slots) Report(player, slot);
  }
}

// The farm's first slot is always told, empty or not, so that the client lays out its slots.
void ShowSlots(Player& player, IslandData& island) {
  if (island.instanceId != kHomeIsland) return;
  SlotRecord(player, {"", kFarm, 1}, 0);
  for (const auto& [sid, slots] : player.Part<CardSlots>().byOwner) {
    for (const auto& [index, slot] : slots) Report(player, slot);
  }
}

const Feature kCardSlots("card_slots", [](Registry& registry) {
  registry.Route(Insert);
  registry.Route(Remove);
  registry.Route(SendAgain);
  registry.On(ShowSlots);
});

int PropertyBonus(int property, float divisor) {
  if (property <= 100) return 0;
  const float root = std::sqrt(static_cast<float>(property - 100));
  return static_cast<int>(std::nearbyint(root / divisor * 100.0f));
}

}  // namespace

int CardSlotSpeedUp(Player& player, const std::string& ownerSid) {
  const auto& owners = player.Part<CardSlots>().byOwner;
  const auto slots = owners.find(ownerSid);
  if (slots == owners.end()) return 0;
  int percent = 0;
  for (const auto& [index, slot] : slots->second) {
    const auto hero = slot->roleSid ? FindCharacter(player, slot->roleSid, false) : nullptr;
    const auto row = hero ? player.FindRow<thornvale::Character_PropertyData>(hero->cid) : nullptr;
    if (row) percent += hero->star + PropertyBonus(row->Professional, 60);
  }
  return percent;
}

float CardSlotBuffedSeconds(Player& player, const std::string& ownerSid, float seconds) {
  const int percent = CardSlotSpeedUp(player, ownerSid);
  if (percent < 1) return seconds;
  const float saved = static_cast<float>(percent) * seconds * -0.01f;
  return std::max(0.0f, std::ceil(seconds + saved));
}

}  // namespace sandbox
