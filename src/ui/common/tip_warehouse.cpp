// The part of Tip that answers a full warehouse.

#include <algorithm>

#include "activities/warehouse_card/ware_house_free_dom.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/base/text.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/warehouse_room.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "navigation/skip.h"
#include "orders/order_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kPaidWarehouseRuinCid = 802001;
constexpr int kOrderBuildingCid = 822101;
// The time in which the camera gets to a building.
constexpr float kPointingSeconds = 1;

// Null when no world is current, so callers test the result before using it.
Handle<Node> FindBuilding(int cid) {
  const Handle<World> world = World::Current();
  return world ? world->GetBuildingGameObject(cid) : Handle<Node>();
}

Ref<BuildingModel> FindModel(int cid) {
  const Handle<Node> building = FindBuilding(cid);
  return building ? building->GetInChildren<BuildingEvent>()->GetModel() : nullptr;
}

// The arrow points at once and the view opens a second later. The delayed call outlives this
// function, so it holds the view name and argument by value.
void PointAtThenOpen(int cid, std::string view, Payload arg = {}) {
  ArrowHelper::Handle_To_Ground_Only(cid, ArrowSetting::DelayedTimeSetting(kPointingSeconds), true);
  DelayedCall(kPointingSeconds, {kNoOwner, [view, arg] { OpenView(view, arg); }});
}

// Waits as long as PointAtThenOpen does, so that the text does not appear while the camera is
// still moving.
void ToastLater(std::string key) {
  DelayedCall(kPointingSeconds, {kNoOwner, [key] { Tip::TL(key); }});
}

// Opens `view`, unless the cost lacks what only the warehouse gifts sell.
void OfferGiftOrOpen(const std::string& cost, const std::string& view, Ref<BuildingModel> model) {
  // An empty cost or "0" opens nothing at all, neither the gift nor the view.
  if (Trim(cost).empty() || cost == "0") return;
  const int brickGift = PurchaseIdGiftTYPE::JinzhuanGift();
  const int keyGift = PurchaseIdGiftTYPE::JinyaoshiGift();
  // Only the two gift items are checked: a need of 5 with 3 owned counts as lacking. Other missing
  // materials do not keep the view from opening.
  const bool lacksGift = std::ranges::any_of(CoverToMultassetsT(cost), [&](const auto& part) {
    return (part.id == brickGift || part.id == keyGift) &&
           Game::DataItem()->getItemNumById(part.id) < part.count;
  });
  if (!lacksGift) {
    OpenView(view, model);
    return;
  }
  const bool namesBricks = cost.find(std::to_string(brickGift)) != std::string::npos;
  Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(namesBricks ? brickGift : keyGift);
}

}  // namespace

// With countdown days left, nothing happens and confirmCb is not called. Otherwise it runs only
// when WeakGuide has led the player somewhere; its last resort, GuideHandle, returns false and
// leaves the reaping dialog open.
void Tip::CommonWareHouseFullTip(Callback<> confirmCb) {
  if (Injected<WareHouseFreeDomDataModule>()->CountDownDays() > 0) return;
  OverTakeWareHouseCountAdd();
  if (!WeakGuide()) return;
  confirmCb();
  Game::UI()->CloseView("dialog_farm_reap");
}

void Tip::OverTakeWareHouseCountAdd() {
  // The later guide is asked first, so once "baocang" is complete the result is 3 whatever the
  // state of "baocang_2".
  const int times = Game::Guide()->CheckGuideIsCompleted("baocang")     ? 3
                    : Game::Guide()->CheckGuideIsCompleted("baocang_2") ? 2
                                                                        : 1;
  // Set from the guides and not added up, so repeated calls give the same number.
  WareHouseSpace::GetOverTakeTime() = times;
  if (times > 1) WareHouseSpace::HasOverTakeWareHouse() = true;
}

// The enum name is the storage key, so renaming a value would lose what players have saved under
// it.
bool Tip::GetWareHouseOverGuide(WarehouseOverGuideType overguideType) {
  return Game::Storage()->UserLoad<bool>(EnumName(overguideType));
}

// Marks a stage as done, which makes WeakGuide pass over it from then on.
void Tip::SetWareHouseOverGuide(WarehouseOverGuideType overguideType) {
  using enum WarehouseOverGuideType;
  const bool madeRoom =
      overguideType == WarehouseOver_CellItem || overguideType == WarehouseOver_Order;
  TL(madeRoom ? "bangcang_piaozi_02" : "bangcang_piaozi_01");
  Game::Storage()->UserSave(EnumName(overguideType), true);
}

