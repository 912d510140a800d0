/*
 * Runs the farm store window: it picks the opening tab, fills the list with rows for sale or
 * stored buildings, and keeps tab buttons, badges and the guide's arrow in step. Opening caches
 * the tab buttons before it chooses a tab from the main task's guide, the argument or a default of
 * tab 2. Choosing another tab rebuilds the vectors behind the list, whose cells are filled by
 * index. curSelectIndex is 6 for both stored-building tabs, and curSelectIndexProsperty tells them
 * apart. Closing sets both to -1, so the next opening fills the list again.
 */
#include "farm/store/views/farm_store_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/red/red_util.h"
#include "config/farm_store_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const_enums.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "devtools/is_gm.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/scroll_view.h"
#include "farm/store/skip_farm_store_data.h"
#include "farm/store/store_counts.h"
#include "farm/store/views/farm_store_item.h"
#include "guide/arrow_helper.h"
#include "player/currency_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "social/prosperity/prosperity_data.h"
#include "tables/FarmStore.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "tasks/main_task_module.h"
#include "ui/view_kit.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

using CConst::BuildingType;

constexpr char kView[] = "FarmStoreView";
constexpr char kArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr int kGenieWish = 835101;

struct TabButton {
  int tab;
  const char* button;
  const char* redPath;
  Vec2 badgeOffset;
};

// The numbers are the keys of _cacheToggle and the values SelectTab takes. Tab 6 has no red path,
// so onOpen registers no badge for it.
constexpr TabButton kTabs[] = {
    {1, "peopleToggle", RedConst::main_ui_farmstore_people, {-10, 8}},
    {2, "buildToggle", RedConst::main_ui_farmstore_build, {-10, -8}},
    {3, "dressToggle", RedConst::main_ui_farmstore_dress, {-10, 8}},
    {4, "specialToggle", RedConst::main_ui_farmstore_special, {-10, 8}},
    {5, "special2Toggle", RedConst::main_ui_farmstore_special2, {-10, 8}},
    {6, "rollbackToggle", nullptr, {}},
    {7, "prosperityToggle", RedConst::main_ui_farmstore_prosperity, {-13, 10}},
};

bool InGuide() { return Game::Guide()->HasGoingGuide(); }

std::string RunningGuideGroup() {
  const auto guide = InGuide() ? Game::Guide()->GetCurRunningGuideData() : nullptr;
  return guide ? guide->Group : "";
}

void Click(const std::string& label) { Game::Sdk()->ViewButtonClick(kView, label, ""); }

// The tolerance grows with the values: around 200 it is 0.0002. The tiny second term keeps it
// above zero when both values are zero or nearly so.
bool NearlyEqual(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
  return std::abs(a - b) <= tolerance;
}

// Prosperity rows obey two limits and the lower one counts: 5 by player level but 3 by prosperity
// gives 3.
int AllowedNow(const FarmStore_Level& row) {
  int allowed = FarmStoreCfg::Instance().GetUnlockCount(PlayerLevel(), row.ID);
  if (row.tab == static_cast<int>(BuildingType::Prosperity))
    allowed =
        std::min(allowed, Game::Data().Get<ProsperityData>()->GetProsperityBuildMaxCount(row.ID));
  return allowed;
}

// Where a go button asked the store to open; the place is handed over as a value.
std::optional<SkipFarmStoreData> TargetOf(const Payload& arg) {
  // A payload of another type counts as no target, so Get runs only on a matching one.
  if (!arg.Is<SkipFarmStoreData>()) return std::nullopt;
  return arg.Get<SkipFarmStoreData>();
}

}  // namespace

void FarmStore_ToggleScript::SetSelected(bool selected) {
  // These widths replace the field defaults on every call, so a change to the defaults alone does
  // not show.
  ShowToggleWidth = 330;
  HideToggleWith = 240;
  // The exchange returns the old flag, so lockRoot is hidden on the first call only.
  if (!std::exchange(_isInit, true)) Find("lockRoot")->SetActive(false);
  // TabRedNum and ShowTabBadge read this flag to keep the badge off the tab being shown.
  isselect = selected;
  Find("Unselect")->SetActive(!selected);
  Find("Selected")->SetActive(selected);
  GetNode()->SetWidth(selected ? ShowToggleWidth : HideToggleWith);
  const auto icon = Find("Icon");
  icon->SetAnchoredPosition(selected ? showIconPos : hidenIconPos);
  icon->SetSize(selected ? showIconSize : hidenIconSize);
  Find("toggleNameTxt")->SetActive(selected);
}

