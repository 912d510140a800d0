/*
 * Runs the skin shop window: a row of tabs, one per shop type, and below it the cells of the
 * selected tab. Opening builds the tabs, and selecting one destroys the old cells, sorts the tab's
 * rows, creates new cells and adds up what is still to buy. Cells report use, reset and purchase
 * through their signals, and the handlers here move the camera, send requests or start placing a
 * decoration. Currency and item events redraw the existing cells without sorting them again.
 * _shopType, _cells and _buyList describe the selected tab and must change together; onClose
 * undoes what onOpen set up.
 */
#include "buildings/skins/views/building_skin_main_view.h"

#include <algorithm>
#include <map>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/red/red_manager.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/skins/skin_view_args.h"
#include "buildings/skins/views/build_skin_shop_item.h"
#include "buildings/skins/views/skin_price_text.h"
#include "characters/pier/elves_data_module.h"
#include "core/constants/c_const.h"
#include "engine/base/parse.h"
#include "engine/widgets/scroll_view.h"
#include "farm/store/farm_store_building.h"
#include "hud/counters.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_util.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/AssetsUtil.h"
#include "tables/Guide2.h"
#include "tables/SkinBuilding.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

// Also the name under which BuildSkinShopItem closes this window when skin coins are short, so the
// two strings have to stay equal.
constexpr char kView[] = "BuildingSkinMainView";
constexpr int kBigShipBuilding = 823101;
constexpr int kSmallShipBuilding = 822101;
constexpr int kShopShipBuilding = 824101;
constexpr int kCellsARow = 4;
constexpr double kFilterRestSeconds = 1;
// While a guide is running, the cell of this skin is moved to the front of the list.
constexpr int kGuideSkin = 70010005;
constexpr char kGuideGroupOfTheBuildFilter[] = "baifang_3";
constexpr const char* kGuideLockedButtons[] = {"closebtn",     "coinPlus",     "diamondPlus",
                                               "skinCoinPlus", "handbook",     "buyall",
                                               "btnbuild",     "btndecoration"};

// Every use type other than Building counts as a ship, so a newly added type would take the ship
// path in OnChangeSkin.
bool IsShip(SkinUseType type) { return type != SkinUseType::Building; }

void Report(const std::string& button) { Game::Sdk()->ViewButtonClick(kView, button, ""); }

}  // namespace

// Tabs are copies of one template, so the chosen look is switched off here and the view selects
// one afterwards. The first tab also loses its two "suo" nodes; the others keep them as the
// template has them. The dot is drawn without saving, because the tab has not been visited yet.
void ToggleButton::OnInit(int index, int shopType, const std::string& tabNeme) {
  _shopType = shopType;
  OnClick("Btn", {this, &ToggleButton::OnToggleValueChange});
  for (const char* label : {"UnChooseTxt", "ChooseTxt"})
    SetContent(Find<Text>(label), Game::Localize(tabNeme));
  SelfSetActive(Find("Choose"), false);
  if (index == 0) {
    SelfSetActive(Find("suo1"), false);
    SelfSetActive(Find("suo2"), false);
  }
  RedDot(false);
}

void ToggleButton::OnToggleValueChange() {
  // The view builds the tab's cells during this call, so their own red dots are read before
  // RedDot(true) saves the rewards. Saving first would change what those cells are drawn from.
  OnSelectedDelegate.Invoke(_shopType);
  RedDot(true);
}

void ToggleButton::OnSelectedToggle(bool active) {
  SelfSetActive(Find("Choose"), active);
  SelfSetActive(Find("UnChooseTxt"), !active);
}

// The dot shown is the count before saving, so a tab clicked with a dot keeps it until redrawn.
void ToggleButton::RedDot(bool issave) {
  // Asks about all rewards of the tab at once, so one dot stands for the whole tab. The shop type
  // must be a key of ShopTypeItemList, since at() throws otherwise.
  std::vector<int> rewards;
  for (const auto& row : Injected<BuildingSkinModule>()->ShopTypeItemList().at(_shopType))
    rewards.push_back(row->Reward);
  SelfSetActive(Find("skinreddot"), RedManager::Instance().HasSkinRed(rewards) > 0);
  if (issave) RedManager::Instance().SaveSkinRed(rewards);
}

void ToggleButton::OnRemoveEventListener() {
  OnSelectedDelegate.Clear();
  if (const auto button = Find<Button>("Btn")) button->onClick.Clear();
}

