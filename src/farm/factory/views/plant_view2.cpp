/*
 * Drives the production window of one factory: recipe cells on the right, the chosen recipe's
 * ingredients on the left and the slot panel below. Open clears the last opening and fills the
 * window; switching to another building of the type calls Open again without a close. A press on a
 * recipe cell passes its goods to SetLeft, which fills the left side and keeps them in
 * _curLeftGoods. Changes to slots come back as events, upon which the window redraws from
 * _factoryBuildData. onClose releases the panel and the ingredient cells and brings the HUD back.
 */
#include "farm/factory/views/plant_view2.h"

#include <algorithm>
#include <cmath>

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_util.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_update_utils.h"
#include "buildings/building_utils.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "buildings/red/red_manager.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/coroutine_manager.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"
#include "farm/factory/views/food_plant_view_bottom.h"
#include "farm/factory/views/plant_view2_bottom.h"
#include "farm/factory/views/plant_view2_left_item.h"
#include "farm/factory/views/plant_view2_right_item.h"
#include "farm/factory/views/plant_view2_right_item_icon.h"
#include "guide/arrow_helper.h"
#include "guide/manual/manual_guide.h"
#include "hud/counters.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/row_costs.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/Goods.h"
#include "tables/Guide2.h"
#include "tables/SkinBuilding.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/ui_util.h"
#include "world/camera_controller.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr char kViewName[] = "PlantView2";
constexpr char kCardSlotView[] = "BuildingCardSlotView";
constexpr char kTipLock[] = "Main.Farm.TipLock";
// Recipes on one page. PageCount, PointedRecipe and RefreshRightList must all count with the same
// number, or a hint would turn to the wrong page.
constexpr int kPageSize = 5;
// Arrows name their target by a binder id. The recipe cells take 2000 plus their position in the
// list of cells.
constexpr int kRecipeBinder = 2000;
// A slot's arrow adds the slot's index: index 4 is addressed as 3004.
constexpr int kSlotBinder = 3000;
constexpr int kUpgradeBinder = -4;
constexpr int kUpgradeArrow = 11003;
constexpr int kFoodFactory = 1;
constexpr int kResourceFactory = 3;
constexpr int kDefaultTitle = 100001;

// The tasks whose goods the first recipe leads to a building, and that building.
struct TaskArrow {
  // Looked for as a piece of the building's Producible text, not compared as a number.
  const char* producible;
  int taskId;
  int building;
};
constexpr TaskArrow kTaskArrows[] = {{"1001", 401013, 43050078},
                                     {"101009101", 101009812, 101009209}};

constexpr char kBuffDescribes[] = "FarmBuffDescribesView";

// The buffs that reach the factory, in a column beside it.
void ShowBuffDescribes(const std::string& sid) {
  const auto lines = BuffUtil::GetBuffIconAndDescribeFromBuilding(sid, false);
  if (lines && !lines->empty()) {
    OpenView(kBuffDescribes, sid);
  } else {
    // Switching buildings fills the window again without closing it, so a column left from the
    // former factory has to be taken down here.
    Game::UI()->CloseView(kBuffDescribes);
  }
}

// Keyed by the building's type, so all factories of one type share the list of recipes not yet
// seen.
std::string SeenKey(int cid) {
  return Format("{0}_{1}", EnumName(StorageTag::Plantview2_UnlockItem), cid);
}

}  // namespace

// Only a task id of 1 or more can lock. A null recipe, or one with taskId 0, is not locked by a
// task.
bool PlantView2::isGoodsTaskLock(const Ref<Goods_goods>& goods) {
  return goods && goods->taskId >= 1 &&
         Injected<IMainTaskModule>()->GetTaskStatus(goods->taskId) != MainTaskStatus::Completed;
}

std::string PlantView2::BuildingSid() const {
  return _factoryBuildData ? _factoryBuildData->buildID : std::string();
}

// The upgrade row of the building's present level. Rows are keyed cid * 10 + level, so cid 1203 at
// level 4 reads row 12034. Without a model the level counts as 1, and a missing row falls back to
// that of level 1. The result can still be null, which both callers check.
Ref<BuildUpdate_data> PlantView2::UpLevelData() {
  if (!_factoryBuildData) return nullptr;
  // Looked up once and kept on the factory's data, where BuildUp takes it from to open the popup.
  if (!_factoryBuildData->buildingmodel)
    _factoryBuildData->buildingmodel = BuildingUtils::GetBuildingModelBySid(BuildingSid());
  const Ref<BuildingModel> model = _factoryBuildData->buildingmodel;
  const int cid = model ? model->cid : _factoryBuildData->cid;
  const int level = model ? model->level : 1;
  const Ref<BuildUpdate_data> row = BuildUpdate_data::Get(cid * 10 + level);
  return row ? row : BuildUpdate_data::Get(cid * 10 + 1);
}

