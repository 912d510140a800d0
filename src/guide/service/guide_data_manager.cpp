// The beginner guide's local mode: the device's store, the choice of mode at login, the loading of
// the local data and the summary at the guide's end.
#include "guide/guide_data_manager.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "core/config_service.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/base/format.h"
#include "engine/device/preferences.h"
#include "farm/crops/plant_data_module.h"
#include "farm/factory/factory_data_module.h"
#include "guide/service/guide_local_store.h"
#include "net/net_loading.h"
#include "net/net_manager.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/factory.h"
#include "protos/gift.h"
#include "protos/guide.h"
#include "protos/login.h"
#include "protos/map_records.h"
#include "protos/order_records.h"
#include "protos/player_records.h"
#include "protos/system.h"
#include "protos/task_records.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module.h"
#include "world/beach/beach_net_helper.h"
#include "world/regions/region_data_module.h"
#include "world/tile_data_module.h"

namespace thornvale {
namespace {

using local_store::DecodeList;
using local_store::DecodeOne;
using local_store::EncodeList;

// The user record's entry that marks the guide as ended on this device.
constexpr char kEndMarker[] = "task";
constexpr int kLocalStartInstance = 100000;
constexpr char kMapSection[] = "Map_init";
constexpr char kMapSection_1[] = "Map_init_1";
// NewGuideData cuts this list by position, 0 to 3 for region 10001 and 4 to 7 for 10002, so a key
// moved or left out here shifts all the texts behind it.
constexpr const char* kRegionTextKeys[] = {
    "removeTile_10001", "removeBuilding_10001", "updateTile_10001", "updateBuilding_10001",
    "removeTile_10002", "removeBuilding_10002", "updateTile_10002", "updateBuilding_10002"};
constexpr char kDabaoxiangGroup[] = "dabaoxiang";

// The currencies and items that a new player starts with on the device.
constexpr std::pair<int, int> kDefaultCurrencies[] = {
    {3, 6000}, {12, 1}, {11, 0}, {2, 10}, {9, 0}, {18, 0}, {10, 120}, {1, 1450}, {5, 5}, {8, 40}};
// countInA is for players whose AbVersion is 0, countInB for the others, also when there is no
// user module. Of item 600101 the first get 2 and the others 7.
struct DefaultItem {
  int cid;
  int countInA;
  int countInB;
};
constexpr DefaultItem kDefaultItems[] = {{600101, 2, 7},       {600103, 5, 5},
                                         {600104, 0, 0},       {43013039, 300, 300},
                                         {43013040, 240, 240}, {43013041, 240, 240}};

std::string Setting(const char* section, const std::string& key) {
  const auto config = GameApp::Resolve<IConfigService>();
  return config ? config->GetValue<std::string>(section, key) : std::string();
}

bool Lists(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// Copies the server's record, so that fields not named here stay as they are, and sets level,
// experience and age level to the start. LoadUser needs it only while the device has no user
// record of its own.
Ref<protos::User> LocalUserFrom(const protos::User& server) {
  auto user = MakeRef<protos::User>(server);
  user->level = 1;
  user->exp = 0;
  user->ageLevel = 1;
  user->instanceId = kLocalStartInstance;
  user->isLevelUp = false;
  user->isChangedExp = false;
  return user;
}

constexpr int kAfterGuideGiftType = 15;

void AskForAfterGuideGifts() {
  protos::GetIAPStorer_C request;
  request.giftType = kAfterGuideGiftType;
  NetManager::Post(request);
}

}  // namespace

// Takes the texts in the order of kRegionTextKeys. A list that is too short gives empty texts for
// the missing places instead of a read past its end.
NewGuideData::NewGuideData(const std::vector<std::string>& texts) {
  const auto text = [&](size_t index) { return index < texts.size() ? texts[index] : ""; };
  for (const auto [region, first] : {std::pair{10001, size_t{0}}, std::pair{10002, size_t{4}}}) {
    _regions[region] = {region, text(first), text(first + 1), text(first + 2), text(first + 3)};
  }
}

// An unknown region gives an item with empty texts and not an error; UpdateTileData then finds no
// changes to make.
MapUnlockItem NewGuideData::GetByRegionID(int id) const {
  const auto found = _regions.find(id);
  return found == _regions.end() ? MapUnlockItem{} : found->second;
}

// The mode

bool GuideDataManager::CheckLocalTaskInfo() const {
  // True means that the server's data counts, false that the device's does. The order of the tests
  // matters: while a summary waits to be taken, NeedWaitSyn keeps the device's data in use even
  // though useServerData is already set or the end marker is stored.
  if (IsRecordGuide) return true;
  if (NeedWaitSyn) return false;
  if (useServerData) return true;
  try {
    const auto storage = Game::Storage();
    // Without a storage the marker reads as 0, the same as a guide that has not ended.
    return (storage ? storage->UserLoad<int>(kEndMarker, 0) : 0) == GuideEndTaskId;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("the guide's end marker could not be read: {}", error.what()));
    // When the marker cannot be read the server's data is used.
    return true;
  }
}

void GuideDataManager::ResetSynStatus() { NeedWaitSyn = false; }

// Ends the wait that GuideEnd or ParseServerTaskData began, then sends the progress of the guide
// groups kept on the device, one request for each group that has got past index 0.
void GuideDataManager::SummaryTaken() {
  ResetSynStatus();
  for (const auto& [group, index] : InitGuideData()) {
    if (index == 0) continue;
    protos::GuideBeginner_C request;
    request.guide_group = group;
    request.guide_index = index;
    NetManager::Post(request);
  }
}

void GuideDataManager::SetUId(int64_t id) { uid = id; }

// Tells only that the guide ended on this device. ParseServerTaskData asks after it has found no
// end task in the server's lists, and there a true answer means that the summary has not arrived
// yet.
bool GuideDataManager::NeedSynData2Server() const {
  const auto storage = Game::Storage();
  return storage && storage->UserLoad<int>(kEndMarker, 0) == GuideEndTaskId;
}

// Chooses the mode at login. If the server lists the end task as finished or running, its data is
// used and nothing local is loaded; otherwise the modules are filled from the device, with the
// server's user as the base for a first start.
void GuideDataManager::ParseServerTaskData(const std::vector<int>& finishTasks,
                                           const std::vector<Ref<protos::Task>>& tasks,
                                           const std::vector<Ref<protos::User>>& users) {
  if (IsRecordGuide) return;
  NeedWaitSyn = false;
  currTaskId = 0;
  if (Lists(finishTasks, GuideEndTaskId) ||
      std::ranges::any_of(tasks, [](const auto& task) { return task->taskId == GuideEndTaskId; })) {
    useServerData = true;
  }
  // This method sets useServerData but does not take it back, so once it is true later calls load
  // nothing local either.
  if (users.empty() || useServerData) return;
  // Must come before the loading: with the end marker stored, CheckLocalTaskInfo would otherwise
  // already answer true while the modules take in the local records.
  if (NeedSynData2Server()) NeedWaitSyn = true;
  InitLocalData(users);
}

// The summary is marked sent only once the server has taken it; until then the device keeps its
// own data, and the next login sends it again.
void GuideDataManager::GuideEnd() {
  // Stored before the request goes out, so that if the app stops in between, NeedSynData2Server
  // still finds the marker at the next login.
  if (const auto storage = Game::Storage()) storage->UserSave(kEndMarker, GuideEndTaskId);
  NeedWaitSyn = true;
  SynLocalData2Server();
}

// The balances are read from the currency module at the moment of sending. Rewards that belong in
// the summary therefore have to be booked before GuideEnd is reached.
void GuideDataManager::SynLocalData2Server() const {
  GameApp::Resolve<IEraUpgradeModule>()->UpdateFourceGuide();
  const auto currencies = GameApp::Resolve<ICurrencyDataModule>();
  protos::GuideFinish_C request;
  request.curVi = currencies->GetCurrencyNum(CurrencyType::Vi);
  request.curDiamond = currencies->GetCurrencyNum(CurrencyType::Di);
  request.plantWheatAgain = GetBPlantWheatAgain();
  request.costTime = GameApp::Resolve<IMainTaskModule>()->GetLastGuideTime();
  NetManager::Post(request, &AskForAfterGuideGifts, &NetLoading::Hide);
  BeachNetHelper::RefeshBeach(true);
}

// The store

void GuideDataManager::Save2Local(const std::string& key, const std::string& value) {
  // The uid in front keeps the accounts on one device apart: for uid 7 the key abc becomes 7_abc.
  // SetUId has to come before the first read or write, or the data lands under another account's
  // keys.
  engine::Preferences::SetString(Format("{0}_{1}", uid, key), value);
  engine::Preferences::Save();
}

std::string GuideDataManager::GetLocalData(const std::string& key) const {
  return engine::Preferences::GetString(Format("{0}_{1}", uid, key));
}

void GuideDataManager::SaveTask2Local(const std::vector<Ref<protos::Task>>& tasks) {
  Save2Local(TaskKey, EncodeList(tasks));
}

void GuideDataManager::SaveItemToLocal(const std::vector<Ref<protos::Item>>& records) {
  Save2Local(ItemKey, EncodeList(records));
}

void GuideDataManager::SaveCurrency2Local(const std::vector<Ref<protos::Currency>>& records) {
  Save2Local(CurrencyKey, EncodeList(records));
}

void GuideDataManager::SaveUserData2Local(const std::vector<Ref<protos::User>>& records) {
  Save2Local(UserDataKey, EncodeList(records));
}

void GuideDataManager::SaveRegionData2Local(const protos::UnlockTile& regions) {
  Save2Local(RegionDataKey, protos::ToJson(regions));
}

void GuideDataManager::SaveFactoryData2Local(
    const std::vector<Ref<protos::FactoryBuildingNewData>>& factories) {
  Save2Local(FactoryDataKey, EncodeList(factories));
}

void GuideDataManager::SaveOrder2Local(const Ref<protos::Order>& board) {
  // Without a board the stored one stays as it is.
  if (board) Save2Local(OrderDataKey, protos::ToJson(*board));
}

void GuideDataManager::SaveBeachMarket2Local(const Ref<protos::OrderElves>& board) {
  if (board) Save2Local(BeachMarketDataKey, protos::ToJson(*board));
}

// A field with nothing sown is stored as no text, which is how the guide tells it is not farming.
void GuideDataManager::SaveFarmData2Local(const std::vector<Ref<protos::PlantCrop>>& crops) {
  Save2Local(FarmDataKey, crops.empty() ? "" : EncodeList(crops));
}

void GuideDataManager::UpdateTileDataByRunTile(const std::vector<Ref<protos::Tile>>& tiles) {
  Save2Local(TileKey, EncodeList(tiles));
}

// Adds to the stored list without looking for the id first, so a task completed twice is listed
// twice. LoadTasks hands the list to the task module, and CookTaskFinish searches it.
void GuideDataManager::SaveCompleteTask2Local(int taskId) {
  auto done = local_store::DecodeNumbers(GetLocalData(CompleteTaskKey));
  done.push_back(taskId);
  Save2Local(CompleteTaskKey, local_store::EncodeNumbers(done));
}

// The list only grows. A sid listed twice makes no difference, because GetLocalBuildingList asks
// only whether it is there.
void GuideDataManager::SaveRemoveBuildingData2Local(const std::vector<std::string>& sids) {
  auto removed = local_store::DecodeTexts(GetLocalData(RemoveBuildingSidsKey));
  removed.insert(removed.end(), sids.begin(), sids.end());
  Save2Local(RemoveBuildingSidsKey, local_store::EncodeTexts(removed));
}

// Keeps one record for each sid, the latest. This also holds within one call: of two records with
// the same sid the second remains.
void GuideDataManager::SaveUpdateBuildingData2Local(
    const std::vector<Ref<protos::Building>>& records) {
  auto changed = DecodeList<protos::Building>(GetLocalData(UpdateBuildingKey));
  for (const auto& record : records) {
    std::erase_if(changed, [&](const auto& earlier) { return earlier->sid == record->sid; });
    changed.push_back(record);
  }
  Save2Local(UpdateBuildingKey, EncodeList(changed));
}

// Counts sowings no further than two: no text becomes 1, and anything else becomes 2.
// GetBPlantWheatAgain is thus true from the second sowing on.
void GuideDataManager::SavePlantNum2Local() {
  Save2Local(PlantWheatNumKey, GetLocalData(PlantWheatNumKey).empty() ? "1" : "2");
}

bool GuideDataManager::GetBPlantWheatAgain() const { return GetLocalData(PlantWheatNumKey) == "2"; }

// Any text under the key counts as submitted; the item id that SaveBuildingToSubmit writes there
// is not compared.
bool GuideDataManager::GetSubmit(int cid, int itemId) const {
  return !GetLocalData(Format("{0}_{1}_{2}", BuildUpSubmit, cid, itemId)).empty();
}

void GuideDataManager::SaveBuildingToSubmit(int cid, int itemId) {
  // Submissions are recorded only while the device's data counts.
  if (CheckLocalTaskInfo()) return;
  Save2Local(Format("{0}_{1}_{2}", BuildUpSubmit, cid, itemId), std::to_string(itemId));
}

bool GuideDataManager::IsExitFarming() const { return !GetLocalData(FarmDataKey).empty(); }

bool GuideDataManager::CookTaskFinish() const {
  return Lists(local_store::DecodeNumbers(GetLocalData(CompleteTaskKey)), ReapWheatTaskId);
}

// The guides' progress

std::vector<std::pair<std::string, int>> GuideDataManager::InitGuideData() {
  std::vector<std::pair<std::string, int>> progress;
  if (const auto stored = DecodeOne<protos::GuideData>(GetLocalData(GuideDataKey))) {
    Log::Debug("the guide's local progress {0}", GetLocalData(GuideDataKey));
    // Keys and values are parallel lists; if their lengths differ the surplus is dropped, so 3
    // keys and 2 values give two pairs.
    const size_t size = std::min(stored->key.size(), stored->value.size());
    for (size_t i = 0; i < size; ++i) progress.emplace_back(stored->key[i], stored->value[i]);
    // Only the last entry is looked at. If it stands at DabaoxiangReturnId, the guide takes up
    // again at DabaoxiangGId; the stored text keeps the old number until SaveGuideData2Local next
    // writes it.
    if (!progress.empty() && progress.back().first == kDabaoxiangGroup &&
        progress.back().second == DabaoxiangReturnId) {
      progress.back().second = DabaoxiangGId;
    }
  }
  // The copy kept here is what SaveGuideData2Local edits and writes back, so reading the store
  // again also replaces that copy.
  guideData = progress;
  return progress;
}

void GuideDataManager::SaveGuideData2Local(const std::string& group, int guideID) {
  // The stored progress has to be loaded first, because the whole list is written below: without
  // it the first save after a start would wipe out all the other groups.
  if (!guideData) InitGuideData();
  const auto found = std::ranges::find(*guideData, group, &std::pair<std::string, int>::first);
  if (found == guideData->end()) {
    guideData->emplace_back(group, guideID);
  } else {
    // The group keeps its place in the list, which matters because InitGuideData treats the last
    // entry specially.
    found->second = guideID;
  }
  protos::GuideData stored;
  for (const auto& [key, value] : *guideData) {
    stored.key.push_back(key);
    stored.value.push_back(value);
  }
  stored.size = static_cast<int>(stored.key.size());
  const std::string text = protos::ToJson(stored);
  Save2Local(GuideDataKey, text);
  Log::Debug("the guide's local progress saved {0}", text);
}

// Loading at login

void GuideDataManager::InitLocalData(const std::vector<Ref<protos::User>>& users) {
  LoadUser(users);
  LoadTasks();
  LoadCurrencies();
  LoadItems();
  // Has to come before the crops are loaded at the end: building the map for the first time
  // empties the crop store.
  SetMapTileData();
  SetMapBuildingData();
  InitGuideMapData();
  LoadFarmRegionsFactoriesAndBoards();
}

// Selects the settings section of the map. Without a user module the answer is false, which leads
// to kMapSection.
bool GuideDataManager::AbVersionOne() const {
  const auto users = GameApp::Resolve<IUserDataModule>();
  return users && users->AbVersion == 1;
}

void GuideDataManager::LoadUser(const std::vector<Ref<protos::User>>& users) {
  auto records = DecodeList<protos::User>(GetLocalData(UserDataKey));
  // The server's user serves only as a start; once the device has a record of its own, that one
  // wins.
  if (records.empty() && !users.empty()) records.push_back(LocalUserFrom(*users.front()));
  if (const auto module = GameApp::Resolve<IUserDataModule>())
    module->LocalUpdateData(records, true);
}

void GuideDataManager::LoadTasks() {
  Log::Guard([this] {
    std::vector<Ref<protos::Task>> running;
    for (const auto& task : DecodeList<protos::Task>(GetLocalData(TaskKey))) {
      // The stored list also holds the task just finished, which checkMainTaskStatus saves with
      // noticeClient -1 beside its successor. Only entries with 1 are still running.
      if (task->noticeClient != 1) continue;
      running.push_back(task);
      // With several running tasks the last becomes the current one; with none currTaskId keeps
      // the 0 that ParseServerTaskData gave it.
      currTaskId = task->taskId;
    }
    const auto tasks = GameApp::Resolve<IMainTaskModule>();
    if (!tasks) return;
    if (!running.empty()) tasks->LocalHandleTaskInfo(running, true);
    const auto done = local_store::DecodeNumbers(GetLocalData(CompleteTaskKey));
    if (!done.empty()) tasks->SetCompleteTaskList(done);
  });
}

void GuideDataManager::LoadCurrencies() {
  auto currencies = DecodeList<protos::Currency>(GetLocalData(CurrencyKey));
  if (currencies.empty()) {
    for (const auto [type, amount] : kDefaultCurrencies) {
      // The variable and the list entry refer to the same record, so filling it here fills the
      // list.
      auto currency = currencies.emplace_back(MakeRef<protos::Currency>());
      currency->type = type;
      currency->num = amount;
    }
  }
  if (const auto module = GameApp::Resolve<ICurrencyDataModule>())
    module->LocalUpdateCurrency(currencies);
}

void GuideDataManager::LoadItems() {
  auto items = DecodeList<protos::Item>(GetLocalData(ItemKey));
  if (items.empty()) {
    const auto users = GameApp::Resolve<IUserDataModule>();
    const bool variantA = users && users->AbVersion == 0;
    for (const DefaultItem& entry : kDefaultItems) {
      auto item = items.emplace_back(MakeRef<protos::Item>());
      item->sid = item->cid = entry.cid;
      item->num = variantA ? entry.countInA : entry.countInB;
    }
  }
  if (const auto module = GameApp::Resolve<IItemDataModule>()) module->LocalUpdateItem(items);
}

void GuideDataManager::LoadFarmRegionsFactoriesAndBoards() {
  if (const auto crops = DecodeList<protos::PlantCrop>(GetLocalData(FarmDataKey)); !crops.empty())
    GameApp::Resolve<IPlantDataModule>()->LocalUpdateData(crops);
  if (const auto regions = DecodeOne<protos::UnlockTile>(GetLocalData(RegionDataKey)))
    GameApp::Resolve<IRegionDataModule>()->LocalUpdateData(regions);
  const auto factories = DecodeList<protos::FactoryBuildingNewData>(GetLocalData(FactoryDataKey));
  if (!factories.empty()) {
    const auto module = GameApp::Resolve<IFactoryDataModule>();
    for (const auto& factory : factories) module->UpdateState(factory, false);
    // Stored once after the loop, so that the text holds all the factories and not just the last
    // one updated.
    SaveFactoryData2Local(factories);
  }
  if (const auto board = DecodeOne<protos::Order>(GetLocalData(OrderDataKey)))
    GameApp::Resolve<OrderDataModule>()->LocalOrderUpdate(board);
  if (const auto board = DecodeOne<protos::OrderElves>(GetLocalData(BeachMarketDataKey)))
    GameApp::Resolve<BeachMarketDataModule>()->LocalOrderUpdate(board);
}

// The beginner island

std::string GuideDataManager::InitMapTileData() {
  // Besides reading the settings this forgets the stored crops, which belong to an earlier map. It
  // may therefore be called only when no map is stored.
  Save2Local(FarmDataKey, "");
  return Setting(AbVersionOne() ? kMapSection_1 : kMapSection, "init_tile");
}

// The map of the settings is kept on the device the first time it is built, so that a later start
// does not take it for the first again and forget the crops planted meanwhile.
void GuideDataManager::SetMapTileData() {
  std::string text = GetLocalData(TileKey);
  const bool first = text.empty();
  if (first) text = InitMapTileData();
  const auto tiles = DecodeList<protos::Tile>(text);
  // If the settings give no tiles, nothing is stored, so the next start again counts as the first.
  if (tiles.empty()) return;
  GameApp::Resolve<ITileDataModule>()->LocalUpdateData(tiles, false);
  if (first) UpdateTileDataByRunTile(tiles);
}

std::string GuideDataManager::InitMapBuildingData() {
  return Setting(AbVersionOne() ? kMapSection_1 : kMapSection, "init_building");
}

void GuideDataManager::SetMapBuildingData() {
  std::string text = GetLocalData(BuildingKey);
  if (text.empty()) text = InitMapBuildingData();
  const auto buildings = GetLocalBuildingList(DecodeList<protos::Building>(text));
  // The island of the settings is the player's own.
  for (const auto& building : buildings) {
    // Only records without an owner are given one; a uid that is already set stays.
    if (building->uid == 0) building->uid = uid;
  }
  GameApp::Resolve<IBuildingDataModule>()->LocalUpdateData(buildings, false);
}

// Lays the device's changes over the base island: untouched buildings first, then the changed and
// new ones. A removal outranks a change. With base a, b, c, removed a and changed b and d, the
// result is c, the new b, and d. If decoding throws, the list comes back empty.
std::vector<Ref<protos::Building>> GuideDataManager::GetLocalBuildingList(
    const std::vector<Ref<protos::Building>>& base) const {
  std::vector<Ref<protos::Building>> merged;
  try {
    const auto removed = local_store::DecodeTexts(GetLocalData(RemoveBuildingSidsKey));
    const auto changed = DecodeList<protos::Building>(GetLocalData(UpdateBuildingKey));
    const auto isRemoved = [&](const auto& building) {
      return std::ranges::find(removed, building->sid) != removed.end();
    };
    const auto isChanged = [&](const auto& building) {
      return std::ranges::any_of(changed,
                                 [&](const auto& other) { return other->sid == building->sid; });
    };
    for (const auto& building : base) {
      if (!isRemoved(building) && !isChanged(building)) merged.push_back(building);
    }
    for (const auto& building : changed) {
      if (!isRemoved(building)) merged.push_back(building);
    }
  } catch (const std::exception& error) {
    Log::Warning(
        fmt::format("the beginner island's buildings could not be merged: {}", error.what()));
  }
  return merged;
}

void GuideDataManager::InitGuideMapData() {
  // Both lists are emptied first, as InitLocalData can run more than once; a second set appended
  // to the first would double them.
  mMapTexts.clear();
  mMapTexts_1.clear();
  for (const char* key : kRegionTextKeys) {
    mMapTexts.push_back(Setting(kMapSection, key));
    mMapTexts_1.push_back(Setting(kMapSection_1, key));
  }
}

MapUnlockItem GuideDataManager::RegionChanges(int regionId) {
  // InitGuideMapData fills the lists of both variants together, so testing one is enough.
  if (mMapTexts.empty()) InitGuideMapData();
  if (AbVersionOne()) {
    // Cut up at the first request and then kept. Each variant has its own copy, so the texts of
    // one are not served to the other.
    if (!mNewGuideData1) mNewGuideData1.emplace(mMapTexts_1);
    return mNewGuideData1->GetByRegionID(regionId);
  }
  if (!mNewGuideData) mNewGuideData.emplace(mMapTexts);
  return mNewGuideData->GetByRegionID(regionId);
}

}  // namespace thornvale
