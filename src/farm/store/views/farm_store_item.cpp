/*
 * Fills one cell of the farm store, with an item for sale or a kind of stored building, and starts
 * the placement when its button is tapped. ScrollCellIndex first resets the cell, which may have
 * shown another row, and then calls ShowStoreRow or ShowStored. These set tp, by which later taps
 * are told apart: 0 means stored buildings, other values are the tab. The price and count on show
 * are the ones handed to FarmStoreBuilding. The last part is the notice for too small a
 * population, which leads the player to a house.
 */
#include "farm/store/views/farm_store_item.h"

#include <algorithm>
#include <set>

#include "buildings/building_data.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_picture.h"
#include "buildings/red/red_util.h"
#include "config/farm_store_cfg.h"
#include "config/tile_cfg.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "farm/store/farm_store_building.h"
#include "farm/store/farm_store_module.h"
#include "farm/store/store_counts.h"
#include "farm/store/views/farm_store_view.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/item_util.h"
#include "player/row_costs.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildingLock.h"
#include "tables/FarmStore.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kView[] = "FarmStoreView";
constexpr char kNoPeopleView[] = "FarmStoreNoPoepleView";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr int kBuildTab = 2;
constexpr int kPeopleTab = 1;
constexpr Color kLacking{242 / 255.f, 102 / 255.f, 87 / 255.f, 1};
constexpr Color kCream{1, 248 / 255.f, 235 / 255.f, 1};
constexpr Color kBrownEdge{103 / 255.f, 60 / 255.f, 31 / 255.f, 1};
constexpr Color kGoldEdge{206 / 255.f, 169 / 255.f, 42 / 255.f, 1};
constexpr float kEdgeWidth = 2;
constexpr float kEdgeDrop = 1.5f;

// Red on a brown edge for what the player cannot pay, cream on a gold one otherwise; the edge is
// also drawn below the letters as their shadow.
void Ink(const Handle<Text>& text, bool lacking) {
  text->color = lacking ? kLacking : kCream;
  text->outlineColor = lacking ? kBrownEdge : kGoldEdge;
  // Only ever raises the width and shadow to the minimum, so a larger value from the layout is
  // kept and repeated calls do not add up.
  text->outlineWidth = std::max(text->outlineWidth, kEdgeWidth);
  text->shadow = std::max(text->shadow, kEdgeDrop);
}

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// The sum of satisfaction is what a row's needPopulation is measured against.
int Population() { return Injected<IUserDataModule>()->GetSelfUser()->GetSumSatisfaction(); }

// The building that the store item finally becomes, following its repairs.
int FinalBuilding(int cid) {
  // The visited ids stop a ring of repairs. With 10 to 20, 20 to 30 and 30 back to 20, the walk
  // ends at 30, as 20 cannot be inserted twice. A building without a repair is its own result.
  std::set<int> visited{cid};
  int current = cid;
  while (const auto lock = BuildingLockCfg::Instance().GetById(current)) {
    if (lock->repairBuild < 1 || !visited.insert(lock->repairBuild).second) break;
    current = lock->repairBuild;
  }
  return current;
}

}  // namespace

void FarmStoreItem::ScrollCellIndex(Ref<FarmStoreView> view, int index) {
  GetNode()->name = "Cell " + std::to_string(index);
  farmstoreview = std::move(view);
  SetUp();
  // The two kinds of cell read different lists. In the stored tab, groundlist and
  // buildingdataDiclist run in parallel, so one index has to fit both.
  if (farmstoreview->curSelectIndex == FarmStoreView::kRollbackTab) {
    if (index >= std::ssize(farmstoreview->groundlist)) return;
    ShowStored(farmstoreview->groundlist.at(index), farmstoreview->buildingdataDiclist.at(index),
               index);
    return;
  }
  if (index >= std::ssize(farmstoreview->storelevelList)) return;
  ShowStoreRow(farmstoreview->storelevelList.at(index), farmstoreview->curSelectIndex, index);
  // Comes after ShowStoreRow, because it reads the farmstoreData set there and puts its mark on
  // the buy button.
  ShowNewMarker(index);
}

