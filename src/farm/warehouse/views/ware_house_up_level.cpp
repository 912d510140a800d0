/*
 * Runs the popup that upgrades one warehouse building. Opening it stores the building and its
 * upgrade row, from which the button's label, the material cells and the red mark are worked out.
 * Confirming checks the row and the player's level again, offers to pay for what is missing, then
 * closes the popup and posts the request. Each material cell can also buy its own shortage with
 * diamonds; after a purchase it refreshes itself and the popup's button. The popup closes itself
 * when the building data reports a change.
 */
#include "farm/warehouse/views/ware_house_up_level.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/constants/c_const_enums.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "farm/warehouse/warehouse_capacity_cache.h"
#include "farm/warehouse/warehouse_report.h"
#include "farm/warehouse/warehouse_room.h"
#include "farm/warehouse/warehouse_space.h"
#include "navigation/skip.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "tables/WareHouse.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WareHouseUPLevel";
constexpr char kRedSid[] = "noSid";
// The red number is 2 when the upgrade can be made now, 1 when materials are short but the
// warehouse is full, and 0 otherwise.
constexpr int kUpgradable = 2;
constexpr int kWorthAMark = 1;
constexpr int kWarehouseTag = static_cast<int>(CConst::BuildingTag::WareHouse);

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

void CloseWarehouseViews() {
  BaseUIView::CloseView(kView);
  BaseUIView::CloseView("WareHouseView");
}

// What the warehouses will hold, this one at its next level. The bought room is left out.
std::optional<int> RoomAfterUpgrade(const BuildingModel& model) {
  // The two failures differ for RefreshUI: without a next row it leaves the button as it is, while
  // a capacity that is no number gives 0 and an empty label.
  const auto next = FindWarehouseRow(WareHouse_ware::All(), model.cid, model.level + 1);
  if (!next) return std::nullopt;
  const auto own = TryParseInt(next->capacity);
  if (!own) return 0;
  int room = *own;
  for (const auto& other : BuildingDataModule()->GetBuildingsByTag(kWarehouseTag)) {
    // This building is skipped by sid, or its present room would be added to its next one. With
    // 300 at the next level and another warehouse of 200, the result is 500.
    if (other && other->sid != model.sid) room += WarehouseRoom(other->cid, other->level);
  }
  return room;
}

// A need of another type cannot be looked up, so it counts as held just when it asks for nothing.
bool Holds(const AssetsEntry& need) {
  switch (need.type) {
    case AssetsType::Item:
      return Game::DataItem()->getItemNumById(need.id) >= need.count;
    case AssetsType::Currency:
      return Game::DataCurrency()->GetCurrencyNum(need.id) >= need.count;
    default:
      return need.count <= 0;
  }
}

}  // namespace

void WareHouseUPLevel::InitUI() {
  uplevItemArr.clear();
  for (const auto& child : Find("Materials")->Children()) {
    uplevItemArr.push_back(child->GetOrAdd<WareHouseView_UpLevItemScript>());
  }
  OnClick("LevelUPcloseButton", {this, &WareHouseUPLevel::LevelUPCloseButtonHandler});
  OnClick("LevelUPButtonInAlert", {this, &WareHouseUPLevel::confirmCallback});
}

void WareHouseUPLevel::onOpen(const Payload& arg) {
  buildingmodel = arg.As<BuildingModel>();
  // Both fields have to be set before the calls below: the refreshes read the row, and the red
  // number reads the building's sid.
  UpLevelData = BuildUpdate_data::Get(buildingmodel->UpgradeRowId());
  RefreshUI();
  RefreshData();
  RegistRed(RedConst::main_ui_wareHouseup, {this, &WareHouseUPLevel::onSetBuildingLeveupRedNum},
            kRedSid);
  RedManager::Instance().SetRedCallBack(RedConst::main_ui_wareHouseup,
                                        {this, &WareHouseUPLevel::onBuildingLeveup}, kRedSid);
  // Lets this opening send its one request, as the flag stays set after an earlier upgrade.
  _isClickLevelUpBtn = false;
  // The building's level or state has changed under the popup.
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, [this] { CloseView(); }}, BuildingDataModule());
}