void BuildingSkinMainView::InitUI() {
  OnClick("closebtn", {this, [] { Game::UI()->CloseView(kView); }});
  OnClick("coinPlus", {this, [this] { GoToShop(2); }});
  OnClick("diamondPlus", {this, [this] { GoToShop(3); }});
  OnClick("skinCoinPlus", {this, [this] {
                             GoToShop(4);
                             Report("SkinCoinBuyBtn_购买按钮");
                           }});
  OnClick("handbook", {this, [] {
                         OpenView("SkinHandBook");
                         Report("HandBook_Click_打开手册");
                       }});
  OnClick("btnbuild", {this, &BuildingSkinMainView::OnBuildFilter});
  OnClick("btndecoration", {this, &BuildingSkinMainView::OnDecorationFilter});
  OnClick("buyall", {this, &BuildingSkinMainView::OnBuyAll});
  Find<ScrollView>("ScrollView")->onValueChanged.Add({this, [this](Vec2) { FollowScroll(); }});
}

// The pedestals stand behind the cells and scroll with them.
void BuildingSkinMainView::FollowScroll() {
  const auto pedestals = Find("otherContent");
  const auto cells = Find("shopItemContent");
  // Only the height is copied; the pedestals keep their own x.
  pedestals->SetAnchoredPosition({pedestals->AnchoredPosition().x, cells->AnchoredPosition().y});
}

// An int as argument names the shop type to open on; any other argument opens the first tab. Both
// filter marks are switched on after the cells exist, which matches them, as new cells start out
// active.
void BuildingSkinMainView::onOpen(const Payload& arg) {
  Find<ScrollView>("ScrollView")->SetEnabled(true);
  // The handbook visits showroom islands, which this game does not have yet.
  SelfSetActive(Find("handbook"), static_cast<bool>(AssetsUtil_Ui::Get("SkinHandBook")));
  ShowEnergyCounter(false);
  OnCreateToggleButton(arg.Is<int>() ? std::optional(arg.Get<int>()) : std::nullopt);
  RefreshCurrency();
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
  BindEvent(LocalMessageType::ITEM_CHANGED);
  Find<Image>("BuildSelect")->SetEnabled(true);
  Find<Image>("DecorationSelect")->SetEnabled(true);
}

// Expects each shop type to have at least one row, since the tab's name comes from the first. A
// wanted type that has no tab falls back to the first key of _tabs. With no tabs at all nothing is
// selected and no list is drawn.
void BuildingSkinMainView::OnCreateToggleButton(std::optional<int> wanted) {
  _tabs.clear();
  const auto tabs = Find("tabButtonContent");
  int k = 0;
  for (const auto& [shopType, rows] : Injected<BuildingSkinModule>()->ShopTypeItemList()) {
    const auto copy = Instantiate(Find("toggleitem"), tabs);
    copy->SetActive(true);
    const auto tab = copy->GetOrAdd<ToggleButton>();
    tab->OnSelectedDelegate.Add({this, &BuildingSkinMainView::OnSelecteToggledDelegate});
    tab->OnInit(k, shopType, rows.front()->tabName);
    _tabs[shopType] = tab;
    // The ids leave a range of 10000 to each tab: the first gets 10000, the second 20000. The
    // cells' ids start at 10011.
    UIDataBinder::DynamicBindProxy(10000 * (k + 1), gameobject, copy);
    ++k;
  }
  if (_tabs.empty()) return;
  _shopType = wanted && _tabs.contains(*wanted) ? *wanted : _tabs.begin()->first;
  _tabs.at(_shopType)->OnSelectedToggle(true);
  // Drawn before the tab's rewards are saved by RedDot(true), for the same reason as in
  // ToggleButton::OnToggleValueChange.
  OnShowShopList(_shopType);
  _tabs.at(_shopType)->RedDot(true);
}

void BuildingSkinMainView::OnSelecteToggledDelegate(int i) {
  // A click on the tab already shown would only rebuild the same cells.
  if (i == _shopType) return;
  PlayUISound("1067");
  _shopType = i;
  OnShowShopList(i);
  for (const auto& [shopType, tab] : _tabs) tab->OnSelectedToggle(shopType == i);
  // The new cells are all active, so the filters chosen on the previous tab have to be applied to
  // them again, after the list is built.
  refreshSelect();
  Report("Tab_Click_页签切换");
}

