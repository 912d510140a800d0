/*
 * Shows the goods a player holds by tab, sells them, and leads on to the buildings that give more
 * room. onOpen draws the room line and binds the events, then builds the tabs and selects one; a
 * selected tab runs OnToggleChange, which remembers its goods type and passes the result of
 * GetItemList to UpdateData. A sale goes from OpenCellTips through the number panel to
 * OnSwitchItemNumCallBack, and the reply reaches cellSuccess, whose event redraws the room. The
 * go-to functions use no view state, because the view is closed before the camera sets off.
 */
#include "farm/warehouse/views/ware_house_view.h"

#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "activities/warehouse_card/ware_house_free_dom_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/red/mine_red_manager.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "core/constants/c_const_enums.h"
#include "core/game_app.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/views/ware_house_cells.h"
#include "farm/warehouse/warehouse_report.h"
#include "farm/warehouse/warehouse_room.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/analyse_data_module.h"
#include "guide/arrow_helper.h"
#include "net/net_manager.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/item.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "tables/WareHouse.h"
#include "ui/common/confirm/switch_num_view.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/inner_panel.h"
#include "ui/view_kit.h"
#include "util/widget_extensions.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr char kView[] = "WareHouseView";
constexpr char kSellPanel[] = "SwitchNumView";
constexpr char kAllTypes[] = "-1";
constexpr int kPointAtGood = 1;
constexpr int kReady = 2;  // A red state: can be paid for with what is held.
constexpr float kCameraSeconds = 0.5f;

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// False for a null model, for a level without a table row, and for a top level, whose row has no
// positive NextId.
bool CanUpgrade(const Ref<BuildingModel>& model) {
  const auto row = model ? BuildUpdate_data::Get(model->UpgradeRowId()) : nullptr;
  return row && row->NextId > 0;
}

// A building that is not there gives 0, which can't be mistaken for kReady, so callers need no
// check of their own.
int RedStateOf(int cid, int (*redState)(const std::string&)) {
  const auto building = BuildingDataModule()->GetBuildingByCid(cid);
  return building ? redState(building->sid) : 0;
}

// Away from home no warehouse stands on the island, and the room is the one that home's hold.
int RoomHeld() {
  const int warehouse = static_cast<int>(CConst::BuildingTag::WareHouse);
  const bool oneStandsHere = !BuildingDataModule()->GetBuildingsByTag(warehouse).empty();
  return oneStandsHere ? CountWarehouseRoom() : WareHouseSpace::GetWareHouseSumCapacity();
}

// The callback goes to the camera move, so what it opens waits for the move instead of appearing
// over the old spot.
void MoveTo(const Ref<BuildingModel>& model, Callback<> then) {
  CameraController::Instance()->SmoothMove(
      BuildingUtils::GetBuildingCenterWorldPos(model->cellPos, model->cid), kCameraSeconds,
      std::move(then));
}

// Whether a warehouse is left to build higher: the free one below its top level, the grand one's
// base still to build, or the grand one below its top level.
bool AnyWarehouseToEnlarge() {
  // The base counts by merely standing there, whatever its upgrade row says, while the other two
  // must have a next level.
  return CanUpgrade(WarehouseModel(kFreeWarehouseCid)) || WarehouseModel(kPaidWarehouseBaseCid) ||
         CanUpgrade(WarehouseModel(kPaidWarehouseCid));
}

// The callback holds the model itself and names no owner, since the view that asked may already be
// closed when the move ends.
void MoveToAndUpgrade(const Ref<BuildingModel>& model) {
  MoveTo(model, {kNoOwner, [model] { OpenView("BuildUp", model); }});
}

// Both conditions matter: the item has to count towards the warehouse, and its deal field has to
// be 0.
bool IsSellable(const Item_items& row) { return row.isWareHouseCount > 0 && row.deal == 0; }

// Children without a WareHouseToggle are left out, so positions here count tabs only. They match
// _wareHouseToggleModel because SetToggles adds one tab per row in the same order.
std::vector<Handle<WareHouseToggle>> Tabs(Handle<Node> group) {
  std::vector<Handle<WareHouseToggle>> tabs;
  for (const auto& child : group->Children()) {
    if (const auto tab = child->Get<WareHouseToggle>()) tabs.push_back(tab);
  }
  return tabs;
}

}  // namespace

