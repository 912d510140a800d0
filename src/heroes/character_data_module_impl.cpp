/*
 * Turns the hero records in server replies into typed characters stored by sid, answers lookups
 * over them and posts hero requests. UpdateData walks the records, ApplyRecord picks the kind from
 * the card's static row, and ApplyHero or ApplySimple refreshes the stored object or creates one.
 * What changed is collected on the way and broadcast at the end, except during the login sync. The
 * request methods store nothing themselves; they only send.
 */
#include "heroes/character_data_module_impl.h"

#include "battle/battle_boss_selected_data_module.h"
#include "battle/battle_manager.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/game_app.h"
#include "core/log.h"
#include "heroes/hero_figures.h"
#include "heroes/player_data.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/hero.h"
#include "protos/hero_records.h"
#include "tables/Character.h"
#include "tables/CharacterStatic.h"
#include "tables/Star.h"

namespace thornvale {
namespace {

// A record with this status is a removal. Any other status means add or update, and which of the
// two depends on whether the sid is already stored.
constexpr int kRemoved = 2;

}  // namespace

// The lookup goes by cid through ICharacterDataModule's GetPlayerDataByCid; `attack` comes back
// unchanged when no hero matches.
int CharacterDataModuleImpl::GetAttack(int cid, int attack) const {
  return HeroFigures::GetAttack(cid, attack);
}

int CharacterDataModuleImpl::GetCurHP(int cid, int hp) const {
  return HeroFigures::GetCurHP(cid, hp);
}

void CharacterDataModuleImpl::SetUp() {
  SyncNetSystemDataModuleListGeneric::SetUp();
  // Emptied first, so that a second SetUp does not report every row as a duplicate.
  _levelDataDict.clear();
  for (const auto& row : Character_PropertyData::All()) {
    // Grouped by card id, then by row id. On a repeated row id the first row stays and the later
    // one is only logged.
    if (!_levelDataDict[row->CardID].emplace(row->ID, row).second)
      Log::Error("Duplicate character data. id:{0}", row->CardID);
  }
}

// _levelDataDict is kept: it comes from the tables, not from the player, and SetUp alone fills it.
void CharacterDataModuleImpl::ClearAllData(bool isShutDown) {
  SyncNetSystemDataModuleListGeneric::ClearAllData(isShutDown);
  _heroDates.clear();
  newHeroIds.clear();
}

Ref<BaseCharacterData> CharacterDataModuleImpl::GetCharacterData(int sid) const {
  const auto found = _heroDates.find(sid);
  return found == _heroDates.end() ? nullptr : found->second;
}

// The three caches describe this call only. Records apply in list order, so a sid that is removed
// and then sent again in the same list counts as added, and its card id is still announced as
// removed.
void CharacterDataModuleImpl::UpdateData(const std::vector<Ref<protos::Hero>>& records,
                                         bool hasLoginSyncAllData) {
  _cacheAddHeroes.clear();
  _cacheUpdateHeroes.clear();
  _cacheRemoveHeroes.clear();
  for (const auto& record : records) {
    // Handled before the card is looked up, so a removal needs no static row.
    if (record->status == kRemoved) {
      _heroDates.erase(record->sid);
      _cacheRemoveHeroes.push_back(record->cardId);
      continue;
    }
    // Must be read before ApplyRecord, which inserts the sid; read afterwards, a new character
    // would pass for an update.
    const bool known = _heroDates.contains(record->sid);
    ApplyRecord(*record, hasLoginSyncAllData);
    // A record that could not be stored is not announced: no listener would find it.
    if (_heroDates.contains(record->sid))
      (known ? _cacheUpdateHeroes : _cacheAddHeroes).push_back(record->sid);
  }
  if (!hasLoginSyncAllData) BroadcastChanges();
}

// One record that cannot be applied would otherwise drop every record after it, and at login
// every hero after it.
void CharacterDataModuleImpl::ApplyRecord(const protos::Hero& record, bool hasLoginSyncAllData) {
  // The kind is taken from the card's static row, since nothing read from the record states it.
  const auto card = CharacterStatic_Data::Get(record.cardId);
  if (!card) return Log::Error("Character static data is null. id:'{0}'", record.cardId);
  Log::Guard([&] {
    // A type without a case stores nothing, so UpdateData does not announce a new sid of that
    // type.
    switch (static_cast<CConst::CharacterType>(card->Type)) {
      case CConst::CharacterType::Hero:
        ApplyHero(record, hasLoginSyncAllData);
        // Runs after ApplyHero so that the team selection is refreshed against the stored hero.
        // The module may be absent, hence the check.
        if (const auto team = GameApp::Resolve<BattleBossSelectedDataModule>())
          team->UpdatemDicSelectedPlayer();
        break;
      case CConst::CharacterType::Pet:
        ApplySimple<PetData>(record);
        break;
      case CConst::CharacterType::Npc:
        ApplySimple<NpcData>(record);
        break;
      case CConst::CharacterType::FeedAnimal:
        ApplySimple<FeedAnimalData>(record);
        break;
    }
  });
}

// A known sid is refreshed in place, so whoever holds its Ref sees the new values. An unknown sid
// gets a new object.
void CharacterDataModuleImpl::ApplyHero(const protos::Hero& record, bool hasLoginSyncAllData) {
  if (const auto stored = GetCharacterData(record.sid)) {
    const Ref<PlayerData> hero = RefCast<PlayerData>(stored);
    if (!hero) throw std::runtime_error(Format("character {0} is not a hero", record.sid));
    hero->StarLevel(record.star);
    hero->Exp(record.exp);
    // Compared before CiD is overwritten below. With the same cid the row already held is reused;
    // a changed cid, or a hero without a row, needs a table lookup.
    const auto row = hero->CiD == record.cid && hero->localpropertydata
                         ? hero->localpropertydata
                         : Character_PropertyData::Get(record.cid);
    if (!row)
      throw std::runtime_error(Format("Character property data is null. id:'{0}'", record.cid));
    hero->UpdatePlayerData(row);
    hero->CiD = record.cid;
    hero->Num(record.num);
    hero->Level(record.level);
    hero->FieldState(record.fieldState);
    hero->CardID = record.cardId;
    hero->EndTime(record.endTime);
    if (!hasLoginSyncAllData) Broadcast(LocalMessageType::RoleUpgrade, record.sid);
    return;
  }
  const auto row = Character_PropertyData::Get(record.cid);
  const Ref<PlayerData> hero = BattleManager::InstantiatePlayerDataByID(row);
  if (!hero)
    throw std::runtime_error(Format("Character property data is null. id:'{0}'", record.cid));
  hero->CiD = record.cid;
  hero->Num(record.num);
  hero->ID = record.sid;
  hero->FieldState(record.fieldState);
  hero->StarLevel(record.star);
  hero->Level(record.level);
  hero->Exp(record.exp);
  hero->CardID = record.cardId;
  hero->EndTime(record.endTime);
  hero->UpdatePlayerData(row);
  // Stored only once it is filled, so a throw above leaves no half-built hero, and listeners to
  // the broadcasts below can find it by sid.
  _heroDates.insert_or_assign(record.sid, hero);
  // Heroes that arrive with the login sync were owned before, so they are neither listed as new
  // nor announced.
  if (hasLoginSyncAllData) return;
  newHeroIds.push_back(record.sid);
  // Carries the hero itself, while RoleUpgrade carries the sid. Both go out while later records of
  // the list are still unapplied; AddCharacter follows after the whole list.
  Broadcast(LocalMessageType::EVENT_ADD_HERO, hero);
  Broadcast(LocalMessageType::RoleUpgrade, record.sid);
}

// For kinds that build and refresh themselves from a record: T needs a constructor and an Update
// that take protos::Hero. It broadcasts nothing, leaving that to BroadcastChanges.
template <class T>
void CharacterDataModuleImpl::ApplySimple(const protos::Hero& record) {
  if (const auto stored = GetCharacterData(record.sid)) {
    const Ref<T> character = RefCast<T>(stored);
    if (!character) throw std::runtime_error(Format("character {0} changed its kind", record.sid));
    character->Update(record);
    return;
  }
  _heroDates.insert_or_assign(record.sid, MakeRef<T>(record));
}

// Runs after the last record, so listeners see the whole list applied.
void CharacterDataModuleImpl::BroadcastChanges() const {
  for (const int sid : _cacheAddHeroes) Broadcast(LocalMessageType::AddCharacter, sid);
  for (const int sid : _cacheUpdateHeroes) Broadcast(LocalMessageType::UpdateCharacter, sid);
  for (const int cardId : _cacheRemoveHeroes) Broadcast(LocalMessageType::RemoveCharacter, cardId);
}

void CharacterDataModuleImpl::ClearNewHero() {
  newHeroIds.clear();
  // Sent after the list is emptied, so a listener that reads NewHeroIds finds nothing.
  Broadcast(LocalMessageType::EVENT_CLEAR_ADD_HERO);
}

// Two passes, so that a 2 from any hero beats a 1 from an earlier one: if the first hero only has
// its pieces and the second can cover all its costs, the result is 2.
int CharacterDataModuleImpl::ShowRedType() const {
  const auto heroes = GetAllCharacters<PlayerData>();
  // A hero at its last star has no costs left to cover, and so no star-up to offer.
  for (const auto& [sid, hero] : heroes) {
    if (!hero->itemdataList.empty() && !LacksAny(hero->itemdataList)) return 2;
  }
  for (const auto& [sid, hero] : heroes) {
    if (HasPiecesForNextStar(*hero)) return 1;
  }
  return 0;
}

// Holding exactly the count is enough: 50 held for a cost of 50 is not lacking. Costs that are
// neither currency nor item never count as lacking, and an empty list lacks nothing.
bool CharacterDataModuleImpl::LacksAny(const std::vector<AssetsEntry>& costs) const {
  return std::ranges::any_of(costs, [this](const AssetsEntry& cost) {
    switch (cost.type) {
      case AssetsType::Currency:
        return _currencies->GetCurrencyNum(static_cast<CurrencyType>(cost.id)) < cost.count;
      case AssetsType::Item:
        return _items->getItemNumById(cost.id) < cost.count;
      default:
        return false;
    }
  });
}

bool CharacterDataModuleImpl::HasPiecesForNextStar(const PlayerData& hero) const {
  const auto card =
      hero.localpropertydata ? CharacterStatic_Data::Get(hero.localpropertydata->CardID) : nullptr;
  // The key is quality times 100 plus the next star: quality 3 at star 2 looks up 303. Without
  // such a row there is no next star, and the answer is false.
  const auto star =
      card ? Star_Star::Get(card->QualityLevel * 100 + hero.StarLevel() + 1) : nullptr;
  // A card's pieces are the item whose id equals the card's own ID. A non-null star implies a
  // non-null card.
  return star && _items->getItemNumById(card->ID) >= star->PieceNum;
}

// One request serves two uses: an upgrade sends the next star with an empty field state, anything
// else sends the current star with the given field state. `playerData` must not be null.
void CharacterDataModuleImpl::UpGradeStar(const Ref<PlayerData>& playerData, bool isUpgrade,
                                          const std::string& fieldState, UpgradeCallBack callBack) {
  auto hero = MakeRef<protos::Hero>();
  hero->sid = playerData->ID;
  const int star = playerData->StarLevel();
  // Keyed by card here, not by quality: card 1203 at star 4 looks for 120305. At the last star the
  // current star is sent unchanged.
  const bool hasNextStar = Character_StarUp::Get(playerData->CardID * 100 + star + 1) != nullptr;
  hero->star = isUpgrade && hasNextStar ? star + 1 : star;
  hero->fieldState = isUpgrade ? "" : fieldState;
  hero->cid = playerData->CiD;
  hero->cardId = playerData->CardID;
  hero->level = playerData->Level();
  hero->exp = playerData->Exp();
  hero->status = 0;
  protos::HeroUPLevel_C request;
  request.heroinfo = hero;
  request.diamondNum = 0;
  NetManager::Post(request, {kNoOwner, [callBack](const Ref<protos::HeroUPLevel_S>&) {
                               if (callBack) callBack();
                             }});
}

namespace {

void PostExperience(const OrderedMap<int, int>& exps, ICharacterDataModule::AddExpCallBack callBack,
                    Callback<> refused) {
  // Neither callback runs in this case.
  if (exps.empty()) return;
  protos::HeroAddExp_C request;
  for (const auto& [sid, exp] : exps) {
    auto one = MakeRef<protos::ExpObj>();
    one->sid = sid;
    one->exp = exp;
    request.expObjs.push_back(one);
  }
  ErrorCallback onError;
  // Set only when there is something to call; the error code is dropped.
  if (refused) onError = {kNoOwner, [refused](int) { refused(); }};
  NetManager::Post(request,
                   {kNoOwner,
                    [callBack](const Ref<protos::HeroAddExp_S>&) {
                      if (callBack) callBack();
                    }},
                   std::move(onError));
}

}  // namespace

void CharacterDataModuleImpl::AddExp(const OrderedMap<int, int>& exps, AddExpCallBack callBack) {
  PostExperience(exps, std::move(callBack), {});
}

void CharacterDataModuleImpl::AddExp(int sid, int number, AddExpCallBack callBack,
                                     Callback<> refused) {
  PostExperience(OrderedMap<int, int>{{sid, number}}, std::move(callBack), std::move(refused));
}

// The argument is sent as the card id, and no callback reports the outcome.
void CharacterDataModuleImpl::AddHero(int cid) {
  protos::HeroAdd_C request;
  request.cardId = cid;
  NetManager::Post(request);
}

void CharacterDataModuleImpl::DelHero(int sid) {
  protos::HeroDel_C request;
  request.sid = sid;
  NetManager::Post(request);
}

// Each call builds a typed copy of the whole map and scans it, so keep the result rather than
// calling this in a loop.
Ref<PlayerData> CharacterDataModuleImpl::GetPlayerDataByCid(int cid) const {
  for (const auto& [sid, hero] : GetAllCharacters<PlayerData>()) {
    if (hero->CiD == cid) return hero;
  }
  return nullptr;
}

Ref<PlayerData> CharacterDataModuleImpl::GetPlayerDataByCidNotLevel(int cardId) const {
  for (const auto& [sid, hero] : GetAllCharacters<PlayerData>()) {
    if (hero->CardID == cardId) return hero;
  }
  return nullptr;
}

// Only pets are searched; a hero or NPC with the same cid is not returned.
Ref<BaseCharacterData> CharacterDataModuleImpl::GetPetDataByCid(int cid) const {
  for (const auto& [sid, pet] : GetAllCharacters<PetData>()) {
    if (pet->CiD == cid) return pet;
  }
  return nullptr;
}

std::map<int, Ref<Character_PropertyData>> CharacterDataModuleImpl::GetPropertyDataDict(
    int cardId) const {
  const auto found = _levelDataDict.find(cardId);
  if (found != _levelDataDict.end()) return found->second;
  Log::Error("{0}.GetPropertyDataByCid() 未找到cardId:{1}", getName(), cardId);
  return {};
}

bool CharacterDataModuleImpl::HasNotDispatchedHero() const {
  for (const auto& [sid, hero] : GetAllCharacters<PlayerData>()) {
    const auto card = CharacterStatic_Data::Get(hero->CardID);
    // The static row is only checked for existence; a hero without one is logged and left out of
    // the answer.
    if (!card) {
      Log::Error("{0}.HasNotDispatchedHero() cardId:{1}", getName(), hero->CardID);
      continue;
    }
    if (!IsFarmWorkerCard(hero->CardID)) continue;
    // Slots are asked by sid, so two heroes of the same card are checked separately.
    if (!_cardSlots->GetBuildingCardSlotContainer(sid)) return true;
  }
  return false;
}

}  // namespace thornvale