void PlantView2::InitUI() {
  OnClick("btnUpLevel", {this, &PlantView2::BuildUp});
  OnClick("BtnRightNext", {this, &PlantView2::ShowNextPage});
  OnClick("ButtonToLeft", {this, [this] { SwitchBy(-1); }});
  OnClick("ButtonToRight", {this, [this] { SwitchBy(1); }});
  OnClick("BuffBtn", {this, [this] {
                        if (!GuideRuns())
                          OpenView("ShowBuffView",
                                   BuildingDataModule()->GetBuilding(BuildingSid()));
                      }});
  // The cells are the template's own children, so their number is settled here; each page reuses
  // them and hides those left over.
  _cells.clear();
  for (const Handle<Node>& child : Find("RightItemContainer")->Children())
    _cells.push_back(child->GetOrAdd<PlantView2RightItem>());
}

void PlantView2::onOpen(const Payload& arg) { Open(arg.As<thornvale::FactoryBuildData>()); }

// Fills the window for a factory, on opening and again at each switch, so nothing of the former
// factory may stay. ClearOpening has to run before the modules are fetched and the sibling list is
// built, because it resets them.
void PlantView2::Open(Ref<thornvale::FactoryBuildData> data) {
  _needPresent = {.type = NewPresentType::Produce};
  ShowEnergyCounter(false);
  // Made invisible through its alpha; onClose sets it back to 1.
  if (const auto pend = Game::UI()->PendNode()) pend->GetOrAdd<CanvasGroup>()->alpha = 0;
  DispatchEvent(LocalMessageType::CC_GUIDE_ARROW_CLOSE);
  ClearOpening();
  mPlantData1Module = PlantDataModule::Get();
  mPlantData2Module = PlantView2DataModule::Get();
  _factoryBuildData = std::move(data);
  mPlantData2Module->FactoryBuildData = _factoryBuildData;

  const Ref<BuildingModel> model = _factoryBuildData->buildingmodel;
  // The panel must be there before SetBottomGoods, which does nothing without one.
  ChooseBottom(model ? model->cid : _factoryBuildData->cid);
  SetRightListView(_factoryBuildData->cid);
  SetBottomGoods(_factoryBuildData->fieldList);
  SetUpSwitching();
  DispatchEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_Open);
  Game::UI()->DisplayHudNode(false);
  refreshUplev();
  Subscribe();

  SetTips(Find<Text>("BuildLevel"), "factory_level", model ? model->level : 1);
  SetContent(Find<Text>("BuildName"), TileCfg::Instance().GetName(_factoryBuildData->cid));
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  // The key carries the building and the player's level, so a rise in level makes a new key to
  // which this mark does not apply. A missing user counts as level 0.
  Game::Storage()->UserSave(
      Format("{0}+{1}+{2}", BuildingSid(), kTipLock, user ? user->ExpLevel : 0), true);
  RedManager::Instance().Refresh(kTipLock, BuildingSid());
  // Sent from the heroes list, the card slots open the choice of a hero at once; the column opens
  // before them then, so that the choice stands in front of it and is what the back key closes.
  const bool choosesAHero = BuildingCardSlotView::isAutoOpenCardSlotView;
  if (choosesAHero) ShowBuffDescribes(BuildingSid());
  OpenCardSlot();
  if (!choosesAHero) ShowBuffDescribes(BuildingSid());
  IsGuideToServe = _guideJoinLock = false;
  // The window may close within the delay, so RunOpeningGuides first asks whether it is still
  // open.
  RegTimerOneWithSecond(0.1f, {this, &PlantView2::RunOpeningGuides});
  SelfSetActive(Find("BuildingSmallCardSlotGrayItem"), false);
  TaskWeakGuide();
}

// Drops what belongs to one opening; called by Open and onClose. In onClose the panel has been
// released by then, and before the first opening there is none, hence the check.
void PlantView2::ClearOpening() {
  if (_bottom) _bottom->Clear();
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::PlantView2Update);
  mPlantData1Module = nullptr;
  mPlantData2Module = nullptr;
  _sids.clear();
  mDragRightItemIcon = {};
}

// Picks the panel by factory type: 1 gives the food panel, 3 the resource panel and other types
// the general one. A building without a row keeps the panel there is and leaves `building` null,
// which the later users of it check.
void PlantView2::ChooseBottom(int cid) {
  building = Build_buliding::Get(cid);
  if (!building) return;
  const std::string path = building->FactoryType == kFoodFactory ? FoodPlantViewBottom::kTemplate
                           : building->FactoryType == kResourceFactory
                               ? PlantViewResourceBottom::kTemplate
                               : PlantView2Bottom::kTemplate;
  // The panel is kept while the template path stays the same, so a switch between two food
  // factories needs no new item.
  if (!_bottom || path != _bottomTemplate) {
    if (_bottom) ReleaseItem(_bottom->GetNode());
    _bottomTemplate = path;
    const Handle<Node> root = Find("BottomRoot");
    // AddItem needs the panel's class at compile time, hence a branch for each class. The branches
    // must match the choice of path above, or a template would get the wrong class.
    if (building->FactoryType == kFoodFactory) {
      _bottom = AddItem<FoodPlantViewBottom>(path, root);
    } else if (building->FactoryType == kResourceFactory) {
      _bottom = AddItem<PlantViewResourceBottom>(path, root);
    } else {
      _bottom = AddItem<PlantView2Bottom>(path, root);
    }
    _bottom->GetNode()->SetActive(true);
  }
  // A panel kept from another factory of the same kind still takes this one's title.
  if (building->FactoryType == kFoodFactory || building->FactoryType == kResourceFactory)
    _bottom->SetTitle(Title());
  // The food panel finds the view and its factory through this parent, so a kept panel gets it
  // too, and before its slots arrive.
  _bottom->SetParent(Ref<BaseUIView>(this));
}