void FarmStoreItem::SetUp() {
  OnClick("info/Bg", {this, [this] { Flip(false); }});
  OnClick("Item_info/HintBtn", {this, [this] { Flip(true); }});
  // tp is looked up at the tap and not now, so the handler can be bound before the cell is filled.
  OnClick("Item_info/buyButton", {this, [this] { tp == 0 ? OnPutBack() : OnBuy(); }});
  OnClick("Item_info/Bg", {this, &FarmStoreItem::OnBackground});
  OnClick("Item_info/unlockImage", {this, [] { PlayNormalUIBtnSound(); }});
  tileData = nullptr;
  // What an earlier stored building left behind is dropped, so that OnPutBack cannot place it from
  // a cell that now shows something else.
  buildingData.clear();
  // Hides the parts that only some cells need. The methods that fill the cell turn on their own
  // and can return early without leaving a button or icon of the previous row.
  for (const char* part :
       {"Item_info/FindGet", "Item_info/buyButton", "freeText", "Item_info/unlockImage",
        "DiamondIcon", "CoinIcon", "Item_info/ownNumber", "Item_info/RedNew"}) {
    Find(part)->SetActive(false);
  }
  RedUtil::SetRedNum(Find("Item_info/buyButton"), 0);
}

void FarmStoreItem::ShowStoreRow(const Ref<FarmStore_Level>& row, int tab, int index) {
  farmstoreData = row;
  // Taken as the cell is filled; while it is set, OnBuy ignores the tap.
  isLockByRequest = GameApp::Resolve<FarmStoreModule>()->BuildingFarmHasLock(row->ID);
  RegisterProxies(row->ID, index, false);
  StopFlip();
  Find("Item_info")->SetActive(true);
  Find("info")->SetActive(false);
  populationNotEnough = false;
  tp = tab;
  Find("Item_info/buyTimeMaxImage")->SetActive(false);
  // ShowMaxed may have switched the button off for the row that this cell showed before.
  Find<Button>("Item_info/buyButton")->interactable = true;

  const auto item = Item_items::Get(row->ID);
  if (!item) return Log::Error("itemCfg is get failed{0}", row->ID);
  SetTips(Find<Text>("Item_info/nameText"), item->name);
  SetTips(Find<Text>("info/nameText"), item->name);
  // Counts the item, the buildings up to two repair steps along, and those of the item still to be
  // found on the map. With 2 owned, 1 to be found and 3 allowed, the cell reads 3/3 and counts as
  // full.
  ownedCount = OwnedOfStoreItem(row->ID, true, true);
  maxCount = FarmStoreCfg::Instance().GetUnlockCount(PlayerLevel(), item->id);
  Find("Item_info/ownNumber")->SetActive(maxCount > 0);
  SetContent(Find<Text>("Item_info/ownNumber"), Format("{0}/{1}", ownedCount, maxCount));
  ShowProsperity(row->ID);
  Find("Item_info/HintBtn")->SetActive(!row->buildTip.empty());
  if (!row->buildTip.empty()) SetTips(Find<Text>("info/HintTxt"), row->buildTip);
  Find("Item_info/populationText")->SetActive(false);
  Find("Item_info/populationMaxLimitText")->SetActive(false);

  // Below the unlock level the cell shows a grey icon and the level needed. The return leaves the
  // buy button hidden, as SetUp set it.
  if (PlayerLevel() < row->unLockLevel) {
    ShowIcon(*item, row->ID, true);
    Find("Item_info/unlockImage")->SetActive(true);
    SetContent(Find<Text>("Image/unlockLevel"), row->unLockLevel);
    return;
  }
  // Too small a population does not hide the button: OnBuy answers the tap with the notice instead
  // of a purchase.
  populationNotEnough = Population() < row->needPopulation;
  Find("Item_info/buyButton")->SetActive(true);
  ShowPrice();
  ShowIcon(*item, row->ID, false);
  // The test for at least one owned leaves out items of which none is allowed yet. At 0/0 the
  // button stays, ShowPrice shows the maximum text, and a tap brings the limit tip.
  if (ownedCount >= 1 && ownedCount >= maxCount) ShowMaxed();
}

