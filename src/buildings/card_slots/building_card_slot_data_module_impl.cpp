/*
 * Keeps the server's slot records, shows them as containers for the farm and the factories, and
 * sends the requests that move heroes. Records arrive in UpdateData, are stored by building and
 * index, and UpdateCacheData writes them into the containers. The slots then raise events, and the
 * handlers here keep _notIdleRoleMap, the map from a busy hero to its container, in step. The
 * insert and remove requests change no slot themselves. The list of cids with slots is filled at
 * login, and until then no factory gets a container.
 */
#include "buildings/card_slots/building_card_slot_data_module_impl.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/card_slot_replies.h"
#include "core/log.h"
#include "core/timer.h"
#include "heroes/base_character_data.h"
#include "heroes/character_data_module.h"
#include "net/net_manager.h"
#include "net/request_failure.h"
#include "protos/building.h"
#include "protos/factory.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingCardSlot.h"
#include "tables/CharacterStatic.h"

namespace thornvale {
namespace {

using CardSlotReplies::ReplyOf;
using CardSlotReplies::Succeeded;

// The flag of a repair reply at which OnRepaired makes the building's container.
constexpr int kRepairCompleted = 3;
// The account level from which a level-up looks for factories that still lack a container.
constexpr int kLevelOfFactorySlots = 5;
constexpr char kName[] = "BuildingCardSlotDataModuleImpl";

}  // namespace

// The '#' keeps keys apart: sid "1" with index 12 and sid "11" with index 2 would both be "112"
// without it.
BuildingCardSlotDataModuleImpl::SlotKey BuildingCardSlotDataModuleImpl::KeyOf(
    const protos::BuildingCardSlot& record) {
  return record.buildingSid + "#" + std::to_string(record.index);
}

// The list is cleared first, so a second login does not enter the cids twice.
void BuildingCardSlotDataModuleImpl::OnLoginCallBack() {
  SyncNetSystemDataModuleListGeneric::OnLoginCallBack();
  _allExistCardSlotCidMap.clear();
  for (const auto& row : BuildingCardSlot_buliding::All())
    _allExistCardSlotCidMap.push_back(row->id);
}

void BuildingCardSlotDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(protos::BuildingRepair_C::kId, {this, &BuildingCardSlotDataModuleImpl::OnRepaired});
  // Records whose building had no container were passed over but are still stored, so they can be
  // applied once the refreshed map brings the building.
  BindEvent(protos::RefeshBuildingByRect_C::kId, {this, [this](const EventObject& event) {
                                                    if (Succeeded(event)) UpdateCacheData();
                                                  }});
  BindEvent(protos::FactoryBuildingUpgrade_C::kId,
            {this, &BuildingCardSlotDataModuleImpl::OnUpgraded});
  BindEvent(LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
            {this, [this](const EventObject& event) {
               // A payload without an int counts as level 0 and does nothing. Any level from 5 up
               // runs the padding, which leaves existing containers alone.
               if (event.m_eventData.GetOr<int>(0) >= kLevelOfFactorySlots)
                 PaddingBuildingCardSlots();
             }});
  BindEvent(LocalMessageType::CardSlotAddOrReplace,
            {this, &BuildingCardSlotDataModuleImpl::OnSlotFilled});
  BindEvent(LocalMessageType::CardSlotRm, {this, &BuildingCardSlotDataModuleImpl::OnSlotEmptied});
}

void BuildingCardSlotDataModuleImpl::handleEvent(const EventObject& event) {
  SyncNetSystemDataModuleListGeneric::handleEvent(event);
}

// A hero that already has an entry keeps it until OnSlotEmptied or a full clear takes it out.
void BuildingCardSlotDataModuleImpl::OnSlotFilled(const EventObject& event) {
  const auto slot = event.m_eventData.GetOr<Ref<IBuildingCardSlot>>(nullptr);
  if (!slot || _notIdleRoleMap.contains(slot->Sid())) return;
  _notIdleRoleMap.emplace(slot->Sid(), slot->BuildingCardSlotContainer());
}

// Works because the slot raises the event before it resets its sid. A slot that was empty already
// gives 0, and the erase then finds nothing.
void BuildingCardSlotDataModuleImpl::OnSlotEmptied(const EventObject& event) {
  const auto slot = event.m_eventData.GetOr<Ref<IBuildingCardSlot>>(nullptr);
  if (slot) _notIdleRoleMap.erase(slot->Sid());
}

