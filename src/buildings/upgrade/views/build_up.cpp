/*
 * Drives the upgrade popup from opening to the network request. onOpen takes a building model,
 * Init spawns a layout for it, and the refresh methods fill that layout from the current and next
 * table rows. A press on an upgrade button goes to OnBtnUpLevel, which checks state, level, task
 * and materials, then either posts the request through TryUpBuildLevel or first offers the lacking
 * materials for diamonds. isClickOnBtnUpLevel refuses further presses until it is cleared, and
 * modelData must be set before nearly everything else here.
 */
#include "buildings/upgrade/views/build_up.h"

#include "activities/gifts/activity_gift_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_model.h"
#include "buildings/shop_mall_tabs.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "buildings/taps/tap_steps.h"
#include "buildings/upgrade/building_updata_data_module.h"
#include "buildings/upgrade/views/build_up_full_level.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/base/parse.h"
#include "engine/widgets/slider.h"
#include "farm/factory/factory_data_module.h"
#include "farm/warehouse/warehouse_room.h"
#include "farm/warehouse/warehouse_space.h"
#include "guide/arrow_helper.h"
#include "hud/counters.h"
#include "hud/energy_bars.h"
#include "modes/merge/merge_game_data_module.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/factory.h"
#include "services/guide/guide_service.h"
#include "services/localization/localization_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task_module.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/currency_blank.h"
#include "ui/common/tip.h"
#include "ui/ui_pool.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kLayoutWithGift[] = "Prefab/UI/BuildingUpGrade/buildUp_1";
constexpr char kLayoutPlain[] = "Prefab/UI/BuildingUpGrade/buildUp_2";
constexpr size_t kMaterialsOfThePlainLayout = 4;
constexpr int kGoldBrick = 5124006;
constexpr float kGuideArrowSeconds = 3;
constexpr int kUpgradeButtonBinder = -4;
constexpr char kChestGuideGroup[] = "dabaoxiang";
constexpr char kBusy[] = "btn_tryAgainLater";
constexpr char kTopLevelTitle[] = "62";  // "Top level"

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

void CloseAll(std::initializer_list<const char*> keys) {
  for (const char* key : keys) BaseUIView::CloseView(key);
}

}  // namespace

// Null before a model is set. initWithPrefab also stops on a null row, so a layout is spawned only
// for a model that has one.
Ref<BuildUpdate_data> BuildUp::CurrentRow() const {
  return modelData ? BuildUpdate_data::Get(modelData->UpgradeRowId()) : nullptr;
}

// A NextId of 0 marks the top level, so a null result is how the other methods recognise a
// building that can't go up.
Ref<BuildUpdate_data> BuildUp::NextRow() const {
  const auto current = CurrentRow();
  return current && current->NextId != 0 ? BuildUpdate_data::Get(current->NextId) : nullptr;
}

// Needs modelData to be set. The result may be null, which callers take to mean that no upgrade is
// running and nothing has been handed in.
Ref<BuildingUpdata> BuildUp::Upgrade() const {
  return Injected<BuildingUpdataDataModuleImp>()->Get(modelData->sid);
}

void BuildUp::Click(const std::string& button, const std::string& parameter) const {
  Game::Sdk()->ViewButtonClick(kKey, button, parameter);
}

// The order matters: Init sets modelData and spawns the layout, and the button lookup, the skin
// button and PointTheGuide all depend on one or both.
void BuildUp::onOpen(const Payload& arg) {
  isClickOnBtnUpLevel = false;
  list = BuildingDataModule()->GetAllBuildUpDates();
  Init(arg.As<BuildingModel>());
  // Set on each open rather than only switched off, so a value left from an earlier open does not
  // persist.
  if (const auto button = Find<Button>("BtnNoCostOrCostEoughUpLevel")) {
    button->interactable = !(GuideRuns() && RunningGuideGroup() == kChestGuideGroup);
  }
  BindEvent(LocalMessageType::BuildUpItemRefresh, {this, &BuildUp::OnItemsChanged});
  if (const auto skins = Find<SkinListViewCallBtn>("SkinListViewCallBtn")) {
    skins->InitCallBtn(SkinUseType::Building, transform, modelData->cid, modelData->sid);
  }
  PointTheGuide();
  ShowHudWithEnergy(false);
  AddVimultipleOpenShow();
  AddVimultipleShow();
}