void WareHouseUPLevel::RefreshUI() {
  const auto label = Find<Text>("LevelUPButtonInAlertText");
  // No row, or a row without a next one, means that no further level exists. This test comes first
  // because the level check reads the row.
  if (!UpLevelData || UpLevelData->NextId < 1) {
    SetTips(label, "62");
    return SetGrey(true);
  }
  if (PlayerLevel() < UpLevelData->NeedPeoLev) {
    SetTips(label, "7", UpLevelData->NeedPeoLev);
    return SetGrey(true);
  }
  const auto room = RoomAfterUpgrade(*buildingmodel);
  if (!room) return;
  *room > 0 ? SetTips(label, "74", *room) : SetContent(label, "");
  SetGrey(false);
}

// Greys the button's picture and nothing more; confirmCallback tests the row and the level again
// for itself.
void WareHouseUPLevel::SetGrey(bool grey) { SetGray(Find<Image>("LevelUPButtonInAlert"), grey); }

void WareHouseUPLevel::RefreshData() {
  const auto stuff =
      UpLevelData ? CovertToMultAssets(UpLevelData->StuffList) : std::vector<AssetsEntry>{};
  // An upgrade without materials leaves the cells as they stand.
  if (stuff.empty()) return;
  for (size_t i = 0; i < uplevItemArr.size(); ++i) {
    const auto& cell = uplevItemArr[i];
    // With four cells and two materials, the last two cells are hidden.
    if (i >= stuff.size()) {
      cell->GetNode()->SetActive(false);
      continue;
    }
    const AssetsEntry& need = stuff[i];
    if (need.type != AssetsType::Item && need.type != AssetsType::Currency) return;
    cell->GetNode()->SetActive(true);
    if (need.type == AssetsType::Item) {
      cell->SetData(Game::DataItem()->GetItemDataById(need.id), need.count);
    } else {
      const auto currency = static_cast<CurrencyType>(need.id);
      cell->SetData(currency, Game::DataCurrency()->GetCurrencyNum(currency), need.count);
    }
  }
}

void WareHouseUPLevel::confirmCallback() {
  PlayNormalUIBtnSound();
  Click("LevelUPButtonInAlert_升级按钮");
  if (!UpLevelData || UpLevelData->NextId < 1) return;
  if (PlayerLevel() < UpLevelData->NeedPeoLev) {
    return Tip::T(Game::Localize("7", UpLevelData->NeedPeoLev));
  }
  // With nothing missing the upgrade goes straight on. Otherwise the player is asked to cover the
  // shortage: success leads to the same upgrade, and refusal or failure closes the popup.
  const auto missing = GetNotEnoughAssets(CovertToMultAssets(UpLevelData->StuffList));
  if (missing.empty()) return TryUpBuildLevel();
  TryPayNotEnoughAssets(missing,
                        {this, [this](bool covered) { covered ? TryUpBuildLevel() : CloseView(); }},
                        true, "BuildUp");
}

void WareHouseUPLevel::TryUpBuildLevel() {
  // Both paths of confirmCallback end here, and the flag lets one request through for each
  // opening.
  if (std::exchange(_isClickLevelUpBtn, true)) return;
  // Holds the building on its own, as the popup is closed before the request is filled in.
  const Ref<BuildingModel> model = buildingmodel;
  LevelUPCloseButtonHandler();
  protos::FactoryBuildingUpTime_C request;
  request.sid = ParseInt(model->sid);
  NetManager::Post(request);
}

void WareHouseUPLevel::LevelUPCloseButtonHandler() {
  PlayNormalUIBtnSound();
  CloseView();
  RedManager::Instance().Refresh(RedConst::main_ui_wareHouse);
}

