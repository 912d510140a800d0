/*
 * Copies a building's server record into local fields and back, and answers questions on skins,
 * costs and upgrades from those fields, the tables and what the player owns. The idle flag is the
 * one field that a record may not overwrite: a mark set in the editor wins until the server
 * agrees, the layout is saved or the server's word is taken. The cost checks count what was
 * already handed in as paid.
 */
#include "buildings/building_data.h"

#include "buildings/building_data_module.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/constants/c_const.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/time_util.h"
#include "farm/factory/goods_catalogue.h"
#include "guide/guide_data_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"
#include "tables/BuildUpdate.h"
#include "tables/BuildingLock.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// Compared with the upgrade record's BuildState, while the next constant belongs to the repair
// record's buildingState.
constexpr int kUpgrading = 2;
constexpr int kHandingIn = 3;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

bool Lists(const std::vector<Ref<protos::Assets>>& assets, int id) {
  return std::ranges::any_of(assets, [id](const auto& asset) { return asset->AssetsCid == id; });
}

std::vector<AssetsEntry> UnlockCost(int cid) {
  // A kind with no lock row costs nothing, which the callers see as an empty list.
  const auto lock = BuildingLock_tile::Get(cid);
  return lock ? CovertToMultAssets(lock->expend) : std::vector<AssetsEntry>();
}

// The diamonds that would make up for what the player lacks; nothing if that cannot be bought.
std::optional<int> PriceOfShortfall(const AssetsEntry& need) {
  // Needing 5 and owning 3 at 4 diamonds each gives 8. A price of 0 in the table means that the
  // item cannot be bought, so any shortfall of it gives nothing rather than 0.
  if (need.type == AssetsType::Item) {
    const int missing = need.count - Game::DataItem()->getItemNumById(need.id);
    if (missing <= 0) return 0;
    const int price = Item_items::Get(need.id)->diamond;
    return price == 0 ? std::nullopt : std::optional(missing * price);
  }
  // Assets that are neither items nor currency count as no shortfall.
  if (need.type != AssetsType::Currency) return 0;
  const CurrencyType currency{need.id};
  const int missing = need.count - Game::DataCurrency()->GetCurrencyNum(currency);
  return missing > 0 ? Game::DataCurrency()->GetSourceDiWithOtherCurrency(currency, missing) : 0;
}

}  // namespace

void BuildingData::UpdateData(const protos::Building& data) {
  cid = data.cid;
  sid = data.sid;
  x = data.x;
  y = data.y;
  isTurn = data.turnFlag == 1;
  level = data.level;
  // Goes through the editor's mark instead of setting isIdle outright.
  KeepTheEditorsIdle(data.idle == 1);
  // A record without an owner is taken as the player's own.
  uid = data.uid != 0 ? data.uid : Injected<IUserDataModule>()->UiD;
  skinId = data.skinId;
  skinOtherIds = {data.skinOtherId, data.skinOtherId2, data.skinOtherId3, data.skinOtherId4,
                  data.skinOtherId5};
  InstanceID = data.instanceId;
  BuildingState = data.budilgingState;
  BuildingRepair = data.repairItem;
  delTime = data.delTime;
}

// Put back as the server has it, it follows the server again: a mark left would hold it against
// the server's next word, stored or standing, for good.
void BuildingData::SetIdleInTheEditor(bool flag) {
  isIdle = flag;
  // If the server has it standing, storing it sets the mark to true; taking it out again matches
  // the server and clears the mark.
  _idleInTheEditor = flag == _idleOnTheServer ? std::nullopt : std::optional(flag);
}

void BuildingData::SavedByTheEditor() {
  // Takes isIdle as it stands for the server's value, so later records are compared with what was
  // saved.
  _idleOnTheServer = isIdle;
  _idleInTheEditor.reset();
}

void BuildingData::FollowTheServer() {
  _idleInTheEditor.reset();
  isIdle = _idleOnTheServer;
}

// A record that the server sends for another reason while the editor has the building stored or
// taken out of the box keeps that, or the box would lose a stored building that has left the
// island, or show one that stands again.
void BuildingData::KeepTheEditorsIdle(bool idleOnTheServer) {
  _idleOnTheServer = idleOnTheServer;
  // With a mark of true, a record saying false leaves the building stored. One saying true drops
  // the mark, and a later false is then obeyed.
  if (_idleInTheEditor == idleOnTheServer) _idleInTheEditor.reset();
  isIdle = _idleInTheEditor.value_or(idleOnTheServer);
}

Ref<protos::Building> BuildingData::ToProtosBuilding() const {
  const auto data = MakeRef<protos::Building>();
  data->cid = cid;
  data->sid = sid;
  data->x = x;
  data->y = y;
  // The flags go out as 1 or 0, which UpdateData reads back by comparing with 1.
  data->turnFlag = isTurn;
  data->level = level;
  data->idle = isIdle;
  data->uid = uid;
  data->skinId = skinId;
  data->skinOtherId = skinOtherIds[0];
  data->skinOtherId2 = skinOtherIds[1];
  data->skinOtherId3 = skinOtherIds[2];
  data->skinOtherId4 = skinOtherIds[3];
  data->skinOtherId5 = skinOtherIds[4];
  data->instanceId = InstanceID;
  data->budilgingState = BuildingState;
  data->repairItem = BuildingRepair;
  return data;
}