// A building that already has a container keeps it, with its heroes. A new one starts with empty
// slots, which the next UpdateCacheData fills from the stored records.
void BuildingCardSlotDataModuleImpl::OnRepaired(const EventObject& event) {
  const auto reply = ReplyOf<protos::BuildingRepair_S>(event);
  if (!reply || reply->flag != kRepairCompleted || _factoryCardSlotContainers.contains(reply->sid))
    return;
  const auto building = BuildingDataModule->GetBuilding(reply->sid);
  if (!building || !std::ranges::count(_allExistCardSlotCidMap, building->cid)) return;
  _factoryCardSlotContainers.emplace(reply->sid,
                                     BuildingCardSlotContainer::Create(reply->sid, building->cid));
}

// The new level may open slots; the heroes keep their places.
void BuildingCardSlotDataModuleImpl::OnUpgraded(const EventObject& event) {
  // Locks are fixed when a container is made, so the upgrade replaces the whole container. Create
  // reads the level from the building module, which must hold the new one by now.
  const auto reply = ReplyOf<protos::FactoryBuildingUpgrade_S>(event);
  if (!reply || !reply->buildingUpdate) return;
  const auto found = _factoryCardSlotContainers.find(reply->buildingUpdate->sid);
  if (found == _factoryCardSlotContainers.end()) return;
  // This Ref keeps the old container alive after the map entry is overwritten, so that it can
  // still be disposed.
  const Ref<BuildingCardSlotContainer> old = found->second;
  found->second =
      BuildingCardSlotContainer::Create(old->Sid(), old->Cid(), old->AllBuildingCardSlot());
  // Without this the old container and its slots would hold each other for good.
  old->Dispose();
}

// A record replaces the one with the same key, and those not mentioned stay. A slot is therefore
// emptied by a record with roleSid 0, not by a record's absence.
void BuildingCardSlotDataModuleImpl::UpdateData(
    const std::vector<Ref<protos::BuildingCardSlot>>& records, bool) {
  for (const auto& record : records) BuildingCardSlot.insert_or_assign(KeyOf(*record), record);
  UpdateCacheData();
}

// Writes all stored records again, not just new ones. A hero already in place raises no event,
// while a roleSid of 0 raises CardSlotRm each time. The padding has to run first, as it makes sure
// that the farm's container exists before it is used below.
void BuildingCardSlotDataModuleImpl::UpdateCacheData() {
  PaddingBuildingCardSlots();
  for (const auto& [key, record] : BuildingCardSlot) {
    if (record->buildingCid == kFarmCardSlotCid) {
      // A farm record that names a building is passed over.
      if (record->buildingSid.empty())
        _farmCardSlotContainer->UpdateCardSlot(record->index, record->roleSid);
      continue;
    }
    const auto found = _factoryCardSlotContainers.find(record->buildingSid);
    if (found != _factoryCardSlotContainers.end())
      found->second->UpdateCardSlot(record->index, record->roleSid);
  }
}

// Only adds what is missing, so it can run at any time without disturbing seated heroes. It does
// not apply records; that is left to UpdateCacheData.
void BuildingCardSlotDataModuleImpl::PaddingBuildingCardSlots() {
  if (!_farmCardSlotContainer)
    _farmCardSlotContainer = BuildingCardSlotContainer::Create("", kFarmCardSlotCid);
  for (const auto& building : BuildingDataModule->GetAllBuildingDates(false)) {
    // The farm's cid has a table row too, but all plots share the one container made above.
    if (building->cid == kFarmCardSlotCid ||
        !std::ranges::count(_allExistCardSlotCidMap, building->cid))
      continue;
    if (_factoryCardSlotContainers.contains(building->sid)) continue;
    _factoryCardSlotContainers.emplace(
        building->sid, BuildingCardSlotContainer::Create(building->sid, building->cid));
  }
}

// Disposing raises no CardSlotRm, so _notIdleRoleMap has to be cleared by hand. The stored records
// are left, and a later UpdateCacheData can rebuild everything from them.
void BuildingCardSlotDataModuleImpl::ClearAllCardSlotDates() {
  if (_farmCardSlotContainer) _farmCardSlotContainer->Dispose();
  _farmCardSlotContainer = nullptr;
  for (const auto& [sid, container] : _factoryCardSlotContainers) container->Dispose();
  _factoryCardSlotContainers.clear();
  _notIdleRoleMap.clear();
}