void FarmStoreItem::ShowPrice() {
  price = StorePrice(*farmstoreData, ownedCount).value_or(AssetsEntry{});
  const bool forSale = ownedCount < maxCount;
  Find("currencyNumText")->SetActive(forSale);
  Find("MaxText")->SetActive(!forSale);
  if (forSale) {
    SetContent(Find<Text>("currencyNumText"), price.count);
    // SetUp has hidden both icons. A price in a third currency therefore shows its number without
    // an icon.
    Find("CoinIcon")->SetActive(price.Is(CurrencyType::Co));
    Find("DiamondIcon")->SetActive(price.Is(CurrencyType::Di));
  } else {
    SetContent(Find<Text>("MaxText"), Game::LocalizationService()->GetRawString("10069"));
  }
  const bool lacking = Game::DataCurrency()->GetCurrencyNum(price.id) < price.count;
  Ink(Find<Text>("currencyNumText"), lacking);
  Ink(Find<Text>("Item_info/populationText"), false);
  Ink(Find<Text>("Item_info/populationMaxLimitText"), lacking);
}

// All that the level allows is owned; a building still to be found on the map says so.
void FarmStoreItem::ShowMaxed() {
  // Runs after ShowPrice and takes back the button that ShowStoreRow has just turned on.
  Find("Item_info/populationText")->SetActive(false);
  Find("Item_info/populationMaxLimitText")->SetActive(false);
  Find("Item_info/buyButton")->SetActive(false);
  Find<Button>("Item_info/buyButton")->interactable = false;
  if (PlayerLevel() >= farmstoreData->unLockLevel && HasSimulationBuilding(farmstoreData->ID)) {
    Find("Item_info/buyTimeMaxImage")->SetActive(true);
    Find("Item_info/FindGet")->SetActive(true);
  }
}

// Marks an item when the level allows more of it than the player was last shown. Unlike the count
// on the cell, `owned` here leaves out buildings still to be found on the map.
void FarmStoreItem::ShowNewMarker(int index) {
  const int owned = OwnedOfStoreItem(farmstoreData->ID, false);
  const int allowed = FarmStoreCfg::Instance().GetUnlockCount(PlayerLevel(), farmstoreData->ID);
  // A guide may point at a cell by its place in the list, so the proxies by index are added while
  // one runs.
  if (InGuide()) RegisterProxies(farmstoreData->ID, index, true);
  if (owned >= allowed || PlayerLevel() < farmstoreData->unLockLevel) return;
  auto seen = Game::Storage()->UserLoad<std::map<std::string, int>>(StorageTag::FarmStoreRedTag);
  const std::string key = std::to_string(farmstoreData->ID);
  // The stored number is the limit at the last marking. If the limit rises from 2 to 3, the stored
  // 2 lets the mark appear once and 3 is saved; the next fill finds 3 and shows nothing.
  if (seen.contains(key) && seen.at(key) >= allowed) return;
  seen[key] = allowed;
  // The first building of a kind gets the new sign, a further one the red number on its button.
  if (owned >= 1) {
    RedUtil::SetRedNum(Find("Item_info/buyButton"), 1, -20, -10, 0.5f, true);
  } else {
    Find("Item_info/RedNew")->SetActive(true);
  }
  Game::Storage()->UserSave(StorageTag::FarmStoreRedTag, seen);
}

void FarmStoreItem::ShowStored(const Ref<Ground_tile>& kind, const BuildingMap& stored, int index) {
  Find("Item_info/populationText")->SetActive(false);
  Find("Item_info/populationMaxLimitText")->SetActive(false);
  // Stored buildings are put back without a check of population or price, so nothing from an
  // earlier store row may linger here.
  populationNotEnough = false;
  StopFlip();
  Find("Item_info")->SetActive(true);
  Find("info")->SetActive(false);
  // Makes the button call OnPutBack and keeps OnBackground from using a farmstoreData that belongs
  // to an earlier row.
  tp = 0;
  tileData = kind;
  buildingData = stored;
  Find("Item_info/HintBtn")->SetActive(false);
  Find("Item_info/ownNumber")->SetActive(true);
  ShowProsperity(kind->ID);
  const auto item = Item_items::Get(kind->ID);
  if (!item) return Log::Error("itemCfg is get failed{0}", kind->ID);
  SetTips(Find<Text>("Item_info/nameText"), item->name);
  SetTips(Find<Text>("info/nameText"), item->name);
  // The map holds the stored buildings of this kind, so its size is the number shown, without a
  // limit beside it.
  ownedCount = static_cast<int>(stored.size());
  SetContent(Find<Text>("Item_info/ownNumber"), ownedCount);
  ShowIcon(*item, kind->ID, false);
  RegisterProxies(kind->ID, index, true);
  Find("Item_info/buyButton")->SetActive(true);
  Find<Button>("Item_info/buyButton")->interactable = true;
  Find("freeText")->SetActive(true);
  Find("currencyNumText")->SetActive(false);
  Find("MaxText")->SetActive(false);
}

