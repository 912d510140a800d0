/*
 * Drives the three popups around an era upgrade. Each finds its widgets in InitUI, reads the era
 * rows in onOpen and fills its cells from them, and in onClose undoes what it changed outside
 * itself, such as the HUD, the screen lock, the paused notices or the hidden nodes. A tap on the
 * first panel's upgrade button asks the shared era module for the upgrade and swaps that panel for
 * the framing popup. The reward popup works on two rows, the level just left for its contents and
 * the present one for its title.
 */
#include "tasks/era/views/era_upgrade_view.h"

#include <algorithm>

#include "core/constants/c_const.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "guide/arrow_helper.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/task_records.h"
#include "services/guide/guide_service.h"
#include "services/input/gesture_service.h"
#include "tables/AgeLevelUp.h"
#include "tasks/era_upgrade_extensions.h"
#include "tasks/era_upgrade_module.h"
#include "ui/click_through.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/drop_setting.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/ui_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// Values of a task record's taskState. StateOrder also ranks 0, which has no constant here.
constexpr int kNoReceive = 1;
constexpr int kLocked = 99;
constexpr int kHide = 100;
// While this guided task runs, the tasks after it wait.
constexpr int kGuideTask = 50010005;
constexpr int kEnergy = 8;
constexpr int kDiamonds = 2;
constexpr int kShownItem = 43013026;
constexpr char kUpgradeState[] = "button_era";
constexpr float kHandDelay = 0.2f;
constexpr float kHandSeconds = 3.3f;

Ref<IEraUpgradeModule> Eras() { return Injected<IEraUpgradeModule>(); }

// Gives 0 when there is no user record, so GuidedUpgrade is false then.
int OwnLevel() {
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  return self ? self->Level : 0;
}

// The sort key of ShowTasks, lower first: states 99, 0, 100, 1 come out as 1, 0, 99, 100. A state
// not listed here goes last, even after the hidden ones.
int StateOrder(int state) {
  switch (state) {
    case kNoReceive:
      return 0;
    case 0:
      return 1;
    case kLocked:
      return 2;
    case kHide:
      return 3;
    default:
      return 4;
  }
}

// Makes one cell for each child, in the children's order. A missing root gives an empty list,
// which the loops over the cells simply pass by.
template <class Cell>
std::vector<Cell> CellsUnder(Handle<Node> root) {
  std::vector<Cell> cells;
  if (!root) return cells;
  // The cells' buttons hold their cell: growing the list must not move them.
  cells.reserve(root->Children().size());
  for (const Handle<Node>& child : root->Children()) cells.emplace_back(child);
  return cells;
}

// The first cell is filled with the flag true, the second with false, and only when the era opens
// a building; an UnlockBuildingId below 1 puts the second back to its default. The tips pack is
// handed on as it is, so cells whose SetData takes no tips target share this code.
template <class Cell, class... Tips>
void ShowUnlockCells(std::vector<Cell>& cells, const Ref<AgeLevelUp_Data>& era, Tips... tips) {
  if (cells.empty() || !era) return;
  cells[0].SetData(era, true, tips...);
  if (cells.size() < 2) return;
  if (era->UnlockBuildingId < 1) {
    cells[1].SetDefault();
  } else {
    cells[1].SetData(era, false, tips...);
  }
}

// Adds the component when the node lacks it. A missing node gives an empty handle, which HideTips
// checks for.
template <class Tips>
Handle<Tips> TipsPanel(Handle<Node> node) {
  return node ? node->GetOrAdd<Tips>() : Handle<Tips>{};
}

// Called with true it picks the rewards that get a cell in the reward popup, with false those that
// fly from it. Diamonds pass only the first test. Both uses must keep the same rule for everything
// else, or OnReceive pairs rewards with the wrong cells.
bool IsShownReward(const AssetsEntry& reward, bool withDiamonds) {
  if (reward.type == AssetsType::Currency)
    return reward.id == kEnergy || (withDiamonds && reward.id == kDiamonds);
  return reward.type == AssetsType::Item && reward.id == kShownItem;
}

}  // namespace