// The title that the skin the factory wears brings, else the kitchen's.
int PlantView2::Title() const {
  const Ref<BuildingData> factory = BuildingDataModule()->GetBuildingBySid(BuildingSid());
  const Ref<SkinBuilding_Skin> skin =
      factory && factory->skinId > 0 ? SkinBuilding_Skin::Get(factory->skinId) : nullptr;
  // A skin row with no title of its own, AssetTitle 0, is treated like no skin.
  return skin && skin->AssetTitle > 0 ? skin->AssetTitle : kDefaultTitle;
}

// Lists the recipes in their given order up to and including the first locked one. With needed
// levels 1, 2, 5 and 7, no task locks and a player at level 3, the list ends with the 5: the next
// goal shows and nothing beyond it.
void PlantView2::SetRightListView(int cid) {
  if (!mPlantData1Module || !gameobject) return;
  const std::vector<Ref<Goods_goods>> recipes =
      mPlantData1Module->GetCanMakeGoodesListByBuildId(cid);
  const int level = SelfLevel();
  std::vector<int> unseen = Game::Storage()->UserLoad<std::vector<int>>(SeenKey(cid));
  // An empty list is taken as never stored, and the recipes above level 1 are then saved as not
  // yet seen. RefreshRightList strikes them out one by one as they unlock.
  if (unseen.empty()) {
    for (const auto& recipe : recipes) {
      if (recipe && recipe->PeoLev > 1) unseen.push_back(recipe->DefineID);
    }
    Game::Storage()->UserSave(SeenKey(cid), unseen);
  }
  mShowGoodsList.clear();
  for (const auto& recipe : recipes) {
    if (!recipe) continue;
    mShowGoodsList.push_back(recipe);
    if (recipe->PeoLev > level || isGoodsTaskLock(recipe)) break;
  }
  // Set before RefreshRightList, which may move on to the page of a pointed recipe.
  mCurRightPage = 0;
  RefreshRightList();
  // Bound by the cell's position and not by its recipe, so 2000 stays the first cell on each page.
  for (size_t i = 0; i < _cells.size(); ++i)
    UIDataBinder::DynamicBindProxy(kRecipeBinder + static_cast<int>(i), gameobject,
                                   _cells[i]->GetIcon());
}

// The owned count is taken now and stored in the item, so a change in what the player holds shows
// only after the cell is given a new item.
Ref<ItemDataPlantView2> PlantView2::ItemFor(const Ref<Goods_goods>& recipe) {
  const auto item = MakeRef<ItemDataPlantView2>();
  item->Icon = PlantView2DataModule::GetIconByGoodID(recipe->DefineID);
  item->Count = PlantView2DataModule::GetCountByGoodID(recipe->DefineID);
  item->Data = recipe;
  item->FactoryData = _factoryBuildData;
  item->EventDown = {this, &PlantView2::OnRecipeDown};
  item->EventClick = {this, &PlantView2::OnRecipeClick};
  item->EventBeginDrag = {this, &PlantView2::OnBeginDrag};
  item->EventDrag = {this, &PlantView2::OnDrag};
  item->EventEndDrag = {this, &PlantView2::OnEndDrag};
  return item;
}

// The recipe that a go-to left a hint for, by its own id or else by the item that it makes: a
// making task's go-to leaves the item that the task asks for, which no recipe's id ever equals.
std::optional<int> PlantView2::PointedRecipe() {
  const std::optional<int> hint =
      Injected<IMainTaskModule>()->GetGuideParam(MainTaskGuideParam::Plant);
  if (!hint) return std::nullopt;
  auto at = std::ranges::find(mShowGoodsList, *hint, &Goods_goods::DefineID);
  if (at == mShowGoodsList.end())
    at = std::ranges::find(mShowGoodsList, *hint, &Goods_goods::ItemID);
  // A hint that fits no listed recipe goes back unchanged; RefreshRightList then finds no cell for
  // it and shows no mask.
  if (at == mShowGoodsList.end()) return hint;
  const int position = static_cast<int>(at - mShowGoodsList.begin());
  // Positions 0 to 4 leave the page as it is. Position 7 gives 7 / 5 = 1, the second page.
  if (position > 4) mCurRightPage = position / kPageSize;
  return (*at)->DefineID;
}

