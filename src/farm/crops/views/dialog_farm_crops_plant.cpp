#include "farm/crops/views/dialog_farm_crops_plant.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "config/crop_cfg.h"
#include "config/item_cfg.h"
#include "core/data_manager.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/widgets/layout.h"
#include "farm/crops/crop_batches.h"
#include "farm/crops/crop_buffs.h"
#include "farm/crops/plant_data_module.h"
#include "farm/crops/views/farm_crops_item.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/farm_analytics.h"
#include "guide/arrow_helper.h"
#include "guide/manual/manual_guide.h"
#include "guide/views/work_node_view_ui_animation2.h"
#include "instances/instance_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Goods.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kGuideArrowView[] = "WorkNodeView_ArrowGuide2";
constexpr char kCardSlotView[] = "BuildingCardSlotView";
// An arrow that leads to this seed goes on to the button for the next page.
constexpr int kSecondPageSeed = 43010004;
constexpr int kNextButtonBinder = -6;

std::vector<Ref<Crop_Crop>> CropsOfIsland() {
  const int island = GameApp::Resolve<IInstanceDataModule>()->InstanceId();
  const auto isHere = [island](const auto& id) { return TryParseInt(id) == island; };
  std::vector<Ref<Crop_Crop>> crops;
  for (const auto& crop : CropCfg::Instance().GetAll()) {
    if (std::ranges::any_of(Split(crop->SceneType, '|'), isHere)) crops.push_back(crop);
  }
  if (crops.empty()) throw std::runtime_error("all crops length is less 0");
  return crops;
}

// The seeds whose unlocking has not been celebrated yet.
std::vector<int> LoadUncelebrated() {
  return Game::Storage()->UserLoad<std::vector<int>>(StorageTag::Farm_CropsUnlockItem);
}

void SaveUncelebrated(const std::vector<int>& seeds) {
  Game::Storage()->UserSave(StorageTag::Farm_CropsUnlockItem, seeds);
}

// Every seed above the first level waits for its celebration from the first opening on. A list
// that has been emptied means that each has had its own, and is not filled again: that would play
// them all once more.
void StartUncelebrated(const std::vector<Ref<Crop_Crop>>& crops) {
  if (Game::Storage()->UserHas(StorageTag::Farm_CropsUnlockItem)) return;
  std::vector<int> seeds;
  for (const auto& crop : crops) {
    if (crop->Level > 1) seeds.push_back(crop->ID);
  }
  SaveUncelebrated(seeds);
}

}  // namespace

bool DialogFarmCropsPlant::CropsIsLock(const Crop_Crop& crop) {
  return GameApp::Resolve<IUserDataModule>()->GetSelfUser()->Level < crop.Level;
}

void DialogFarmCropsPlant::InitUI() {
  _allCropsEntities.clear();
  for (const Handle<Node>& cell : Find("Right")->Children())
    _allCropsEntities.push_back(cell->GetOrAdd<FarmCropsItem>());
  OnClick("NextBtn", {this, &DialogFarmCropsPlant::ShowNextBatch});
  OnClick("BuffBtn", [] {
    OpenView("ShowBuffView", BuildingDataModule()->GetBuildingByCid(kCropPlotCid, true));
  });
}

void DialogFarmCropsPlant::onOpen(const Payload& arg) {
  OpenFor(arg, TempPlantData::FirstPlantSid());
  StartFirstTimeHint();
  ShowLowerPanel(true);
  // What raises the harvests, the fields gift of the monthly card among them, can be looked at only
  // from here, so the button stays but for a guide that leads the player's hand.
  SelfSetActive(Find("BuffBtn"), !Game::Guide()->HasGoingGuide());
  UpdateLeftPanel(nullptr);
  _islandCrops = CropsOfIsland();
  StartUncelebrated(_islandCrops);
  CountBatches();
  SetCurBatch(0);
  PointAtWantedSeed();
  DispatchEvent(LocalMessageType::CC_GUIDE_DIALOG_FARM_PLANT_Open);

  BindEvent(LocalMessageType::EVENT_UPDATE, {this, &DialogFarmCropsPlant::FillCells},
            Game::DataItem());
  for (const int request :
       {protos::TryInsertOrUpdateRoleToCardSlot_C::kId, protos::TryRmRoleFromCardSlot_C::kId}) {
    BindEvent(request, {this, &DialogFarmCropsPlant::OnCardSlotChanged});
  }
  OpenCardSlots();
  PointAtNextButton();
}

void DialogFarmCropsPlant::OnUpdate(float, float) {
  if (InputXPlatform::TouchUp()) RemoveDragIcon();
}

void DialogFarmCropsPlant::onClose() {
  if (_drag) FinishDrag();
  PlotDialog::onClose();
  for (const Seed& cell : _allCropsEntities) cell->Dispose();
  _curBatch = -1;
  if (std::exchange(_showsCardSlots, false)) CloseView(kCardSlotView);
  CloseView(kGuideArrowView);
}