void EraUpgradeView::InitUI() {
  _eraUpgradeModule = Eras();
  _titleRoot = Find("TitleRoot");
  _titleTxt = Find<Text>("NextTitleText");
  _titleTipsBtn = Find("TitleTipsButton");
  _rewardRoot = Find("RewardRoot");
  _upgradeBtn = Find<Button>("UpgradeButton");
  _upgradeBtnAni = _upgradeBtn ? _upgradeBtn->GetNode()->Get<Animator>() : nullptr;
  mHand = Find("Hand");
  _eraUnlockItems = CellsUnder<EraUnlockItem>(Find("UnlockRoot"));
  _eraRewardItems = CellsUnder<EraRewardItem>(_rewardRoot);
  _eraTaskItems = CellsUnder<EraTaskItem>(Find("TaskRoot"));
  // Hidden until PointAtUpgrade shows it; onClose takes an active hand as the sign that the
  // arrow's view may be open.
  SelfSetActive(mHand, false);
  _titleTips = TipsPanel<EraTitleTips>(Find("TitleTips"));
  _unlockTips = TipsPanel<EraUnlockTips>(Find("UnlockTips"));
  _upgradeTips = TipsPanel<EraUpgradeTips>(Find("UpgradeTips"));
  HideTips();
  OnClick("MaskImage", {this, [this] {
                          TipControl::CloseTip();
                          HideTips();
                        }});
  OnClick("CloseButton", {this, [this] { CloseView(); }});
  OnClick("UpgradeButton", {this, &EraUpgradeView::OnUpgradeClick});
}

void EraUpgradeView::onOpen(const Payload&) {
  _eraData = _eraUpgradeModule->GetEraData(0);
  if (!_eraData) return CloseView();
  ShowTitle();
  ShowUnlocks();
  ShowRewards();
  const bool guideLocked = ShowTasks();
  // Must run before the hand's condition below, since it sets _upgradable.
  ShowUpgradeButton();
  HideTips();
  BindEvent(LocalMessageType::TouchScreen, {this, [] { TipControl::CloseTip(); }});
  // The HUD and the world lock are both given back in onClose.
  Game::UI()->DisplayHud(false);
  Injected<IGestureService>()->LockScreen(LockType::OnlyWorld);
  // The hand never points at an upgrade that would only answer with a refusal.
  if (!guideLocked && _eraData->id == 1 && (_upgradable || GuidedUpgrade()))
    StartRoutine(PointAtUpgrade());
}

void EraUpgradeView::ShowTitle() {
  SetContent(_titleTxt, EraUpgradeExtensions::GetEraName(*_eraData));
  TipControlExtension::TipTitleAndContent(_titleTipsBtn, TipDirection::Down,
                                          EraUpgradeExtensions::GetEraUpgradeTitle(*_eraData),
                                          EraUpgradeExtensions::GetEraUpgradeDesc(_eraData));
  UIUtil::RebuildLayoutForce(_titleRoot);
}

void EraUpgradeView::ShowUnlocks() {
  // The cast makes the template deduce the interface pointer rather than this view's own type.
  ShowUnlockCells(_eraUnlockItems, _eraData, static_cast<IEraUnlockTips*>(this));
}

void EraUpgradeView::HideTips() {
  if (_titleTips) _titleTips->Hide();
  if (_unlockTips) _unlockTips->Hide();
  if (_upgradeTips) _upgradeTips->Hide();
}