void PlantView2::RefreshRightList() {
  // Asked for first, since it can change mCurRightPage, from which the recipes below are picked.
  const std::optional<int> pointed = PointedRecipe();
  std::vector<int> unseen =
      Game::Storage()->UserLoad<std::vector<int>>(SeenKey(_factoryBuildData->cid));
  for (size_t i = 0; i < _cells.size(); ++i) {
    const Cell& cell = _cells[i];
    // On page 1 the third cell, i = 2, shows recipe 1 * 5 + 2 = 7.
    const size_t n = mCurRightPage * kPageSize + i;
    if (n >= mShowGoodsList.size()) {
      cell->GetNode()->SetActive(false);
      continue;
    }
    const Ref<Goods_goods>& recipe = mShowGoodsList[n];
    cell->FactoryData = _factoryBuildData;
    cell->buildingCid = _factoryBuildData->cid;
    cell->SetParent(Ref<BaseUIView>(this));
    cell->GetNode()->SetActive(true);
    cell->UpdateContent(ItemFor(recipe));
    // std::erase returns how many ids it removed, so the effect plays once for a recipe and its id
    // is then gone from the saved list. It is not reached for a locked recipe, whose id stays for
    // the day it unlocks.
    if (recipe->PeoLev > 1 && !cell->isLock() && std::erase(unseen, recipe->DefineID) > 0)
      cell->UnlockEffect();
    if (GuideRuns() && cell->isLock()) cell->GetNode()->SetActive(false);
  }
  // Keeps the saved list from being empty, which SetRightListView would read as never stored and
  // fill again, replaying the effects.
  if (unseen.empty()) unseen.push_back(-1);
  Game::Storage()->UserSave(SeenKey(_factoryBuildData->cid), unseen);
  // A fresh page starts with no recipe chosen. This also forgets the former goods, so a press on
  // the same recipe fills the left side again.
  SetLeft(nullptr, false);

  const bool paged = PageCount() > 1;
  SelfSetActive(Find("BtnRightNext"), paged);
  SelfSetActive(Find("RightPageText"), paged);
  if (paged)
    SetContent(Find<Text>("RightPageText"), Format("{0}/{1}", mCurRightPage + 1, PageCount()));
  if (!pointed) return;
  for (const Cell& cell : _cells) {
    if (!cell->GetNode()->ActiveSelf() || !cell->Data() || cell->Data()->DefineID != *pointed)
      continue;
    cell->PlayEffect4Click(true);
    // The list has not been laid out yet when the view opens: the mask would close in where the
    // cell stood in the template.
    RebuildLayout(transform);
    Tip::CommonMaskTip(cell->GetIcon()->Position());
  }
}

// Rounds up: 5 recipes give (5 - 1) / 5 + 1 = 1 page and 6 give 2. An empty list counts as one
// page.
int PlantView2::PageCount() const {
  return mShowGoodsList.empty() ? 1 : (static_cast<int>(mShowGoodsList.size()) - 1) / kPageSize + 1;
}

void PlantView2::ShowNextPage() {
  PlayNormalUIBtnSound();
  // Fewer than five recipes make one page only, so nothing is redrawn and the chosen recipe stays.
  if (mCurRightPage == 0 && mShowGoodsList.size() < kPageSize) return;
  // Past the last page it starts again at the first: with 2 pages, page 1 becomes 2, which turns
  // to 0.
  if (++mCurRightPage >= PageCount()) mCurRightPage = 0;
  RefreshRightList();
}

// Outside the guide the left side fills as soon as the finger goes down, so the ingredients are in
// sight before a click or a drag is complete.
void PlantView2::OnRecipeDown(PointerEvent&, Cell cell) {
  if (!GuideRuns() && !cell->isLock()) SetLeft(cell->Data(), false);
}

void PlantView2::OnRecipeClick(PointerEvent&, Cell cell) {
  if (cell->isLock()) return ArrowToLevelup();
  ShowSelection(cell);
  PlayUISound("1004");
  // While a guide runs, a click fills the left side only in the guide group named here; the
  // selection mark and the event below come in either case.
  const auto guide = Game::Guide()->GetCurRunningGuideData();
  if (!GuideRuns() || (guide && guide->Group == "zhuajuanniao")) SetLeft(cell->Data(), false);
  DispatchEvent(LocalMessageType::CC_GUIDE_CLICK_FACTORY_RIGHT_ITEM);
}

void PlantView2::ShowSelection(const Cell& chosen) {
  for (const Cell& cell : _cells) cell->PlayEffect4Click(cell == chosen);
}

// Chooses the recipe that the left side shows; null hides that side. isMustRefresh fills it again
// for the recipe already shown, which the refresh events need when owned counts or bonuses have
// changed.
void PlantView2::SetLeft(Ref<Goods_goods> goods, bool isMustRefresh) {
  DispatchEvent(LocalMessageType::CloseBuffDescribeView);
  // Goods that the player cannot make yet leave the left side as it was, neither shown nor
  // cleared.
  if (goods && (SelfLevel() < goods->PeoLev || isGoodsTaskLock(goods))) return;
  // The press and the click both arrive here; the second call would only release and rebuild the
  // same ingredient cells.
  if (!isMustRefresh && goods && _curLeftGoods && _curLeftGoods->DefineID == goods->DefineID)
    return;
  for (const char* node : {"Left", "TimeRoot", "TextTitle"})
    SelfSetActive(Find(node), goods != nullptr);
  if (goods) {
    Game::Sdk()->ViewButtonClick(kViewName, "OnPointerDownSuccess_点击",
                                 std::to_string(goods->DefineID));
    ShowTitle(*goods);
    SetLeftListView(goods->Needgoods, goods);
    SetLeftTime(*goods);
  }
  // The move comes last, since the calls above still read the goods. The parameter is a copy, so
  // callers may pass _curLeftGoods itself.
  _curLeftGoods = std::move(goods);
}