void WareHouseView::InitUI() {
  // The rows are copied once, so that SetToggles and AutoSelect walk the same list in the same
  // order.
  _wareHouseToggleModel.assign(WareHouse_toggle::All().begin(), WareHouse_toggle::All().end());
  OnClick("closeButton", {this, &WareHouseView::closeButtonHandler});
  OnClick("clickCloseTipImage", {this, &WareHouseView::clickCloseTipImageHandler});
  OnClick("skipButton", {this, &WareHouseView::skipButtonHandler});
  OnClick("tipButton", {this, &WareHouseView::OpenExceedView});
  OnClick("NormalBtn", {this, &WareHouseView::OnNormalClick});
  OnClick("VipBtn", {this, &WareHouseView::OnVipClick});
  OnClick("BuyBtn", {this, &WareHouseView::OnBuyClick});
}

void WareHouseView::onOpen(const Payload& arg) {
  SetScrolling(true);
  ReportWarehouse(false);
  SetTips(Find<Text>("skipBtnText"), "2");
  Analyse_DataModule::SaveAnalyzeUIEnterCount(getName());
  setTips();
  ShowCardButtons();
  RefreshUI();

  // Bound to the item data alone, so that a change in what is held redraws both the list and the
  // room line.
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, &WareHouseView::OnItemsChanged},
            Game::DataItem());
  BindEvent(LocalMessageType::EVENT_UPDATE, {this, [] {}}, BuildingDataModule());
  BindEvent(LocalMessageType::CC_WAREHOUSE_CELLITEM, {this, &WareHouseView::RefreshUI});
  // OpenCellTips stops the list from scrolling; this event lets it move again once the number
  // panel has gone.
  BindEvent(LocalMessageType::CloseSwitchNumView, {this, [this] { SetScrolling(true); }});
  BindEvent(LocalMessageType::TouchScreen, {this, [] { TipControlExtension::CloseTip(); }});

  // The tabs have to exist before AutoSelect, which looks them up under TabGroup and switches one
  // on.
  SetToggles();
  AutoSelect(arg.GetOr<int>(0) == kPointAtGood);
}

void WareHouseView::onClose() {
  // The number panel is a view of its own and would outlast this one. The arrow is left alone
  // while a guide is going, as the guide may be the one using it.
  CloseView(kSellPanel);
  if (!Game::Guide()->HasGoingGuide()) CloseView("WorkNodeView_ArrowGuide2");
  BasePopup::onClose();
}

void WareHouseView::RefreshUI() {
  // With 120 in use and room for 200 the line ends in "120/200"; a boundless warehouse shows "MAX"
  // in place of both numbers.
  const std::string room =
      WarehouseIsBoundless()
          ? std::string("MAX")
          : Format("{0}/{1}", Game::DataItem()->CurWareHouseCapacity(), RoomHeld());
  SetContent(Find<Text>("desc"), Game::Localize("ui_volume") + room);
  RedManager::Instance().Refresh(RedConst::farm_wareHouse);
}

void WareHouseView::SetToggles() {
  for (const auto& row : _wareHouseToggleModel) {
    const auto tab = AddItem<WareHouseToggle>(TogglePath, Find("TabGroup"));
    tab->SetData(row, {this, &WareHouseView::OnToggleChange});
    tab->SelfToggle->SetGroup(Find<ToggleGroup>("TabGroup"));
    // Each tab starts off silently, so that building the row fills no list; the first choice is
    // left to AutoSelect.
    tab->SelfToggle->SetOnSilently(false);
  }
}

void WareHouseView::AutoSelect(bool pointAtGood) {
  if (_wareHouseToggleModel.empty()) return;
  // A full warehouse asks for the arrow even when the argument did not, until the guide for it has
  // been recorded.
  if (WareHouseSpace::WareHouseIsFull({}, false) &&
      !Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_CellItem2)) {
    pointAtGood = true;
  }
  const auto tabs = Tabs(Find("TabGroup"));
  // Without pointAtGood the loop is never entered and the first tab opens. Otherwise the first tab
  // with a sellable good wins: if tab 0 has none and tab 1 has one, tab 1 opens. When no tab has
  // one, the first opens without an arrow.
  for (size_t tab = 0; pointAtGood && tab < _wareHouseToggleModel.size(); ++tab) {
    const auto goods = GetItemList(_wareHouseToggleModel[tab]->GoodsType);
    const auto good = std::ranges::find_if(goods, [](const auto& item) {
      return item->localItemData && IsSellable(*item->localItemData);
    });
    if (good == goods.end() || tab >= tabs.size()) continue;
    // The tab is switched on first, because that fills the list in which PointAtGood then looks
    // for the good. The good is passed by id, since its place in goods is not its place in the
    // sorted list.
    tabs[tab]->SetFirstToggle();
    StartRoutine(PointAtGood((*good)->id));
    return;
  }
  tabs.front()->SetFirstToggle();
}