void FarmStoreItem::ShowProsperity(int cid) {
  // The value is that of the building at the end of the repairs, not of the one being bought. A
  // value of 0 or a missing item hides the sign.
  const auto item = Item_items::Get(FinalBuilding(cid));
  const bool shown = item && item->prosper != 0;
  Find("Item_info/pGameObject")->SetActive(shown);
  if (shown) SetContent(Find<Text>("Item_info/pGameObject/pNum"), GetProsperFormat(*item));
}

void FarmStoreItem::ShowIcon(const Item_items& item, int cid, bool grey) {
  const auto icon = Find("Item_info/iconImage");
  // The cell may still hold the building picture or grey tone of another row, so both are cleared
  // before the new icon is chosen.
  ReleaseBuildingInRectTran(icon);
  SetSaturationMaterial_toneIntensity(icon, false);
  // Locked items and fences use the flat sprite of the item; the others get a picture of the
  // building itself.
  if (grey || TileCfg::Instance().IsFence(cid)) {
    LoadSprite(icon->Get<Image>(), item.icon);
    if (grey) SetSaturationMaterial_toneIntensity(icon, true);
    return;
  }
  LoadBuildingInRectTran(icon, cid);
}

// Gives the button and icon numbers by which they can be found from outside the cell. For index 3
// these are 2003, 3003 and, in the build tab, 4003. The ranges stay apart for indexes below 1000,
// and a cid of 43080010 becomes 430800100, which still fits an int.
void FarmStoreItem::RegisterProxies(int cid, int index, bool always) {
  const auto root = farmstoreview->gameobject;
  const auto buy = Find("Item_info/buyButton");
  UIDataBinder::DynamicBindProxy(cid * 10, root, buy);
  if (always) {
    UIDataBinder::DynamicBindProxy(index + 2000, root, buy);
    UIDataBinder::DynamicBindProxy(index + 3000, root, Find("Item_info/iconImage"));
  }
  if (tp == kBuildTab) UIDataBinder::DynamicBindProxy(index + 4000, root, buy);
}

// Checks in turn the running request, the population and the limit. Whether the player can pay is
// not asked here; FarmStoreBuilding checks that when the place is confirmed.
void FarmStoreItem::OnBuy() {
  if (isLockByRequest) return;
  PlayNormalUIBtnSound();
  if (populationNotEnough) {
    BaseUIView::CloseView(kView);
    Game::Sequence()->Insert(ShowUIFormChunkSetting(kNoPeopleView, farmstoreData->ID));
    return;
  }
  Click("ClickItem_物品点击");
  if (ownedCount >= maxCount) {
    Tip::TL("tip_farmstore_upperLimit");
    return Click("MaxBuy_购买上限");
  }
  // Copied before the view closes, since closing may reset or release this cell and its members.
  const int cid = farmstoreData->ID;
  const AssetsEntry cost = price;
  const int owned = ownedCount;
  farmstoreview->CloseBtnHandler();
  FarmStoreBuilding::Instance().BuyFromStore(cid, cost, owned);
  // Sent after BuyFromStore, so that a guide step waiting for these events finds the building
  // already in hand.
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Close);
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Buy);
  BaseUIView::CloseView(kArrowView);
}

void FarmStoreItem::OnPutBack() {
  farmstoreview->CloseBtnHandler();
  if (buildingData.empty() || !tileData) return;
  // One stored building is enough to start with; once it is placed, FarmStoreBuilding looks for
  // the next of the same kind by itself.
  const auto& first = buildingData.begin()->second;
  FarmStoreBuilding::Instance().lastdata = nullptr;
  FarmStoreBuilding::Instance().CreateRollbackBuilding(first->sid, tileData->ID, true);
}