void PlantView2::ShowTitle(const Goods_goods& goods) {
  const std::optional<PropInfo> product = GetRewardInfo(goods);
  std::string title = product ? Game::Localize(product->GetName()) : std::string();
  const auto effect =
      GameApp::Resolve<IBuffDataModule>()->GetBuildingEffectAndCardSlotRoleEffect(BuildingSid());
  // Shown only when there is an effect and it adds something: an extra of 2 puts +2 after the
  // name.
  if (const int extra = MathIncreaseCount(effect, 0); effect && extra > 0)
    title += Format(" +{0}", extra);
  SetContent(Find<Text>("TextTitle"), title);
}

void PlantView2::SetLeftListView(const std::string& needGoods, const Ref<Goods_goods>& goods) {
  // Begun afresh for each recipe, so the offer made on closing holds what the last shown recipe
  // lacks and not a sum over several.
  _needPresent = {.type = NewPresentType::Produce};
  _needPresentTime = TimeUtil::GetNowTimeStamp();
  SelfSetActive(Find("PlantView2LeftItem"), false);
  if (!gameobject || needGoods.empty()) return;
  const Handle<Node> container = Find("LeftItemContainer");
  // The exchange empties the list before the cells are released, so no released cell stays in it.
  for (const auto& cell : std::exchange(_allLeftItems, {})) ReleaseItem(cell->GetNode());
  bool anyShort = false;
  int index = 0;
  for (const AssetsEntry& need : RecipeAssets(needGoods)) {
    ++index;
    const auto cell = AddItem<PlantView2LeftItem>("Prefab/UI/Plant/PlantView2LeftItem", container);
    if (!ShowIngredient(cell, need)) anyShort = true;
    // Each row gets two proxies: the item's own id for its flag, and -100, -200 and so on for its
    // background.
    UIDataBinder::DynamicBindProxy(need.id, gameobject, cell->Find("Flag"));
    UIDataBinder::DynamicBindProxy(-100 * index, gameobject, cell->Find("bgImage"));
    _allLeftItems.push_back(cell);
  }
  if (goods) {
    const std::optional<PropInfo> product = GetRewardInfo(*goods);
    SetContent(Find<Text>("productNumText"),
               Game::Localize("PlantView2_productNumTile") +
                   Game::FormatColor(product ? product->GetCount() : 0, "#EE6221"));
  }
  // Only the cell that holds this very goods object is marked; the ids are not compared.
  for (const Cell& cell : _cells) {
    if (cell->GetNode()->ActiveSelf() && goods && cell->Data() == goods) cell->SetRed();
  }
  // With three ingredients or more the tip stays hidden even when something lacks.
  SelfSetActive(Find("Tips"), anyShort && index <= 2);
}

// Shows what a recipe takes of one thing beside what the player has. False for an item that the
// player has too little of, which then joins the offer of what lacks.
bool PlantView2::ShowIngredient(Handle<PlantView2LeftItem> cell, const AssetsEntry& need) {
  cell->SetIcon(need.type, need.id);
  // Currency answers true even when the player is short. The lack shows in the cell through
  // isEnough, but it joins neither the offer nor the tip about missing items.
  if (need.type == AssetsType::Currency) {
    const int needed = need.Is(CurrencyType::Di) ? Game::Data().ExpendDiscount->GetDiscountAfter(
                                                       CurrencyType::Di, need.count)
                                                 : need.count;
    const int owned = Game::DataCurrency()->GetCurrencyNum(static_cast<CurrencyType>(need.id));
    cell->isEnough = owned >= needed;
    cell->SetCurrencyText(owned, needed);
    // An empty listener replaces whatever the cell had, so tapping a currency does not lead
    // anywhere from here.
    cell->SetOnClickListener({});
    return true;
  }
  const int owned = Game::DataItem()->getItemNumById(need.id);
  cell->isEnough = owned >= need.count;
  // Stores the missing amount: needing 10 and owning 4 records 6.
  if (!cell->isEnough) _needPresent.items[need.id] = need.count - owned;
  cell->SetText(owned, need.count);
  // The id is copied into the handler, because `need` refers into a list that is gone once the
  // rows are built.
  cell->SetOnClickListener({this, [this, id = need.id] { OnIngredientTapped(id); }});
  return cell->isEnough;
}

// The window closes only when SkipWithItemId answers true; otherwise it stays open on the same
// recipe.
void PlantView2::OnIngredientTapped(int id) {
  if (!Skip::Helper()->SkipWithItemId(id, true, true, false)) return;
  DispatchEvent(LocalMessageType::CC_GUIDE_SKIP_FUN_TIP_Close);
  DispatchEvent(LocalMessageType::Skip);
  Game::Sdk()->ViewButtonClick(kViewName, "LeftItem_Click_点击物品", std::to_string(id));
  CloseView();
  DispatchEvent(LocalMessageType::CC_GUIDE_GuideProductState_Open);
}