bool BuildingData::BuildingMuGongWu() const { return cid == CConst::BuildingIds::Farm_MuGongWu; }
bool BuildingData::BuildingFangzhiwu() const { return cid == CConst::BuildingIds::Farm_ShaLaWu; }

int BuildingData::GetSkinNum(int bskid) const {
  // The main skin adds 1 when it matches: main 7 with extras 7, 0, 7, 0, 0 gives 3 for skin 7.
  return (skinId == bskid) + static_cast<int>(std::ranges::count(skinOtherIds, bskid));
}

int BuildingData::GetSkinPos(int bskid) const {
  // For skin 7, extras 7, 9, 7, 7, 7 give slot 2, the last that holds another skin. If all five
  // are 7 already, it stays at slot 1.
  int lastOther = 1;
  for (int slot = 1; slot <= kExtraSkinSlots; ++slot) {
    const int skin = skinOtherIds[slot - 1];
    if (skin == 0) return slot;
    if (skin != bskid) lastOther = slot;
  }
  return lastOther;
}

int BuildingData::GetVitExpend() const {
  int energy = 0;
  for (const AssetsEntry& entry : UnlockCost(cid)) {
    // The cost may mix several kinds of asset; only the Vi entries are added up.
    if (entry.Is(CurrencyType::Vi)) energy += entry.count;
  }
  return energy;
}

AssetsEntry BuildingData::GetUnlockAsset() const {
  const std::vector<AssetsEntry> cost = UnlockCost(cid);
  return cost.empty() ? AssetsEntry() : cost.front();
}

ExpendInfo BuildingData::GetUnlockExpend() const {
  const auto lock = BuildingLock_tile::Get(cid);
  return lock ? GetExpendInfo(*lock) : ExpendInfo();
}

bool BuildingData::IsUnlockEnough() const {
  const auto lock = BuildingLock_tile::Get(cid);
  // Without a lock row the answer is no, even if the building carries a repair cost of its own.
  if (!lock) return false;
  for (AssetsEntry need : CovertToMultAssets(
           BuildingRepair.empty() ? lock->OnSceneBuildingRepairExpend : BuildingRepair)) {
    // What was handed in has left the warehouse, and is needed no more.
    if (HasSubmit(need.id)) continue;
    // The count has to be adjusted for the row and level before it is priced, or the shortfall
    // would be measured against the raw table number.
    need.count = Game::DataItem()->CaculateNeedNumByUnlockParams(need.count, lock, level);
    const std::optional<int> price = PriceOfShortfall(need);
    // One entry that falls short is enough to fail, whether diamonds could make up for it or not.
    if (!price || *price > 0) return false;
  }
  return true;
}

bool BuildingData::HasSubmit(int itemId) const {
  const GuideDataManager& guide = GuideDataManager::Instance();
  // The guide answers alone when its local task check fails; otherwise only a repair record in the
  // handing-in state counts.
  if (!guide.CheckLocalTaskInfo()) return guide.GetSubmit(cid, itemId);
  const auto repair = Injected<IRepairBuildingDataModule>()->Get(sid);
  return repair && repair->buildingState == kHandingIn && Lists(repair->assets, itemId);
}

std::vector<Ref<Goods_goods>> BuildingData::GetProduceGoods(bool isEnabled) const {
  std::vector<Ref<Goods_goods>> goods = PlantDataModule::Get()->GetCanMakeGoodesListByBuildId(cid);
  if (isEnabled) std::erase_if(goods, [](const auto& row) { return row->PeoLev > PlayerLevel(); });
  return goods;
}

bool BuildingData::IsEnableToLevelUp() const {
  // The level is read from the module's record with this sid, not from this object, so a building
  // the module does not hold gives false. Cid 1203 at level 4 looks up row 12034.
  const Ref<BuildingData> current = BuildingDataModule()->GetBuilding(sid);
  const auto row = current ? BuildUpdate_data::Get(current->UpgradeRowId()) : nullptr;
  if (!row || row->NextId <= 0 || row->NeedPeoLev > PlayerLevel()) return false;

  const auto upgrade = Injected<BuildingUpdataDataModuleImp>()->Get(sid);
  if (upgrade && upgrade->BuildState == kUpgrading) {
    // Once an upgrade is running, its end time alone decides, and the materials are not looked at.
    return TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(upgrade->UpdataEndTime)) < 1;
  }
  return std::ranges::all_of(ExpendInfo(row->StuffList).GetAssets(true),
                             [&](const AssetsEntry& need) {
                               // A material already handed in to the upgrade counts as met
                               // whatever the stock; the others need the full count in hand. An
                               // empty list passes.
                               return (upgrade && upgrade->ContainAssets(need.id)) ||
                                      DataManager::GetPropCount(need.type, need.id) >= need.count;
                             });
}

}  // namespace thornvale