void FarmStoreView::InitUI() {
  const auto list = List();
  // Scrolling moves the cells from under the arrow, so the arrow is closed.
  list->Scroll()->onValueChanged.Add({this, [](Vec2) { CloseView(kArrowView); }});
  OnClick("peopleToggle",
          {this,
           [this] { OnStoreTabClick(1, RedConst::main_ui_farmstore_people, "Toggle_切换页签"); }});
  OnClick("CloseBtn", {this, &FarmStoreView::CloseBtnHandler});
  OnClick("CoinBuyBtn", {this, [this] { GoToShopClickHandler(1); }});
  OnClick("DiamondBuyBtn", {this, [this] { GoToShopClickHandler(3); }});
  // The layout must be rebuilt before the sizes below are read. SlideIn compares later sizes with
  // these two and measures again if they differ.
  RebuildLayout(gameobject);
  tweenAnchorYStart = -list->GetNode()->Size().y;
  tweenAnchorYEnd = Find("StoreTag")->Size().y;
}

// The store's two bars come in from the edges of the screen.
void FarmStoreView::SlideFrom(Handle<Node> bar, float side) {
  RebuildLayout(bar);
  // The bar rests at y 0 and starts one full height away: with height 120 and side -1 it moves
  // from -120 to 0.
  const Vec2 rest{bar->AnchoredPosition().x, 0};
  bar->SetAnchoredPosition({rest.x, side * bar->Size().y});
  TweenAnchoredMoveY(bar, rest.y, 0.3f)->SetEase(Ease::OutQuad);
}

Handle<RecyclingList> FarmStoreView::List() const {
  return Find<RecyclingList>("HorizontalScroll_RandomSize");
}

void FarmStoreView::onOpen(const Payload& arg) {
  RefreshCurrency();
  SlideFrom(Find("bottomRoot"), -1);
  SlideFrom(Find("topRoot"), 1);
  TempBuildingData::Ready();
  TempTileData::Ready();
  for (const TabButton& tab : kTabs) {
    if (!tab.redPath) continue;
    RegistRed(tab.redPath,
              {this, [this, tab = tab.tab](const std::string&) { return TabRedNum(tab); }});
    // The callback may run while _cacheToggle has no entry for the tab; ShowTabBadge then does
    // nothing.
    RedManager::Instance().SetRedCallBack(
        tab.redPath,
        {this, [this, tab](const RedNode& node) { ShowTabBadge(tab.tab, node, tab.badgeOffset); }});
  }
  OnClick("buildToggle",
          {this, [this] { OnStoreTabClick(2, RedConst::main_ui_farmstore_build, ""); }});
  OnClick("dressToggle", {this, [this] {
                            OnStoreTabClick(3, RedConst::main_ui_farmstore_dress,
                                            "dressToggle_服装页签");
                          }});
  OnClick("specialToggle", {this, [this] {
                              OnStoreTabClick(4, RedConst::main_ui_farmstore_special,
                                              "spcialToggle_特殊页签");
                            }});
  OnClick("special2Toggle", {this, [this] {
                               OnStoreTabClick(5, RedConst::main_ui_farmstore_special2,
                                               "spcialToggle_特殊2页签");
                             }});
  OnClick("rollbackToggle", {this, [this] { OnRollbackClick(true); }});
  OnClick("prosperityToggle", {this, [this] { OnProsperityClick(true); }});
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY, {this, &FarmStoreView::RefreshCurrency});
  BindEvent(LocalMessageType::CC_VIEW_ERA_LEVEL_UP, {this, [this] { CloseView(); }});
  for (const TabButton& tab : kTabs) {
    // This must come before ChooseFirstTab: SelectTab walks this map, and with an empty one it
    // would log an error and light no button.
    _cacheToggle[tab.tab] = Find(tab.button)->GetOrAdd<FarmStore_ToggleScript>();
  }
  ChooseFirstTab(arg);
  DispatchEventDelay(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Open, {}, {}, {}, 0.5f);
  // While a guide runs the player can't drag the list, so the cell pointed at stays in place.
  // JumpTo is still used to bring it into view.
  List()->Scroll()->horizontal = !InGuide();
  CalibrationScreen(Find("Item_BG"));
  CalibrationScreen(List()->GetNode());
}