void BuildUp::OnOpenAnimationOver() { ShowHudWithEnergy(false); }

void BuildUp::PointTheGuide() {
  if (GuideRuns()) return;
  const auto tasks = Injected<IMainTaskModule>();
  const bool full = WareHouseSpace::WareHouseIsFull({}, false);
  const bool warned = Tip::GetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_UpFree);
  const auto point = [] {
    ArrowHelper::Handle_To_UI_Only(kKey, kUpgradeButtonBinder,
                                   ArrowSetting::DelayedTimeSetting(kGuideArrowSeconds));
  };
  // The task's request is used up by resetting both fields, so opening the popup again does not
  // point a second time. If the full-warehouse hint was due as well, it is recorded as given,
  // because this arrow already points at the same button.
  if (tasks->iSupgrade && tasks->architectureId == modelData->cid) {
    point();
    tasks->iSupgrade = false;
    tasks->architectureId = -1;
    if (modelData->cid == kFreeWarehouseCid && full && !warned) {
      Tip::SetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_UpFree);
    }
    return;
  }
  // Without a task, the arrow comes only for the free warehouse, and only when it is full, can go
  // up and has not been hinted at before. Recording the hint keeps it from returning on the next
  // open.
  if (full && modelData->cid == kFreeWarehouseCid && !warned && Tip::isCanUpWarehouse(modelData)) {
    point();
    Tip::SetWareHouseOverGuide(WarehouseOverGuideType::WarehouseOver_UpFree);
  }
}

