/*
 * Declares one object with three roles: receiver of the synced hero records, character lookup for
 * other modules, and source of attack and HP by cid. _heroDates is the state nearly everything
 * reads, and UpdateData is where records enter it. SetUp has to run before GetPropertyDataDict,
 * which reads the table index built there.
 */
#pragma once

#include <map>
#include <vector>

#include "core/container.h"
#include "core/synced_data_module.h"
#include "heroes/character_data_module.h"
#include "protos/fwd.h"
#include "services/heroes/hero_figure_source.h"
#include "util/assets_entry.h"

namespace thornvale {

class ICurrencyDataModule;
class IItemDataModule;
class IBuildingCardSlotDataModule;

// Follows the hero section of every reply: creates, refreshes and removes the typed records, and
// tells the rest of the client what changed.
class CharacterDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Hero>,
                                public ICharacterDataModule,
                                public IHeroFigureSource {
 public:
  using ICharacterDataModule::GetAllCharacters;
  using ICharacterDataModule::GetCharacterData;

  void SetUp() override;
  int GetAttack(int cid, int attack) const override;
  int GetCurHP(int cid, int hp) const override;
  void ClearAllData(bool isShutDown) override;
  // Drops only the list of new heroes; the characters stay until ClearAllData.
  void ShutDown() override { newHeroIds.clear(); }

  Ref<BaseCharacterData> GetCharacterData(int sid) const override;
  // Returns a copy of the map, so a caller can iterate while records are applied. The characters
  // in it are shared, not copied.
  OrderedMap<int, Ref<BaseCharacterData>> GetAllCharacters() const override { return _heroDates; }
  int ShowRedType() const override;
  void ClearNewHero() override;
  void UpGradeStar(const Ref<PlayerData>& playerData, bool isUpgrade, const std::string& fieldState,
                   UpgradeCallBack callBack) override;
  void AddExp(const OrderedMap<int, int>& exps, AddExpCallBack callBack) override;
  void AddExp(int sid, int number, AddExpCallBack callBack, Callback<> refused = {}) override;
  void AddHero(int cid) override;
  void DelHero(int sid) override;
  Ref<PlayerData> GetPlayerDataByCid(int cid) const override;
  Ref<PlayerData> GetPlayerDataByCidNotLevel(int cardId) const override;
  Ref<BaseCharacterData> GetPetDataByCid(int cid) const override;
  std::map<int, Ref<Character_PropertyData>> GetPropertyDataDict(int cardId) const override;
  bool HasNotDispatchedHero() const override;

  // A live reference: it changes as heroes arrive and empties with ClearNewHero. Copy it to keep
  // it.
  const std::vector<int64_t>& NewHeroIds() const { return newHeroIds; }

 private:
  void UpdateData(const std::vector<Ref<protos::Hero>>& records, bool hasLoginSyncAllData) override;
  // Skips, with an error logged, a record that cannot be applied, so the rest of the list is.
  void ApplyRecord(const protos::Hero& record, bool hasLoginSyncAllData);
  void ApplyHero(const protos::Hero& record, bool hasLoginSyncAllData);
  // Defined in the .cpp, so it can be instantiated only there.
  template <class T>
  void ApplySimple(const protos::Hero& record);
  void BroadcastChanges() const;
  bool LacksAny(const std::vector<AssetsEntry>& costs) const;
  bool HasPiecesForNextStar(const PlayerData& hero) const;

  Injected<IItemDataModule> _items;
  Injected<ICurrencyDataModule> _currencies;
  Injected<IBuildingCardSlotDataModule> _cardSlots;

  // By sid. The lookups that return a first match follow this map's order.
  OrderedMap<int, Ref<BaseCharacterData>> _heroDates;
  // Sids of heroes added after the login sync, in order of arrival.
  std::vector<int64_t> newHeroIds;
  // This and the next two are refilled by each UpdateData call and mean nothing outside it.
  std::vector<int> _cacheAddHeroes;
  std::vector<int> _cacheUpdateHeroes;
  std::vector<int> _cacheRemoveHeroes;  // Card ids, not sids.
  // Card id, then row id, to the table row.
  std::map<int, std::map<int, Ref<Character_PropertyData>>> _levelDataDict;
};

}  // namespace thornvale