// The old cells go first because refreshCurrentPrice adds up whatever _cells holds. A
// GeneralTopics tab gets no cells, so its sum comes out as nothing to buy.
void BuildingSkinMainView::OnShowShopList(int shopType) {
  OnDestropShopList();
  if (shopType != static_cast<int>(SkinShopType::GeneralTopics)) OnShowNormalItemList();
  refreshCurrentPrice();
}

// Entries still to buy come first, then those not worn everywhere, then by Sort and id.
void BuildingSkinMainView::OnShowNormalItemList() {
  const Injected<BuildingSkinModule> skins;
  // A reference to the module's own list: the marks and the order written below stay there after
  // this window closes.
  Rows& rows = skins->ShopTypeItemList().at(_shopType);
  for (const auto& row : rows) {
    const auto skin = SkinBuilding_Skin::Get(row->Reward);
    if (!skin) continue;
    const auto count = BuildingSkinModule::SkinCompleteness(*skin, true);
    // Despite its name, NeedBuy = 1 marks a skin of which enough are owned, which sends it behind
    // those still to buy. Rows that are not skins are passed over and keep their marks.
    if (count.IsComplete()) row->NeedBuy = 1;
    if (count.IsComplete() && count.IsFullyWorn()) row->IsUse = 1;
  }
  // The minus signs put the higher Sort, then the higher ID, first. Take A (0, 0, Sort 5), B (0,
  // 0, Sort 9), C (1, 0, Sort 20) and D (1, 1, Sort 30), the first two numbers being NeedBuy and
  // IsUse: the order becomes B, A, C, D.
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
    return std::tuple(a->NeedBuy, a->IsUse, -a->Sort, -a->ID) <
           std::tuple(b->NeedBuy, b->IsUse, -b->Sort, -b->ID);
  });
  const bool guide = Game::Guide()->HasGoingGuide();
  // Scrolling is off during a guide, so the cells stay where they were laid out.
  Find<ScrollView>("ScrollView")->SetEnabled(!guide);
  if (guide) {
    // Searches from the back, so the last matching row is taken. next(first).base() is the forward
    // iterator to that same row, and the rotation moves it alone to the front: a, b, G, c becomes
    // G, a, b, c. Without a match the order stays.
    const auto first = std::ranges::find_if(
        rows.rbegin(), rows.rend(), [](const auto& row) { return row->Reward == kGuideSkin; });
    if (first != rows.rend())
      std::rotate(rows.begin(), std::next(first).base(), std::next(first).base() + 1);
  }
  for (const char* button : kGuideLockedButtons) {
    if (const auto found = Find<Button>(button))
      found->interactable = !guide || found->interactable;
  }
  const auto content = Find("shopItemContent");
  int k = 0;
  for (const auto& row : rows) {
    const auto copy = Instantiate(Find("shopitem"), content);
    copy->SetActive(true);
    const auto cell = copy->GetOrAdd<BuildSkinShopItem>();
    cell->InitUI();
    // These calls keep this order: the preview sets the kind and prosperity that SetSkinItemData
    // relies on. The entry is looked up with at(), so every row needs one in SkinDataDic.
    cell->SetBuildSpine(row->Reward, row->CommodityType);
    cell->SetSpinePos(row->Scale, row->PosX, row->PosY);
    cell->SetSkinItemData(skins->SkinDataDic().at(row->ID));
    cell->BtnUseDelegate.Add({this, &BuildingSkinMainView::OnBtnUseDelegate});
    cell->BtnResetDelegate.Add({this, &BuildingSkinMainView::OnBtnResetDelegate});
    cell->BtnPriceDelegate.Add({this, &BuildingSkinMainView::OnBtnPriceDelegate});
    _cells.push_back(cell);
    // Each cell takes ten ids: the first has 10011 for itself, 10012 for its price button and
    // 10013 for its use button, the second starts at 10021.
    UIDataBinder::DynamicBindProxy(10011 + 10 * k, gameobject, copy);
    if (const auto price = copy->FindDeep("priceBtn"))
      UIDataBinder::DynamicBindProxy(10012 + 10 * k, gameobject, price);
    if (const auto use = copy->FindDeep("useBtn"))
      UIDataBinder::DynamicBindProxy(10013 + 10 * k, gameobject, use);
    ++k;
  }
  // Rounds up to whole rows: 8 cells need 2 pedestals, 9 need 3, and none need 0.
  const int pedestals = (k + kCellsARow - 1) / kCellsARow;
  for (int i = 0; i < pedestals; ++i)
    Instantiate(Find("taizi"), Find("taiziContent"))->SetActive(true);
}