void DialogFarmCropsPlant::StartFirstTimeHint() {
  if (FarmBuildingProductArguments::NeedGuide(kCropPlotCid)) {
    StartManualGuide(FarmBuildingProductArguments(transform->Get<ManualGuideScript>()));
  } else if (FarmBuildingDispatchArguments::NeedGuide(kCropPlotCid)) {
    StartManualGuide(FarmBuildingDispatchArguments());
  }
}

void DialogFarmCropsPlant::CountBatches() {
  const int unlocked = static_cast<int>(
      std::ranges::count_if(_islandCrops, [](const auto& crop) { return !CropsIsLock(*crop); }));
  _maxBatch = (unlocked + RightCropsMaxCount() - 1) / RightCropsMaxCount();
  if (_maxBatch > 1) Game::Guide()->StartGuide("NextBtn");
  SelfSetActive(Find("NextBtn"), _maxBatch > 1);
}

void DialogFarmCropsPlant::SetCurBatch(int batch) {
  if (std::exchange(_curBatch, batch) == batch) return;
  for (const Seed& cell : _allCropsEntities) cell->Dispose();
  FillCells();
  if (_maxBatch > 1) SetContent(Find<Text>("NextTex"), Format("{0}/{1}", batch + 1, _maxBatch));
}

// The page ends with its first locked seed, as a preview; a guide shows no locked seed at all.
void DialogFarmCropsPlant::FillCells() {
  size_t next = _curBatch * _allCropsEntities.size();
  if (next >= _islandCrops.size()) throw std::out_of_range("Crops Dates is invalid.");
  const bool inGuide = Game::Guide()->HasGoingGuide();
  std::vector<int> uncelebrated = LoadUncelebrated();
  bool previewShown = false;
  for (const Seed& cell : _allCropsEntities) {
    const Ref<Crop_Crop> crop = next < _islandCrops.size() ? _islandCrops[next++] : nullptr;
    const bool shown = crop && !previewShown && !(inGuide && CropsIsLock(*crop));
    cell->iconEffect(false);
    cell->GetNode()->SetActive(shown);
    if (!shown) continue;
    FillCell(cell, crop);
    previewShown = cell->Lock;
    if (!cell->Lock && crop->Level > 1 && std::erase(uncelebrated, crop->ID) > 0)
      cell->PlayUnlockEffect();
  }
  SaveUncelebrated(uncelebrated);
}

void DialogFarmCropsPlant::FillCell(Seed cell, const Ref<Crop_Crop>& crop) {
  cell->UpdateData(crop, CropsIsLock(*crop));
  cell->Listen({.down = {this, &DialogFarmCropsPlant::OnSeedDown},
                .beginDrag = {this, &DialogFarmCropsPlant::OnSeedBeginDrag},
                .drag = {this, &DialogFarmCropsPlant::OnSeedDrag},
                .endDrag = {this, &DialogFarmCropsPlant::OnSeedEndDrag},
                .up = {this, &DialogFarmCropsPlant::OnSeedUp},
                .doubleClick = {this, &DialogFarmCropsPlant::OnSeedDoubleClick}});
}

void DialogFarmCropsPlant::ShowNextBatch() {
  SetCurBatch((_curBatch + 1) % _maxBatch);
  Game::Sdk()->AnalyticsTrigger(AE_PlantPageNext{_curBatch});
  CloseView(kGuideArrowView);
}

void DialogFarmCropsPlant::UpdateLeftPanel(const Ref<Crop_Crop>& crop) {
  SelfSetActive(Find("Left"), static_cast<bool>(crop));
  if (!crop) return;
  SetContent(Find<Text>("name"), ItemCfg::Instance().GetName(crop->ID));
  Game::Data().ExpendDiscount->FarmBuffTimeDiscount(
      ExpendDiscountType::FarmBuff, Find<Text>("time"), BuffedGrowingSeconds(_buildingSid, *crop));
  SelfSetActive(Find("FreeRoot"), crop->Price == 0);
  SelfSetActive(Find("NotFreeRoot"), crop->Price > 0);
  SetContent(Find<Text>("Price"), crop->Price);
}

// A task's seed is shown framed by a mask; the seed of a jump from a recipe, or of a planting task
// whose card was not tapped, only draws the hand.
void DialogFarmCropsPlant::PointAtWantedSeed() {
  const int hinted =
      GameApp::Resolve<IMainTaskModule>()->GetGuideParam(MainTaskGuideParam::Farm).value_or(0);
  // A task that gathers what grows on no plot here, as eggs, leaves the seeds to the other ways.
  const int taskSeed = GrowsHere(hinted) ? hinted : 0;
  int seedId = taskSeed > 0 ? taskSeed : JumpedSeed();
  if (seedId == 0) seedId = RunningTaskSeed();
  const auto crop =
      std::ranges::find(_islandCrops, seedId, [](const auto& row) { return row->ID; });
  if (crop == _islandCrops.end() || CropsIsLock(**crop)) return PlaceSowingHand(nullptr);
  const int index = static_cast<int>(crop - _islandCrops.begin());
  SetCurBatch(index / RightCropsMaxCount());
  const Seed cell = _allCropsEntities.at(index % RightCropsMaxCount());
  PlaceSowingHand(cell);
  if (taskSeed <= 0) return;
  cell->iconEffect(true);
  Tip::CommonMaskTip(cell->GetNode()->Position());
}

