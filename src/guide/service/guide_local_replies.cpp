// What the server would answer while the beginner guide keeps the player's data on the device: the
// local main tasks, goods, experience, farm plots, factories, orders and the map's changes.
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/crops/plant_data_module.h"
#include "farm/factory/factory_build_data.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/plant_view2_data_module.h"
#include "guide/guide_data_manager.h"
#include "guide/service/guide_local_store.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/expend_info.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/assets.h"
#include "protos/factory.h"
#include "protos/farm.h"
#include "protos/guide.h"
#include "protos/login.h"
#include "protos/map_records.h"
#include "protos/order_records.h"
#include "protos/player_records.h"
#include "protos/task_records.h"
#include "tables/AccountLevelUp.h"
#include "tables/Build.h"
#include "tables/BuildingLock.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tables/Order.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "world/regions/region_data_module.h"
#include "world/tile_data_module.h"

namespace thornvale {
namespace {

using local_store::DecodeList;
using local_store::EncodeList;

// The crop that the guide's plots grow on the device, and the wheat of the guide's first order.
constexpr int kGuideCropCid = 1001;
// Crops keep their times in seconds, while the factory slots below use milliseconds. Each crop
// that CreateFarm sows takes this long, whatever its CropCid.
constexpr int kPlotGrowSeconds = 60;
// Experience travels through the texts as if it were a currency with this id; UpdateItemData and
// FinishTaskUpdateItemData pick it out and pass it to UpdateUserData.
constexpr int kExperience = 4;
// This is a currency id and the next constant an amount, so a change to one must not be copied to
// the other although both are 8.
constexpr int kVigor = 8;
constexpr int kYanMaiZhouVigor = 8;
// LoadTasks recognises a running task by this number in the stored list, so the two have to stay
// the same.
constexpr int kTaskAdded = 1;
constexpr int kTaskDeleted = -1;
constexpr int kItemNeeded = 0;

// The guide's first order: the same on the pier's board and at the beach market.
struct FixedOrder {
  // DefaultGrids fills this struct by position; a field moved or inserted here would put table
  // values in the wrong places.
  int orderId = 1;
  int titleId = 1;
  int rewardExp = 19;
  int rewardCoin = 41;
  int countDown = 1;
  int consumable = kGuideCropCid;
  int consumableCount = 1;
};
constexpr FixedOrder kFixedOrder;

// "type_id_count" entries joined by "|"; an entry with fewer parts is passed over.
std::vector<AssetsEntry> AssetEntries(std::string_view text) {
  std::vector<AssetsEntry> entries;
  for (const std::string& entry : Split(text, '|')) {
    const auto parts = Split(entry, '_');
    // Parts past the third are ignored. The text 1_600101_2|0_3_50 gives two entries, 2 of item
    // 600101 and 50 of currency 3.
    if (parts.size() < 3) continue;
    const auto type = TryParseInt(parts[0]);
    const auto id = TryParseInt(parts[1]);
    const auto count = TryParseInt(parts[2]);
    // A part that is not a number drops this entry alone, and the rest of the text still counts.
    if (!type || !id || !count) continue;
    entries.push_back({static_cast<AssetsType>(*type), *id, *count});
  }
  return entries;
}

// "id_count" entries of a task's reward, joined by "|".
std::vector<std::pair<int, int>> RewardEntries(std::string_view text) {
  // These entries carry no type, so the caller must know whether they are goods or currencies. A
  // typed text must not come here: 1_600101_2 would be read as id 1 with a count of 600101.
  std::vector<std::pair<int, int>> entries;
  for (const std::string& entry : Split(text, '|')) {
    const auto parts = Split(entry, '_');
    if (parts.size() < 2) continue;
    const auto id = TryParseInt(parts[0]);
    const auto count = TryParseInt(parts[1]);
    if (id && count) entries.emplace_back(*id, *count);
  }
  return entries;
}

Ref<protos::Currency> MakeCurrency(int type, int count) {
  auto currency = MakeRef<protos::Currency>();
  currency->type = type;
  currency->num = count;
  return currency;
}

Ref<protos::Assets> MakeAssets(int type, int cid, int count) {
  auto assets = MakeRef<protos::Assets>();
  assets->AssetsType = type;
  assets->AssetsCid = cid;
  assets->AssetsNum = count;
  return assets;
}

// Saving replaces the whole stored task list, so a caller passes everything that a restart needs:
// the finished task together with its successor.
void HandTasksOn(const std::vector<Ref<protos::Task>>& tasks) {
  GuideDataManager::Instance().SaveTask2Local(tasks);
  if (const auto module = GameApp::Resolve<IMainTaskModule>())
    module->LocalHandleTaskInfo(tasks, false);
}

int NumberOr(std::string_view text, int fallback) { return TryParseInt(text).value_or(fallback); }

// Whether the factory's collection, the drop of the lock building or the action finished the task.
bool GetItemTaskDone(const MainTask_Data& task, int lockCid) {
  const Ref<BuildingLock_tile> lock = BuildingLock_tile::Get(lockCid);
  if (!lock || lock->reward.empty()) return false;
  // The drop is booked before it is compared with the task, so the player gets it even when the
  // task stays open. A second call for the same drop would book it again.
  GuideDataManager::Instance().UpdateItemData(lock->reward, true, true);
  // One entry alone has to reach the target count; entries of the same item are not added up. For
  // 2 of item 600101, 1_600101_3 is enough, but two entries of 1 are not.
  return std::ranges::any_of(Split(lock->reward, '|'), [&](const std::string& entry) {
    const auto parts = Split(entry, '_');
    return parts.size() >= 3 && parts[1] == task.TargetId &&
           NumberOr(parts[2], 0) >= NumberOr(task.TargetCount, 0);
  });
}

// Judges the tasks that are finished by an action and not by a drop. The state matters for two
// types only: CreateItem is done when the item is put in, ProcessedGoods when it is taken out. An
// order counts whatever its target.
bool ActionDoneTask(const MainTask_Data& task, int targetId, int state) {
  const bool onTarget = std::to_string(targetId) == task.TargetId;
  switch (static_cast<TaskType>(task.TaskType)) {
    case TaskType::CreateItem:
      return state == static_cast<int>(BoxBehave::GuideJoinIn) && onTarget;
    case TaskType::Order:
      return true;
    case TaskType::ProcessedGoods:
      return state == static_cast<int>(BoxBehave::Get) && onTarget;
    default:
      return onTarget;
  }
}

// The first task of the local chain that follows the one given.
Ref<MainTask_Data> NextLocalTask(int taskId) {
  // The local chain stops at this task even if a row of the table names it as its limit.
  if (taskId == GuideDataManager::SpecialTaskId) return nullptr;
  for (const auto& row : MainTask_Data::All()) {
    if (row->TaskLimt.empty() || row->Origin != 1) continue;
    // Only the first number of the limit counts: a row with 1003|1005 follows 1003, not 1005. If
    // several rows fit, the first in the table's order is taken.
    if (NumberOr(Split(row->TaskLimt, '|').front(), 0) == taskId) return row;
  }
  return nullptr;
}

// Gives no slots at all when MakeMax is 0, which is why BuildingHandle tests MakeMax before it
// takes the first slot.
std::vector<Ref<protos::FactoryBuildingGridData>> EmptySlots(const Build_buliding& row) {
  std::vector<Ref<protos::FactoryBuildingGridData>> slots;
  for (int index = 1; index <= row.MakeMax; ++index) {
    auto slot = slots.emplace_back(MakeRef<protos::FactoryBuildingGridData>());
    slot->grid_index = index;
    // Slot 1 is open whatever MakeInitial says, because the guide works in it. A MakeInitial of 3
    // opens slots 1 to 3, while 0 and 1 both open slot 1 alone.
    const bool open = index == 1 || index - 1 < row.MakeInitial;
    slot->cow_state =
        static_cast<int>(open ? BakeryBoxState::UnlockState : BakeryBoxState::LockState);
  }
  return slots;
}

// Goes from the building's sid to its record and from the record's cid to the table; null when the
// building or its row is unknown.
Ref<Build_buliding> FactoryRow(const std::string& sid) {
  const auto record = GameApp::Resolve<IBuildingDataModule>()->GetBuilding(sid);
  return record ? Build_buliding::Get(record->cid) : nullptr;
}

// Serves both boards, because the two grid records use the same field names; a field added to only
// one of them cannot be filled here.
template <class Grid>
Ref<Grid> GridOf(const FixedOrder& order) {
  auto grid = MakeRef<Grid>();
  grid->orderId = order.orderId;
  grid->titleId = order.titleId;
  grid->rewardExp = order.rewardExp;
  grid->rewardCoin = order.rewardCoin;
  grid->countDown = order.countDown;
  grid->consumables.push_back(MakeItem(order.consumable, order.consumableCount));
  return grid;
}

// Takes the rows of exactly this level, so a level without rows gives an empty board. The 0 stands
// in the place of countDown, which the table does not supply.
template <class Grid>
std::vector<Ref<Grid>> DefaultGrids(int level) {
  std::vector<Ref<Grid>> grids;
  for (const auto& row : Order_Default::All()) {
    if (row->Level != level) continue;
    FixedOrder order{row->OrderId,     row->TitleId,        row->RewardExp, row->RewardCoin, 0,
                     row->Consumables, row->ConsumableCount};
    grids.push_back(GridOf<Grid>(order));
  }
  return grids;
}

// Grants the coins and experience of order 1 of a board and takes its goods.
template <class Board>
void SettleFirstOrder(const Board& board) {
  const auto* held = board.AllOrders().entries().Find(kFixedOrder.orderId);
  // If the board has no order 1, nothing is granted and nothing is taken.
  if (!held || !*held) return;
  GuideDataManager& guide = GuideDataManager::Instance();
  // The prefix 0 marks a currency and 1 goods, as AssetEntries reads them. A reward under currency
  // id 4 therefore arrives as experience.
  for (const auto& [currency, count] : (*held)->RewardCurrencies())
    guide.UpdateItemData(Format("0_{0}_{1}", static_cast<int>(currency), count), true, true);
  for (const auto& [cid, count] : (*held)->Consumables())
    guide.UpdateItemData(Format("1_{0}_{1}", cid, count), false, true);
}

}  // namespace

// Tasks

Ref<protos::Task> GuideDataManager::CreateTask(int taskId) {
  auto task = MakeRef<protos::Task>();
  task->taskId = taskId;
  task->noticeClient = kTaskAdded;
  task->replaceTaskId = 0;
  // A task that the table does not know is still returned as added, only without needed items.
  if (const Ref<MainTask_Data> row = MainTask_Data::Get(taskId)) {
    auto needed = task->needItems.emplace_back(MakeRef<protos::ItemDesc>());
    needed->itemType = kItemNeeded;
    needed->itemId = NumberOr(row->TargetId, 0);
    needed->num = NumberOr(row->TargetCount, 0);
  }
  // Making the end task is itself the end of the guide, so this method must not be called merely
  // to look at a task. GuideEnd stores the marker, raises NeedWaitSyn and sends the summary with
  // the balances of this moment; until that is taken, CheckLocalTaskInfo keeps to the device's
  // data.
  if (taskId == GuideEndTaskId) {
    useServerData = true;
    GuideEnd();
  }
  return task;
}

// Starts a task directly, without finishing the one before: it becomes the current task and the
// only one in the stored list.
void GuideDataManager::GetTaskInfo(int taskId) {
  currTaskId = taskId;
  HandTasksOn({CreateTask(taskId)});
}

// True when the current task is finished by the drop of a lock building. ReapWheatTaskId is
// excepted because an action finishes it. checkMainTaskStatus makes the same distinction, and the
// two have to agree.
bool GuideDataManager::CanGetReward() {
  const Ref<MainTask_Data> row = MainTask_Data::Get(currTaskId);
  return row && static_cast<TaskType>(row->TaskType) == TaskType::GetItem &&
         currTaskId != ReapWheatTaskId;
}

// Checks an action of the player against the current task and, if it finishes it, records it,
// books the rewards and moves on along the local chain. An action that does not fit leaves the
// task as it is.
void GuideDataManager::checkMainTaskStatus(int targetId, int state) {
  const Ref<MainTask_Data> row = MainTask_Data::Get(currTaskId);
  if (!row) return;
  const bool getsItem =
      static_cast<TaskType>(row->TaskType) == TaskType::GetItem && currTaskId != ReapWheatTaskId;
  // Just one of the two tests may run: GetItemTaskDone books goods as it tests, which must not
  // happen for a task that waits for an action.
  if (getsItem ? !GetItemTaskDone(*row, targetId) : !ActionDoneTask(*row, targetId, state)) return;

  // Has to run while currTaskId still names the finished task, as it moves on further down.
  SaveCompleteTask2Local(currTaskId);
  auto done = MakeRef<protos::Task>();
  done->taskId = currTaskId;
  done->noticeClient = kTaskDeleted;
  done->replaceTaskId = 0;
  if (!row->RewardItems.empty()) {
    // This books the goods; the entries put into done->reward afterwards only tell the task module
    // what was given.
    FinishTaskUpdateItemData(row->RewardItems, true);
    for (const auto& [cid, count] : RewardEntries(row->RewardItems))
      done->reward.push_back(MakeAssets(static_cast<int>(AssetsType::Item), cid, count));
  }
  if (!row->RewardCurrency.empty()) {
    FinishTaskUpdateItemData(row->RewardCurrency, false);
    for (const auto& [cid, count] : RewardEntries(row->RewardCurrency))
      done->reward.push_back(MakeAssets(static_cast<int>(AssetsType::Currency), cid, count));
  }
  // Both changes go out in one list, because HandTasksOn overwrites what an earlier call stored.
  std::vector<Ref<protos::Task>> changes{done};
  const Ref<MainTask_Data> next = NextLocalTask(currTaskId);
  // At the end of the chain the current task becomes 0.
  currTaskId = next ? next->id : 0;
  // Comes after the rewards have been booked: if this is the end task, CreateTask sends the
  // summary, and its balances have to include them.
  if (next) changes.push_back(CreateTask(next->id));
  HandTasksOn(changes);
}

// Goods, currencies and experience

void GuideDataManager::UpdateItemData(const std::string& itemInfo, bool reward,
                                      bool dispatchEvent) {
  // The entries are sorted by kind first, so each module is told once of all its changes. The text
  // 1_600101_2|0_3_50 with reward false passes on -2 of the item and -50 of the currency.
  ItemList items;
  CurrencyList currencies;
  int experience = 0;
  for (const AssetsEntry& entry : AssetEntries(itemInfo)) {
    const int count = reward ? entry.count : -entry.count;
    // Each type above 0 is booked as goods; of the others only Currency is known, and the rest is
    // passed over.
    if (static_cast<int>(entry.type) > 0) {
      items.push_back(MakeItem(entry.id, count));
    } else if (entry.type != AssetsType::Currency) {
      continue;
    } else if (entry.id == kExperience) {
      experience += entry.count;
    } else {
      currencies.push_back(MakeCurrency(entry.id, count));
    }
  }
  if (!items.empty()) GameApp::Resolve<IItemDataModule>()->LocalUpdateItem(items);
  if (!currencies.empty()) GameApp::Resolve<ICurrencyDataModule>()->LocalUpdateCurrency(currencies);
  if (experience > 0) UpdateUserData(experience, dispatchEvent);
  // Comes last, so that the refresh runs when the modules already hold the new amounts.
  RedManager::Instance().Refresh(RedConst::farm_baseBuilding, "");
}

// A task's reward text has no types, so isItem decides for the text as a whole. Id 4 means
// experience only in a currency text; in a goods text it is an item like the others.
void GuideDataManager::FinishTaskUpdateItemData(const std::string& itemInfo, bool isItem) {
  ItemList items;
  CurrencyList currencies;
  int experience = 0;
  for (const auto& [cid, count] : RewardEntries(itemInfo)) {
    if (isItem) {
      items.push_back(MakeItem(cid, count));
    } else if (cid == kExperience) {
      experience += count;
    } else {
      currencies.push_back(MakeCurrency(cid, count));
    }
  }
  GameApp::Resolve<IItemDataModule>()->LocalUpdateItem(items);
  GameApp::Resolve<ICurrencyDataModule>()->LocalUpdateCurrency(currencies);
  if (experience > 0) UpdateUserData(experience, true);
}

// Books currencies alone: goods in the text are passed over, and id 4 is not turned into
// experience here. For example, 0_2_1 with reward false takes 1 of currency 2.
void GuideDataManager::UpdateCurrencyData(const std::string& currencyInfo, bool reward) {
  CurrencyList currencies;
  for (const AssetsEntry& entry : AssetEntries(currencyInfo)) {
    if (entry.type != AssetsType::Currency) continue;
    currencies.push_back(MakeCurrency(entry.id, reward ? entry.count : -entry.count));
  }
  GameApp::Resolve<ICurrencyDataModule>()->LocalUpdateCurrency(currencies);
}

// Treats the info as a cost, so amounts are negated. Goods in it are passed over and have to be
// taken by the caller.
void GuideDataManager::UpdateCurrencyDataByExpendInfo(const ExpendInfo& expendInfo) {
  CurrencyList currencies;
  for (const AssetsEntry& entry : expendInfo.GetAssets(true)) {
    if (entry.type == AssetsType::Currency)
      currencies.push_back(MakeCurrency(entry.id, -entry.count));
  }
  GameApp::Resolve<ICurrencyDataModule>()->LocalUpdateCurrency(currencies);
}

// At most one level is gained at a time; what is over the threshold is kept.
void GuideDataManager::UpdateUserData(int addExp, bool dispatchEvent) {
  const auto users = GameApp::Resolve<IUserDataModule>();
  const Ref<UserData> self = users ? users->GetSelfUser() : nullptr;
  if (!self) return;
  const int total = self->Exp + addExp;
  const Ref<AccountLevelUp_Data> level = AccountLevelUp_Data::Get(self->ExpLevel);
  // A missing row or a threshold of 0 means that no further level can be reached. With 90 held, 30
  // added and a threshold of 100 the total is 120, so the level rises by one and 20 remain.
  const bool levelsUp = level && level->ExpToNextLevel > 0 && total >= level->ExpToNextLevel;
  if (levelsUp) GetLevelUpReward(self->ExpLevel + 1);
  // The module is given a whole user record, so values that do not change here are copied over
  // from the present user.
  auto user = MakeRef<protos::User>();
  user->uid = self->Uid;
  user->level = levelsUp ? self->ExpLevel + 1 : self->ExpLevel;
  user->exp = levelsUp ? total - level->ExpToNextLevel : total;
  user->isChangedExp = true;
  user->isLevelUp = levelsUp;
  user->isPay = -1;
  user->instanceId = self->InstanceId;
  // Two levels are kept apart: the account's level comes from ExpLevel, the age level from Level.
  user->ageLevel = self->Level;
  user->bindAppleGcId = self->BindAppleGameCenterId;
  users->LocalUpdateData({user}, dispatchEvent);
}

// The table's entries have no type, so each is rewritten with its prefix before it is booked: 8_40
// among the currencies becomes 0_8_40. A level without a row gives nothing.
void GuideDataManager::GetLevelUpReward(int level) {
  const Ref<AccountLevelUp_Data> row = AccountLevelUp_Data::Get(level);
  if (!row) return;
  for (const auto& [cid, count] : RewardEntries(row->RewardItem))
    UpdateItemData(Format("1_{0}_{1}", cid, count), true, true);
  for (const auto& [cid, count] : RewardEntries(row->RewardCurrencies))
    UpdateItemData(Format("0_{0}_{1}", cid, count), true, true);
}

// Farm plots

// The device keeps what was sown, plot by plot and crop by crop: recording the whole field as
// wheat would sow plots the player never touched and turn any other seed into wheat, and
// forgetting the whole field at a reaping would take away the crops still growing.
void GuideDataManager::CreateFarm(const std::vector<Ref<protos::PlantCrop>>& planted) {
  std::vector<Ref<protos::PlantCrop>> crops;
  // The clock's value is in milliseconds, as the factory's end time shows by adding seconds times
  // 1000 to it; crops store seconds.
  const int64_t now = TimeUtil::GetServerSeconds() / 1000;
  for (const auto& sown : planted) {
    auto crop = crops.emplace_back(MakeRef<protos::PlantCrop>());
    crop->sid = sown->sid;
    crop->CropCid = sown->CropCid;
    crop->st = now;
    crop->et = now + kPlotGrowSeconds;
  }
  const auto plots = GameApp::Resolve<IPlantDataModule>();
  plots->LocalUpdateData(crops);
  RecordLocalCrops(crops);
  // Counts the sowing once, however many plots it covered.
  SavePlantNum2Local();
  // The plots hear their module's changes, which a server's reply would have announced.
  Game::Event().Dispatch(LocalMessageType::EVENT_UPDATE, {}, plots);
}

// Takes only the reaped plots out of the module and the store. When the last crop goes,
// SaveFarmData2Local writes an empty text and IsExitFarming turns false.
void GuideDataManager::RemoveFarm(const std::vector<std::string>& reaped) {
  const auto plots = GameApp::Resolve<IPlantDataModule>();
  plots->LocalRemoveData(reaped);
  auto crops = LocalCrops();
  std::erase_if(crops, [&](const auto& crop) {
    return std::ranges::find(reaped, crop->sid) != reaped.end();
  });
  SaveFarmData2Local(crops);
  Game::Event().Dispatch(LocalMessageType::EVENT_REMOVE, reaped, plots);
}

void GuideDataManager::UpdateFarmState(const std::vector<std::string>& sidList) {
  // Lets the change through a single time; later calls do nothing, even if the first matched no
  // plot.
  if (std::exchange(hasCreate, true)) return;
  std::vector<Ref<protos::PlantCrop>> crops;
  for (const auto& sown : LocalCrops()) {
    if (std::ranges::find(sidList, sown->sid) == sidList.end()) continue;
    // The new record leaves st and et unset. RecordLocalCrops puts it in place of the timed one,
    // so the waiting time does not come back at the next start.
    auto crop = crops.emplace_back(MakeRef<protos::PlantCrop>());
    crop->sid = sown->sid;
    crop->CropCid = sown->CropCid;
  }
  RecordLocalCrops(crops);
  GameApp::Resolve<IPlantDataModule>()->LocalUpdateData(crops);
  Game::Event().Dispatch(protos::PlantSpeedUpWithGuide_C::kId);
}

std::vector<Ref<protos::PlantCrop>> GuideDataManager::LocalCrops() const {
  return DecodeList<protos::PlantCrop>(GetLocalData(FarmDataKey));
}

// Replaces by sid and leaves the other plots alone: with a and b stored, a changed b and a new c
// give a, the new b, and c.
void GuideDataManager::RecordLocalCrops(const std::vector<Ref<protos::PlantCrop>>& changed) {
  auto crops = LocalCrops();
  for (const auto& crop : changed) {
    std::erase_if(crops, [&](const auto& earlier) { return earlier->sid == crop->sid; });
    crops.push_back(crop);
  }
  SaveFarmData2Local(crops);
}

// Factories

void GuideDataManager::SetFactoryInfo(const std::string& buildingSid, int repairFinishCid) {
  const Ref<Build_buliding> row = Build_buliding::Get(repairFinishCid);
  // A building whose row has no slots is not a factory and gets no factory record.
  if (!row || row->MakeMax <= 0) return;
  auto factory = MakeRef<protos::FactoryBuildingNewData>();
  factory->building_sid = buildingSid;
  factory->gridData = EmptySlots(*row);
  GameApp::Resolve<IFactoryDataModule>()->UpdateState(factory, true);
}

// Plays the server's part for one step at a factory: puts the step into the first slot, books what
// it gives or costs, lets the current task know and returns the reply that the server would have
// sent.
Ref<protos::FactoryBuildingNewUpdateData_S> GuideDataManager::BuildingHandle(
    int itemId, int behaver, int, const std::string& buildingSid, int targetId) {
  auto reply = MakeRef<protos::FactoryBuildingNewUpdateData_S>();
  const Ref<Build_buliding> row = FactoryRow(buildingSid);
  const Ref<Goods_goods> goods = Goods_goods::Get(itemId);
  // The reply then goes back without factory data, and neither the goods nor the task are touched.
  if (!row || row->MakeMax <= 0) {
    Log::Warning(fmt::format("the guide's factory {} has no slots", buildingSid));
    return reply;
  }
  const auto action = static_cast<BoxBehave>(behaver);
  // The slots are built anew from the table at each call, so nothing of their earlier state is
  // carried over. Only the first one takes part in the step.
  auto slots = EmptySlots(*row);
  const auto& first = slots.front();
  // The first slot starts as one in production; the branches below change just what differs for
  // their action.
  first->item_id = itemId;
  first->start_date = TimeUtil::GetServerSeconds();
  first->cow_state = static_cast<int>(BakeryBoxState::GuideProductState);
  if (action == BoxBehave::Get) {
    first->cow_state = static_cast<int>(BakeryBoxState::UnlockState);
  } else if (action == BoxBehave::GuideJoinIn) {
    const int seconds = goods ? static_cast<int>(goods->NeedTime) : 0;
    // Slot times are in milliseconds, so a NeedTime of 30 ends 30000 after the start. The 64-bit
    // factor keeps the product from overflowing an int.
    first->end_date = TimeUtil::GetServerSeconds() + int64_t{seconds} * 1000;
  } else if (action == BoxBehave::GuidePayForTimerEnd) {
    first->cow_state = static_cast<int>(BakeryBoxState::GuideWaitingReceive);
  } else if (action == BoxBehave::GuiPayForTimerEndCost1) {
    first->cow_state = static_cast<int>(BakeryBoxState::GuideWaitingReceive);
    first->start_date = first->end_date = 0;
  }
  if (goods && goods->ReplaceVi > 0)
    reply->assets.push_back(
        MakeAssets(static_cast<int>(AssetsType::Currency), kVigor, goods->ReplaceVi));
  // This action costs 1 of currency 2 and does not count towards the task, so checkMainTaskStatus
  // is left out for it.
  if (action == BoxBehave::GuiPayForTimerEndCost1) {
    UpdateCurrencyData("0_2_1", false);
  } else {
    if (action == BoxBehave::Get) {
      // This target is paid out as vigor; other targets go to the player's goods, one at a time,
      // with the item's experience.
      if (targetId == YanMaiZhouId) {
        UpdateCurrencyData(Format("0_{0}_{1}", kVigor, kYanMaiZhouVigor), true);
      } else {
        UpdateItemData(Format("1_{0}_1", targetId), true, true);
        const Ref<Item_items> item = Item_items::Get(targetId);
        if (item && item->exp > 0) {
          UpdateUserData(item->exp, true);
          reply->assets.push_back(
              MakeAssets(static_cast<int>(AssetsType::Currency), kExperience, item->exp));
        }
      }
    }
    // Follows the booking of the goods, because it may finish the last task and send the summary
    // with the balances.
    checkMainTaskStatus(targetId, behaver);
  }
  auto factory = MakeRef<protos::FactoryBuildingNewData>();
  factory->building_sid = buildingSid;
  // The name first refers into slots, so it must not be used after this move.
  factory->gridData = std::move(slots);
  GameApp::Resolve<IFactoryDataModule>()->UpdateState(factory, false);
  reply->factoryBuildingInfos = factory;
  return reply;
}

// Orders

void GuideDataManager::CreateOrderData(int Level) {
  auto board = MakeRef<protos::Order>();
  board->Grid = DefaultGrids<protos::OrderGrid>(Level);
  GameApp::Resolve<OrderDataModule>()->LocalOrderUpdate(board);
}

void GuideDataManager::CreateBeachMarketData(int Level) {
  auto board = MakeRef<protos::OrderElves>();
  board->Grid = DefaultGrids<protos::OrderElvesGrid>(Level);
  GameApp::Resolve<BeachMarketDataModule>()->LocalOrderUpdate(board);
  // The stored copy is what LoadFarmRegionsFactoriesAndBoards gives back to the module at the next
  // login.
  SaveBeachMarket2Local(board);
}

void GuideDataManager::CreateHardCodeOrderData() {
  const auto module = GameApp::Resolve<OrderDataModule>();
  // The order on the old board has to be settled before the update below, which brings a new order
  // with the same id 1.
  SettleFirstOrder(*module);
  auto board = MakeRef<protos::Order>();
  board->Grid.push_back(GridOf<protos::OrderGrid>(kFixedOrder));
  module->LocalOrderUpdate(board);
}

void GuideDataManager::CreateHardCodeBeachMarketData() {
  const auto module = GameApp::Resolve<BeachMarketDataModule>();
  // Here too the goods of the present order are taken and its reward given before the fixed board
  // arrives.
  SettleFirstOrder(*module);
  auto board = MakeRef<protos::OrderElves>();
  board->Grid.push_back(GridOf<protos::OrderElvesGrid>(kFixedOrder));
  module->LocalOrderUpdate(board);
  SaveBeachMarket2Local(board);
}

// The map

void GuideDataManager::UpdateTileData(int regionId) {
  Log::Debug(" the unlock tile regionId is {0}", regionId);
  Log::Guard([&] {
    // Only regions 10001 and 10002 have texts; for another region the changes are empty and just
    // the opening at the end takes place.
    const MapUnlockItem changes = RegionChanges(regionId);
    const auto tiles = GameApp::Resolve<ITileDataModule>();
    const auto buildings = GameApp::Resolve<IBuildingDataModule>();
    // Removals go before updates, so that something named in both is there afterwards.
    if (const auto removed = DecodeList<protos::TilePK>(changes.RemoveTile); !removed.empty())
      tiles->LocalRemoveData(removed);
    if (const auto sids = local_store::DecodeTexts(changes.RemoveBuilding); !sids.empty()) {
      buildings->LocalRemoveData(sids);
      // Without this record the buildings would return at the next login, when the island is built
      // again from its base list.
      SaveRemoveBuildingData2Local(sids);
    }
    if (const auto changed = DecodeList<protos::Tile>(changes.UpdateTile); !changed.empty())
      tiles->LocalUpdateData(changed, true);
    if (const auto changed = DecodeList<protos::Building>(changes.UpdateBuilding);
        !changed.empty()) {
      buildings->LocalUpdateData(changed, false);
      SaveUpdateBuildingData2Local(changed);
    }
    auto opened = MakeRef<protos::UnlockTile>();
    opened->isClear = false;
    // Names the region opened now and not those opened before.
    opened->cids = {regionId};
    GameApp::Resolve<IRegionDataModule>()->LocalUpdateData(opened);
  });
}

// The module shows the repaired buildings now; the stored records let GetLocalBuildingList put
// them in place of the base ones at the next login.
void GuideDataManager::UpdateBuildingByRepair(
    const std::vector<Ref<protos::Building>>& updateBuildings) {
  GameApp::Resolve<IBuildingDataModule>()->LocalUpdateData(updateBuildings, false);
  SaveUpdateBuildingData2Local(updateBuildings);
}

// Takes the buildings away for now and for later logins. A sid recorded here stays away, since a
// changed record with the same sid does not bring it back in GetLocalBuildingList.
void GuideDataManager::RemoveBuildings(const std::vector<std::string>& sids) {
  Log::Debug(" the remove list is {0}", local_store::EncodeTexts(sids));
  GameApp::Resolve<IBuildingDataModule>()->LocalRemoveData(sids);
  SaveRemoveBuildingData2Local(sids);
}

}  // namespace thornvale