void BuildingCardSlotDataModuleImpl::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  ClearAllCardSlotDates();
  // The cid list and the records are cleared here only on shutdown.
  if (!isShutDown) return;
  _allExistCardSlotCidMap.clear();
  BuildingCardSlot.clear();
}

Ref<IBuildingCardSlotContainer> BuildingCardSlotDataModuleImpl::GetFactoryBuildingCardSlotContainer(
    const std::string& sid) const {
  const auto found = _factoryCardSlotContainers.find(sid);
  return found == _factoryCardSlotContainers.end() ? nullptr : found->second;
}

// Answers from the map that the slot events maintain, without searching the slots.
Ref<IBuildingCardSlotContainer> BuildingCardSlotDataModuleImpl::GetBuildingCardSlotContainer(
    int roleSid) const {
  const auto found = _notIdleRoleMap.find(roleSid);
  return found == _notIdleRoleMap.end() ? nullptr : found->second;
}

// Empty slots are left out, so a place in the list is not a slot index: slots holding 7, 0 and 9
// give {7, 9}.
std::vector<int> BuildingCardSlotDataModuleImpl::HeroesIn(
    const IBuildingCardSlotContainer& container) {
  std::vector<int> heroes;
  for (const auto& slot : container.AllBuildingCardSlot()) {
    if (slot->Sid() > 0) heroes.push_back(slot->Sid());
  }
  return heroes;
}

// No value means that the building has no container; an empty list means that it has one but
// nobody works there.
std::optional<std::vector<int>> BuildingCardSlotDataModuleImpl::GetFactoryBuildingRole(
    const std::string& buildingSid) const {
  const auto container = GetFactoryBuildingCardSlotContainer(buildingSid);
  if (!container) return std::nullopt;
  return HeroesIn(*container);
}

std::optional<std::vector<int>> BuildingCardSlotDataModuleImpl::GetFarmBuildingRole() const {
  if (!_farmCardSlotContainer) return std::nullopt;
  return HeroesIn(*_farmCardSlotContainer);
}

// Marks the key as waiting for a reply, with a timer that lifts the mark if none comes. A running
// timer is closed first, or it would end the new guard too early: with 10 seconds and inserts at 0
// and 6, the guard would fall at 10 instead of 16.
template <class Key>
void BuildingCardSlotDataModuleImpl::Guard(std::map<Key, int>& guards, const Key& key) {
  if (const auto running = guards.find(key); running != guards.end()) {
    Timer::CloseOneTimer(running->second);
    guards.erase(running);
  }
  // The key is copied into the callback, but the map is held by reference, so it must be a member
  // and not a local.
  guards[key] = Timer::OpenOneTimerWithSecond(
      TweenDelay, {this, [&guards, key](const Payload&) { guards.erase(key); }});
}

// Does nothing when the timer has run out already. Otherwise the timer is closed too, so that it
// cannot erase a later guard of the same key.
template <class Key>
void BuildingCardSlotDataModuleImpl::EndGuard(std::map<Key, int>& guards, const Key& key) {
  const auto running = guards.find(key);
  if (running == guards.end()) return;
  Timer::CloseOneTimer(running->second);
  guards.erase(running);
}