// Signals and button handlers are cleared before the nodes are destroyed. The first child of each
// container is left in place. The loop runs backwards because DestroyNow removes a child at once,
// which would shift the indices still to be visited.
void BuildingSkinMainView::OnDestropShopList() {
  for (const auto& cell : _cells) {
    if (cell) cell->OnRemoveListener();
  }
  _cells.clear();
  for (const char* parent : {"shopItemContent", "taiziContent"}) {
    const auto node = Find(parent);
    for (int i = node->ChildCount() - 1; i >= 1; --i) node->Child(i)->DestroyNow();
  }
}

// Redraws counts, prices and buttons in place. The order of the cells stays as it was sorted, so
// an entry just bought does not jump away until the tab is built again.
void BuildingSkinMainView::refreshCurrentShopItems() {
  for (const auto& cell : _cells) {
    if (cell) cell->RefreshSelf();
  }
}

// Each entry is counted in its own currency, and each currency's total is shown: coins and
// diamonds added up as one sum would ask for the wrong amount. Buy-all needs every total in hand.
void BuildingSkinMainView::refreshCurrentPrice() {
  // The list and the sum are built in the same pass, so buy-all offers exactly the entries that
  // were added up. Cells hidden by a filter count too, because _cells holds the whole tab.
  _buyList.clear();
  SkinBill bill;
  for (const auto& cell : _cells) {
    const auto& data = cell->ShopItemData;
    if (!data || data->CurrencyType.empty() || !IsStillWanted(*data)) continue;
    bill.Add(*data);
    _buyList.push_back(data);
  }
  Find<Button>("buyall")->interactable = !_buyList.empty();
  // A tab with nothing left to pay for shows 0, not the total of the tab seen before it.
  if (!bill.Show(Find<Image>("nowIcon"), Find<Text>("nowPrice"), Find<Image>("nowIcon2"),
                 Find<Text>("nowPrice2")))
    refreshText(true, 0);
}

void BuildingSkinMainView::refreshText(bool isenougth, int total) {
  ShowSkinPrice(Find<Text>("nowPrice"), isenougth, total);
}

// The enabled state of the two mark images is itself the filter state; there is no separate flag.
// Cells that are neither decoration nor skin are left alone.
void BuildingSkinMainView::refreshSelect() {
  const bool buildings = Find<Image>("BuildSelect")->Enabled();
  const bool decorations = Find<Image>("DecorationSelect")->Enabled();
  for (const auto& cell : _cells) {
    if (cell->ShopItemType == SkinShopItemTypeEnum::Item) cell->GetNode()->SetActive(decorations);
    if (cell->ShopItemType == SkinShopItemTypeEnum::Skin) cell->GetNode()->SetActive(buildings);
  }
}

void BuildingSkinMainView::OnBuildFilter() {
  if (Game::Guide()->HasGoingGuide()) {
    const auto guide = Game::Guide()->GetCurRunningGuideData();
    // The counter rises only while this guide group runs: the first two clicks work, and from the
    // third on they are ignored. onClose sets it back to 0.
    if (guide && guide->Group == kGuideGroupOfTheBuildFilter && ++_guideClicks >= 3) return;
  }
  const auto mark = Find<Image>("BuildSelect");
  mark->SetEnabled(!mark->Enabled());
  // At least one filter stays on, so the list cannot be emptied by filtering. With both on, a
  // click here leaves decorations only; with buildings alone on, it switches over to decorations.
  if (!mark->Enabled()) Find<Image>("DecorationSelect")->SetEnabled(true);
  refreshSelect();
  DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string(kView));
  StartRoutine(RestFilter("btnbuild"));
}

void BuildingSkinMainView::OnDecorationFilter() {
  const auto mark = Find<Image>("DecorationSelect");
  mark->SetEnabled(!mark->Enabled());
  if (!mark->Enabled()) Find<Image>("BuildSelect")->SetEnabled(true);
  refreshSelect();
  DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string(kView));
  StartRoutine(RestFilter("btndecoration"));
}

// A filter button rests for a second after a click, so that a quick double click flips it once.
Task<> BuildingSkinMainView::RestFilter(const char* name) {
  const auto button = Find<Button>(name);
  button->interactable = false;
  co_await Delay(kFilterRestSeconds);
  button->interactable = true;
}

