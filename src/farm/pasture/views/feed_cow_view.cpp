/*
 * Runs the pasture dialog from opening to closing: it builds the pen for the building, binds its
 * cells to the fields, and keeps the counts and the upgrade button up to date. onOpen loads
 * viewdata and farmdata early, as the steps after them read both. Field changes take a detour: the
 * event only raises _fieldsChanged, and OnLateUpdate redraws the cells from the data module.
 * onClose stops the hint and disposes the cells before their nodes are cleared. Field indexes
 * start at 1, so positions in cowitemScriptList are one lower.
 */
#include "farm/pasture/views/feed_cow_view.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "buildings/card_slots/views/building_card_slot_view.h"
#include "config/tile_cfg.h"
#include "core/game_app.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/pasture/feed_cow_view_data.h"
#include "farm/pasture/views/farm_cow_cow_item_script.h"
#include "farm/pasture/views/farm_cow_feed_state_tips_script.h"
#include "farm/pasture/views/farm_cow_food_item_script.h"
#include "farm/pasture/views/feed_cow_view_goods_tips_script.h"
#include "guide/analyse_data_module.h"
#include "guide/manual/manual_guide.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/Farm.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kCardSlotView[] = "BuildingCardSlotView";
constexpr float kCardSlotScale = 0.7f;
constexpr int kGuideFields = 7;
constexpr int kGuideOpenFields = 3;

struct PenTemplates {
  CConst::BuildingIds building;
  const char* frame;
  const char* animal;
};

// A building that is missing here opens without a pen and so without cells. Farm_NiuPeng and
// Farm_NiuPengNew share one pair of templates.
constexpr PenTemplates kPens[] = {
    {CConst::BuildingIds::Farm_FengNiaoDanWu, "Prefab/UI/FarmCow/FeedCowView_FengniaoBGFrame",
     "Prefab/UI/FarmCow/FarmCow_Item_fengniao"},
    {CConst::BuildingIds::Farm_COW, "Prefab/UI/FarmCow/FeedCowView_HualufangBGFrame",
     "Prefab/UI/FarmCow/FarmCow_Item_Hualufang"},
    {CConst::BuildingIds::Farm_YangJuan, "Prefab/UI/FarmCow/FeedCowView_YangjuanBGFrame",
     "Prefab/UI/FarmCow/FarmCow_Item_Yangjuan"},
    {CConst::BuildingIds::Farm_NiuPeng, "Prefab/UI/FarmCow/FeedCowView_NiupengBGFrame",
     "Prefab/UI/FarmCow/FarmCow_Item_Niupeng"},
    {CConst::BuildingIds::Farm_NiuPengNew, "Prefab/UI/FarmCow/FeedCowView_NiupengBGFrame",
     "Prefab/UI/FarmCow/FarmCow_Item_Niupeng"},
};

// Indexes run from 1 here, as in the rest of the view: fields 1 to 3 start unlocked and 4 to 7
// locked, so ShowSlots leaves 1 to 4 visible.
FeedCowFields GuideFields(const std::string& sid) {
  FeedCowFields fields;
  for (int index = 1; index <= kGuideFields; ++index) {
    fields.push_back(MakeRef<FeedCowFieldData>(
        sid, index, index <= kGuideOpenFields ? CowState::UnlockState : CowState::LockState));
  }
  return fields;
}

}  // namespace

void FeedCowView::InitUI() {
  fooditemscript = Find<FarmCow_FoodItemScript>("FoodItem");
  feedtipscript = Find<FarmCow_FeedStateTipsScript>("FeedStateTips");
  GoodsTips = Find<FeedCowView_GoodsTipsScript>("GoodsTips");
  OnClick("closeButton", {this, &FeedCowView::CloseByPlayer});
  OnClick("closebgImage", {this, &FeedCowView::CloseByPlayer});
  OnClick("btnUpLevel", {this, &FeedCowView::OnUpgradeClick});

  const auto ground = Find("maskImage")->GetOrAdd<UIEvent>();
  ground->SetOnPointerDown({this, [this](PointerEvent&) { isCollectDown = true; }});
  ground->SetOnPointerUp({this, [this](PointerEvent&) { OnCollectUp(); }});
  ground->SetOnPointerClick({this, [this](PointerEvent&) {
                               // CloseByPlayer refuses during a guide anyway; the test here also
                               // keeps the speed-up tip up.
                               if (Game::Guide()->HasGoingGuide()) return;
                               // A tap beside the animals puts the speed-up tip away first.
                               if (feedtipscript->GetNode()->ActiveSelf()) return HidenFeedTip();
                               CloseByPlayer();
                             }});
}