void BuildUp::Init(Ref<BuildingModel> model) {
  initWithPrefab(std::move(model));
  // With no row for the model and no layout spawned earlier, root is null and the steps below
  // would have no nodes to fill.
  if (!root) return;
  initWithOpen();
  const int energy = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Vi);
  SetEn(energy);
  if (enCtl) enCtl->Init(energy, MaxVigor(), false);
  SetContent(Find<Text>("DiamondText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
  SetContent(Find<Text>("CoinText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co));
  // By now enValue already holds this energy, so with 50 the bars get 50 as both the previous and
  // the new value.
  SetEn(energy);
  PlayUISound("1038");
  RefreshTitle();
  RefreshInfo();
  RefreshItems();
  RefreshButton();
  InitSwitchFactory();
  GetBuildUpGift();
}

void BuildUp::initWithPrefab(Ref<BuildingModel> model) {
  modelData = std::move(model);
  const auto current = CurrentRow();
  if (!current) return;
  const auto materials = CoverToMultassetsT(current->StuffList);
  // The old layout goes back to the pool before the new one is taken, and root is emptied in the
  // same step so that it can't be returned twice.
  if (root) UIPool::UnSpawn(std::exchange(root, nullptr));
  // Exactly four materials, or no next level, choose the plain layout. A step with three or five
  // materials and a next level gets the one with the gift.
  rootPath =
      materials.size() == kMaterialsOfThePlainLayout || !NextRow() ? kLayoutPlain : kLayoutWithGift;
  root = UIPool::Spawn(rootPath, rootPath, transform);
  root->SetActive(true);
  // Collected again after each spawn, since the nodes gathered before belong to the layout just
  // put away.
  goDic = ViewTools::collectAllGameObjects(gameobject);
}

// Handlers and widget handles belong to the spawned layout, so this has to run again after each
// initWithPrefab.
void BuildUp::initWithOpen() {
  OnClick("BtnClose", {this, &BuildUp::OnClose});
  // Both upgrade buttons share one handler. ShowUpgradeButtons picks which of them shows, and the
  // handler works out the shortfall itself instead of relying on which one was pressed.
  OnClick("BtnUpLevel", {this, &BuildUp::OnBtnUpLevel});
  OnClick("BtnNoCostOrCostEoughUpLevel", {this, &BuildUp::OnBtnUpLevel});
  OnClick("Diamond", {this, [this] { OnClickShop(ShopMallTab::Diamonds); }});
  OnClick("Shop", {this, [this] { OnClickShop(ShopMallTab::Coins); }});
  OnClick("ViBackground", {this, [this] { OnClickShop(ShopMallTab::Energy); }});
  OnClick("ViBackground/Plus", {this, [this] { OnClickShop(ShopMallTab::Energy); }});
  StopEnergyPulse(Find("addVimultiple"));
  OnClick("ViBackground/addVimultiple", {this, &BuildUp::AddVimultipleOnClick});
  OnClick("TipBtn", {this, &BuildUp::OnTipClick});
  enCtl = Find<CurrencyBlank>("En");
  enSlider = Find<Slider>("EnSlider");
  virtualEnSlider = Find<Slider>("VirtualEnSlider");
  // The slots of further benefits come with the gift's layout alone: the other has none, and the
  // slots of a layout put away before are not this one's.
  if (Find("JiangliText")) {
    BindGains();
  } else {
    ForgetGainSlots();
  }
}

// A press on the background closes the popup except while a guide runs; the result is false in
// both cases.
bool BuildUp::OnBgClick() {
  if (!GuideRuns()) OnClose();
  return false;
}

void BuildUp::OnClose() { BaseUIView::CloseView(kKey); }

void BuildUp::RefreshTitle() {
  const int level = modelData->level;
  // A building at its top level has no next level for the title to name.
  if (NextRow()) {
    SetTips(Find<Text>("TileText"), "ui_buildUp_tileTxt", level + 1);
  } else {
    SetTips(Find<Text>("TileText"), kTopLevelTitle);
  }
  SetTips(Find<Text>("TileText_1"), "ui_buildUp_conditionTxt", level + 1);
  // A tile named Mill at level 3 gives "Mill Lv.3". Without a tile row the name is empty and only
  // " Lv.3" remains.
  const auto tile = Ground_tile::Get(modelData->cid);
  SetContent(Find<Text>("leftBuildNameText"),
             (tile ? Game::Localize(tile->Name) : std::string()) + " Lv." + std::to_string(level));
}

// Switches between the next level's benefits and the full-level panel, depending on whether a next
// row exists. Needs a current row, which initWithPrefab has checked before Init gets this far.
void BuildUp::RefreshInfo() {
  const auto current = CurrentRow();
  const auto next = NextRow();
  const auto fullLevel = Find<BuildUpFullLevel>("BuildUpFullLevel");
  SetActive(fullLevel, !next);
  SelfSetActive(Find("rightpagenode"), next != nullptr);
  SelfSetActive(Find("BtnGroup"), next != nullptr);
  // The info card tells what the next level adds to storage time and experience: a level that adds
  // neither, such as the magic sandbox's, has nothing to tell there but zeros.
  SelfSetActive(Find("TipBtn"), next && (next->SaveTime != 0 || next->ExtraExp != 0));
  if (next) {
    RefreshGain(next);
  } else if (fullLevel) {
    fullLevel->SetData(
        modelData, GameApp::Resolve<IFactoryDataModule>()->GetFactoryBuildDataById(modelData->sid));
  }
  for (const char* hidden : {"effectparent", "ViRoot", "CapacityRoot"})
    SelfSetActive(Find(hidden), false);
  const int mergeCid = Injected<IMergeGameDataModule>()->MergeGameBuldingCid();
  // The test against 0 keeps a row whose building id is 0 from being taken for the merge building
  // when the module gives no cid.
  if (current->bulidId == mergeCid && mergeCid != 0) {
    SetTips(Find<Text>("IncreaseText"), current->Des);
  } else if (current->bulidId != BuildingUpdataDataModuleImp::kCottageCid) {
    // The arrows may come here from a building that has a description: it is not this one's.
    SetIfThere(Find<Text>("IncreaseText"), "");
  }
  // From here on only the cottage is handled. ViRoot was hidden above with the others and is shown
  // again for it alone.
  if (current->bulidId != BuildingUpdataDataModuleImp::kCottageCid) return;
  SetTips(Find<Text>("IncreaseText"), current->Des);
  SelfSetActive(Find("ViRoot"), true);
  SetContent(Find<Text>("ViRoot/1/leftValue"), current->ExtraVig);
  // At the top level there is no next row to compare with, so both sides show the same value.
  SetContent(Find<Text>("ViRoot/1/rightValue"), next ? next->ExtraVig : current->ExtraVig);
}

// Picks one of three states: player level too low, diamonds short, or ready. With 30 diamonds, a
// price of 50 shows BtnUpLevel with the amount, 20 shows the other button with the amount, and 0
// shows that other button with its plain text.
void BuildUp::ShowUpgradeButtons(int price, bool arrowShown) {
  // Hidden before anything is decided, so an arrow from an earlier refresh does not stay on a
  // button that is no longer free to press.
  SelfSetActive(Find("repairArrow"), false);
  const auto current = CurrentRow();
  if (!NextRow()) return;
  const auto notEnough = Find("BtnLevelNotEnough");
  const auto pay = Find("BtnUpLevel");
  const auto go = Find("BtnNoCostOrCostEoughUpLevel");
  if (PlayerLevel() < current->NeedPeoLev) {
    SelfSetActive(notEnough, true);
    SetTips(notEnough->FindDeep<Text>("Text"), "The_times_demand",
            Injected<IEraUpgradeModule>()->GetEraName(current->NeedPeoLev));
    SelfSetActive(pay, false);
    SelfSetActive(go, false);
  } else {
    SelfSetActive(notEnough, false);
    const int diamonds = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di);
    const bool short_ = price >= 1 && diamonds < price;
    SelfSetActive(pay, short_);
    SelfSetActive(go, !short_);
    if (short_) {
      SelfSetActive(pay->Find("content"), true);
      Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("totalDiamondText"), price);
    } else {
      SelfSetActive(go->Find("Text"), price == 0);
      SelfSetActive(go->Find("content"), price != 0);
      if (price != 0) {
        Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("enoughDiamondText"),
                                                             price);
      } else if (!arrowShown) {
        // Reached only when nothing has to be paid. A caller that has already put up an arrow
        // passes arrowShown as true, and then this one stays hidden.
        SelfSetActive(Find("repairArrow"), true);
        if (const auto arrow = Find<Animator>("repairArrow")) arrow->SetTrigger("ArrowMove");
      }
    }
  }
  Game::Event().Dispatch(LocalMessageType::BuildingUpBuyRefreshRedTip);
}