void PlantView2::SetLeftTime(const Goods_goods& goods) {
  // Rounded up, so 12.2 seconds are given as 13 and the shown time is not shorter than the real
  // one.
  const int before = static_cast<int>(std::ceil(_factoryBuildData->GetAllTime(goods.DefineID)));
  const auto label = Find<Text>("TextTimeLeft");
  Game::Data().ExpendDiscount->FarmBuffTimeDiscount(ExpendDiscountType::FactoryBuff, label, before);
  // With no time to wait, the plain text is written over what the discount put in the label.
  if (before <= 0) SetContent(label, ToTimeShowForSecond(before));
  const Handle<Node> energy = Find("ViRoot");
  SelfSetActive(energy, goods.ReplaceVi >= 1);
  if (goods.ReplaceVi >= 1) {
    LoadSprite(Find<Image>("ViIcon"),
               UIUtil::GetItemIcon(AssetsEntry::OfCurrency(CurrencyType::Vi, 0)));
    SetContent(Find<Text>("ViCount"), goods.ReplaceVi);
  }
}

void PlantView2::SetBottomGoods(const FactoryFields& fieldList) {
  if (_bottom) _bottom->SetBottomGoods(fieldList, false);
}

void PlantView2::isScroll(bool enable) {
  if (const auto scroll = Find<ScrollView>("ScrollViewRight")) scroll->SetEnabled(enable);
}

void PlantView2::SetUpSwitching() {
  const Handle<World> world = World::Current();
  // Without a world the list holds this building alone, which hides both arrows.
  _sids = world ? world->GetAllBuildingSidByBuildingCiD(_factoryBuildData->cid, true)
                : std::vector<std::string>{BuildingSid()};
  const auto at = std::ranges::find(_sids, BuildingSid());
  // A building that is not in the list counts as the first.
  _index = at == _sids.end() ? 0 : static_cast<int>(at - _sids.begin());
  SelfSetActive(Find("ButtonToLeft"), _sids.size() > 1);
  SelfSetActive(Find("ButtonToRight"), _sids.size() > 1);
}

void PlantView2::SwitchBy(int step) {
  if (_sids.size() < 2) return;
  const int count = static_cast<int>(_sids.size());
  // Adding count keeps the index from going negative on a step back: from 0 of 3, (0 - 1) % 3 is
  // -1, and (-1 + 3) % 3 is 2.
  _index = ((_index + step) % count + count) % count;
  // Copied, because the request's callback can outlast this call and Open builds _sids anew.
  const std::string sid = _sids.at(_index);
  BuildingManager::Instance().RequestBuilding(
      sid, _factoryBuildData->cid,
      {this, [this, sid](Ref<thornvale::FactoryBuildData> factory) {
         // The answer can come after the window has closed, or without a factory; the camera and
         // the window are then left alone.
         if (!IsOpen() || !factory) return;
         if (const Handle<World> world = World::Current())
           BuildingManager::CameraToBuildingCenter(world->GetCellPosByBuildingId(sid));
         Open(factory);
       }});
}

void PlantView2::refreshUplev() {
  SelfSetActive(Find("BuffBtn"), !GuideRuns());
  // The max icon, the grey and the shine are reset first, since the branch for the top level
  // returns early and would otherwise keep them from an earlier call.
  SelfSetActive(Find("upMaxIcon"), false);
  const auto button = Find<Button>("btnUpLevel");
  SetGray(button, false, true);
  // The button shines while the upgrade can start.
  const Handle<Node> shine = button->GetNode()->Find("Shine");
  SelfSetActive(shine, false);
  const Ref<BuildUpdate_data> row = UpLevelData();
  const bool top = !row || row->NextId == 0;
  // A factory with no level to go up to says so on its button, which would otherwise offer an
  // upgrade that a tap then turns down.
  SetTips(Find<Text>("btnUpLevel/Text"), top ? "62" : "factory_upgrade");
  if (top) {
    SelfSetActive(Find("upMaxIcon"), true);
    SelfSetActive(Find("upLevelIcon"), false);
    // At the top level the button stays only if ExistMajorCity says yes.
    SelfSetActive(button->GetNode(), Injected<IInstanceDataModule>()->ExistMajorCity());
    return;
  }
  SelfSetActive(button->GetNode(), true);
  using State = BuildingUpdateUtils::BuildingUpdateState;
  const State state = BuildingUpdateUtils::GetBuildingUpdateState(row).state;
  // One state decides the look: grey for LevelLimit and Max, shining for Updata, and the level
  // icon for StuffLimit.
  SetGray(button, state == State::LevelLimit || state == State::Max, true);
  SelfSetActive(Find("upLevelRedIcon"), false);
  SelfSetActive(shine, state == State::Updata);
  SelfSetActive(Find("upLevelIcon"), state == State::StuffLimit);
}

void PlantView2::BuildUp() {
  PlayNormalUIBtnSound();
  Game::Sdk()->ViewButtonClick(kViewName, "mBtnUpLevel_升级按钮", "");
  const Ref<BuildUpdate_data> row = UpLevelData();
  // At the top level the upgrade popup shows what all the levels have brought.
  if (!row) return Tip::T(Game::Localize("factory_max_level"));
  // The player's level holds back only a building that has a next level; one at its top goes on to
  // the popup.
  if (BuildUpdate_data::Get(row->NextId) && SelfLevel() < row->NeedPeoLev) {
    Tip::T(Game::Localize("The_times_demand",
                          Injected<IEraUpgradeModule>()->GetEraName(row->NeedPeoLev)));
    if (const auto camera = CameraController::Instance()) camera->ShakeCamera();
    return;
  }
  OpenView("BuildUp", _factoryBuildData->buildingmodel);
  CloseView();
}