// Cells and rewards are matched by index. With 3 rewards and 5 cells, cells 0 to 2 are filled and
// 3 and 4 hidden; rewards beyond the last cell are not shown.
void EraUpgradeView::ShowRewards() {
  const std::vector<AssetsEntry> rewards = EraUpgradeExtensions::GetRewards(*_eraData);
  for (size_t index = 0; index < _eraRewardItems.size(); ++index) {
    if (index < rewards.size()) {
      _eraRewardItems[index].SetData(rewards[index]);
    } else {
      _eraRewardItems[index].Hide();
    }
  }
  // The last era brings none, and no heading stands over nothing.
  SelfSetActive(Find("RewardTitle"), !rewards.empty());
  UIUtil::RebuildLayoutForce(_rewardRoot);
}

// The lock is drawn by the cell alone: the records stay as the server sent them, so that the era
// can still be upgraded once they are done.
bool EraUpgradeView::ShowTasks() {
  // A copy of the list, because taskList() hands out the module's own and sorting that would lose
  // the server's order. The records themselves are still shared, so they must not be written to
  // here.
  std::vector<Ref<protos::AgeTaskList>> tasks = _eraUpgradeModule->taskList();
  // The sort is stable, so tasks of equal rank keep the server's order.
  std::ranges::stable_sort(tasks, {}, [](const auto& task) { return StateOrder(task->taskState); });
  bool guideLock = false;
  size_t cell = 0;
  for (const Ref<protos::AgeTaskList>& task : tasks) {
    // Tasks past the last cell are not looked at, so a guided task among them locks nothing.
    if (cell >= _eraTaskItems.size()) break;
    const Ref<AgeLevelUp_Task> row = _eraUpgradeModule->GetEraTask(task->taskId);
    if (row && task->taskState != kHide) {
      _eraTaskItems[cell].SetData(task, row, guideLock);
    } else {
      // A hidden task, or one without a table row, still uses up a cell.
      _eraTaskItems[cell].SetDefault();
    }
    ++cell;
    // Set after the cell is filled, so the guided task itself stays open and only the tasks after
    // it in the sorted order are locked.
    if (task->taskId == kGuideTask && task->taskState == kNoReceive) guideLock = true;
  }
  for (; cell < _eraTaskItems.size(); ++cell) _eraTaskItems[cell].SetDefault();
  // Looks at the whole list, not just the tasks that got a cell: the column shows when at least
  // one task is not hidden and has a table row.
  SelfSetActive(Find("TaskColumn"), std::ranges::any_of(tasks, [&](const auto& task) {
                  return task->taskState != kHide && _eraUpgradeModule->GetEraTask(task->taskId);
                }));
  return guideLock;
}

void EraUpgradeView::ShowUpgradeButton() {
  // Kept for OnUpgradeClick, which goes by this value and does not ask again; it is only renewed
  // when the panel opens.
  _upgradable = _eraUpgradeModule->EraUpgradable();
  // A guided upgrade works before the tasks are done and the guide's hand points at it, so the
  // button is not shown grey, which a player reads as "cannot".
  const bool inviting = _upgradable || GuidedUpgrade();
  SetGray(_upgradeBtn, !inviting, true);
  // The button starts unturned, whatever angle it last had, before its animator is switched on or
  // off.
  _upgradeBtn->GetNode()->SetLocalAngles(Vec3(0));
  if (_upgradeBtnAni) {
    _upgradeBtnAni->SetEnabled(inviting);
    if (inviting) _upgradeBtnAni->Play(kUpgradeState);
  }
}

Task<> EraUpgradeView::PointAtUpgrade() {
  co_await DelayReal(kHandDelay);
  SelfSetActive(mHand, true);
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(3);
  setting.ArrowDir = static_cast<int>(ArrowDir::DirRight);
  setting.SetOffset({-20, 0});
  ArrowHelper::Handle_To_UI_Only(mHand, setting, "new BP");
  // A little longer than the 3 given to the arrow's setting, so the hand's node is not hidden
  // before the arrow has had its time.
  co_await DelayReal(kHandSeconds);
  SelfSetActive(mHand, false);
}