void FeedCowView::onOpen(const Payload& arg) {
  viewdata = arg.As<FeedCowViewData>();
  DispatchEvent(LocalMessageType::CC_GUIDE_ARROW_CLOSE);
  if (Game::Guide()->HasGoingGuide()) guideFakeData = GuideFields(viewdata->sid);
  farmdata = Farm_FarmData::Get(viewdata->cid);
  isCollectDown = _fieldsChanged = false;
  SetContent(Find<Text>("closeText"), TileCfg::Instance().GetName(farmdata->FarmId));
  HidenFoodsTips();
  HidenFeedTip();
  // The order matters: ShowSlots fills the cells that BuildPen creates, and StartFirstTimeHint
  // later picks its path from the cells that ShowSlots has made active.
  BuildPen();
  ShowSlots(viewdata->cowfieldList);
  fooditemscript->SetData(Ref<FeedCowView>(this));
  Subscribe();
  DispatchEventDelay(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_Open, {}, {}, {}, 0.5f);
  Analyse_DataModule::SaveAnalyzeUIEnterCount(getName());

  ShowUpgradeButton();
  LoadSprite(Find<Image>("HadIcon"), farmdata->ProductGoodId);
  ShowOwnedProduct();
  OpenCardSlots();
  StartFirstTimeHint();
}

// The cells draw their own changes, with transitions. This catches the rest, such as a refusal.
void FeedCowView::OnLateUpdate() {
  // The flag is taken before the guide is asked about, so a change that comes during a guide is
  // dropped rather than kept. Several events before one late update cost a single redraw.
  if (std::exchange(_fieldsChanged, false) && !Game::Guide()->HasGoingGuide())
    ShowSlots(GameApp::Resolve<IFeedCowDataModule>()->GetBuildFieldListById(viewdata->sid));
}

void FeedCowView::onClose() {
  if (const auto guide = std::exchange(manualGuide, nullptr)) guide->Stop();
  fooditemscript->Dispose();
  feedtipscript->Hide();
  // Each cell is disposed while its node still exists; the next call clears the pen with the
  // animals in it. The list is already empty when the first Dispose runs.
  for (const Cell& cell : std::exchange(cowitemScriptList, {})) cell->Dispose();
  UIUtil::ClearAllChild(Find("FrameBGParent"));
  CloseView(kCardSlotView);
  guideFakeData.clear();
  BaseDialog::onClose();
}

void FeedCowView::BuildPen() {
  const auto pen = std::ranges::find_if(
      kPens, [this](const PenTemplates& entry) { return entry.building == viewdata->cid; });
  if (pen == std::end(kPens)) return;
  const Handle<Node> frame = UIUtil::InstantiateByPath(pen->frame, Find("FrameBGParent"));
  const std::vector<Handle<Node>> anchors = frame->FindDeep("ChildPos")->Children();
  // Walked backwards: with seven anchors, field 1 stands on the last child and field 7 on the
  // first. The cells start hidden, and ShowSlots decides which appear.
  for (auto anchor = anchors.rbegin(); anchor != anchors.rend(); ++anchor) {
    const Handle<Node> animal = UIUtil::InstantiateByPath(pen->animal, *anchor);
    animal->SetActive(false);
    cowitemScriptList.push_back(animal->Get<FarmCow_CowItemScript>());
  }
}

// Of the locked fields only the first is shown, as the next to unlock.
void FeedCowView::ShowSlots(const FeedCowFields& fields) {
  bool lockShown = false;
  for (size_t i = 0; i < std::min(fields.size(), cowitemScriptList.size()); ++i) {
    // The exchange runs for locked fields alone. With fields 1 to 3 open and 4 to 7 locked, field
    // 4 finds lockShown false and sets it, while 5 to 7 find it true and stay hidden.
    const bool shown = fields[i]->State() != CowState::LockState || !std::exchange(lockShown, true);
    cowitemScriptList[i]->GetNode()->SetActive(shown);
    if (shown) cowitemScriptList[i]->SetData(fields[i], Ref<FeedCowView>(this), false);
  }
}

void FeedCowView::ShowOwnedProduct() {
  SetContent(Find<Text>("HadTxt"), Game::DataItem()->getItemNumById(farmdata->ProductGoodId));
}

void FeedCowView::Subscribe() {
  using enum LocalMessageType;
  BindEvent(EVENT_UPDATE, {this, &FeedCowView::OnBuildingsChanged}, BuildingDataModule());
  BindEvent(EVENT_UPDATE, {this, [this] { _fieldsChanged = true; }},
            GameApp::Resolve<IFeedCowDataModule>());
  BindEvent(ITEM_CHANGED, {this, &FeedCowView::OnItemsChanged});
  BindEvent(CC_UPDATE_COWFOOD_NUM, {this, &FeedCowView::UseUpFood});
  BindEvent(CC_GUIDE_FEED_START, {this, [this] { fooditemscript->isHandler = true; }});
  BindEvent(FeedCowSpeedGoNext, {this, &FeedCowView::GoNextSpeedUp});
}

void FeedCowView::OpenCardSlots() {
  if (!BuildingCardSlotView::SlotsAreOpen(UnlockConst::UnlockID::BuildingCardSlot)) return;
  const auto slots =
      GameApp::Resolve<IBuildingCardSlotDataModule>()->GetFactoryBuildingCardSlotContainer(
          viewdata->sid);
  if (!slots) return;
  // The heroes hang at the pen's right edge, clear of the cows and the close button.
  const Handle<Node> panel = OpenView(kCardSlotView, std::pair(slots, viewdata->sid))->transform;
  panel->SetParent(Find("CardSlotRoot"));
  panel->SetLocalScale(Vec3(kCardSlotScale));
  panel->SetLocalPosition(Vec3(0));
}