void FarmStoreView::onClose() {
  // Without this reset, reopening on the same tab would meet the "already shown" checks and leave
  // the list unfilled.
  curSelectIndex = curSelectIndexProsperty = -1;
  CloseView("CommonMaskTip");
  CloseView(kArrowView);
  _cacheToggle.clear();
  // A pending jump or arrow step must not run on a closed view.
  if (weakGrideTween) weakGrideTween->Kill();
  if (datashowtween) datashowtween->Kill();
  BasePopup::onClose();
}

// A building named by the main task is looked at first, but even then a target in the argument
// takes precedence over it. With neither, tab 2 opens. A target on tab 6 is a stored building, and
// prosperity buildings have their own list, so they go to that tab instead.
void FarmStoreView::ChooseFirstTab(const Payload& arg) {
  const std::optional<SkipFarmStoreData> target = TargetOf(arg);
  const auto guided =
      GameApp::Resolve<IMainTaskModule>()->GetGuideParam(MainTaskGuideParam::BuildingStore);
  // No guide parameter, or a cid without a store row, leaves row null and the choice falls through
  // to the argument.
  if (const auto row = guided ? FarmStoreCfg::Instance().GetfarmStoreByCid(*guided) : nullptr)
    return OpenOnGuideRow(row, arg);
  if (!target) return OnStoreTabClick(2, RedConst::main_ui_farmstore_build, "");
  if (target->toggletype != kRollbackTab) return OpenOnTarget(*target);
  if (Game::Data().Get<ProsperityData>()->IsProsperityBuild(target->cid))
    return OnProsperityClick(false);
  OpenOnStoredBuilding(target->cid);
}

void FarmStoreView::OpenOnGuideRow(const Ref<FarmStore_Level>& row, const Payload& arg) {
  const std::optional<SkipFarmStoreData> target = TargetOf(arg);
  if (target && target->toggletype == kRollbackTab) return OpenOnStoredBuilding(target->cid);
  if (target) return OpenOnTarget(*target);
  const auto rows = FarmStoreCfg::Instance().GetListByTab(row->tab);
  // The row has to be in its own tab's configured list; otherwise the mismatch is logged and tab 2
  // opens.
  if (std::ranges::find(rows, row) == rows.end()) {
    Log::Error("{0}.onOpen() id={1}, tab={2}", kView, row->ID, row->tab);
    return OnStoreTabClick(2, RedConst::main_ui_farmstore_build, "");
  }
  SelectTab(row->tab);
  ShowStoreTab(row->tab);
  // The position is looked up in the list as shown, which BuildStoreList has filtered and
  // reordered. A row filtered out sends the list to its start.
  const auto at = std::ranges::find(storelevelList, row);
  List()->JumpTo(at == storelevelList.end() ? 0 : static_cast<int>(at - storelevelList.begin()));
  // Arrow targets are numbered as the id times ten, so row 204 is pointed at as 2040.
  PointAt(row->ID * 10, 0.3f, 0);
}

void FarmStoreView::OpenOnTarget(const SkipFarmStoreData& target) {
  // Without a row to look for, opening the tab is all there is to do; no jump or arrow follows.
  if (!target.storedata) {
    SelectTab(target.toggletype);
    return ShowStoreTab(target.toggletype);
  }
  const auto rows = FarmStoreCfg::Instance().GetListByTab(target.storedata->tab);
  if (std::ranges::find(rows, target.storedata) == rows.end()) return;
  SelectTab(target.storedata->tab);
  ShowStoreTab(target.storedata->tab);
  const Ref<FarmStore_Level> row = target.storedata;
  const int cid = target.cid;
  // The step captures copies of row and cid, since target refers to a local of ChooseFirstTab that
  // is gone when the step runs. The row is searched for only then, in the list as it stands.
  // PointAt adds its own 0.3 s, so the arrow is asked for about 0.8 s after opening.
  Later(0.5f, {this, [this, row, cid] {
                 const auto at = std::ranges::find(storelevelList, row);
                 List()->JumpTo(at == storelevelList.end()
                                    ? 0
                                    : static_cast<int>(at - storelevelList.begin()));
                 PointAt(cid * 10, 0.3f, 2);
               }});
}

