/*
 * Holds the factories by sid, merges incoming records into them and answers questions about their
 * slots and recipes. Records reach UpdateState directly or through UpdateData; it finds or creates
 * the factory, refreshes the countdowns, may save the guide's factory and then broadcasts the
 * change. Ending a slot during a refresh can lead back into UpdateState, so the map and the slot
 * lists may change under a running loop. Recipe lookups rest on two indexes built from the tables,
 * one by item and one from item to building.
 */
#include "farm/factory/factory_data_module_impl.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "guide/guide_data_manager.h"
#include "navigation/skip.h"
#include "player/row_costs.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"
#include "tables/Build.h"
#include "tables/Goods.h"
#include "ui/opening_item.h"

namespace thornvale {
namespace {

// The factory whose slots the beginner guide keeps on the device.
constexpr int kGuideFactoryCid = 803101;
constexpr int kFoodFactory = 1;

using Record = Ref<protos::FactoryBuildingNewData>;

// A row set on the factory itself goes before the table's row for its cid; the result can be null,
// and callers check for that.
Ref<Build_buliding> BuildingRow(const FactoryBuildData& factory) {
  return factory.localBuildingData ? factory.localBuildingData : Build_buliding::Get(factory.cid);
}

bool HasSlotIn(const FactoryBuildData& factory, std::initializer_list<BakeryBoxState> states) {
  return std::ranges::any_of(factory.fieldList, [&](const auto& slot) {
    return std::ranges::find(states, slot->State()) != states.end();
  });
}

}  // namespace

int& IFactoryDataModule::itemId() { return ViewOpeningItem(); }

Ref<FactoryBuildData> FactoryDataModuleImpl::UpdateState(const Record& info, bool isSave) {
  if (!info) return nullptr;
  // FactoryBuildData matches slots by position, so grids that arrive as 2, 0, 1 must first become
  // 0, 1, 2. The sort changes the caller's record.
  std::ranges::stable_sort(info->gridData, {}, [](const auto& grid) { return grid->grid_index; });
  Ref<FactoryBuildData> factory = GetFactoryBuildDataById(info->building_sid);
  if (factory) {
    factory->cid = GetFactoryProductCid(*info);
    factory->UpdateData(*info);
    RefreshFront();
  } else {
    factory = MakeRef<FactoryBuildData>(*info);
    factory->cid = GetFactoryProductCid(*info);
    // The factory goes into the map before its countdowns are looked at: a slot that ends at once
    // merges the same sid again, and that merge must find this factory and not create a second
    // one.
    factoryBuildDic[factory->buildID] = factory;
    factory->RefreshToReciveSever();
  }
  // UpdateData merges only while this check is true, so as long as it stays true those merges save
  // nothing here.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo() && isSave) SaveFactoryData2Local();
  Broadcast(LocalMessageType::EVENT_UPDATE, Ref<IFactoryDataModule>(this), this);
  return factory;
}

void FactoryDataModuleImpl::RefreshFront() {
  // The copy keeps the loop valid, and its factories alive, if ending a slot changes
  // factoryBuildDic.
  const Factories factories = factoryBuildDic;
  for (const auto& [sid, factory] : factories) factory->RefreshToReciveSever();
}

Ref<FactoryBuildData> FactoryDataModuleImpl::GetFactoryBuildDataById(const std::string& sid) const {
  const auto found = factoryBuildDic.find(sid);
  return found == factoryBuildDic.end() ? nullptr : found->second;
}

Ref<FactoryBuildData> FactoryDataModuleImpl::GetFactoryBuildDataById(int cid) const {
  return GetBuildingByCid(cid, true);
}

Ref<FactoryBuildData> FactoryDataModuleImpl::GetBuildingByCid(int cid,
                                                              bool isContainSimulation) const {
  for (const auto& [sid, factory] : factoryBuildDic) {
    if (factory->cid == cid && (isContainSimulation || !IsSimulationBuilding(sid))) return factory;
  }
  return nullptr;
}

// Simulated buildings have negative sids: "-3" is one, while "12" and text that is no number are
// not.
bool FactoryDataModuleImpl::IsSimulationBuilding(const std::string& sid) const {
  return TryParseInt(sid).value_or(0) < 0;
}

Ref<Goods_goods> FactoryDataModuleImpl::GetGoodsById(int goodsId) const {
  return Goods_goods::Get(goodsId);
}

std::vector<Ref<Goods_goods>> FactoryDataModuleImpl::GetGoodsListByItemId(int itemId) const {
  const auto found = _goodsDic.find(itemId);
  return found == _goodsDic.end() ? std::vector<Ref<Goods_goods>>() : found->second;
}

// With recipes that yield 1 and 5 of an item, asking for 5 gives the second, and asking for 3 also
// gives the second with a count of 5. Callers must therefore read the returned count and not
// assume their own.
std::pair<Ref<Goods_goods>, int> FactoryDataModuleImpl::GetGoodsByItemId(int itemId,
                                                                         int itemNum) const {
  if (!_goodsDic.contains(itemId)) return {nullptr, 0};
  // If the item has recipes but none of their rewards is the item, the result is null together
  // with the requested count; an item without recipes gives null and 0.
  std::pair<Ref<Goods_goods>, int> last{nullptr, itemNum};
  for (const Ref<Goods_goods>& goods : GetGoodsListByItemId(itemId)) {
    if (goods->Reward.empty()) continue;
    const std::optional<PropInfo> reward = GetRewardInfo(*goods);
    if (!reward || reward->GetPropId() != itemId) continue;
    if (reward->GetCount() == itemNum) return {goods, itemNum};
    last = {goods, reward->GetCount()};
  }
  return last;
}

Ref<Build_buliding> FactoryDataModuleImpl::GetBuildCidByItemid(int itemId) {
  const auto& lookup = Itemid_buildcid();
  const auto found = lookup.find(itemId);
  return found == lookup.end() ? nullptr : found->second;
}

// Filled on the first call and then kept until ClearAllData. While the result is empty, each call
// scans the building table again.
std::map<int, Ref<Build_buliding>>& FactoryDataModuleImpl::Itemid_buildcid() {
  if (!_itemid_buildcid.empty()) return _itemid_buildcid;
  for (const auto& building : Build_buliding::All()) {
    for (const std::string& entry : Split(building->Producible, '|', EmptyParts::kSkip)) {
      const Ref<Goods_goods> goods = Goods_goods::Get(TryParseInt(entry).value_or(0));
      if (!goods || goods->Reward.empty()) continue;
      const std::optional<PropInfo> reward = GetRewardInfo(*goods);
      // Only rewards of the Item type are indexed, since ids of other asset types could clash with
      // item ids. emplace ignores a key that exists, so the first building in table order wins.
      if (reward && reward->GetAssetType() == AssetsType::Item)
        _itemid_buildcid.emplace(reward->GetPropId(), building);
    }
  }
  return _itemid_buildcid;
}

std::vector<RedTipFactoryData> FactoryDataModuleImpl::GetFullStateIdBySid(const std::string& sid) {
  const Ref<FactoryBuildData> factory = GetFactoryBuildDataById(sid);
  if (!factory) return {};
  std::vector<RedTipFactoryData> entries = factory->GetFullStateItem();
  // Slots 0, 1 and 2 come out as 2, 1, 0.
  std::ranges::stable_sort(entries, std::greater{}, &RedTipFactoryData::field_index);
  return entries;
}

FactoryFields FactoryDataModuleImpl::GetFullGuideStateIdBySid(const std::string& sid) const {
  const Ref<FactoryBuildData> factory = GetFactoryBuildDataById(sid);
  return factory ? factory->GetFullGuideStateItem() : FactoryFields();
}

FactoryFields FactoryDataModuleImpl::GetProductList(const std::string& sid) const {
  const Ref<FactoryBuildData> factory = GetFactoryBuildDataById(sid);
  return factory ? factory->GetProductItemList() : FactoryFields();
}

bool FactoryDataModuleImpl::isMarkTip(const std::string& sid) const {
  const Ref<FactoryBuildData> factory = GetFactoryBuildDataById(sid);
  if (!factory) return true;
  // A factory without slots also gives true, because all_of holds for an empty list.
  return std::ranges::all_of(
      factory->fieldList, [](const auto& slot) { return slot->Is(BakeryBoxState::UnlockState); });
}

bool FactoryDataModuleImpl::ExistProductFoodData() const {
  using enum BakeryBoxState;
  return std::ranges::any_of(factoryBuildDic, [](const auto& entry) {
    const Ref<Build_buliding> row = BuildingRow(*entry.second);
    return row && row->FactoryType == kFoodFactory &&
           HasSlotIn(*entry.second,
                     {ProductState, WaitingReceive, GuideProductState, GuideWaitingReceive});
  });
}

// A factory with two producing slots is listed twice, so the size of the result is the number of
// such slots. Slots in the guide's producing state are left out.
std::vector<std::string> FactoryDataModuleImpl::CreatingProduceBuilding() const {
  std::vector<std::string> sids;
  for (const auto& [sid, factory] : factoryBuildDic) {
    if (!BuildingRow(*factory)) continue;
    for (const auto& slot : factory->fieldList) {
      if (slot->Is(BakeryBoxState::ProductState)) sids.push_back(sid);
    }
  }
  return sids;
}

std::vector<std::string> FactoryDataModuleImpl::GetLockGridBuilding() const {
  std::vector<std::string> sids;
  for (const auto& [sid, factory] : factoryBuildDic) {
    if (BuildingRow(*factory) && HasSlotIn(*factory, {BakeryBoxState::LockState}))
      sids.push_back(sid);
  }
  return sids;
}

Ref<BuildingData> FactoryDataModuleImpl::GetBuildingDataByNearest() const {
  std::vector<Ref<BuildingData>> records;
  for (const auto& [sid, factory] : factoryBuildDic) {
    if (const auto record = BuildingDataModule()->GetBuildingBySid(sid, true)) {
      records.push_back(record);
    } else {
      Log::Error("{0}.GetBuildingDataByNearest() buildingData is null, sid:{1}, cid:{2}",
                 "FactoryDataModuleImpl", sid, factory->cid);
    }
  }
  // With fewer than two records there is nothing to compare, so the sort is skipped; no record at
  // all gives null.
  if (records.size() < 2) return records.empty() ? nullptr : records.front();
  const std::vector<Ref<BuildingData>> sorted = Skip::Helper()->SortBuilding(records);
  // The sorted front is looked up again by sid, so the result is one of the records gathered
  // above.
  const auto nearest = std::ranges::find(records, sorted.front()->sid, &BuildingData::sid);
  return nearest == records.end() ? nullptr : *nearest;
}

// An unknown building gives 0. UpdateState stores that as the factory's cid, and a search by the
// real cid then misses the factory until a later merge finds the building.
int FactoryDataModuleImpl::GetFactoryProductCid(const protos::FactoryBuildingNewData& data) const {
  const Ref<BuildingData> building = BuildingDataModule()->GetBuilding(data.building_sid);
  return building ? building->cid : 0;
}

std::vector<Record> FactoryDataModuleImpl::ToDataCacheProvider() const {
  std::vector<Record> records;
  for (const auto& [sid, factory] : factoryBuildDic) records.push_back(factory->ToRecord());
  return records;
}

void FactoryDataModuleImpl::SaveFactoryData2Local() const {
  std::vector<Record> records;
  for (const auto& [sid, factory] : factoryBuildDic) {
    if (factory->cid == kGuideFactoryCid) records.push_back(factory->ToRecord());
  }
  GuideDataManager::Instance().SaveFactoryData2Local(records);
}

void FactoryDataModuleImpl::ClearWhenSwitchInstance() {
  // Dispose comes before the clear because dropping the references alone closes no timer, and
  // others may still hold a factory.
  for (const auto& [sid, factory] : factoryBuildDic) factory->Dispose();
  factoryBuildDic.clear();
}

void FactoryDataModuleImpl::UpdateGoodList() {
  _goodsDic.clear();
  // Appending keeps table order within each item, on which the choice of the last recipe in
  // GetGoodsByItemId depends.
  for (const auto& goods : Goods_goods::All()) _goodsDic[goods->ItemID].push_back(goods);
}

void FactoryDataModuleImpl::Loaded() {
  UpdateGoodList();
  // Without a user module the version stays -1, so a login with any other version builds the index
  // again.
  if (const auto user = Injected<IUserDataModule>().Get()) mTableVersion = user->AbVersion;
}

void FactoryDataModuleImpl::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful, {this, &FactoryDataModuleImpl::OnLoginSuccessful});
}

void FactoryDataModuleImpl::OnLoginSuccessful() {
  const auto user = Injected<IUserDataModule>().Get();
  // The same version means that the index from Loaded still fits, and the rebuild is saved.
  if (!user || user->AbVersion == mTableVersion) return;
  mTableVersion = user->AbVersion;
  UpdateGoodList();
}

void FactoryDataModuleImpl::ClearAllData(bool) {
  // Their countdowns would otherwise end slots of the player who has gone.
  ClearWhenSwitchInstance();
  _itemid_buildcid.clear();
}

void FactoryDataModuleImpl::UpdateData(const Record& updateData, bool) {
  // While the check is false the synced record is dropped, not queued; direct calls of UpdateState
  // still get through.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) UpdateState(updateData, true);
}

}  // namespace thornvale