// The first-time hint drags the food over the hungry animals, from the first to the last.
std::vector<Handle<Node>> FeedCowView::HintPath() const {
  std::vector<Handle<Node>> eaters;
  for (const Cell& cell : cowitemScriptList) {
    // Hidden cells are passed over before their state is asked for, since ShowSlots gives them no
    // field.
    if (cell && cell->GetNode()->ActiveSelf() && cell->GetState() == CowState::UnlockState)
      eaters.push_back(cell->GetNode());
  }
  if (eaters.empty()) return {};
  // With one hungry animal the path ends on the same node twice; with three it names the first and
  // the third.
  return {Find("FoodIcon"), eaters.front(), eaters.back()};
}

void FeedCowView::StartFirstTimeHint() {
  // At most one hint starts, and the feeding hint is tried first. It is kept in manualGuide so
  // that onClose can stop it.
  if (LivestockBuildingProductArguments::NeedGuide(viewdata->cid)) {
    const Handle<ManualGuideScript> hint = transform->Get<ManualGuideScript>();
    if (hint) hint->nodeGos = HintPath();
    manualGuide =
        ManualGuide::Generate(LivestockBuildingProductArguments(hint, farmdata->AnimalFoodId));
  } else if (FactoryBuildingDispatchArguments::NeedGuide(viewdata->cid)) {
    manualGuide = ManualGuide::Generate(FactoryBuildingDispatchArguments());
  }
  if (manualGuide) manualGuide->Start();
}

void FeedCowView::CloseByPlayer() {
  if (Game::Guide()->HasGoingGuide()) return;
  DispatchEvent(LocalMessageType::CC_GUIDE_FEED_COW_VIEW_Close);
  CloseView();
  CloseView("BuyCommonView");
}

// A correction by the server does not say which items changed, so both counts are always redrawn.
void FeedCowView::OnItemsChanged() {
  ShowOwnedProduct();
  fooditemscript->UpdateFoodNum();
}

void FeedCowView::OnBuildingsChanged(const EventObject& event) {
  const Ref<BuildingModel> model = viewdata->buildingmodel();
  for (const auto& building : event.Data<std::vector<Ref<protos::Building>>>()) {
    // The event may list other buildings too. The level is stored in the model first, because
    // ShowUpgradeButton looks up its row through the model.
    if (!model || building->sid != viewdata->sid) continue;
    model->level = building->level;
    ShowUpgradeButton();
  }
}

void FeedCowView::UseUpFood(const EventObject& event) {
  Game::DataItem()->RemoveItem(farmdata->AnimalFoodId, event.Data<int>(),
                               {this, [this](bool removed) {
                                  // The answer can come after the dialog has closed. By then
                                  // Dispose has cleared the food item's view, which UpdateFoodNum
                                  // dereferences, hence the test of IsOpen.
                                  if (removed && IsOpen()) fooditemscript->UpdateFoodNum();
                                }});
}

Ref<BuildUpdate_data> FeedCowView::UpLevelData() const {
  const Ref<BuildingModel> model = viewdata->buildingmodel();
  return model ? BuildUpdate_data::Get(model->UpgradeRowId()) : nullptr;
}

void FeedCowView::ShowUpgradeButton() {
  const Ref<BuildUpdate_data> level = UpLevelData();
  const Handle<Button> button = Find<Button>("btnUpLevel");
  SetActive(button, static_cast<bool>(level));
  if (!level) return;
  // A NextId below 1 marks the top level. canUpdate is false there too, whatever the player's
  // level.
  const bool isTop = level->NextId < 1;
  canUpdate =
      !isTop && GameApp::Resolve<IUserDataModule>()->GetSelfUser()->Level >= level->NeedPeoLev;
  // For example, a player of level 10 facing NeedPeoLev 12 gets text 7 with the 12, on a grey
  // button without the icon; at level 12 it is text 2, with the icon and no grey.
  SetTips(Find<Text>("btnUpLevel/Text"), isTop ? "62" : canUpdate ? "2" : "7", level->NeedPeoLev);
  SetGray(button, !canUpdate);
  SelfSetActive(Find("levelUpIcon"), canUpdate);
}

void FeedCowView::OnUpgradeClick() {
  PlayNormalUIBtnSound();
  const Ref<BuildUpdate_data> level = UpLevelData();
  if (!level) return;
  // The top level is tested before canUpdate, which is false for it as well; the other way round
  // the player would be told to reach a level.
  if (level->NextId < 1) return Tip::TL("tip_feedcowview_hightLev");
  if (!canUpdate) return Tip::T(Game::Localize("7", level->NeedPeoLev));
  OpenView("BuildUp", viewdata->buildingmodel());
  CloseByPlayer();
}

FeedCowView::Cell FeedCowView::CellOf(int index) const {
  // Field 1 maps to position 0. An index of 0, or one beyond the last cell, gives an empty Cell.
  return IsOutOfRange(cowitemScriptList, index - 1) ? Cell() : cowitemScriptList[index - 1];
}

}  // namespace thornvale