// A tap beside the button explains why an item cannot be bought, by level first and then by limit.
// For an item that can be bought, and for stored ones, it does nothing.
void FarmStoreItem::OnBackground() {
  if (tp == 0 || !farmstoreData) return;
  if (PlayerLevel() < farmstoreData->unLockLevel) {
    return Tip::T(Game::Localize("Exl_ErrorCode_Data_Describe_13", farmstoreData->unLockLevel));
  }
  if (ownedCount >= 1 && ownedCount >= maxCount) Tip::TL("tip_farmstore_upperLimit");
}

// A cell given another row mid-turn shows that row's front, upright.
void FarmStoreItem::StopFlip() {
  // The tweens go first; one still running would change the width again after it is set to 1.
  KillTweens(GetNode());
  GetNode()->SetLocalScale(1);
}

// Narrows the cell to nothing in 0.2 seconds, swaps front and back while neither can be seen, and
// widens it again in another 0.2.
Task<> FarmStoreItem::Flip(bool toBack) {
  const Ref<Tween> fold = TweenScaleX(GetNode(), 0, 0.2f)->SetEase(Ease::Linear);
  co_await fold->Finished();
  // A fold cut short by StopFlip ends here. Going on would swap the sides of a cell that by now
  // shows another row.
  if (!fold->IsComplete()) co_return;
  Find("info")->SetActive(toBack);
  Find("Item_info")->SetActive(!toBack);
  co_await TweenScaleX(GetNode(), 1, 0.2f)->SetEase(Ease::Linear)->Finished();
}

// The first house of the people tab that the player may still build and pay for.
Ref<FarmStore_Level> FarmStoreNoPoepleView::GetTargetPeopleBuildingCfgData() {
  const auto rows = FarmStoreCfg::Instance().GetListByTab(kPeopleTab);
  const int level = PlayerLevel();
  for (const auto& row : rows) {
    // Relies on the rows being sorted by unlock level: the first one above the player's level ends
    // the search.
    if (row->unLockLevel > level) break;
    const int owned = OwnedOfStoreItem(row->ID, false);
    if (owned >= FarmStoreCfg::Instance().GetUnlockCount(level, row->ID)) continue;
    const auto cost = FarmStoreCfg::Instance().GetUnlockPrice(row->ID, owned);
    const auto parts = cost ? Split(*cost, '_') : std::vector<std::string>{};
    // The entry has to be exactly a currency and an amount. A row with no price or one the player
    // cannot afford is passed over for the next.
    if (parts.size() == 2 && Game::DataCurrency()->IsEnough(ParseInt(parts[0]), ParseInt(parts[1])))
      return row;
  }
  // If no house fits, the first row still gives the notice a picture and a target. The result is
  // null only for an empty tab.
  return rows.empty() ? nullptr : rows.front();
}

void FarmStoreNoPoepleView::OpenFarmStoreByGuide(const Ref<FarmStore_Level>& row) {
  if (!row) return;
  // Set before the view opens, so that the store can find the building to point at as it comes up.
  GameApp::Resolve<IMainTaskModule>()->SetGuideParam(MainTaskGuideParam::BuildingStore, row->ID);
  OpenView(kView);
}

void FarmStoreNoPoepleView::InitUI() { OnClick("GotoBtn", {this, &FarmStoreNoPoepleView::OnGo}); }

void FarmStoreNoPoepleView::onOpen(const Payload& arg) {
  buildingCid = arg.GetOr<int>(0);
  const auto wanted = FarmStore_Level::Get(buildingCid);
  // For a need of 120 and a population of 95 the notice says 25. It never goes below 0, and an
  // unknown building also gives 0.
  const int need = wanted ? std::max(wanted->needPopulation - Population(), 0) : 0;
  SetContent(Find<Text>("NeedNum"), need);
  targetCfgData = GetTargetPeopleBuildingCfgData();
  if (targetCfgData)
    LoadSprite(Find<Image>("BuildImage"), ItemUtil::GetIconPath(targetCfgData->ID));
}

void FarmStoreNoPoepleView::OnGo() {
  CloseView();
  // A house ruin already on the island comes first; the store opens at the target only when the
  // skip reports that it found none.
  if (!Skip::Helper()->SkipToPopulationHouseRuin()) OpenFarmStoreByGuide(targetCfgData);
}

}  // namespace thornvale
