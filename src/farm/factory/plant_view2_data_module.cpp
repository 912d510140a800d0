/*
 * Carries out the player's actions on factory slots and shows what comes back.
 * SeverUpdateFieldState is the way in: a collect may first be held back by MayCollect, then the
 * action goes to the server or, when CheckLocalTaskInfo is false, is answered by the guide. Both
 * ways hand the new factory state to UpdateState first, then call the callback and send the
 * refresh message, and end in ShowAnswer. Rewards shown while the guide runs are kept in
 * guide_dropAssetsList until a later event drops them.
 */
#include "farm/factory/plant_view2_data_module.h"

#include <cmath>

#include "config/item_cfg.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "farm/asset_messages.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/farm_analytics.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "protos/factory.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Goods.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

using Reply = Ref<protos::FactoryBuildingNewUpdateData_S>;

constexpr char kFactoryView[] = "PlantView2";
// The energy food whose first collect the cap lets through while its task runs.
constexpr int kFirstEnergyFood = 46010021;

void CloseFactoryView() { Game::UI()->CloseView(kFactoryView); }

// Such goods pay CurrencyType::Vi in place of an item, so the cap applies to them and warehouse
// room does not.
bool IsFood(const Goods_goods& goods) { return goods.ReplaceVi > 0; }

// The item row that says whether the goods take warehouse room: its own, or its product's.
bool NeedsRoom(const Goods_goods& goods) {
  // The goods' own row decides, even against an item reward: with isWareHouseCount 0 no room is
  // needed. With no row at all, an item reward needs room and goods without a reward do not.
  const std::optional<PropInfo> reward = GetRewardInfo(goods);
  Ref<Item_items> row = Item_items::Get(goods.DefineID);
  if (!row && reward) row = Item_items::Get(reward->GetPropId());
  if (row) return row->isWareHouseCount == 1;
  return reward && reward->GetAssetType() == AssetsType::Item;
}

void Drop(const std::vector<Ref<protos::Assets>>& assets, Vec3 from) {
  if (assets.empty()) return;
  DropHelper::Drop(DropSetting(assets).From(Vec2(from.x, from.y), PosType::World), {});
}

}  // namespace

void PlantView2DataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::CC_GUIDE_FACTION_GUIDESPEED,
            {this, &PlantView2DataModule::OnGuideSpeedUp});
  BindEvent(LocalMessageType::OnApplicationPause,
            {this, &PlantView2DataModule::OnApplicationPause});
  BindEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_IS_SHOW_COSTSTATE,
            {this, &PlantView2DataModule::OnGuideCostState});
  BindEvent(LocalMessageType::LoginSuccessful, {this, &PlantView2DataModule::OnLoginSuccessful});
  BindEvent(LocalMessageType::CC_FOOD_HUDDROP_ITEM, {this, &PlantView2DataModule::OnGuideDrop});
}

void PlantView2DataModule::SeverUpdateFieldState(Ref<FactoryFieldData> fieldData, BoxBehave state,
                                                 int goodsId, Vec3 worldPos, OnReply callback,
                                                 bool istip, AssetsList payAssets,
                                                 AssetsList getAssets) {
  // Collects made while the guide runs skip these limits. MayCollect can show a tip and use up the
  // first-food exception, so it is asked just once per collect.
  if (state == BoxBehave::Get && !GuideRuns() && !MayCollect(goodsId)) return;
  if (!fieldData || goodsId < 0) return;
  // payAssets and getAssets go to the server alone; the local answer does not take them.
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    SendToServer(std::move(fieldData), state, goodsId, worldPos, std::move(callback), istip,
                 payAssets, getAssets);
  } else {
    AnswerLocally(std::move(fieldData), state, goodsId, worldPos, std::move(callback), istip);
  }
}

void PlantView2DataModule::SeverUpdateFieldState(Ref<FactoryFieldData> fieldData, BoxBehave state,
                                                 const Ref<Goods_goods>& goods, Vec3 worldPos,
                                                 OnReply callback, bool istip) {
  if (goods)
    SeverUpdateFieldState(std::move(fieldData), state, goods->DefineID, worldPos,
                          std::move(callback), istip);
}