void FarmStoreView::OpenOnStoredBuilding(int cid) {
  // This fills buildingdataDiclist at once, so the search below can follow directly.
  OnRollbackClick(false);
  // Each map holds the stored buildings of one kind and backs one cell, so the position of the map
  // that contains the cid is also the cell to jump to. With none found, the list stays at its
  // start and no arrow is shown.
  const auto found = std::ranges::find_if(buildingdataDiclist, [cid](const BuildingMap& stored) {
    return std::ranges::any_of(stored,
                               [cid](const auto& entry) { return entry.second->cid == cid; });
  });
  if (found == buildingdataDiclist.end()) return;
  List()->JumpTo(static_cast<int>(found - buildingdataDiclist.begin()));
  PointAt(cid * 10, 0.5f, 2);
}

void FarmStoreView::Later(float delay, Callback<> step) {
  // All delayed steps share one timer: a new step cancels the one still waiting, so a jump or
  // arrow for an earlier choice can't arrive late.
  if (weakGrideTween) weakGrideTween->Kill();
  weakGrideTween = DelayedCall(delay, std::move(step));
}

void FarmStoreView::PointAt(int proxyId, float delay, float arrowDelay) {
  Later(delay, {this, [this, proxyId, arrowDelay] {
                  if (IsOpen())
                    ArrowHelper::Handle_To_UI_Only(kView, proxyId,
                                                   ArrowSetting::DelayedTimeSetting(arrowDelay));
                }});
}

void FarmStoreView::OnStoreTabClick(int tab, const char* redPath, const char* record) {
  // Clearing this lets a later click on the prosperity tab fill its list again. Clicking the tab
  // already shown still plays the sound, sends the event and clears the red number, but
  // ShowStoreTab leaves the list as it is.
  curSelectIndexProsperty = -1;
  PlayUISound("1067");
  ShowStoreTab(tab);
  DispatchEvent(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Toggle);
  RedManager::Instance().SetRedNum(redPath, 0, "noSid");
  if (*record) Click(record);
  SelectTab(tab);
}

void FarmStoreView::OnRollbackClick(bool withSound) {
  if (withSound) PlayUISound("1067");
  SelectTab(kRollbackTab);
  PlayNormalUIBtnSound();
  // curSelectIndex is 6 here for both stored lists, so it can't decide alone. Coming from
  // prosperity, the fields are 6 and 7: the second is cleared and the list refilled. On a repeated
  // click they are 6 and -1, and nothing more is done.
  if (curSelectIndexProsperty == kProsperityTab) {
    curSelectIndexProsperty = -1;
  } else if (curSelectIndex == kRollbackTab) {
    return;
  }
  curSelectIndex = kRollbackTab;
  DispatchEvent(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Toggle);
  ShowStoredBuildings(false);
  Click("beibaoToggle_背包页签");
}

void FarmStoreView::OnProsperityClick(bool withSound) {
  if (withSound) PlayUISound("1067");
  SelectTab(kProsperityTab);
  if (withSound) PlayNormalUIBtnSound();
  if (curSelectIndexProsperty == kProsperityTab) return;
  curSelectIndexProsperty = kProsperityTab;
  // Setting 6 here makes a click on any of tabs 1 to 5 differ from the current index, so the store
  // list is rebuilt on leaving prosperity.
  curSelectIndex = kRollbackTab;
  DispatchEvent(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Toggle);
  ShowStoredBuildings(true);
  // The cells on screen come from ShowStoredBuildings. These rows are built because SaveSeenCounts
  // walks storelevelList, which would otherwise still hold the previous tab's rows.
  BuildStoreList(kProsperityTab);
  SaveSeenCounts();
  RedManager::Instance().SetRedNum(RedConst::main_ui_farmstore_prosperity, 0, "noSid");
}