int WareHouseUPLevel::onSetBuildingLeveupRedNum(const std::string&) const {
  // Looks the building up again by sid, so the number follows its current level and not the one
  // stored at opening.
  const auto building = BuildingDataModule()->GetBuilding(buildingmodel->sid);
  const auto row = building ? BuildUpdate_data::Get(building->UpgradeRowId()) : nullptr;
  if (!row || row->NextId <= 0 || PlayerLevel() < row->NeedPeoLev) return 0;
  // An empty material list passes this test, so such an upgrade counts as ready once the row and
  // the level allow it.
  if (std::ranges::all_of(CovertToMultAssets(row->StuffList), Holds)) return kUpgradable;
  return WareHouseSpace::WareHouseIsFull({}, false) ? kWorthAMark : 0;
}

void WareHouseUPLevel::onBuildingLeveup(const RedNode& node) {
  // A number of 1 is left out here: inside the popup the mark means that the upgrade can be made
  // now.
  Find("RedImage")->SetActive(node.pointNum == kUpgradable);
}

// Returns how many are missing: 3 owned of 10 needed gives 7, and 12 of 10 gives 0. The same
// number is kept in needBuyNum for the purchase.
int WareHouseView_UpLevItemScript::SetData(const Ref<ItemData>& data, int need) {
  Wire();
  itemData = data;
  _currencyType = CurrencyType::UnKnow;
  needNum = need;
  needBuyNum = 0;
  LoadSprite(Find<Image>("Bg/Icon"), data->localItemData->icon);
  const int owned = data->itemNum;
  SetContent(Find<Text>("Bg/numText"), UIUtil::GetColorStr(owned, need));
  if (owned < need) needBuyNum = need - owned;
  ShowShortage(owned < need, Injected<IItemService>()->ItemCanPay(data->id));
  Find("Bg/fangdajing")->SetActive(true);
  return needBuyNum;
}

int WareHouseView_UpLevItemScript::SetData(CurrencyType currencyType, int have, int need) {
  Wire();
  // A null itemData marks the cell as one for a currency; the click, purchase and refresh methods
  // all choose their way by it.
  itemData = nullptr;
  _currencyType = currencyType;
  needNum = need;
  needBuyNum = have < need ? need - have : 0;
  LoadSprite(Find<Image>("Bg/Icon"), currencyType);
  SetContent(Find<Text>("Bg/numText"), UIUtil::GetColorStr(have, need));
  ShowShortage(have < need, true);
  Find("Bg/fangdajing")->SetActive(false);
  return need;
}

void WareHouseView_UpLevItemScript::Wire() {
  OnClick("Bg/Icon", {this, &WareHouseView_UpLevItemScript::IconButtonHandler});
  OnClick("Bg/fangdajing", {this, &WareHouseView_UpLevItemScript::IconButtonHandler});
  OnClick("Bg/buyButton", {this, &WareHouseView_UpLevItemScript::buyButtonHandler});
}

// A material that is short and cannot be bought shows neither the tick image nor the buy button.
void WareHouseView_UpLevItemScript::ShowShortage(bool isShort, bool canBuy) {
  Find("Bg/enoughImage")->SetActive(!isShort);
  Find("Bg/buyButton")->SetActive(isShort && canBuy);
}

void WareHouseView_UpLevItemScript::IconButtonHandler() {
  PlayNormalUIBtnSound();
  Click("WareHouseUPLevel_ItemIcon_仓库升级item点击");
  // The warehouse views close just when the skip reports that it leads somewhere. A currency cell
  // has no item, so its icon does no more than the sound and the report.
  if (itemData && Skip::Helper()->SkipWithItemId(itemData->id, true, true, false))
    CloseWarehouseViews();
}

void WareHouseView_UpLevItemScript::buyButtonHandler() {
  PlayNormalUIBtnSound();
  itemData ? TryToBuyItem() : TryToBuyCurrency();
  Click("buyButtonHandler_购买按钮");
}