// Checks the building, the container, the index and the lock in that order; the first failure is
// logged and nothing is sent. A slot that is taken is not refused, since a new hero may replace
// the old one.
void BuildingCardSlotDataModuleImpl::InsertRoleToFactoryCardSlot(int roleSid,
                                                                 const std::string& buildingSid,
                                                                 int cardSlotIndex,
                                                                 int buildingCid) {
  const auto refuse = [&](Log::Located error) {
    Log::Error(error, kName, roleSid, buildingSid, cardSlotIndex, buildingCid);
  };
  if (!BuildingDataModule->GetBuilding(buildingSid))
    return refuse("{0}.InsertRoleToFactoryCardSlot() {1}, {2}, {3}, {4} buildingData is null");
  const auto container = GetFactoryBuildingCardSlotContainer(buildingSid);
  if (!container) {
    return refuse(
        "{0}.InsertRoleToFactoryCardSlot() {1}, {2}, {3}, {4} factoryCardSlotContainer is null");
  }
  const auto slot = container->GetCardSlot(cardSlotIndex);
  if (!slot)
    return refuse("{0}.InsertRoleToFactoryCardSlot() {1}, {2}, {3}, {4} cardSlotIndex is invalid");
  if (slot->IsLock())
    return refuse("{0}.InsertRoleToFactoryCardSlot() {1}, {2}, {3}, {4} buildingCardSlot.IsLock");
  // Starts only after the checks, because a refused call gets no reply and would block the
  // building until the timer ran out.
  Guard(_factoryTweens, buildingSid);
  protos::TryInsertOrUpdateRoleToCardSlot_C request;
  request.roleSid = roleSid;
  request.buildingSid = buildingSid;
  request.buildingCid = buildingCid;
  request.cardSlotIndex = cardSlotIndex;
  // The reply comes after this method has returned, so the values are captured by copy.
  PostInsert(request, _factoryTweens, buildingSid, [=, this](int state) {
    LogRequestFailure(state, "{0}.InsertRoleToFactoryCardSlot(2) {1}, {2}, {3}, {4}, {5}", kName,
                      roleSid, buildingSid, cardSlotIndex, buildingCid, state);
    RefreshInfoWhenBuildingLoaded(roleSid, buildingSid, cardSlotIndex, buildingCid);
  });
}

// Like the factory's insert, but without a building record to check, and the request carries no
// buildingSid.
void BuildingCardSlotDataModuleImpl::InsertRoleToFarmCardSlot(int roleSid, int cardSlotIndex,
                                                              int buildingCid) {
  const auto refuse = [&](Log::Located error) {
    Log::Error(error, kName, roleSid, cardSlotIndex, buildingCid);
  };
  if (!_farmCardSlotContainer)
    return refuse("{0}.InsertRoleToFarmCardSlot() {1}, {2}, {3}, farmCardSlotContainer is null");
  const auto slot = _farmCardSlotContainer->GetCardSlot(cardSlotIndex);
  if (!slot)
    return refuse("{0}.InsertRoleToFarmCardSlot() {1}, {2}, {3}, cardSlotIndex is invalid");
  if (slot->IsLock())
    return refuse("{0}.InsertRoleToFarmCardSlot() {1}, {2}, {3}, buildingCardSlot.IsLock");
  // The key is the cid that the caller passed, so farm inserts with different cids have separate
  // guards.
  Guard(_farmTweens, buildingCid);
  protos::TryInsertOrUpdateRoleToCardSlot_C request;
  request.roleSid = roleSid;
  request.buildingCid = buildingCid;
  request.cardSlotIndex = cardSlotIndex;
  PostInsert(request, _farmTweens, buildingCid, [=, this](int state) {
    LogRequestFailure(state, "{0}.InsertRoleToFarmCardSlot(2) {1}, {2}, {3}, {4}", kName, roleSid,
                      cardSlotIndex, buildingCid, state);
    // The "0" goes only into the log line, in the place of a building's sid.
    RefreshInfoWhenBuildingLoaded(roleSid, "0", cardSlotIndex, buildingCid);
  });
}

// The reply ends the guard, whatever it says; a refusal then asks for the island's state again.
template <class Key, class OnRefused>
void BuildingCardSlotDataModuleImpl::PostInsert(
    const protos::TryInsertOrUpdateRoleToCardSlot_C& request, std::map<Key, int>& guards,
    const Key& key, OnRefused onRefused) {
  // Success just ends the guard; the hero shows in the slot when its record comes through
  // UpdateData.
  NetManager::Post(
      request,
      {this, [&guards, key](
                 const Ref<protos::TryInsertOrUpdateRoleToCardSlot_S>&) { EndGuard(guards, key); }},
      {this, [&guards, key, onRefused](int state) {
         EndGuard(guards, key);
         onRefused(state);
       }});
}

// Returns silently when there is nobody to take out, the slot is locked or a guide is going on.
// The slot keeps its hero until a record with roleSid 0 arrives.
void BuildingCardSlotDataModuleImpl::RmRoleFromFactoryCardSlot(const std::string& buildingSid,
                                                               int cardSlotIndex) {
  const auto container = GetFactoryBuildingCardSlotContainer(buildingSid);
  const auto slot = container ? container->GetCardSlot(cardSlotIndex) : nullptr;
  if (!slot || slot->IsLock() || slot->IsEmptyCardSlot()) return;
  if (GameApp::Resolve<IGuideService>()->HasGoingGuide()) return;
  protos::TryRmRoleFromCardSlot_C request;
  request.buildingSid = buildingSid;
  request.cardSlotIndex = cardSlotIndex;
  NetManager::Post(request);
}