// Tries the stages in a fixed order: free upgrade, warehouse view, orders. It does not mark them
// as done, so the same stage comes up again until SetWareHouseOverGuide is called for it.
bool Tip::WeakGuide() {
  using enum WarehouseOverGuideType;
  // The saved flag is read first, so the model is looked up only if the stage is still open; it is
  // filled in by the time the body uses it.
  if (Ref<BuildingModel> warehouse;
      !GetWareHouseOverGuide(WarehouseOver_UpFree) && isCanUpWarehouse(warehouse)) {
    SkipAndOpenWareHouse(warehouse);
    return true;
  }
  if (!GetWareHouseOverGuide(WarehouseOver_CellItem)) {
    OpenView("WareHouseView");
    return true;
  }
  // Needs an order that can be completed and a building to point at; failing either, the player
  // gets the general advice.
  if (!GetWareHouseOverGuide(WarehouseOver_Order) &&
      Injected<OrderDataModule>()->GetCanCompletedOrderCount() >= 1 &&
      FindBuilding(kOrderBuildingCid)) {
    PointAtThenOpen(kOrderBuildingCid, "OrderView");
    return true;
  }
  GuideHandle();
  return false;
}

// The toast is shown in every case. After it, a running guide or a successful GotoWareHouse ends
// the advice; otherwise the first branch that applies is taken.
void Tip::GuideHandle() {
  TL("tip_warehouseIsFull");
  if (Game::Guide()->HasGoingGuide() || Skip::Helper()->GotoWareHouse()) return;
  if (Skip::Helper()->SkipMajorCityBuildingCanUpLvCostBagMat()) {
    ToastLater("Use_Item_Reduce_Inventory");
  } else if (const Ref<BuildingModel> paid = FindModel(kPaidWarehouseCid)) {
    // Goes by the cost of the upgrade, so the player gets either the upgrade view or the gift that
    // the cost calls for.
    popupGiftOrBuildUp(BuildUpdate_data::Get(paid->UpgradeRowId())->StuffList, paid);
  } else if (FindBuilding(kPaidWarehouseRuinCid)) {
    OpenView("WareHouseView", 1);
    ToastLater("bangcang_piaozi_02");
  }
}

// Fills `model` even when it returns false, so a set model alone does not mean that an upgrade is
// possible.
bool Tip::isCanUpWarehouse(Ref<BuildingModel>& model) {
  model = FindModel(kFreeWarehouseCid);
  // A warehouse whose upgrade is being built cannot start on another.
  if (!model || Injected<BuildingUpdataDataModuleImp>()->IsInUpgrade(model->sid)) return false;
  // The row must lead to a next one, and the level counts inclusively: a row that needs 20 admits
  // level 20 and refuses 19.
  const auto row = BuildUpdate_data::Get(model->UpgradeRowId());
  return row && row->NextId > 0 &&
         Injected<IUserDataModule>()->GetSelfUser()->Level >= row->NeedPeoLev;
}

void Tip::SkipAndOpenWareHouse(Ref<BuildingModel> buildingmodel) {
  PointAtThenOpen(kFreeWarehouseCid, "BuildUp", buildingmodel);
}

// A NextId of 0 marks the last level, so null means that no further upgrade exists.
Ref<BuildUpdate_data> Tip::GetNextUpdateDate(Ref<BuildUpdate_data> curdata) {
  return curdata && curdata->NextId != 0 ? BuildUpdate_data::Get(curdata->NextId) : nullptr;
}

// Prices in diamonds what the player lacks for an upgrade. The row must not be null.
int Tip::NeedConsumeDiamond(Ref<BuildUpdate_data> curUpdateData) {
  int total = 0;
  for (const AssetsEntry& part : CovertToMultAssets(curUpdateData->StuffList)) {
    int diamonds = 0;
    if (part.type == AssetsType::Item) {
      // Needing 10 and owning 7 of an item worth 2 diamonds gives 3 * 2 = 6.
      const int lacking = part.count - Game::DataItem()->getItemNumById(part.id);
      diamonds = Item_items::Get(part.id)->diamond * lacking;
    } else if (part.type == AssetsType::Currency && part.id != 0) {
      const auto currency = static_cast<CurrencyType>(part.id);
      const int lacking = part.count - Game::DataCurrency()->GetCurrencyNum(currency);
      diamonds = Game::DataCurrency()->GetSourceDiWithOtherCurrency(currency, lacking);
    }
    // Owning more than needed makes the amount negative; the floor of 0 keeps a surplus of one
    // material from paying for another.
    total += std::max(diamonds, 0);
  }
  return total;
}

void Tip::popupGiftOrBuildUp(const std::string& stuffstr, Ref<BuildingModel> buildingmodel) {
  OfferGiftOrOpen(stuffstr, "BuildUp", std::move(buildingmodel));
}

void Tip::popupGiftOrRepair(const std::string& stuffstr, Ref<BuildingModel> buildingmodel) {
  OfferGiftOrOpen(stuffstr, "RepairBuildingView", std::move(buildingmodel));
}

void Tip::OpenWareHouseExceedView() { OpenView("WareHouseExceedView"); }

}  // namespace thornvale