void BuildUp::RefreshButton() {
  const auto current = CurrentRow();
  if (const auto image = Find<Image>("BtnUpLevel")) {
    // Uses the same level test as ShowUpgradeButtons; a null row counts as not being held back by
    // level.
    SetSaturationMaterial(image, current && PlayerLevel() < current->NeedPeoLev);
  }
}

// The checks run in order: upgrade already running, top level, player level, required task,
// materials, diamonds. The refusals made in this method clear isClickOnBtnUpLevel themselves,
// while the paths that go on to a dialog or a request leave that to the code they hand over to.
void BuildUp::OnBtnUpLevel() {
  if (isClickOnBtnUpLevel) return Tip::T(Game::Localize(kBusy));
  isClickOnBtnUpLevel = true;
  PlayNormalUIBtnSound();
  const auto upgrade = Upgrade();
  if (upgrade && upgrade->BuildState == BuildingUpdata::kUpgrading) {
    isClickOnBtnUpLevel = false;
    return Tip::T(Game::Localize(kBusy));
  }
  const auto current = CurrentRow();
  Click("BuildUp_OnBtnUpLevel_升级按钮", std::to_string(current->ID));
  if (!NextRow()) {
    isClickOnBtnUpLevel = false;
    return;
  }
  if (PlayerLevel() < current->NeedPeoLev) {
    Click("BuildUp_OnBtnUpLevel_UserLevFail_升级失败");
    Tip::T(Game::Localize("7", current->NeedPeoLev));
    isClickOnBtnUpLevel = false;
    return;
  }
  // An unfinished required task closes the popup as well, unlike the level check above, which
  // leaves it open under a tip.
  if (!Injected<IMainTaskModule>()->IsFinished(current->NeedCompleteTask, true, 0, "")) {
    OnClose();
    isClickOnBtnUpLevel = false;
    return;
  }
  std::vector<Ref<ItemData>> items;
  OrderedMap<CurrencyType, int> currencies;
  int diamonds = 0;
  // On false, CountShortfall has already cleared the flag and closed the popup, so nothing is left
  // to undo here.
  if (!CountShortfall(items, currencies, diamonds)) return;
  if (diamonds == 0) return TryUpBuildLevel();
  // The balance is held against the discounted price, while the tip is given the full one. If 100
  // is discounted to 80, a player with 85 goes on to the offer and one with 70 gets the tip with
  // 100.
  const int discounted = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, diamonds);
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < discounted) {
    Tip::CommonDiamondTip(diamonds,
                          {this, [this] {
                             isClickOnBtnUpLevel = false;
                             CloseAll({"PlantView2", "BuildUpTip", "MergeGameGoalView", kKey});
                           }});
    return;
  }
  OfferShortfall(std::move(items), std::move(currencies));
}