// A tap has three outcomes: the normal upgrade, which replaces this panel with the framing; a
// refusal tip; or the guided upgrade, which leaves the panel open. Only the last can be tapped
// again at once, so only it is held to one request per interval.
void EraUpgradeView::OnUpgradeClick() {
  if (_upgradable) {
    _eraUpgradeModule->EraUpgrade();
    EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_MAINHOMEUPDATE);
    CloseView();
    OpenView("EraUpgrade");
    return;
  }
  if (!GuidedUpgrade()) return Tip::TL("Exl_AccountLevelUp_Tips_UpgradeFailed");
  const double now = Clock::RealTime();
  // A negative _lastTime means no request yet. A dropped tap does not move the time: of taps at
  // 10.0, 10.3 and 10.6 seconds the first and third are sent, as 0.6 is past the interval of 0.5.
  if (_lastTime >= 0 && now - _lastTime < upgradeInterval) return;
  _lastTime = now;
  _eraUpgradeModule->EraUpgrade2();
}

// At the first level a running guide upgrades the era before its tasks are done.
bool EraUpgradeView::GuidedUpgrade() const {
  return OwnLevel() == 1 && Game::Guide()->HasGoingGuide();
}

// The framing is all but clear, and the cottage's build shows through it once the upgrade's time
// is up: a tap on what shows through closes the framing and goes on to it.
void EraUpgrade::InitUI() {
  OnClick("heimu", {this, [this] { CloseAndClickThrough(*this, Input::PointerPosition()); }});
}

void EraUpgrade::onOpen(const Payload&) {
  _eraData = Eras()->GetEraData(0);
  if (_eraData) LoadSprite(Find<Image>("Image_icon"), _eraData->EraIcon);
  const Handle<Node> root = Find("tween");
  SelfSetActive(root, true);
  const Handle<Button> mask = Find<Button>("heimu");
  // Taps on the mask wait for the animation to complete. When there is no animation to wait for,
  // the branch below opens the mask at once, or it would never react to a tap.
  if (mask) mask->interactable = false;
  const auto animator = root ? root->Get<Animator>() : nullptr;
  if (animator && animator->Play("EraUpgrade")) {
    animator->onComplete.Add({this, [mask](Playback&) {
                                if (mask) mask->interactable = true;
                              }});
  } else if (mask) {
    mask->interactable = true;
  }
  FrameCottage();
}

void EraUpgrade::FrameCottage() {
  // A zero cell means that the cottage was not found on the map; the camera then stays where it is
  // and the notices keep running.
  const Vec3i cell = ArrowHelper::GetCellPosByBuildingId(kCottage);
  if (cell == Vec3i(0)) {
    return Log::Warning(
        Format("{0}.onOpen() buildingCid={1}, cellPos is zero! ", getName(), kCottage));
  }
  const auto camera = CameraController::Instance();
  // Zoom and move take the same time, so they end together. With the cottage at cell (20, 30, 0)
  // the camera goes to (24, 34, 0).
  camera->SmoothScale(CConst::CameraZoomDefalut + kZoomCloser, kGlideSeconds);
  camera->SmoothMove(cell + kFramingOffset, kGlideSeconds);
  Injected<INoticeScrollDataModule>()->Pause();
}

void EraUpgrade::onClose() {
  if (const Handle<Node> root = Find("tween")) {
    // onOpen adds this listener, so without the removal each further opening would add another.
    if (const auto animator = root->Get<Animator>()) animator->onComplete.RemoveAll(Owner(this));
  }
  Injected<INoticeScrollDataModule>()->Resume();
  BasePopup::onClose();
}

void EraUpgradeView::onClose() {
  // The arrow is a view of its own and would outlive the panel if this one closed while the hand
  // was pointing.
  if (mHand && mHand->ActiveSelf()) Game::UI()->CloseView(ArrowHelper::kViewKey);
  Game::UI()->DisplayHud(true);
  Injected<IGestureService>()->UnlockScreen(LockType::OnlyWorld);
  BasePopup::onClose();
}