// The same checks as for a factory; the request names no building, only the slot's index.
void BuildingCardSlotDataModuleImpl::RmRoleFromFarmCardSlot(int cardSlotIndex) {
  const auto slot =
      _farmCardSlotContainer ? _farmCardSlotContainer->GetCardSlot(cardSlotIndex) : nullptr;
  if (!slot || slot->IsLock() || slot->IsEmptyCardSlot()) return;
  if (GameApp::Resolve<IGuideService>()->HasGoingGuide()) return;
  protos::TryRmRoleFromCardSlot_C request;
  request.cardSlotIndex = cardSlotIndex;
  NetManager::Post(request);
}

// The arguments serve only the log line of a failure; the request itself is sent without them. The
// callback copies them and does not use the module, so it can run without an owner.
void BuildingCardSlotDataModuleImpl::RefreshInfoWhenBuildingLoaded(int roleSid,
                                                                   const std::string& buildingSid,
                                                                   int cardSlotIndex,
                                                                   int buildingCid) {
  NetManager::Post(protos::RefreshInfoWhenBuildingLoaded_C(), {},
                   {kNoOwner, [=](int state) {
                      LogRequestFailure(
                          state, "{0}.RefreshInfoWhenBuildingLoaded(2) {1}, {2}, {3}, {4}, {5}",
                          kName, roleSid, buildingSid, cardSlotIndex, buildingCid, state);
                    }});
}

// The cid decides only whether there is a list at all: each building with a table row gets the
// same heroes.
std::optional<std::vector<int>> BuildingCardSlotDataModuleImpl::GetAccordWithRoleNoFilter(
    int buildingCid) const {
  if (!BuildingCardSlot_buliding::Get(buildingCid)) return std::nullopt;
  std::vector<int> heroes;
  for (const auto& [sid, hero] : CharacterDataModule->GetAllCharacters()) {
    // CardID tells the occupation, while the ID that goes into the list is what RoleIdle takes as
    // the hero's sid.
    if (IsFarmWorkerCard(hero->CardID)) heroes.push_back(hero->ID);
  }
  return heroes;
}

// No value is passed on as it is; an empty list means that no farm worker is idle.
std::optional<std::vector<int>> BuildingCardSlotDataModuleImpl::GetAccordWithRole(
    int buildingCid) const {
  auto heroes = GetAccordWithRoleNoFilter(buildingCid);
  if (heroes) std::erase_if(*heroes, [this](int sid) { return !RoleIdle(sid); });
  return heroes;
}

// A busy hero gives the cid of its container, an idle farm worker the id of the table's first row,
// and an unknown hero or one of another occupation 0.
int BuildingCardSlotDataModuleImpl::GetBuildingCidByRoleSid(int roleSid, bool& isidle) const {
  if (const auto container = GetBuildingCardSlotContainer(roleSid)) {
    isidle = false;
    return container->Cid();
  }
  const auto& rows = BuildingCardSlot_buliding::All();
  if (rows.empty()) return 0;
  const auto hero = CharacterDataModule->GetCharacterData(roleSid);
  if (!hero || !IsFarmWorkerCard(hero->CardID)) return 0;
  isidle = true;
  return rows.front()->id;
}

// Tells whether the hero may work in such a building, not whether it does now.
bool BuildingCardSlotDataModuleImpl::CharacterIsBelongBuilding(int roleSid, int buildingCid) const {
  const auto hero = CharacterDataModule->GetCharacterData(roleSid);
  if (!hero) return false;
  return BuildingCardSlot_buliding::Get(buildingCid) && IsFarmWorkerCard(hero->CardID);
}

// Hands out the stored records themselves, including those whose building has no container yet.
std::vector<Ref<protos::BuildingCardSlot>> BuildingCardSlotDataModuleImpl::ToDataCacheProvider()
    const {
  std::vector<Ref<protos::BuildingCardSlot>> records;
  for (const auto& [key, record] : BuildingCardSlot) records.push_back(record);
  return records;
}

}  // namespace thornvale