void PlantView2DataModule::SeverUpdateFieldState(const RedTipFactoryData& redtipdata, Vec3 worldPos,
                                                 const std::string&) {
  const auto factory =
      Injected<IFactoryDataModule>()->GetFactoryBuildDataById(redtipdata.build_sid);
  if (!factory) return;
  // Matched by grid_index and not by position, as the number is a rank that changes when the slots
  // are sorted.
  const auto slot = std::ranges::find_if(factory->fieldList, [&](const auto& field) {
    return field->gridData->grid_index == redtipdata.field_index;
  });
  if (slot == factory->fieldList.end()) return;
  const Ref<Goods_goods> goods = GetGoodsByFieldData(*slot);
  if (!goods) return;
  // istip makes ShowAnswer return before its own drop, so the reward is dropped from here.
  const auto fly = [goods, worldPos](const Reply& reply, const Ref<thornvale::FactoryBuildData>&) {
    if (!IsFood(*goods)) Drop(reply->assets, worldPos);
  };
  SeverUpdateFieldState(*slot, BoxBehave::Get, goods->DefineID, worldPos, {this, fly}, true);
}

bool PlantView2DataModule::MayCollect(int goodsId) const {
  const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
  if (!goods) return true;
  // checkFirstGetVi comes before the cap test and has a lasting effect: the first collect of
  // kFirstEnergyFood uses up the exception even while the cap is not reached.
  if (IsFood(*goods) && !checkFirstGetVi(*goods) && Game::DataCurrency()->IsOutOfMaxViThreeRate()) {
    Tip::T(Game::Localize("Maincityreminder_food_1"));
    return false;
  }
  // The warehouse is asked last, and just for goods that need room, so a full one does not stop
  // food.
  return IsFood(*goods) || !NeedsRoom(*goods) ||
         !WareHouseSpace::WareHouseIsFull(&CloseFactoryView);
}

void PlantView2DataModule::SendToServer(Ref<FactoryFieldData> fieldData, BoxBehave state,
                                        int goodsId, Vec3 worldPos, OnReply callback, bool istip,
                                        const AssetsList& payAssets, const AssetsList& getAssets) {
  protos::FactoryBuildingNewUpdateData_C request;
  // PassBy7503Factory finds the slot by this number and then may put sort_index in its place.
  request.gridIndex = fieldData->gridData->grid_index;
  request.buildingSid = fieldData->buildingID;
  request.itemId = goodsId;
  request.behaver = static_cast<int>(state);
  for (const auto& asset : payAssets)
    request.payAssets.push_back(
        MakeAssets(static_cast<AssetsType>(asset->AssetsType), asset->AssetsCid, asset->AssetsNum));
  request.getAssets = getAssets;
  // The values are captured by copy, as the answer may come after this call has returned.
  // UpdateState comes first so that the listeners and the callback find the new slots.
  const auto answered = [this, state, goodsId, worldPos, callback, istip](const Reply& reply) {
    const auto factory =
        Injected<IFactoryDataModule>()->UpdateState(reply->factoryBuildingInfos, true);
    Broadcast(LocalMessageType::RefreshPlantView2Botton, state);
    callback(reply, factory);
    ShowAnswer(state, goodsId, worldPos, istip, reply);
  };
  NetManager::Post(request, {this, answered});
}

void PlantView2DataModule::AnswerLocally(Ref<FactoryFieldData> fieldData, BoxBehave state,
                                         int goodsId, Vec3 worldPos, OnReply callback, bool istip) {
  // For goods that yield an item the guide is given the item's id as the target, otherwise the
  // goods id itself.
  int targetId = goodsId;
  if (const Ref<Goods_goods> goods = Goods_goods::Get(goodsId)) {
    const std::optional<PropInfo> reward = GetRewardInfo(*goods);
    if (reward && reward->GetAssetType() == AssetsType::Item) targetId = reward->GetPropId();
  }
  const Reply reply = GuideDataManager::Instance().BuildingHandle(goodsId, static_cast<int>(state),
                                                                  fieldData->gridData->grid_index,
                                                                  fieldData->buildingID, targetId);
  const auto factory =
      Injected<IFactoryDataModule>()->UpdateState(reply->factoryBuildingInfos, true);
  callback(reply, factory);
  Broadcast(LocalMessageType::RefreshPlantView2Botton, state);
  if (state == BoxBehave::Get) {
    const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
    // ShowAnswer reports food only while CheckLocalTaskInfo holds, which it did not when this path
    // was chosen, so the report is made here. Goods 12 named Bread are sent as 12_Bread from here
    // and as 12Bread from there.
    if (goods && IsFood(*goods)) ReportFoodEaten(goodsId, reply, "_");
    if (goods && goods->ReplaceVi == 0) Drop(reply->assets, worldPos);
  }
  ShowAnswer(state, goodsId, worldPos, istip, reply);
}