void BuildingSkinMainView::OnBuyAll() {
  // The popup gets its own copy of the list, so a later refreshCurrentPrice or onClose that clears
  // _buyList does not empty it.
  OpenView("BuyMulitySkinView",
           ConfirmBuyMulitySkinInfo{.Data = _buyList, .SkinShopType = _shopType});
  DispatchEvent(LocalMessageType::EVENT_OPEN_VIEW, std::string(kView));
  Report("BuyAll_Click_购买全部");
}

void BuildingSkinMainView::GoToShop(int page) {
  PlayNormalUIBtnSound();
  OpenView("ShopMallView", page);
}

// Without the building to look at, nothing happens and the shop stays open.
void BuildingSkinMainView::OnBtnUseDelegate(int skinID, std::string sid, int cid,
                                            SkinUseType skinUseType) {
  const Injected<BuildingSkinModule> skins;
  const auto has = [](int ship) { return BuildingDataModule()->GetBuildingByCid(ship, true); };
  switch (skinUseType) {
    case SkinUseType::BigShip:
      if (!has(kBigShipBuilding)) return;
      skins->CameraToSkinBuilding(kBigShipBuilding, "", skinUseType, skinID, -1, {}, {}, 1);
      break;
    case SkinUseType::SmallShip:
      if (!has(kSmallShipBuilding)) return;
      skins->CameraToSkinBuilding(kSmallShipBuilding, "", skinUseType, skinID, -1, {}, {}, 1);
      break;
    case SkinUseType::ShopShip: {
      if (!has(kShopShipBuilding)) return;
      // The only ship case that uses the cell's sid: it finds the position at which the building
      // wears the skin, and 1 is taken when no such building is found.
      const auto building = BuildingDataModule()->GetBuildingBySid(sid, true);
      skins->CameraToSkinBuilding(kShopShipBuilding, "", skinUseType, skinID, -1, {}, {},
                                  building ? building->GetSkinPos(skinID) : 1);
      break;
    }
    default:
      if (!BuildingDataModule()->GetBuildingBySid(sid, true)) return;
      // A building is shown by its own cid and sid, and the current tab is passed along, where the
      // ship cases pass -1.
      skins->CameraToSkinBuilding(cid, sid, SkinUseType::Building, skinID, _shopType);
      break;
  }
  Game::UI()->CloseView(kView);
}

// Taking a skin off is sent as putting the default skin on. Nothing changes locally until the
// reply arrives, and the callback then applies the same slot that was sent, so the game and the
// request refer to the same boat. The values are captured by copy because the callback runs after
// this method has returned.
void BuildingSkinMainView::OnBtnResetDelegate(int skinID, std::string sid,
                                              SkinUseType skinUseType) {
  const auto building = BuildingDataModule()->GetBuildingBySid(sid, true);
  if (!building) return;
  protos::BuildingSkinOperation_C request;
  request.instanceId = Injected<IUserDataModule>()->GetSelfUser()->InstanceId;
  request.sid = sid;
  request.type = 0;
  // Of the shop's boats, the one that wears the skin takes it off.
  const int slot = BuildingSkinModule::ResetSlot(*building, skinID, skinUseType);
  request.positionType = slot;
  request.skinId = BuildingSkinModule::DefaultSkin(building->cid, skinUseType);
  const int skin = request.skinId;
  NetManager::Post(request, {this, [this, skin, sid, skinUseType, slot](const auto&) {
                               OnChangeSkin(skin, sid, skinUseType, slot);
                               // The reply's items were counted before the look came off: drawn
                               // again, the skin is no longer counted both worn and held.
                               refreshCurrentShopItems();
                               refreshCurrentPrice();
                             }});
}