void FarmStoreView::SelectTab(int tab) {
  // An unknown tab is only logged; the loop then turns every button off.
  if (!_cacheToggle.contains(tab)) Log::Error("{0}.RefreshToggle() key:{1} not found!", kView, tab);
  for (const auto& [number, toggle] : _cacheToggle) toggle->SetSelected(number == tab);
  // Chosen and unchosen buttons differ in width, so the row of tabs is laid out again.
  RebuildLayout(Find("StoreTag"));
  // The arrow belongs to the previous list, so a caller that wants one must call PointAt after
  // SelectTab.
  CloseView(kArrowView);
}

void FarmStoreView::ShowStoreTab(int tab) {
  PlayNormalUIBtnSound();
  // The list and the seen counts are refreshed only on a change of tab.
  if (tab == curSelectIndex) return;
  curSelectIndex = tab;
  BuildStoreList(tab);
  ShowStoreList();
  SaveSeenCounts();
}

// Buyable rows first, then those still to be found on the map, then those of higher levels.
void FarmStoreView::BuildStoreList(int tab) {
  auto rows = FarmStoreCfg::Instance().GetListByTab(tab);
  // The sort is stable, so rows with equal sort values keep their table order, also within the
  // three groups below.
  std::ranges::stable_sort(rows, {}, &FarmStore_Level::sort);
  const std::string group = RunningGuideGroup();
  const int level = PlayerLevel();
  RowList<FarmStore_Level> buyable, toFind, locked;
  for (const auto& row : rows) {
    // A row tied to a guide group is left out unless a guide of that same group is running.
    if (!row->GuideShow.empty() && row->GuideShow != group) continue;
    // Owning 2 with 3 unlocked makes the row buyable; owning 3 of 3 passes it on to the next
    // tests. A row at its limit whose level is reached and which has no simulation building is
    // left out of the list altogether.
    if (OwnedOfStoreItem(row->ID, true) < FarmStoreCfg::Instance().GetUnlockCount(level, row->ID)) {
      buyable.push_back(row);
    } else if (level < row->unLockLevel) {
      locked.push_back(row);
    } else if (HasSimulationBuilding(row->ID)) {
      toFind.push_back(row);
    }
  }
  storelevelList = std::move(buyable);
  std::ranges::copy(toFind, std::back_inserter(storelevelList));
  std::ranges::copy(locked, std::back_inserter(storelevelList));
}

void FarmStoreView::ShowStoreList() {
  Find("NoItemDescText")->SetActive(storelevelList.empty());
  List()->Clear();
  if (storelevelList.empty()) {
    // An empty tab says so on the screen; it is no fault.
    Log::Debug("{0}.RefreshNormalView() curSelectIndex={1}, Count={2}", kView, curSelectIndex, 0);
  } else {
    List()->Show(static_cast<int>(storelevelList.size()), {this, &FarmStoreView::FillCell});
  }
  SlideIn();
}

void FarmStoreView::SaveSeenCounts() const {
  // The saved map is loaded and only the listed rows are overwritten, so counts stored for other
  // tabs survive.
  auto seen = Game::Storage()->UserLoad<std::map<std::string, int>>(StorageTag::FarmStoreRedTag);
  for (const auto& row : storelevelList) seen[std::to_string(row->ID)] = AllowedNow(*row);
  Game::Storage()->UserSave(StorageTag::FarmStoreRedTag, seen);
}