// False when the gold brick is missing, which has its own offer.
bool BuildUp::CountShortfall(std::vector<Ref<ItemData>>& items,
                             OrderedMap<CurrencyType, int>& currencies, int& diamonds) {
  // Collects only the lacking part of each need, together with its price in diamonds. With 10
  // wanted, 4 owned and an item price of 3, the list gets 6 and diamonds grows by 18.
  const auto upgrade = Upgrade();
  for (const AssetsEntry& need : CoverToMultassetsT(CurrentRow()->StuffList)) {
    // A material that ContainAssets reports for the running step is skipped whatever the player
    // owns, so it is neither listed nor priced again.
    if (upgrade && upgrade->ContainAssets(need.id)) continue;
    if (need.type == AssetsType::Currency) {
      const auto type = static_cast<CurrencyType>(need.id);
      const int owned = Game::DataCurrency()->GetCurrencyNum(type);
      if (owned >= need.count) continue;
      currencies[type] += need.count - owned;
      diamonds += Game::DataCurrency()->GetSourceDiWithOtherCurrency(type, need.count - owned);
    } else if (need.type == AssetsType::Item) {
      const int owned = Game::DataItem()->getItemNumById(need.id);
      if (owned >= need.count) continue;
      items.push_back(MakeRef<ItemData>(need.id, need.count - owned));
      const auto row = Item_items::Get(need.id);
      diamonds += (need.count - owned) * (row ? row->diamond : 0);
      if (need.id != kGoldBrick) continue;
      // Lacking gold bricks end the count early, so after false the lists and the diamond sum are
      // partial and must not be used.
      Injected<ActivityGiftModule>()->CheckGoldBrickGiftActivity(AssetsType::Item, kGoldBrick);
      isClickOnBtnUpLevel = false;
      OnClose();
      return false;
    }
  }
  return true;
}