bool DialogFarmCropsPlant::GrowsHere(int seedId) const {
  return std::ranges::any_of(_islandCrops, [&](const auto& row) { return row->ID == seedId; });
}

// The jump to the farm for a missing crop leaves its arrow's item for a few seconds.
int DialogFarmCropsPlant::JumpedSeed() const {
  for (const ArrowSetting& arrow : ArrowHelper::ArrowSettingCaches()) {
    if (GrowsHere(arrow.itemId)) return arrow.itemId;
  }
  return 0;
}

// A crop that a recipe of the goods needs and the warehouse holds too little of: the corn of the
// chicken feed, while the barn has none.
int DialogFarmCropsPlant::LackingSeedOf(int goodsItemId) const {
  for (const Ref<Goods_goods>& recipe : Goods_goods::All()) {
    if (recipe->ItemID != goodsItemId) continue;
    for (const AssetsEntry& need : RecipeAssets(recipe->Needgoods)) {
      if (GrowsHere(need.id) && Game::DataItem()->getItemNumById(need.id) < need.count)
        return need.id;
    }
  }
  return 0;
}

// A plot tapped while the card says "Plant 2 Corn", or "Make 1 Chicken Feed" with no corn in the
// barn, is meant for corn, not for the first seed: the way to the farm may have been taken longer
// ago than its arrow is kept.
int DialogFarmCropsPlant::RunningTaskSeed() const {
  for (const Ref<IMainTask>& task : GameApp::Resolve<IMainTaskModule>()->GetWipMainTaskGroup()) {
    if (task->GetIsCompleted()) continue;
    const int target = TryParseInt(task->MainTaskData()->TargetId).value_or(0);
    if (task->TaskType() == TaskType::Planting && GrowsHere(target)) return target;
    if (task->TaskType() != TaskType::ProcessedGoods) continue;
    if (const int lacking = LackingSeedOf(target)) return lacking;
  }
  return 0;
}

// The first-time sowing hand presses on the wanted seed, or else on the first one.
void DialogFarmCropsPlant::PlaceSowingHand(const Seed& cell) {
  RebuildLayout(transform);
  const Handle<GuideInDaoXiaoShou> hand = Find("GuideHand")->GetInChildren<GuideInDaoXiaoShou>();
  if (!hand) return;
  hand->PressOn((cell ? cell : _allCropsEntities.front())->GetNode());
}

void DialogFarmCropsPlant::PointAtNextButton() {
  if (_maxBatch < 2) return;
  std::vector<ArrowSetting>& arrows = ArrowHelper::ArrowSettingCaches();
  const auto arrow = std::ranges::find(arrows, kSecondPageSeed, &ArrowSetting::itemId);
  if (arrow == arrows.end()) return;
  arrows.erase(arrow);
  ArrowHelper::Handle_To_UI_Only(getName(), kNextButtonBinder, ArrowSetting::DelayedTimeSetting(4));
}

// The card slots stand beside the lower panel, and show and hide with it.
void DialogFarmCropsPlant::ShowLowerPanel(bool show) {
  for (const char* part : {"BackGround", "BuffDescribeRoot"}) {
    Find(part)->SetLocalScale(Vec3(show ? 1 : 0));
  }
}

// A beginner guide leads the sowing alone: the heroes' panel would cover its seeds and hand, and
// the developers' switch that opens every feature would otherwise show it on a new save.
void DialogFarmCropsPlant::OpenCardSlots() {
  if (Game::Guide()->HasGoingGuide()) return;
  if (!BuildingCardSlotView::SlotsAreOpen(UnlockConst::UnlockID::BuildingCardSlot)) return;
  const auto slots =
      GameApp::Resolve<IBuildingCardSlotDataModule>()->GetFarmBuildingCardSlotContainer();
  if (!slots || !GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity()) return;
  const Handle<Node> panel = OpenView(kCardSlotView, std::pair(slots, _buildingSid))->transform;
  panel->SetParent(Find("BuffDescribeRoot"));
  panel->SetLocalScale(Vec3(1));
  panel->SetLocalPosition(Vec3(0));
  _showsCardSlots = true;
}

void DialogFarmCropsPlant::OnCardSlotChanged() {
  for (const Seed& cell : _allCropsEntities) {
    if (cell->isSelect) cell->OnMainBtnClicked();
  }
}

}  // namespace thornvale
