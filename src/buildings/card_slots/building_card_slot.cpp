/*
 * Turns the slot layout in an owner's table row into slots and keeps which hero sits in each.
 * Create makes the container first and parses the row second, because each slot holds a Ref to its
 * container. Later changes come in through UpdateCardSlot, and the slot reports them as
 * CardSlotAddOrReplace or CardSlotRm, from which the data module keeps its map of busy heroes.
 */
#include "buildings/card_slots/building_card_slot.h"

#include <stdexcept>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/character_data_module.h"
#include "tables/BuildingCardSlot.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"

namespace thornvale {
namespace {

constexpr int kFarmWorker = static_cast<int>(CharacterOccupation::Lift);

// The payload is typed as the interface, because the data module's handlers ask for that type.
void Announce(LocalMessageType id, const Ref<IBuildingCardSlot>& slot) {
  EventSystem::Instance().Dispatch(id, slot);
}

}  // namespace

BuildingCardSlot::BuildingCardSlot(int index, int unLockLevel, bool isLock,
                                   const Ref<IBuildingCardSlotContainer>& container)
    : _index(index), _isLock(isLock), _unlockLevel(unLockLevel), _container(container) {}

Ref<BaseCharacterData> BuildingCardSlot::CharacterData() const {
  if (_sid == 0) return nullptr;
  return GameApp::Resolve<ICharacterDataModule>()->GetCharacterData(_sid);
}

Ref<IBuildingCardSlotContainer> BuildingCardSlot::BuildingCardSlotContainer() const {
  return _container;
}

// A slot that holds 7 and is given 9 raises CardSlotRm while Sid is 7, then CardSlotAddOrReplace
// with Sid 9. The sid must not be 0 here: UpdateCardSlot sends 0 to RemoveCharacter.
bool BuildingCardSlot::AddCardSlotCharacter(int sid) {
  if (sid == _sid) return false;
  if (_sid != 0) RemoveCharacter();
  _sid = sid;
  _isEmpty = false;
  Announce(LocalMessageType::CardSlotAddOrReplace, Ref<IBuildingCardSlot>(this));
  return true;
}

// The handlers read the leaving hero from Sid.
void BuildingCardSlot::RemoveCharacter() {
  // During the event the slot already calls itself empty while Sid still names the hero.
  _isEmpty = true;
  Announce(LocalMessageType::CardSlotRm, Ref<IBuildingCardSlot>(this));
  _sid = 0;
}

Ref<BuildingCardSlotContainer> BuildingCardSlotContainer::Create(const std::string& sid, int cid) {
  auto* made = new BuildingCardSlotContainer(sid, cid);
  Ref<BuildingCardSlotContainer> container(made, Retainer::Adopt(made));
  // The farm has no building record to look up, so its _buildingData stays null.
  if (cid != kFarmCardSlotCid) {
    container->_buildingData = GameApp::Resolve<IBuildingDataModule>()->GetBuilding(sid);
    if (!container->_buildingData) throw NullReference("Building is null id '" + sid + "'");
    container->_cid = container->_buildingData->cid;
  }
  container->_buildingCardSlotData = BuildingCardSlot_buliding::Get(cid);
  if (!container->_buildingCardSlotData)
    throw NullReference(Format("BuildingCardSlot id '{0}'.", cid));
  container->ParseAllBuildingCardSlot();
  return container;
}

// Slots are matched by Index; a hero whose index the new layout lacks is not carried over.
Ref<BuildingCardSlotContainer> BuildingCardSlotContainer::Create(
    const std::string& sid, int cid, const std::vector<Ref<IBuildingCardSlot>>& old) {
  Ref<BuildingCardSlotContainer> container = Create(sid, cid);
  for (const auto& slot : old) {
    for (const auto& fresh : container->_slots) {
      if (fresh->Index() != slot->Index()) continue;
      if (slot->Sid() != 0) fresh->AddCardSlotCharacter(slot->Sid());
      break;
    }
  }
  return container;
}

// "unlock level:slot end|...": each group adds the slots up to its end, which is a running total.
void BuildingCardSlotContainer::ParseAllBuildingCardSlot() {
  // With the layout "1:2|5:3" and an owner of level 3, the first group makes slots 0 and 1, both
  // open, and the second makes slot 2, locked because 3 < 5. A group whose end is not above the
  // count so far adds nothing.
  const std::string& layout = _buildingCardSlotData->CardSlot;
  if (layout.empty())
    throw std::runtime_error(Format("CardSlot is null id '{0}' ", _buildingCardSlotData->id));
  // The lock is worked out once, from the level at this moment, so a new level needs a new
  // container.
  const int ownerLevel = BuildingIsFarm() ? 1 : _buildingData->level;
  const Ref<IBuildingCardSlotContainer> self(this);
  for (const std::string& group : Split(layout, '|')) {
    const std::vector<std::string> parts = Split(group, ':');
    if (parts.size() != 2) throw FormatError("a card slot group without ':': " + group);
    const int unlockLevel = ParseInt(parts[0]);
    const int end = ParseInt(parts[1]);
    // Starting at the count keeps Index equal to the position in _slots, on which GetCardSlot
    // relies.
    for (int index = MaxCardCount(); index < end; ++index) {
      _slots.push_back(
          MakeRef<BuildingCardSlot>(index, unlockLevel, ownerLevel < unlockLevel, self));
    }
  }
  if (_slots.empty()) throw std::runtime_error(Format("Building '{0}' is not card slot.", _cid));
}

// Breaks the cycle of Refs without raising CardSlotRm; the slots give a null container afterwards.
void BuildingCardSlotContainer::Dispose() {
  for (const auto& slot : _slots) slot->_container = nullptr;
}

std::vector<Ref<IBuildingCardSlot>> BuildingCardSlotContainer::AllBuildingCardSlot() const {
  return {_slots.begin(), _slots.end()};
}

Ref<IBuildingCardSlot> BuildingCardSlotContainer::GetCardSlot(int index) const {
  if (index < 0 || index >= MaxCardCount()) return nullptr;
  return _slots[index];
}

// False also comes back when the slot already holds that hero.
bool BuildingCardSlotContainer::UpdateCardSlot(int index, int roleSid) {
  if (index < 0 || index >= MaxCardCount()) return false;
  const auto& slot = _slots[index];
  if (roleSid != 0) return slot->AddCardSlotCharacter(roleSid);
  slot->RemoveCharacter();
  return true;
}

std::vector<int> BuildingCardSlotContainer::GetCardHeros() const {
  std::vector<int> cards;
  for (const auto& row : CharacterStatic_Data::All()) {
    if (row->OccupationType == kFarmWorker) cards.push_back(row->ID);
  }
  return cards;
}

// Of the farm workers only those whose first level drops something.
std::vector<int> BuildingCardSlotContainer::GetCardHeros(int occupation) const {
  std::vector<int> cards;
  const auto heroes = GameApp::Resolve<ICharacterDataModule>();
  for (const auto& row : CharacterStatic_Data::All()) {
    if (row->OccupationType != occupation) continue;
    if (occupation == kFarmWorker) {
      const auto levels = heroes->GetPropertyDataDict(row->ID);
      // The next test reads through begin(), so an empty dictionary has to be skipped first.
      if (levels.empty()) {
        Log::Warning("{0}.GetCardHeros() dataDict is null or empty, characterId:{1}",
                     "BuildingCardSlotContainer", row->ID);
        continue;
      }
      if (levels.begin()->second->Guarant.empty()) {
        Log::Warning("{0}.GetCardHeros() propertyData.Guarant is null or empty, characterId:{1}",
                     "BuildingCardSlotContainer", row->ID);
        continue;
      }
    }
    cards.push_back(row->ID);
  }
  return cards;
}

}  // namespace thornvale