void BuildUp::OfferShortfall(std::vector<Ref<ItemData>> items,
                             OrderedMap<CurrencyType, int> currencies) {
  BuyCommonItemViewData offer{.Title = Game::LocalizationService()->GetRawString("51"),
                              .CurrencyType = CurrencyType::Di,
                              .BuyitemList = items,
                              .Currencies = currencies};
  // The lists are captured by value because the button is pressed after this method has returned
  // and its own parameters are gone.
  offer.BtnAction = {this, [this, items, currencies] {
                       ItemCounts bought;
                       for (const auto& item : items) bought[item->id] = item->itemNum;
                       // Currencies go into the same map as the items, keyed by the number of
                       // their type, so currency numbers and item ids must stay distinct.
                       for (const auto& [type, count] : currencies) {
                         bought[static_cast<int>(type)] = count;
                       }
                       Injected<IItemService>()->PayItem(
                           CurrencyType::Di, bought,
                           {this, [this, currencies](bool paid, const ItemCounts&) {
                              OnShortfallPaid(paid, currencies);
                            }});
                     }};
  // Jumping away closes this popup too, so the flag is cleared here and not left to the payment
  // callback, which won't run.
  offer.JumpAction = {this, [this] {
                        isClickOnBtnUpLevel = false;
                        CloseAll({"PlantView2", "BuildUpTip", kKey});
                      }};
  // Leaving the offer unbought must not leave the button dead.
  offer.CloseAction = {this, [this](bool) { isClickOnBtnUpLevel = false; }};
  BuyCommonMng::ShowBuyCommonItemUI(offer, -1);
}

// The flag is cleared before the result is looked at, so a failed payment leaves the button
// usable. After a successful one, the bought currencies are announced and the upgrade goes ahead
// without counting the materials again.
void BuildUp::OnShortfallPaid(bool paid, OrderedMap<CurrencyType, int> currencies) {
  isClickOnBtnUpLevel = false;
  if (!paid) return;
  if (!currencies.empty()) {
    Game::Event().Dispatch(LocalMessageType::RefreshCurCurrenciesNoAnim, currencies);
  }
  TryUpBuildLevel();
}

void BuildUp::TryUpBuildLevel() {
  isClickOnBtnUpLevel = false;
  // Copied before OnClose, so the request does not depend on what the popup still holds once it
  // has been closed.
  const std::string sid = modelData->sid;
  OnClose();
  protos::FactoryBuildingUpTime_C request;
  request.sid = ParseInt(sid);
  NetManager::Post(request);
}

// While a guide runs, a press makes its sound and does nothing more. Otherwise this popup closes
// before the shop opens on the given tab.
void BuildUp::OnClickShop(int tab) {
  PlayNormalUIBtnSound();
  if (GuideRuns()) return;
  OnClose();
  OpenView("ShopMallView", tab);
  Click("GoToShop_商店按钮");
}

void BuildUp::OnTipClick() {
  const auto next = NextRow();
  // At the top level there are no further gains to tell, so no card opens; past this check the
  // card can rely on a row being there.
  if (!next) return;
  PlayNormalUIBtnSound();
  OpenView("BuildUpTip", BuildUpTipInfo{.clickPos = Find("TipBtn")->Position(), .info = next});
}

// Bound to BuildUpItemRefresh in onOpen. Once the upgrade is running there is nothing left to hand
// in, so the popup closes instead of refreshing its rows.
void BuildUp::OnItemsChanged() {
  const auto upgrade = Upgrade();
  if (upgrade && upgrade->BuildState == BuildingUpdata::kUpgrading) return OnClose();
  RefreshItems();
}

// Button handlers and icon children are removed while root is still held, because the layout then
// returns to the pool and could be handed out again with them attached. The top bar hidden in
// onOpen comes back here.
void BuildUp::onClose() {
  BasePopup::onClose();
  isClickOnBtnUpLevel = false;
  for (const char* button : {"BtnClose", "BtnUpLevel", "BtnNoCostOrCostEoughUpLevel"}) {
    if (const auto found = Find<Button>(button)) found->onClick.Clear();
  }
  if (const auto icon = Find("buildingNextIcon")) {
    for (const auto& child : icon->Children()) child->Destroy();
  }
  if (!GuideRuns()) BaseUIView::CloseView("WorkNodeView_ArrowGuide2");
  if (root) UIPool::UnSpawn(std::exchange(root, nullptr));
  ShowHudWithEnergy(true);
  // This is the pulse timer kept by AddVimultipleOnClick; the id is reset to 0 so that a later
  // close does not act on an old timer.
  Timer::CloseOneTimer(std::exchange(s_cacheTimer2, 0));
}

}  // namespace thornvale
