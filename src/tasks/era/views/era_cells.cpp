/*
 * Fills the cells of the era views: tasks, rewards and what an era unlocks. Each cell wraps one
 * template node, looks up its children by path and switches them on or off to match the data it is
 * given. Taps go out again through the era module's task handlers, the tips interface or a guide
 * event. Cells are reused, so each has a call that empties or hides it, and SetData has to restore
 * whatever that call switched off.
 */
#include "tasks/era/views/era_cells.h"

#include "buildings/building_data_module.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "protos/task_records.h"
#include "tables/AgeLevelUp.h"
#include "tables/Ground.h"
#include "tables/Item.h"
#include "tables/MainTask.h"
#include "tasks/era/views/era_tips.h"
#include "tasks/era_upgrade_module.h"
#include "tasks/task_handler.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr int kDone = 0;
constexpr char kEnergyIcon[] = "icon_mp";
constexpr char kEnergyIcon2[] = "Icon_En";
constexpr char kNoReward[] = "activityicon_1";

// A null node gives an empty handle instead of being dereferenced.
template <class T = Node>
Handle<T> Child(Handle<Node> node, std::string_view path) {
  return node ? node->Find<T>(path) : Handle<T>{};
}

// The building's id doubles as its item id, which supplies the icon. If that item is missing the
// icon stays as it was, but the label is still set.
void ShowBuildingName(Handle<Node> node, int buildingId, const char* caller) {
  if (const Ref<Item_items> item = Item_items::Get(buildingId)) {
    LoadSprite(Child<Image>(node, "Image"), item->icon);
  } else {
    Log::Error("{0}.SetData() itemData is null, id:{1}", caller, buildingId);
  }
  SetTips(Child<Text>(node, "Text"), "TXT_NEW");
}

}  // namespace

EraTaskItem::EraTaskItem(Handle<Node> node) : _node(node) {
  // The click handlers hold this, so the cell has to stay at the same address while its buttons
  // can be tapped.
  for (const char* button : {"SearchButton", "SearchButton/ExtraButton"})
    SetOnClick(Child<Button>(_node, button), {_node, [this] { OnSearchBtnClick(); }});
  SetOnClick(Child<Button>(_node, "LockButton"),
             {_node, [] { Tip::TL("Exl_AccountLevelUp_Tips_MainTaskRequire"); }});
}

// A task that is not done but has its count shows grey: the server has yet to finish it.
void EraTaskItem::SetData(const Ref<protos::AgeTaskList>& task, const Ref<AgeLevelUp_Task>& row,
                          bool locked) {
  // The era task row and the main task row share an id. The main one is kept because
  // OnSearchBtnClick needs its type and target; if it is missing, the widgets are left as they
  // are.
  _taskData = MainTask_Data::Get(row->id);
  if (!_taskData)
    return Log::Error("EraTaskItem SetData() _taskData == null, id:{0} not found", row->id);
  const int target = TryParseInt(_taskData->TargetCount).value_or(0);
  const Handle<Image> icon = Child<Image>(_node, "IconImage");
  SetActive(icon, true);
  LoadSprite(icon, row->TaskIcon);
  // A lock outranks the state, so a locked task never shows as complete. For an open task with
  // target 5, a count of 3 shows the search button and "3/5", a count of 5 shows only the grey
  // icon, and the done state shows the complete mark.
  const bool done = !locked && task->taskState == kDone;
  const bool reached = task->curNum >= target;
  SelfSetActive(Child(_node, "Background"), !locked);
  SelfSetActive(Child(_node, "LockButton"), locked);
  SelfSetActive(Child(_node, "SearchButton"), !locked && !done && !reached);
  SelfSetActive(Child(_node, "ProgressText"), !locked && !done && !reached);
  SelfSetActive(Child(_node, "CompleteImage"), done);
  SetGray(icon, locked || (!done && reached));
  SetContent(Child<Text>(_node, "ProgressText"), Format("{0}/{1}", task->curNum, target));
}

void EraTaskItem::SetDefault() {
  // Clearing the row also turns a later tap on the search button into a no-op.
  _taskData = nullptr;
  SelfSetActive(Child(_node, "Background"), false);
  SelfSetActive(Child(_node, "IconImage"), false);
  SelfSetActive(Child(_node, "LockButton"), false);
  SetContent(Child<Text>(_node, "ProgressText"), "");
  SelfSetActive(Child(_node, "CompleteImage"), false);
  SelfSetActive(Child(_node, "SearchButton"), false);
}

void EraTaskItem::OnSearchBtnClick() {
  if (!_taskData) return;
  const Ref<ITaskHandler> handler =
      Injected<IEraUpgradeModule>()->GetTaskHandler(_taskData->TaskType);
  const std::optional<int> target = TryParseInt(_taskData->TargetId);
  // A target that is not a number ends the tap here, with the view still open.
  if (!target) {
    return Log::Error("EraTaskItem.OnSearchBtnClick() taskId={0}, targetId:{1} not found",
                      _taskData->id, _taskData->TargetId);
  }
  // The guide parameter is cached only if the handler could lead to the target. The guide event
  // and the closing of the view below happen either way.
  if (handler && handler->GotoTip(*target)) handler->CacheGuideParam(*target);
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_JUMPTOAREA);
  Game::UI()->CloseView("EraUpgradeView");
}