// The list is sorted by count, so the arrow looks the good up among the cells.
Task<> WareHouseView::PointAtGood(int goodId) {
  // The wait gives the newly chosen tab time to lay out its cells. An empty list, or a good that
  // no active cell shows, ends the routine without an arrow.
  co_await Delay(0.5f);
  const auto list = Find<RecyclingList>("AllScroll");
  if (!list || list->Count() == 0) co_return;
  Log::Debug("小手开启 genieWishCiew  ");
  const Handle<Node> cell = CellOf(goodId);
  if (!cell) co_return;
  ArrowHelper::Handle_To_UI_Only(cell, PointerAtAGood(), kView);
  if (!Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_CellItem2))
    cell->Get<WareHouseView_ItemScript>()->WareHouseIsFullShowHandler();
}

Handle<Node> WareHouseView::CellOf(int goodId) const {
  const auto list = Find<RecyclingList>("AllScroll");
  if (!list) return {};
  for (const auto& cell : list->Cells()) {
    const auto script = cell->Get<WareHouseView_ItemScript>();
    // Reused cells can be inactive and still hold the good they showed last, so a match counts
    // only on an active cell.
    if (script && script->Shows(goodId) && cell->ActiveSelf()) return cell;
  }
  return {};
}

// The number panel is closed because its good may not be in the new list. OnItemsChanged comes
// through here too, so a change in the items held also closes an open panel and turns scrolling
// back on.
void WareHouseView::OnToggleChange(const std::string& goodsType) {
  _curSelectItemType = goodsType;
  CloseView(kSellPanel);
  SetScrolling(true);
  UpdateData(GetItemList(goodsType));
}

std::vector<Ref<ItemData>> WareHouseView::GetItemList(const std::string& goodsType) const {
  std::vector<Ref<ItemData>> goods;
  const auto append = [&goods](int type) {
    std::ranges::copy(Game::DataItem()->getItemListByType(static_cast<ItemType>(type)),
                      std::back_inserter(goods));
  };
  // The type is a comma-separated list: "1,3" gives the goods of type 1, then those of type 3.
  // Parts that are not numbers are passed over, and a type named twice brings its goods twice.
  for (const std::string& part : Split(goodsType, ',')) {
    // This test comes before the parsing, as "-1" is also a valid number and would be looked up as
    // a type.
    if (part == kAllTypes) {
      for (const ItemType type : Utility::GetInventoryItemTypes()) append(static_cast<int>(type));
    } else if (const auto type = TryParseInt(part)) {
      append(*type);
    }
  }
  return goods;
}

void WareHouseView::UpdateData(std::vector<Ref<ItemData>> list) {
  // The largest counts first; among equal counts the goods keep one order from opening to opening.
  std::ranges::sort(list, [](const Ref<ItemData>& a, const Ref<ItemData>& b) {
    // Negating the count puts large counts first while cid still rises. Counts 5, 9, 5 with cids
    // 30, 10, 20 come out as cids 10, 20, 30.
    return std::pair(-a->itemNum, a->cid) < std::pair(-b->itemNum, b->cid);
  });
  // Stored before Show, because a cell is told only its index, which refers to this order.
  curTypeItemList = std::move(list);
  Find<RecyclingList>("AllScroll")
      ->Show(static_cast<int>(curTypeItemList.size()),
             {this, [](Handle<Node> cell, int index) {
                // A cell gets its script on first use and keeps it when it is reused for another
                // index.
                cell->GetOrAdd<WareHouseView_ItemScript>()->ScrollCellIndex(index);
              }});
}

// Goods that arrive or leave while the view is open, as a harvest's do, change the room in use
// too; a room line drawn only at the opening and after a sale would count what was held then.
void WareHouseView::OnItemsChanged() {
  OnToggleChange(_curSelectItemType);
  RefreshUI();
}