void PlantView2::OpenCardSlot() {
  if (!BuildingCardSlotView::SlotsAreOpen(UnlockConst::UnlockID::FactoryBuildingCardSlot)) return;
  // After a switch the former building's slots are still open. They are closed before the
  // container is checked, so they go away even when this building has none.
  closeBuildingCardSlot();
  const auto slots =
      GameApp::Resolve<IBuildingCardSlotDataModule>()->GetFactoryBuildingCardSlotContainer(
          BuildingSid());
  if (!slots) return;
  _showsCardSlot = true;
  const Handle<Node> panel = OpenView(kCardSlotView, std::pair(slots, BuildingSid()))->transform;
  panel->SetParent(Find("CardSlotRoot"));
  // Scale and position are relative to the parent, so they are set after the move under
  // CardSlotRoot.
  panel->SetLocalScale(Vec3(1));
  panel->SetLocalPosition(Vec3(0));
}

// The exchange makes a second call do nothing, so OpenCardSlot and onClose need not ask whether
// the slots are open.
void PlantView2::closeBuildingCardSlot() {
  if (std::exchange(_showsCardSlot, false)) Game::UI()->CloseView(kCardSlotView);
}

// Points the player at something to do while no guide runs. Arrows for running tasks go first; the
// hint for a locked slot comes only when no such arrow was shown and there is no manual guide.
void PlantView2::TaskWeakGuide() {
  if (!GuideRuns()) {
    isweakArrow = false;
    const auto tasks = Injected<IMainTaskModule>()->GetWipMainTaskGroup();
    const auto running = [&](int taskId) {
      return std::ranges::any_of(tasks, [&](const auto& task) { return task->Id() == taskId; });
    };
    for (const TaskArrow& arrow : kTaskArrows) {
      if (building && building->Producible.find(arrow.producible) != std::string::npos &&
          running(arrow.taskId)) {
        isweakArrow = true;
        ArrowHelper::Handle_UI_To_Ground(kViewName, kRecipeBinder, arrow.building, {});
      }
    }
    if (Skip::hintUnlockCardSlot() && !isweakArrow && !_manualGuide) HintUnlockCardSlot();
  }
  // Cleared even when no hint was shown, so that the request does not come up at a later opening.
  Skip::hintUnlockCardSlot() = false;
}

// Points at the first locked slot. A producing slot before it lowers the index by one, however
// many are producing: grid_index 4 after a producing slot gives 3, so the arrow goes to binder
// 3003.
void PlantView2::HintUnlockCardSlot() {
  if (!_factoryBuildData || !building) return;
  int index = 0;
  bool producing = false;
  for (const auto& slot : _factoryBuildData->fieldList) {
    if (slot->Is(BakeryBoxState::LockState)) {
      index = slot->gridData->grid_index - (producing ? 1 : 0);
      break;
    }
    producing = producing || slot->Is(BakeryBoxState::ProductState);
  }
  // Indices from MakeInitial up to, but not including, MakeMax get an arrow. With no locked slot
  // the index stays 0, which a MakeInitial of 1 or more turns away.
  if (index < building->MakeInitial || index >= building->MakeMax) return;
  ShowArrowFor(2, index + kSlotBinder, 3);
}

void PlantView2::ShowArrowFor(float seconds, int binderId, float delay) {
  isweakArrow = true;
  // An earlier timer left running would clear isweakArrow while the new arrow still counts on it,
  // and onClose would then leave that arrow open.
  Timer::CloseOneTimer(arrowtween);
  arrowtween = Timer::OpenOneTimerWithSecond(seconds, {this, [this] { isweakArrow = false; }});
  ArrowHelper::Handle_To_UI_Only(
      kViewName, binderId,
      {.DelayedTime = delay, .ArrowAnchor = static_cast<int>(ArrowDir::DirLeft)});
}

void PlantView2::ArrowToLevelup() {
  Tip::CommonMaskTip(Find("btnUpLevel")->Position());
  ArrowHelper::Handle_To_UI_Only(
      kViewName, kUpgradeBinder,
      {.DelayedTime = 3, .Offset_x = -70, .Offset_y = 70, .arrowDataId = kUpgradeArrow});
}