void EraUpgrade2::InitUI() {
  _eraUnlockItems = CellsUnder<EraUnlockItem2>(Find("UnlockRoot"));
  _eraRewardItems = CellsUnder<EraRewardItem>(Find("RewardRoot"));
  OnClick("ReceiveButton", {this, &EraUpgrade2::OnReceive});
}

void EraUpgrade2::onOpen(const Payload&) {
  // Cleared for each opening, or a reused popup would ignore its button.
  _received = false;
  // The player has already moved on, so the rewards and unlocks are those of the row before. At
  // level 4 the cells show row 3 and the title names era 4.
  _eraData = Eras()->GetPreEraData(0);
  _nextEraData = Eras()->GetEraData(0);
  if (!_eraData || !_nextEraData) return CloseView();
  SetContent(Find<Text>("TitleText"), EraUpgradeExtensions::GetEraName(*_nextEraData));
  UIUtil::RebuildLayoutForce(Find("TitleRoot"));
  ShowUnlockCells(_eraUnlockItems, _eraData);
  std::vector<AssetsEntry> shown;
  std::ranges::copy_if(EraUpgradeExtensions::GetRewards(*_eraData), std::back_inserter(shown),
                       [](const AssetsEntry& reward) { return IsShownReward(reward, true); });
  for (size_t index = 0; index < _eraRewardItems.size(); ++index) {
    if (index < shown.size()) {
      _eraRewardItems[index].SetData(shown[index]);
    } else {
      _eraRewardItems[index].Hide();
    }
  }
  UIUtil::RebuildLayoutForce(Find("RewardGroup"));
}

// The server granted the rewards with the level; here they only fly, diamonds excepted.
void EraUpgrade2::OnReceive() {
  // A second tap would make the same rewards fly twice.
  if (_received) return;
  _received = true;
  // Each reward flies from the cell that shows it: the cells list the diamonds too, which do not
  // fly, so the k-th reward that flies need not be in the k-th cell.
  std::vector<AssetsEntry> flown;
  // Runs parallel to flown: the icon at an index belongs to the reward at that index.
  std::vector<Handle<Node>> icons;
  size_t cell = 0;
  for (const AssetsEntry& reward : EraUpgradeExtensions::GetRewards(*_eraData)) {
    // The same filter as in onOpen, so that the cell counter follows the cells as they were
    // filled. For energy, diamonds and the item, cells 0, 1 and 2 are counted, and the flights
    // start from cells 0 and 2.
    if (!IsShownReward(reward, true)) continue;
    if (cell >= _eraRewardItems.size()) break;
    if (IsShownReward(reward, false)) {
      flown.push_back(reward);
      icons.push_back(_eraRewardItems[cell].Icon());
    }
    ++cell;
  }
  // The lists are captured by value, since the callback may run after this method has returned.
  UIUtil::HideAllExceptTargets(gameobject, icons,
                               {this, [this, flown, icons] {
                                  for (size_t index = 0; index < icons.size(); ++index) {
                                    DropSetting drop(flown[index].type, flown[index].id,
                                                     flown[index].count, true);
                                    DropHelper::Drop(drop.From(Vec2(icons[index]->Position())));
                                  }
                                  StartRoutine(CloseSoon());
                                }});
}

Task<> EraUpgrade2::CloseSoon() {
  // Leaves the drops a second to fly before the popup goes.
  co_await DelayReal(1);
  CloseView();
}

void EraUpgrade2::onClose() {
  UIUtil::RestoreAllExceptTargets();
  BasePopup::onClose();
  // Sent after the base class has done its closing, and on every close, whether or not the rewards
  // were received.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_VIEW_ERA_LEVEL_UP, OwnLevel());
  EventSystem::Instance().Dispatch(LocalMessageType::PlayLevelGiftUnlockAni);
}

}  // namespace thornvale