void PlantView2DataModule::ShowAnswer(BoxBehave state, int goodsId, Vec3 worldPos, bool istip,
                                      const Reply& reply) {
  const Ref<Goods_goods> goods = Goods_goods::Get(goodsId);
  if (state == BoxBehave::Get && goods && IsFood(*goods) &&
      GuideDataManager::Instance().CheckLocalTaskInfo())
    ReportFoodEaten(goodsId, reply, "");
  // Tips show their own rewards. With the factory view closed, a collect is still shown and other
  // actions are not.
  if (istip || (!Game::UI()->IsOpened(kFactoryView) && state != BoxBehave::Get)) return;
  if (GuideRuns()) {
    // Held back until OnGuideDrop drops them.
    guide_dropAssetsList = reply->assets;
  } else if (!goods || goods->ReplaceVi < 1) {
    Drop(reply->assets, worldPos);
  }
  Broadcast(LocalMessageType::RefreshPlantView2Right);
}

void PlantView2DataModule::ReportFoodEaten(int goodsId, const Reply& reply, const char* separator) {
  Game::Sdk()->AnalyticsTrigger(AE_Restaurant_Feed{
      .Feed_type = FeedType(AE_Restaurant_Feed_Type::Eat, "_吃饭"),
      .Feed_Content = Format("{0}{1}{2}", goodsId, separator, UIUtil::GetGoodsName(goodsId))});
  Broadcast(LocalMessageType::FoodBuildingEat, reply);
}

bool PlantView2DataModule::IsEnoughMaterials(const std::string& stuffLst) {
  // An empty recipe needs nothing and gives true, and entries that are neither item nor currency
  // are passed over.
  for (const AssetsEntry& need : RecipeAssets(stuffLst)) {
    if (need.type == AssetsType::Item && Game::DataItem()->getItemNumById(need.id) < need.count)
      return false;
    if (need.type != AssetsType::Currency) continue;
    const auto currency = static_cast<CurrencyType>(need.id);
    // The discount module's test is an extra one: this currency still has to pass the balance test
    // below.
    if (currency == CurrencyType::Di &&
        !Game::Data().ExpendDiscount->isEnoughNeedDiamond(need.count))
      return false;
    if (Game::DataCurrency()->GetCurrencyNum(currency) < need.count) return false;
  }
  return true;
}

Ref<Goods_goods> PlantView2DataModule::GetGoodsByFieldData(const Ref<FactoryFieldData>& fieldData) {
  // A freed slot has item_id 0 and so gives null.
  if (!fieldData || fieldData->gridData->item_id < 1) return nullptr;
  return Goods_goods::Get(fieldData->gridData->item_id);
}

void PlantView2DataModule::CollectExp(const std::string&, const Goods_goods& productgoods,
                                      Vec3 worldPos, int extra) {
  // A goods without an item row of its own earns nothing, rather than the last goods' rate.
  const Ref<Item_items> item = Item_items::Get(productgoods.DefineID);
  // The rate per unit is rounded up before it is multiplied by the reward's count: extra 1 and exp
  // 5 give 10, and a count of 3 earns 30. It is stored even when nothing is earned, so that no old
  // rate remains.
  collectExpNum = item ? static_cast<int>(std::ceil((extra + 1.0) * item->exp)) : 0;
  worldpos = worldPos;
  const std::optional<PropInfo> reward = GetRewardInfo(productgoods);
  const int amount = (reward ? reward->GetCount() : 0) * collectExpNum;
  if (amount <= 0) return;
  Game::DataCurrency()->AddCurrency(CurrencyType::Ex, amount, {});
  DropHelper::Drop(
      DropSetting(CurrencyType::Ex, amount).From(Vec2(worldPos.x, worldPos.y), PosType::World), {});
}