// Runs once from the timer that Open sets. A request for the upgrade arrow ends it before a manual
// guide can start, so the two do not compete.
void PlantView2::RunOpeningGuides() {
  if (!IsOpen() || GuideRuns()) return;
  const Injected<IMainTaskModule> tasks;
  const bool upgradeShown = Find("btnUpLevel")->ActiveSelf();
  const std::optional<int> upgrade = tasks->GetGuideParam(MainTaskGuideParam::BuildingUpgrade);
  // The button can be hidden at the top level, and a mask must not close in on a hidden button.
  if (upgrade && *upgrade == _factoryBuildData->cid && upgradeShown)
    Tip::CommonMaskTip(Find("btnUpLevel")->Position());
  if (upgradeShown && !tasks->GetGuideParam(MainTaskGuideParam::BuildingUpgrade) &&
      tasks->iSupgrade && tasks->architectureId == _factoryBuildData->cid) {
    ArrowToLevelup();
    // Reset once the arrow is shown, so the next opening does not repeat it.
    tasks->iSupgrade = false;
    tasks->architectureId = -1;
    return;
  }
  if (!building) return;
  // The production guide goes before the dispatch guide, and one run makes at most one of them.
  if (FactoryBuildingProductArguments::NeedGuide(building->bulidId)) {
    FactoryBuildingProductArguments arguments;
    arguments.buildingId = building->bulidId;
    _manualGuide = ManualGuide::Generate(arguments);
  } else if (FactoryBuildingDispatchArguments::NeedGuide(building->bulidId)) {
    _manualGuide = ManualGuide::Generate(FactoryBuildingDispatchArguments());
  }
  if (_manualGuide) _manualGuide->Start();
}

void PlantView2::Subscribe() {
  BindEvent(LocalMessageType::RefreshPlantView2Botton, {this, &PlantView2::OnSlotsAnswered});
  // This also returns to the first page, or to that of a pointed recipe, and clears the chosen
  // recipe.
  BindEvent(LocalMessageType::RefreshPlantView2Right,
            {this, [this] { SetRightListView(_factoryBuildData->cid); }});
  BindEvent(LocalMessageType::RefreshPlantView2Left, {this, &PlantView2::OnLeftRefresh});
  BindEvent(LocalMessageType::CardSlotSelectRefreshLeftInfo,
            {this, &PlantView2::OnCardSlotSelected});
  BindEvent(LocalMessageType::BuildingUpBuyRefreshRedTip, {this, &PlantView2::refreshUplev});
  BindEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_IS_NEED_TOSERVICE,
            {this, [this] { IsGuideToServe = true; }});
  // The server's own answer, or a refusal put right, may differ from what was shown.
  BindEvent(LocalMessageType::EVENT_UPDATE,
            {this, [this] { SetBottomGoods(_factoryBuildData->fieldList); }},
            Injected<IFactoryDataModule>().Get().get());
}

// The panel is redrawn before the manual guide moves on, so its next step meets the new slots. An
// event that carries no behaviour counts as JoinInFoctory, which sends no speed-up event.
void PlantView2::OnSlotsAnswered(const EventObject& event) {
  SetBottomGoods(_factoryBuildData->fieldList);
  if (_manualGuide) _manualGuide->Next();
  const auto behave = event.m_eventData.GetOr<BoxBehave>(BoxBehave::JoinInFoctory);
  if (behave == BoxBehave::GuidePayForTimerEnd || behave == BoxBehave::GuiPayForTimerEndCost1)
    DispatchEvent(LocalMessageType::CC_GUIDE_PLANT_VIEW_SPEED_UP);
}

// Forced, because the goods are the same and SetLeft would return early. With no recipe chosen it
// hides the left side.
void PlantView2::OnLeftRefresh() { SetLeft(_curLeftGoods, true); }

// The card slots' effect is part of the title's bonus, so a chosen recipe is filled again. With
// none chosen nothing happens.
void PlantView2::OnCardSlotSelected() {
  if (_curLeftGoods) SetLeft(_curLeftGoods, true);
}

void PlantView2::onClose() {
  // Taken out of the field before it is stopped, so the next opening starts without a guide.
  if (const auto guide = std::exchange(_manualGuide, nullptr)) guide->Stop();
  BaseUIView::ActionGroup() = "";
  // The offer comes only if the last recipe's ingredients were filled in more than 2 units of the
  // time stamp ago and something was lacking; a quick look brings none.
  if (_needPresentTime > 0 && TimeUtil::GetNowTimeStamp() - _needPresentTime > 2 &&
      !_needPresent.items.empty())
    Injected<IShopMallDataModule>()->OpenNewPresentGift(_needPresent);
  ShowEnergyCounter(true);
  Game::UI()->CloseView(kBuffDescribes);
  if (const auto camera = CameraController::Instance())
    camera->SmoothScale(CConst::CameraZoomBeforeOpenFunUI(), 0.5f);
  for (const auto& cell : std::exchange(_allLeftItems, {})) ReleaseItem(cell->GetNode());
  // The panel goes back to the pool with the view's other items.
  if (const auto bottom = std::exchange(_bottom, {})) ReleaseItem(bottom->GetNode());
  _bottomTemplate.clear();
  if (const auto pend = Game::UI()->PendNode()) pend->GetOrAdd<CanvasGroup>()->alpha = 1;
  BasePopup::onClose();
  ClearOpening();
  Game::UI()->DisplayHudNode(true);
  closeBuildingCardSlot();
  // Closed only if this window set the flag and no guide is running.
  if (!GuideRuns() && isweakArrow) Game::UI()->CloseView("WorkNodeView_ArrowGuide2");
  isweakArrow = false;
  // Stops the timer from firing after the close; 0 marks that there is none.
  Timer::CloseOneTimer(std::exchange(arrowtween, 0));
  Game::UI()->CloseView("CommonMaskTip");
  Game::UI()->CloseView("CommonMaskEffTip");
}

}  // namespace thornvale
