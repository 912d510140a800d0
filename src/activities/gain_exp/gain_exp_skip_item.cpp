/*
 * Fills a popup with one cell for each row of the ItemSkip_GetExp table and turns a tap on a cell
 * into navigation. Opening the popup creates the cells and hands each its row, which the cell
 * keeps. A tap closes the popups first and then picks the destination from the row's SkipFuncType.
 * The order board, resource and factory ways fall back to the instance entry, with an arrow on it,
 * when their own destination cannot be reached.
 */
#include "activities/gain_exp/gain_exp_skip_item.h"

#include "buildings/building_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "engine/widgets/scroll_view.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ItemSkip.h"
#include "tasks/main_task_module.h"
#include "ui/built_views.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

enum SkipFuncType { kMainTask = 1, kOrderBoard = 2, kResourceBuilding = 3, kFactory = 4 };
constexpr int kMainTaskBinderId = 12;
constexpr char kInstanceEntry[] = "InstanceEntryView";
constexpr char kItemTemplate[] = "Prefab/UI/GainExpSkipView/GainExpSkipView_Item";
// Grass first, then stone, wood and boxes.
constexpr int kResourceTags[] = {1, 2, 4, 3};
constexpr float kArrowDelay = 2;
constexpr float kArrowAfterSeconds = 0.5f;

// Runs on its own after the caller has returned: it waits half a second of real time before asking
// for the arrow, which then has its own delay of 2.
Task<> PointAtInstanceEntry() {
  co_await DelayReal(kArrowAfterSeconds);
  ArrowHelper::Handle_To_UI_Only(kInstanceEntry, -1,
                                 {.DelayedTime = kArrowDelay,
                                  .ArrowType = 0,
                                  .ArrowAnchor = static_cast<int>(ArrowDir::DirDown)});
}

}  // namespace

void OpenInstanceEntryWithArrow() {
  // Nothing is opened and no arrow is started when the entry view is not built.
  if (!IsViewBuilt(kInstanceEntry)) return;
  OpenView(kInstanceEntry);
  PointAtInstanceEntry();
}

void GainExpSkipView_Item::SetData(const Ref<ItemSkip_GetExp>& row) {
  _getExpData = row;
  LoadSprite(Find<Image>("icon"), row->Icon);
  SetTips(Find<Text>("nameText"), row->SkipTile);
  SetTips(Find<Text>("descText"), row->SkipDesc);
  SelfSetActive(Find("recommendParent"), false);
  if (const auto stars = Find("praiseParent")) {
    stars->SetActive(row->IsRecommend > 0);
    // With IsRecommend 3 and five children, children 0 to 2 show and 3 and 4 hide; with 0 the
    // whole parent is hidden.
    for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(i < row->IsRecommend);
  }
  const bool open = isCanSkip();
  SelfSetActive(Find("skipButton"), open);
  SelfSetActive(Find("unskipButton"), !open);
  if (const auto go = Find<Button>("skipButton")) {
    // Clearing first keeps a single handler when a cell is given data again; otherwise one tap
    // would navigate twice.
    go->onClick.Clear();
    go->onClick.Add({this, &GainExpSkipView_Item::skipButtonHandler});
  }
}

bool GainExpSkipView_Item::isCanSkip() const {
  // Only the main task way can be closed, when no main task group is in progress. The other kinds
  // count as open even if their tap ends in the fallback.
  if (_getExpData->SkipFuncType != kMainTask) return true;
  return !Injected<IMainTaskModule>()->GetWipMainTaskGroup().empty();
}

void GainExpSkipView_Item::skipButtonHandler() {
  PlayNormalUIBtnSound();
  BaseUIView::CloseView("GainExpSkipView");
  BaseUIView::CloseView("LevelShowView");
  switch (_getExpData->SkipFuncType) {
    case kMainTask:
      Game::Event().Dispatch(LocalMessageType::CC_GUIDE_CLICK_GAINEXPVIEW_FIRSTBTN);
      Game::Event().Dispatch(LocalMessageType::CC_GAINEXPVIEW_ShowGuideArrow);
      break;
    case kOrderBoard:
      if (Injected<IInstanceDataModule>()->ExistMajorCity()) {
        OpenView("OrderView");
      } else {
        OpenInstanceEntryWithArrow();
      }
      break;
    case kResourceBuilding:
      SkipToResources();
      break;
    case kFactory:
      SkipToFactory();
      break;
    default:
      break;
  }
}

void GainExpSkipView_Item::SkipToResources() {
  const auto skip = Skip::Helper();
  for (const int tag : kResourceTags) {
    // The order of the tags is the order of preference: the first tag the helper accepts ends the
    // search.
    if (skip->SkipBuildingWithBuildingTag(tag, true, true)) return;
  }
  OpenInstanceEntryWithArrow();
}

void GainExpSkipView_Item::SkipToFactory() {
  const auto factories = Injected<IBuildingDataModule>()->GetFactoryBuildings();
  // Only the first factory is tried. The empty check has to come before front(), and an empty list
  // and a refused skip both reach the fallback.
  if (!factories.empty() &&
      Skip::Helper()->SkipBuildingWithBuildingID(factories.front()->cid, true, true)) {
    return;
  }
  OpenInstanceEntryWithArrow();
}

void GainExpSkipView::InitUI() {}

void GainExpSkipView::onOpen(const Payload&) {
  const auto list = Find<ScrollView>("Scroll View");
  if (!list) return;
  for (const auto& row : ItemSkip_GetExp::All()) {
    const auto cell = AddItem<GainExpSkipView_Item>(kItemTemplate, list->content);
    cell->SetData(row);
    if (row->SkipFuncType == kMainTask) {
      UIDataBinder::DynamicBindProxy(kMainTaskBinderId, gameobject, cell->Find("skipButton"));
    }
  }
}

void GainExpSkipView::onClose() {
  ClearItem();
  BasePopup::onClose();
}

}  // namespace thornvale