void FarmStoreView::ShowStoredBuildings(bool prosperity) {
  groundlist.clear();
  buildingdataDiclist.clear();
  // groundlist and buildingdataDiclist must grow together, because one cell index is used for
  // both. Kinds with nothing stored are skipped in both.
  const auto take = [this](const Ref<Ground_tile>& row) {
    auto stored = BuildingDataModule()->GetIdleBuildings(row->ID);
    if (stored.empty()) return;
    groundlist.push_back(row);
    buildingdataDiclist.push_back(std::move(stored));
  };
  for (const BuildingType type :
       {BuildingType::PeopleHouse, BuildingType::BuildType, BuildingType::DressType,
        BuildingType::SpecialType, BuildingType::Special2Type, BuildingType::Prosperity}) {
    // With prosperity true only the Prosperity type passes; with false the five other types pass,
    // in the order given above.
    if ((type == BuildingType::Prosperity) != prosperity) continue;
    for (const auto& row : TileCfg::Instance().GetBuildingByType(static_cast<int>(type))) {
      // This one id is listed only when IsGM says so.
      if (IsGM::Get() || row->ID != kGenieWish) take(row);
    }
  }
  Find("NoItemDescText")->SetActive(groundlist.empty());
  List()->Clear();
  if (groundlist.empty()) {
    Log::Debug("{0}.RefreshRollbackView() curSelectIndex={1}, Count={2}, bln={3}", kView,
               curSelectIndex, 0, !prosperity);
  } else {
    List()->Show(static_cast<int>(groundlist.size()), {this, &FarmStoreView::FillCell});
  }
  SlideIn();
}

void FarmStoreView::FillCell(Handle<Node> cell, int index) {
  // The list reuses its cells, so the item script is added the first time and found again
  // afterwards.
  cell->GetOrAdd<FarmStoreItem>()->ScrollCellIndex(Ref<FarmStoreView>(this), index);
}

void FarmStoreView::SlideIn() {
  const auto list = List()->GetNode();
  const float height = Find("StoreTag")->Size().y;
  // If the list was hidden or the layout has changed since the ends were measured, they are logged
  // and measured again, so the slide doesn't stop at an outdated height.
  if (!list->ActiveSelf() || !NearlyEqual(height, tweenAnchorYEnd) ||
      !NearlyEqual(-list->Size().y, tweenAnchorYStart)) {
    Log::Error(
        "{0}.HorizontalScrollDoPosY() anchoredPosition={1}, tweenAnchorYStart={2}, "
        "tweenAnchorYEnd={3}",
        kView, list->AnchoredPosition().y, tweenAnchorYStart, tweenAnchorYEnd);
    list->SetActive(true);
    tweenAnchorYStart = -list->Size().y;
    tweenAnchorYEnd = height;
  }
  list->SetAnchoredPosition({list->AnchoredPosition().x, tweenAnchorYStart});
  // A slide still running would pull the list against the new one. With a list 300 high and tabs
  // 90 high, the new slide goes from -300 to 90.
  if (datashowtween) datashowtween->Kill();
  datashowtween = TweenAnchoredMoveY(list, tweenAnchorYEnd, 0.3f)->SetEase(Ease::Linear);
}

int FarmStoreView::TabRedNum(int tab) const {
  const auto toggle = _cacheToggle.find(tab);
  // The tab being looked at counts as seen, whatever number RedUtil would give.
  if (toggle != _cacheToggle.end() && toggle->second->isselect) return 0;
  return RedUtil::FarmTypeRedNum(tab);
}

void FarmStoreView::ShowTabBadge(int tab, const RedNode& node, Vec2 offset) {
  const auto toggle = _cacheToggle.find(tab);
  if (toggle == _cacheToggle.end()) return;
  const bool show = !toggle->second->isselect && node.pointNum > 0;
  // Passing 0 rather than returning early also clears a badge left from before.
  RedUtil::SetRedNum(toggle->second->GetNode(), show ? node.pointNum : 0, offset.x, offset.y, 1,
                     false);
}

void FarmStoreView::RefreshCurrency() {
  SetContent(Find<Text>("diamondText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di));
  SetContent(Find<Text>("coinText"), Game::DataCurrency()->GetCurrencyNum(CurrencyType::Co));
}

void FarmStoreView::CloseBtnHandler() {
  curSelectIndex = -1;
  CloseView();
  // Only this button moves the guide on; leaving for the shop or closing on an era level-up does
  // not call Next.
  if (InGuide()) {
    Game::Guide()->Next();
    DispatchEventDelay(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_Close, {}, {}, {}, 0.5f);
  }
  if (weakGrideTween) weakGrideTween->Kill();
  CloseView(kArrowView);
}

void FarmStoreView::GoToShopClickHandler(int index) {
  PlayNormalUIBtnSound();
  // The store closes itself before the shop opens, and index is handed on as the shop's argument.
  CloseView();
  OpenView("ShopMallView", index);
}

}  // namespace thornvale