std::string PlantView2DataModule::GetIconByGoodID(int goodID) {
  const Ref<Goods_goods> goods = Goods_goods::Get(goodID);
  if (!goods) return {};
  // The row's own icon wins; the reward's icon stands in when it is empty.
  if (!goods->ProductionIcon.empty()) return goods->ProductionIcon;
  const std::optional<PropInfo> reward = GetRewardInfo(*goods);
  return reward ? reward->GetIcon() : std::string();
}

std::string PlantView2DataModule::GetIconByItemID(int itemID) {
  const Ref<Item_items> item = Item_items::Get(itemID);
  return item ? item->icon : std::string();
}

int PlantView2DataModule::GetCountByGoodID(int goodID) {
  const Ref<Goods_goods> goods = Goods_goods::Get(goodID);
  const std::optional<PropInfo> reward = goods ? GetRewardInfo(*goods) : std::nullopt;
  return reward ? reward->GetCountHave() : 0;
}

std::vector<Ref<ItemData>> PlantView2DataModule::GetNeedBuyItem(const std::string& needGoods) {
  return Game::DataItem()->GetNeedBuyItem(needGoods);
}

std::vector<Ref<ItemData>> PlantView2DataModule::GetNeedRemoveItem(const std::string& needGoods) {
  return Game::DataItem()->GetRemoveItems(needGoods);
}

std::string PlantView2DataModule::GetTimeStr(int time) {
  // time is in seconds, and hours stay in the minutes: 65 gives 01:05, 600 gives 10:00 and 3600
  // gives 60:00. A time below 600 is one with fewer than ten minutes.
  const int minutes = time / 60;
  const int seconds = time % 60;
  return Format("{0}:{1}", Format(time < 600 ? "0{0}" : "{0}", minutes),
                Format(seconds < 10 ? "0{0}" : "{0}", seconds));
}

bool PlantView2DataModule::checkFirstGetVi(const Goods_goods& goods) {
  if (goods.ItemID != kFirstEnergyFood) return false;
  const auto storage = Game::Storage();
  // The mark is saved before the task is looked at, so the first call uses up the exception even
  // if the task is completed and the result is false. Later calls for the same user find the mark
  // and give false.
  if (storage->UserHas(StorageTag::FirstUseViGoods)) return false;
  storage->UserSave(StorageTag::FirstUseViGoods, std::string("1"));
  return Injected<IMainTaskModule>()->GetTaskStatus(goods.taskId) != MainTaskStatus::Completed;
}

void PlantView2DataModule::OnGuideSpeedUp(const EventObject& event) {
  // The event carries the building's cid as text; std::stoi throws if it is not a number.
  const int cid = std::stoi(event.Data<std::string>());
  for (const auto& [sid, factory] : Injected<IFactoryDataModule>()->FactoryBuildDic()) {
    if (factory->cid != cid || factory->fieldList.empty()) continue;
    const Ref<FactoryFieldData> first = factory->fieldList.front();
    // Just the first slot of a matching factory is sped up, and only while it holds a guide
    // production. ended tells the guide once the new state has been applied.
    if (!first->Is(BakeryBoxState::GuideProductState)) continue;
    const auto ended = [](const Reply&, const Ref<thornvale::FactoryBuildData>&) {
      Broadcast(LocalMessageType::CC_GUIDE_FACTION_GUIDESPEEDEND);
    };
    SeverUpdateFieldState(first, BoxBehave::GuidePayForTimerEnd, first->gridData->item_id, Vec3(0),
                          {kNoOwner, ended});
  }
}

void PlantView2DataModule::OnApplicationPause(const EventObject& event) {
  // false means that the app has come back, and the clock has gone on meanwhile.
  if (!event.Data<bool>()) Injected<IFactoryDataModule>()->RefreshFront();
}

void PlantView2DataModule::OnGuideCostState(const EventObject& event) {
  GuideShowCost = std::stoi(event.Data<std::string>());
}

// A value set by the guide must not carry over into the next login.
void PlantView2DataModule::OnLoginSuccessful() { GuideShowCost = 0; }

void PlantView2DataModule::OnGuideDrop() {
  // The guide's assets start from the world origin rather than from the factory.
  if (!guide_dropAssetsList.empty()) Drop(guide_dropAssetsList, Vec3(0));
}

}  // namespace thornvale