void WareHouseView::SetScrolling(bool vertical) {
  if (const auto scroll = Find<ScrollView>("AllScroll")) scroll->vertical = vertical;
}

void WareHouseView::OpenCellTips(const Ref<ItemData>& itemdata, Vec3 position) {
  Click("OpenCellTips_物品点击按钮");
  // Scrolling stops while the panel is up, since the panel is placed by the position of the cell
  // and would not follow it.
  SetScrolling(false);
  auto panel = FindOpenView<SwitchNumView>();
  // An open panel is reused for the next good, and its callback is set only when it is first
  // opened.
  if (!panel) {
    panel = OpenView<SwitchNumView>();
    panel->SetCellBtnCallBack({this, &WareHouseView::OnSwitchItemNumCallBack});
  }
  panel->UpdateData(Vec2(position), itemdata, CurrencyType::Co);
}

void WareHouseView::OnSwitchItemNumCallBack(int itemId, int number) {
  Click("WareHouseView_ItemScriptClick_CellTips_SellBtn_物品出售按钮");
  const auto good = Game::DataItem()->GetItemDataById(itemId);
  // Nothing is sent for a good that is no longer held or for a number out of range: with 5 held, 1
  // to 5 pass, while 0 and 6 stop here.
  if (!good || good->itemNum < number || number < 1) return;
  protos::SellItem_C request;
  request.uid = Injected<IUserDataModule>()->UiD;
  request.itemId = good->id;
  request.num = number;
  // The good and the number are captured with the request, so the reply pays for what was sold
  // even if the player has picked another good since.
  NetManager::Post(request, {this, [this, good, number](const Ref<protos::SellItem_S>& reply) {
                               cellSuccess(reply->successful, good, number);
                             }});
}

void WareHouseView::cellSuccess(bool successful, Ref<ItemData> itemData, int number) {
  if (!successful) return;
  // Three units at a price of 20 drop 60 coins. The count held is not lowered here; the list
  // follows when the item data reports its update.
  const int coins = number * itemData->localItemData->price;
  DropHelper::Drop(DropSetting(std::vector{AssetsEntry::OfCurrency(CurrencyType::Co, coins)}));
  DispatchEvent(LocalMessageType::CC_WAREHOUSE_CELLITEM, itemData);
}

void WareHouseView::setTips() {
  const auto panel = Find("WareHouseGotoTip");
  panel->SetActive(false);
  int index = 0;
  for (const auto& child : panel->Children()) {
    // The index grows only for children that carry a WareHouseGotoItem, so decorations in the
    // panel leave no gaps in the numbering.
    if (const auto entry = child->Get<WareHouseGotoItem>()) entry->SetData(panel, index++);
  }
}

void WareHouseView::OnNormalClick() {
  if (!Utility::IsMajorCityScene()) return Tip::TL("wareHouseUpgradeTipsInInstance");
  Click("OnNormalClick_升级");
  // Asked before CloseView, so that a refusal leaves the player in the open window.
  if (SaidNothingToEnlarge()) return;
  CloseView();
  GoToReadyWarehouse(true);
}

// With every warehouse at its top level there is nowhere to go: the view stays and says why,
// rather than closing on nothing.
bool WareHouseView::SaidNothingToEnlarge() {
  if (AnyWarehouseToEnlarge()) return false;
  Tip::TL("The_processing_plant_is_at_full_level");
  return true;
}

void WareHouseView::GoToReadyWarehouse(bool fallBackFromFree) {
  // With the fallback, an exhausted free warehouse passes the player on to the paid ones; without
  // it, the same case does nothing.
  const auto toFree = [fallBackFromFree] {
    if (fallBackFromFree) return gotoWareHouse();
    if (const auto model = WarehouseModel(kFreeWarehouseCid); CanUpgrade(model))
      MoveToAndUpgrade(model);
  };
  // The first ready building wins, in the order free, base, grand. If the free one is in state 1
  // and the base in state 2, the player goes to the base.
  if (RedStateOf(kFreeWarehouseCid, MineRedManager::WarehouseHasRedItem) == kReady) return toFree();
  if (RedStateOf(kPaidWarehouseBaseCid, MineRedManager::BaseBuildingHasRedItem) == kReady)
    return gotoPaidBaseHouse();
  if (RedStateOf(kPaidWarehouseCid, MineRedManager::WarehouseHasRedItem) == kReady)
    return gotoPaidHouse();
  toFree();
}