void EraRewardItem::SetData(const AssetsEntry& reward) {
  SelfSetActive(_node, true);
  LoadSprite(Child<Image>(_node, "Image"), reward.type, reward.id);
  SetContent(Child<Text>(_node, "Text"), reward.count);
}

// Unlike Hide, this keeps the slot visible, with a placeholder icon and no count.
void EraRewardItem::SetDefualt() {
  SelfSetActive(_node, true);
  LoadSprite(Child<Image>(_node, "Image"), std::string(kNoReward));
  SetContent(Child<Text>(_node, "Text"), "");
}

void EraRewardItem::Hide() { SelfSetActive(_node, false); }

Handle<Node> EraRewardItem::Icon() const { return Child(_node, "Image"); }

// For an upgrade the row is not read, as the energy figures come from the building module;
// otherwise it must not be null.
void EraUnlockItem::SetData(const Ref<AgeLevelUp_Data>& data, bool upgrade, IEraUnlockTips* tips) {
  SelfSetActive(_node, true);
  _tips = tips;
  _upgrade = upgrade;
  SetOnClick(Child<Button>(_node, "TipsButton"), {_node, [this] { OnTipsClick(); }});
  if (upgrade) return ShowEnergy();
  ShowBuilding(data->UnlockBuildingId);
}

void EraUnlockItem::ShowEnergy() {
  LoadSprite(Child<Image>(_node, "Image"), std::string(kEnergyIcon));
  SetTips(Child<Text>(_node, "Text"), "TXT_MAX_PLUS");
  const VigorCaps caps = Injected<IBuildingDataModule>()->GetVigors(0);
  // The tip takes its parts split by bars: icon, label, present value, next value. Caps of 100 and
  // 120 end the text in "|100|120".
  TipControlExtension::TipUpgrade(
      Child(_node, "TipsButton"), TipDirection::Down,
      Game::Localize("Exl_AccountLevelUp_RewardDetails_Title"),
      Format("Icon_En|{0}|{1}|{2}", Game::Localize("TXT_MAX_PLUS"), caps.current, caps.next));
}

void EraUnlockItem::ShowBuilding(int buildingId) {
  // Without a ground tile only the tip is left out; the icon and label come from the item table
  // and are still shown.
  if (const Ref<Ground_tile> tile = Ground_tile::Get(buildingId)) {
    TipControlExtension::TipTitleAndDesc(Child(_node, "TipsButton"), TipDirection::Down, tile->Name,
                                         tile->BuildingDesc);
  } else {
    Log::Error("EraUnlockItem.SetData() tileData is null, id:{0}", buildingId);
  }
  ShowBuildingName(_node, buildingId, "EraUnlockItem");
}

void EraUnlockItem::OnTipsClick() const {
  if (!_tips) return;
  // The flag from the last SetData picks the panel, so it matches what the cell shows.
  if (_upgrade) {
    _tips->ShowUpgradeTips();
  } else {
    _tips->ShowUnlockTips();
  }
}

void EraUnlockItem::SetDefault() { SelfSetActive(_node, false); }

// The upgrade has raised the cottage already, so the rise is from the level before.
void EraUnlockItem2::SetData(const Ref<AgeLevelUp_Data>& data, bool upgrade) {
  SelfSetActive(_node, true);
  // The arrow with its two figures and the unlock text share the cell, so exactly one of them is
  // on.
  SelfSetActive(Child(_node, "ArrowImage"), upgrade);
  SelfSetActive(Child(_node, "UnlockText"), !upgrade);
  if (upgrade) {
    LoadSprite(Child<Image>(_node, "Image"), std::string(kEnergyIcon2));
    SetTips(Child<Text>(_node, "Text"), "TXT_MAX_PLUS");
    const VigorCaps caps = Injected<IBuildingDataModule>()->GetVigors(-1);
    SetContent(Child<Text>(_node, "ArrowImage/FromText"), caps.current);
    SetContent(Child<Text>(_node, "ArrowImage/ToText"), caps.next);
    return;
  }
  // The unlock text comes from the ground table and the icon from the item table, so either can be
  // missing without stopping the other.
  if (const Ref<Ground_tile> tile = Ground_tile::Get(data->UnlockBuildingId))
    SetTips(Child<Text>(_node, "UnlockText"), tile->Name);
  ShowBuildingName(_node, data->UnlockBuildingId, "EraUnlockItem2");
}

void EraUnlockItem2::SetDefault() { SelfSetActive(_node, false); }

}  // namespace thornvale