void BuildingSkinMainView::OnBtnPriceDelegate(int buyConfigId, std::string, int skinID, int price,
                                              int num) {
  const auto row = SkinBuilding_SkinShop::Get(buyConfigId);
  // A decoration is not requested here: the farm store receives its price and the number held,
  // puts it on the cursor for placing, and the shop closes to free the view. Only skins go on to
  // the purchase request below.
  if (row->CommodityType == static_cast<int>(SkinShopItemTypeEnum::Item)) {
    auto& store = FarmStoreBuilding::Instance();
    store.lastdata = nullptr;
    store.SetData(CurrencyType::Item, price, Injected<IItemDataModule>()->getItemNumById(skinID),
                  BuildingSkinModule::kSkinCoin);
    store.CreateNewCursorBuilding(CConst::FARM_STORE_SIMUL_SID, skinID, skinID, true, row->ID);
    Game::UI()->CloseView(kView);
    return;
  }
  protos::BuildingSkinShopBuy_C request;
  request.skinShopCsvId = buyConfigId;
  request.num = num;
  NetManager::Post(request, {this, [this, skinID, num, buyConfigId](const auto&) {
                               OpenView("SkinPopUp", SkinPopUpData{.id = skinID, .num = num});
                               // The cells are searched by BuyConfigId when the reply comes, since
                               // the list may have been rebuilt in the meantime. Counts and totals
                               // are not touched here; handleEvent redraws them when items or
                               // currency change.
                               for (const auto& cell : _cells) {
                                 if (cell && cell->BuyConfigId == buyConfigId)
                                   cell->ItemStateEnum = SkinShopItemStateEnum::Use;
                               }
                             }});
}

void BuildingSkinMainView::OnChangeSkin(int skinId, const std::string& sid, SkinUseType skinUseType,
                                        int slot) {
  if (IsShip(skinUseType)) return OnChangeShipSkin(skinId, sid, skinUseType, slot);
  if (const auto building = BuildingDataModule()->GetBuildingBySid(sid, true))
    BuildingSkinModule::Dress(building, skinId, SkinUseType::Building);
}

// The event carries the new id, and the building's own record is written only after it. Only the
// shop's boats send the slot along, as several of them can wear different skins.
void BuildingSkinMainView::OnChangeShipSkin(int skinID, const std::string& sid,
                                            SkinUseType skinUseType, int slot) {
  if (skinUseType == SkinUseType::BigShip)
    DispatchEvent(LocalMessageType::BigShip_Skin_Change, skinID);
  if (skinUseType == SkinUseType::SmallShip)
    DispatchEvent(LocalMessageType::SmallShip_Skin_Change, skinID);
  if (skinUseType == SkinUseType::ShopShip)
    DispatchEvent(LocalMessageType::ShopShip_Skin_Change,
                  ShopSkinParams{.SkinId = skinID, .SkinIndex = slot});
  if (const auto building = BuildingDataModule()->GetBuildingBySid(sid, true))
    building->SkinOtherId(slot) = skinID;
}

// Redrawing the cells also renews the held amount that SendBuy compares with, so it matters even
// when nothing visible changes.
void BuildingSkinMainView::handleEvent(const EventObject& event) {
  const auto type = event.Type();
  if (type != LocalMessageType::EVENT_UPDATE_CURRENCY && type != LocalMessageType::ITEM_CHANGED)
    return;
  RefreshCurrency();
  refreshCurrentShopItems();
  refreshCurrentPrice();
}

void BuildingSkinMainView::RefreshCurrency() {
  // Skin coins are an item and not a currency, so their number comes from the item module; this is
  // why the window listens to ITEM_CHANGED as well.
  const Injected<ICurrencyDataModule> currencies;
  SetContent(Find<Text>("DiamondText"),
             std::to_string(currencies->GetCurrencyNum(CurrencyType::Di)));
  SetContent(Find<Text>("CoinText"), std::to_string(currencies->GetCurrencyNum(CurrencyType::Co)));
  SetContent(
      Find<Text>("skinCoinText"),
      std::to_string(Injected<IItemDataModule>()->getItemNumById(BuildingSkinModule::kSkinCoin)));
}

// Puts back what onOpen and the clicks changed, so that the next opening starts clean. Listeners
// are removed from the tabs before their nodes are destroyed.
void BuildingSkinMainView::onClose() {
  _buyList.clear();
  ShowEnergyCounter(true);
  DispatchEvent(LocalMessageType::EVENT_REDDOT_REFRESH);
  for (const auto& [shopType, tab] : _tabs) {
    if (tab) tab->OnRemoveEventListener();
  }
  _tabs.clear();
  const auto tabs = Find("tabButtonContent");
  for (int i = tabs->ChildCount() - 1; i >= 0; --i) {
    // The template that OnCreateToggleButton copies is recognised by its name and spared; without
    // it the next opening would have nothing to copy.
    if (tabs->Child(i)->name != "toggleitem") tabs->Child(i)->DestroyNow();
  }
  OnDestropShopList();
  _guideClicks = 0;
  // A rest cut short by the close ends with it.
  for (const char* filter : {"btnbuild", "btndecoration"})
    Find<Button>(filter)->interactable = true;
  BaseDialog::onClose();
}

}  // namespace thornvale