void WareHouseView_UpLevItemScript::TryToBuyItem() {
  // When the player has silenced the question for today, the purchase goes ahead without the
  // confirm popup.
  if (BuyCommonMng::IsSilencedToday()) return PayItemWithDiamonds();
  // The price covers the whole shortage: 7 missing at 5 diamonds each cost 35.
  const int price = itemData->localItemData->diamond * needBuyNum;
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < price) {
    return Tip::CommonDiamondTip(price, {kNoOwner, CloseWarehouseViews});
  }
  BuyCommonMng::ShowBuyCommonItemUI(
      {.Title = Game::LocalizationService()->GetRawString("51"),
       .CurrencyType = CurrencyType::Di,
       .BuyitemList = {MakeRef<ItemData>(itemData->id, needBuyNum)},
       .BtnAction = {this, &WareHouseView_UpLevItemScript::PayItemWithDiamonds},
       .JumpAction = {kNoOwner, [] {
                        // The jump leads away from the upgrade, so the building's own popup is
                        // closed along with the warehouse views.
                        CloseWarehouseViews();
                        BaseUIView::CloseView("BuildUp");
                      }}});
}

void WareHouseView_UpLevItemScript::PayItemWithDiamonds() {
  Injected<IItemService>()->PayItem(CurrencyType::Di, itemData->id, needBuyNum,
                                    {this, [this](bool paid, int, int) {
                                       if (paid) success();
                                     }});
}

// A currency takes two steps where an item takes one: the diamonds are paid first, and the
// currency is added once that has succeeded. The price is captured for the button, so the amount
// paid is the one checked and not a later quote.
void WareHouseView_UpLevItemScript::TryToBuyCurrency() {
  const int price = Game::DataCurrency()->GetSourceDiWithOtherCurrency(_currencyType, needBuyNum);
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < price) {
    return Tip::CommonDiamondTip(price, {kNoOwner, CloseWarehouseViews});
  }
  BuyCommonItemViewData data{.Title = Game::LocalizationService()->GetRawString("51"),
                             .CurrencyType = CurrencyType::Di,
                             .BtnAction = {this, [this, price] { PayCurrencyWithDiamonds(price); }},
                             .JumpAction = {kNoOwner, CloseWarehouseViews}};
  data.Currencies.emplace(_currencyType, needBuyNum);
  BuyCommonMng::ShowBuyCommonItemUI(data);
}

void WareHouseView_UpLevItemScript::PayCurrencyWithDiamonds(int price) {
  Game::DataCurrency()->Pay(CurrencyType::Di, price, true, {this, [this](bool paid) {
                                                              if (paid) AddBoughtCurrency();
                                                            }});
}

void WareHouseView_UpLevItemScript::AddBoughtCurrency() {
  Game::DataCurrency()->AddCurrency(
      _currencyType, needBuyNum,
      {this, [this](bool added) {
         // The drop is shown from the material's icon after the currency has really been added.
         if (!added) return;
         DropHelper::Drop(
             DropSetting(std::vector{AssetsEntry::OfCurrency(_currencyType, needBuyNum)})
                 .From(Vec2(Find("Bg/Icon")->Position())));
         success();
       }});
}

void WareHouseView_UpLevItemScript::success() {
  // The popup may have closed while the purchase was under way, so it is looked up again and
  // skipped if absent.
  if (const auto view = FindOpenView<WareHouseUPLevel>()) view->RefreshUI();
  const int owned = itemData ? Game::DataItem()->getItemNumById(itemData->id)
                             : Game::DataCurrency()->GetCurrencyNum(_currencyType);
  SetContent(Find<Text>("Bg/numText"), UIUtil::GetColorStr(owned, needNum));
  // The whole shortage was bought, so the need counts as met without another comparison.
  ShowShortage(false, false);
  if (itemData) Log::Guard([] { ReportWarehouse(false); });
}

}  // namespace thornvale