void WareHouseView::OnVipClick() {
  Click("OnVipClick_月卡按钮");
  OpenView("OperatingCenterView",
           OperatingCenterViewData{.itemtype = OperatingItemType::WareHouseFreeDom});
}

void WareHouseView::OnBuyClick() {
  if (!Utility::IsMajorCityScene()) {
    // Away from home both branches return before CloseView, as there is no barn here to move to.
    if (Injected<BuildingSkinModule>()->isBuyPurchaseId(PurchaseIdGiftTYPE::JinyaoshiGift()))
      return Tip::TL("wareHouseUpgradeTipsInInstance");
    return Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(
        PurchaseIdGiftTYPE::JinzhuanGift());
  }
  Click("OnBuyClick_豪华仓库按钮");
  CloseView();
  if (WarehouseModel(kPaidWarehouseBaseCid)) return gotoPaidBaseHouse();
  if (WarehouseModel(kPaidWarehouseCid)) gotoPaidHouse();
}

void WareHouseView::gotoWareHouse() {
  // The free warehouse comes first while it can grow, then the base if it stands, then the grand
  // one.
  if (const auto model = WarehouseModel(kFreeWarehouseCid); CanUpgrade(model))
    return MoveToAndUpgrade(model);
  if (WarehouseModel(kPaidWarehouseBaseCid)) return gotoPaidBaseHouse();
  gotoPaidHouse();
}

void WareHouseView::gotoPaidHouse() {
  if (const auto model = WarehouseModel(kPaidWarehouseCid); CanUpgrade(model))
    MoveToAndUpgrade(model);
}

void WareHouseView::gotoPaidBaseHouse() {
  const auto model = WarehouseModel(kPaidWarehouseBaseCid);
  if (!model) return;
  // The arrow points two cells in from cellPos on both axes: a base at (10, 10) is marked at (12,
  // 12). The point is worked out now and captured by value.
  const Vec3 ground = WorldUtil::CellPos2WorldPos(model->cellPos + Vec3i(2, 2, 0));
  MoveTo(model, {kNoOwner, [ground] {
                   ArrowHelper::Handle_To_Ground_Only(ground, ArrowSetting::DelayedTimeSetting(4),
                                                      false, false);
                 }});
}

// The room card is offered only once its feature has opened for the player.
void WareHouseView::ShowCardButtons() {
  // Called from onOpen only, so these buttons keep the state they had when the view opened.
  const bool open = Injected<WareHouseFreeDomDataModule>()->IsOpen();
  Find("VipBtn")->SetActive(open);
  Find("WareHouseGotoTip/Card")->SetActive(open);
  // At home the grand barn's button leads to it, so it shows once there is one.
  const bool paid = WarehouseModel(kPaidWarehouseBaseCid) || WarehouseModel(kPaidWarehouseCid);
  Find("BuyBtn")->SetActive(paid || !Utility::IsMajorCityScene());
  // With nothing left to build higher the button says so, as a factory's upgrade does at its top,
  // rather than offering to enlarge what a tap then turns down. Away from home no warehouse stands
  // to be measured, and the button keeps its name for the tap that sends the player home.
  const bool atTheTop = Utility::IsMajorCityScene() && !AnyWarehouseToEnlarge();
  SetTips(Find<Text>("NormalBtn/Text"), atTheTop ? "62" : "warehouse_free");
  // Both ways to enlarge are drawn grey there, as a button with nothing to do, so that "Top level"
  // reads as the warehouse's state; their taps still say why.
  SetGray(Find<Button>("NormalBtn"), atTheTop, true);
  SetGray(Find<Button>("WareHouseGotoTip/Upgrade"), atTheTop, true);
}

void WareHouseView::OnEscape() {
  if (!HideIfShown(Find("WareHouseGotoTip"))) BasePopup::OnEscape();
}

void WareHouseView::skipButtonHandler() {
  // The panel starts hidden by setTips, so the first tap shows it and the next hides it.
  const auto panel = Find("WareHouseGotoTip");
  panel->SetActive(!panel->ActiveSelf());
}

// Undoes the stop that OpenCellTips put on the list.
void WareHouseView::clickCloseTipImageHandler() { SetScrolling(true); }

void WareHouseView::closeButtonHandler() { CloseView(); }

void WareHouseView::OpenExceedView() {
  CloseView();
  OpenView("WareHouseExceedView");
}

}  // namespace thornvale
