// The strip's column of instance buttons and entry buttons, which turns its order over every few
// seconds so that each button gets its turn at the top.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "hud/hud_entries.h"
#include "hud/strip/activity_center_island_icon.h"
#include "hud/strip/duplicate_rank_icon.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "instances/instance_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/Instance.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_data_binder.h"
#include "ui/view_kit.h"
#include "ui/view_layer.h"

namespace thornvale {
namespace {

constexpr char kColumn[] = "DuplicateActivityContent";
constexpr int kColumnTop = -8;
constexpr int kColumnBottom = -9;
constexpr int kUnlockRewards = -11;
// The second scraps icon and the ticket button of an instance button bind N * 100 + these.
constexpr int kScrapsIcon = 91;
constexpr int kTicketBtn = 92;
constexpr float kTolerance = 0.01f;
constexpr char kKey[] = "HudGiftAndActivityView";
constexpr char kIslandOpen[] = "island_open";
// The guide that introduces the islands' activities.
constexpr int ACTIVITY_OPEN = 12;
constexpr int kIntroducedLevel = 3;
constexpr int kIslandTasks[] = {50050018, 50030004};
constexpr int kContentArrow = 11002;
constexpr char kDuplicateRankPath[] = "Prefab/UI/HudGiftAndActivityView/DuplicateRank";
constexpr char kHoleMaskView[] = "WorkNodeView_HoleMask2";
constexpr float kHoleDelay = 0.1f;

int PlayerLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

bool IslandsIntroducedByTasks() {
  const auto tasks = Injected<IMainTaskModule>();
  return std::ranges::all_of(
      kIslandTasks, [&](int id) { return tasks->GetTaskStatus(id) == MainTaskStatus::Completed; });
}

ArrowSetting ContentArrow() {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(3);
  setting.arrowDataId = kContentArrow;
  setting.SetOffset({-50, 0});
  return setting;
}

bool IsDuplicate(const Ref<ActivityInfo>& info) {
  return info &&
         info->ActivityData().GetActivityType() == static_cast<int>(ActivityType::Duplicate);
}

ArrowSetting ButtonArrow() {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(2);
  setting.ArrowDir = static_cast<int>(ArrowDir::DirDown);
  setting.SetOffset({-50, 0});
  return setting;
}

Handle<Node> Bound(const Handle<UIDataBinder>& binder, int id) {
  for (const Binder& bound : binder->Binders()) {
    if (bound.mID == id) return bound.mObj;
  }
  return nullptr;
}

}  // namespace

Vec3 HudGiftAndActivityView::GetHudDropTargetPosition(CConst::SpecialType specialType) {
  using enum CConst::SpecialType;
  const auto strip = OpenStrip();
  Handle<Node> target;
  if (const HudEntry* entry = HudEntries::ForFlight(specialType)) {
    if (strip) target = strip->Find(entry->button);
    return target ? target->Position() : Vec3(0);
  }
  switch (specialType) {
    case Integral:
      // The column's instance buttons are not keyed icons, so the butterfly may have none.
      if (strip) {
        if (const auto* icon =
                strip->_allActivityIconViews.Find(ActivityIconKey::DuplicateButterfly)) {
          if (icon->component) target = icon->component->GetNode();
        }
      }
      break;
    case ActivityHideBtn:
      if (strip) target = strip->Find("HideBtn");
      break;
    case ElfTemple:
      if (strip) target = strip->Find("ElfTempleBtn");
      break;
    default:
      throw std::out_of_range("specialType");
  }
  return target ? target->Position() : Vec3(0);
}

// Where a reward that flies to a bound node lands: where it will stand once the HUD is back, and
// within the visible part of the column for a button of the column.
Vec3 HudGiftAndActivityView::GetHudDropTargetPosition(int binderId) {
  const auto strip = OpenStrip();
  const auto binder = strip ? FindViewBinder(strip->gameobject) : Handle<UIDataBinder>();
  const Handle<Node> bound = binder ? Bound(binder, binderId) : nullptr;
  if (!bound) return Vec3(0);
  const Handle<Node> hud = Game::UI()->HudNode();
  if (hud && std::abs(hud->LocalPosition().x - UiHidePosition.x) < kTolerance) {
    return Game::UI()->HudMovePosTranslate(bound->Position());
  }
  const Handle<Node> top = Bound(binder, kColumnTop);
  const Handle<Node> bottom = Bound(binder, kColumnBottom);
  const Vec3 topPosition = top ? top->Position() : Vec3(0);
  const auto clamp = [&](const Handle<Node>& node) {
    const Vec3 position = node->Position();
    if (top && position.y > topPosition.y) return topPosition;
    if (bottom && position.y < bottom->Position().y) return bottom->Position();
    return position;
  };
  if (bound->ActiveInTree()) {
    const Handle<Node> parent = bound->Parent();
    return parent && parent->name == kColumn ? clamp(bound) : bound->Position();
  }
  if (binderId != kUnlockRewards) return topPosition;
  for (const Binder& dynamic : binder->DynamicBinders()) {
    const int kind = dynamic.mID % 100;
    if ((kind == kScrapsIcon || kind == kTicketBtn) && dynamic.mObj && dynamic.mObj->ActiveInTree())
      return clamp(dynamic.mObj);
  }
  return topPosition;
}

bool HudGiftAndActivityView::IsHeld(const Handle<Node>& column) { return AnyButtonHeld(*column); }

// The column goes back to where the template puts it.
void HudGiftAndActivityView::StartLoop() {
  if (const auto column = Find(kColumn)) {
    if (!_columnHome) _columnHome = column->LocalPosition();
    column->SetLocalPosition(*_columnHome);
  }
  ScheduleLoop();
}

void HudGiftAndActivityView::ScheduleLoop() {
  if (_loopTween) _loopTween->Kill();
  _loopTween =
      DelayedCall(static_cast<float>(loopIntervalTime), {this, &HudGiftAndActivityView::LoopIndex});
}

// While a guide runs the order stays, so that nothing moves under its arrow; and while a finger is
// down on an entrance, so that the tap goes to the entrance it came down on.
void HudGiftAndActivityView::LoopIndex() {
  const auto column = Find(kColumn);
  if (column && !Game::Guide()->HasGoingGuide() && !IsHeld(column)) {
    const std::vector<Handle<Node>> children = column->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      (*child)->SetAsLastSibling();
    }
  }
  ScheduleLoop();
}

void HudGiftAndActivityView::StopLoop() {
  if (_loopTween) _loopTween->Kill();
  _loopTween = nullptr;
}

// The marker covers the column until the islands' activities have been introduced; from level 4
// they count as introduced.
void HudGiftAndActivityView::InitIslandOpen() {
  const auto guide = Game::Guide();
  bool introduced = guide->CheckGuideIsCompleted(ACTIVITY_OPEN);
  if (!introduced && PlayerLevel() > kIntroducedLevel) {
    guide->OnlySaveGuide(ACTIVITY_OPEN);
    introduced = true;
  }
  const Handle<Node> marker = Find(kIslandOpen);
  SelfSetActive(marker, !introduced);
  if (const auto button = marker ? marker->Get<Button>() : nullptr) {
    SetOnClick(button, {this, [] { Tip::T(Game::Localize("jiesuo_piaozi_1")); }});
  }
}

bool HudGiftAndActivityView::IslandOpenShows() const {
  const Handle<Node> marker = Find(kIslandOpen);
  return marker && marker->ActiveSelf();
}

void HudGiftAndActivityView::RefreshIslandOpen() {
  if (!IslandOpenShows()) return;
  if (PlayerLevel() > kIntroducedLevel || IslandsIntroducedByTasks())
    SelfSetActive(Find(kIslandOpen), false);
}

// The duplicates that the player can see from here, by their batch and then their island; a batch
// that names one island twice is a fault of the server's list.
std::vector<Ref<ActivityInfo>> HudGiftAndActivityView::RunningDuplicates() const {
  const auto instances = Injected<IInstanceDataModule>();
  const bool home = instances->ExistMajorCity();
  OrderedMap<int, OrderedMap<int, Ref<ActivityInfo>>> batches;
  for (const Ref<ActivityInfo>& info : Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    if (!IsDuplicate(info) || !info->activityDataInfo) continue;
    const int instance = info->ActivityData().instanceId;
    if (!home && !instances->OnActivityInstance(instance)) continue;
    auto& batch = batches[info->activityDataInfo->icon];
    if (batch.contains(instance)) {
      Log::Error(Format("{0}.UpdateOpenStart() id already exist. {1}, {2}", getName(),
                        info->activityDataInfo->icon, instance));
      continue;
    }
    batch[instance] = info;
  }
  std::vector<Ref<ActivityInfo>> running;
  for (const auto& [icon, batch] : batches) {
    for (const auto& [instance, info] : batch) running.push_back(info);
  }
  return running;
}

// A list without duplicates leaves the buttons as they are; one with them replaces them all.
void HudGiftAndActivityView::UpdateOpenStart() {
  if (IslandOpenShows()) return;
  const std::vector<Ref<ActivityInfo>> running = RunningDuplicates();
  const Handle<Node> column = Find(kColumn);
  if (!column) return;
  if (!running.empty()) {
    while (!activityDuplicateList.empty())
      DuplicateEndDeleteRankIconRefresh(activityDuplicateList.back());
    for (const Ref<ActivityInfo>& info : running) AddDuplicateIcon(info, column);
  }
  for (const Handle<DuplicateRankIcon>& icon : activityDuplicateList) {
    const auto info = icon ? icon->activityInfo() : nullptr;
    if (info && info->GetActivityState() == ActivityState::DelayShow)
      icon->GetNode()->SetAsLastSibling();
  }
  RebuildLayout(column);
}

void HudGiftAndActivityView::AddDuplicateIcon(const Ref<ActivityInfo>& info,
                                              const Handle<Node>& column) {
  const bool made = std::ranges::any_of(activityDuplicateList, [&](const auto& icon) {
    return icon && icon->EqualsInstanceId(info);
  });
  if (made) return;
  const Handle<Node> node = AddItem(kDuplicateRankPath, column, false);
  const Handle<DuplicateRankIcon> icon = node ? node->Get<DuplicateRankIcon>() : nullptr;
  if (!icon) return;
  node->SetLocalPosition({0, 0, 0});
  node->SetLocalScale(1);
  icon->SetActivityInfo(info, gameobject);
  icon->Initialize(*this);
  activityDuplicateList.push_back(icon);
}

// An icon whose node has gone already leaves the list as well, or emptying the list would wait
// on it for ever.
void HudGiftAndActivityView::DuplicateEndDeleteRankIconRefresh(Handle<DuplicateRankIcon> rankicon) {
  std::erase(activityDuplicateList, rankicon);
  if (!rankicon) return;
  rankicon->Dispose();
  ReleaseItem(rankicon->GetNode());
  if (const Handle<Node> column = Find(kColumn)) RebuildLayout(column);
}

void HudGiftAndActivityView::DisposeDuplicateIcons() {
  while (!activityDuplicateList.empty()) {
    DuplicateEndDeleteRankIconRefresh(activityDuplicateList.back());
  }
}

// The island icons of the column, which stand beside its duplicate buttons.
void HudGiftAndActivityView::InitIslandIcons() {
  _islandIcons.clear();
  const Handle<Node> column = Find(kColumn);
  if (!column) return;
  for (const Handle<Node>& child : column->Children()) {
    if (const auto icon = child->Get<ActivityCenterIslandIcon>()) _islandIcons.push_back(icon);
  }
  for (const Handle<ActivityCenterIslandIcon>& icon : _islandIcons) icon->Initialize(*this);
}

void HudGiftAndActivityView::DisposeIslandIcons() {
  for (const Handle<ActivityCenterIslandIcon>& icon : std::exchange(_islandIcons, {})) {
    if (icon) icon->Dispose();
  }
}

// Off the home island each island icon stands for the running activity of this island.
void HudGiftAndActivityView::SetDuplicateIcon() {
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  const std::vector<Ref<ActivityInfo>> running = RunningDuplicates();
  for (size_t i = 0; i < _islandIcons.size(); ++i) {
    const Handle<ActivityCenterIslandIcon>& icon = _islandIcons[i];
    if (!icon) continue;
    const Ref<ActivityInfo> info = i < running.size() ? running[i] : nullptr;
    const int instance = info ? info->ActivityData().instanceId : 0;
    if (info && instance != icon->InstanceId()) icon->SetActivityInfo(info, gameobject);
  }
}

Vec3 HudGiftAndActivityView::GetDuplicateIconPosById(const Ref<ActivityInfo>& activityInfo) const {
  if (!activityInfo) return Vec3(0);
  for (const Handle<DuplicateRankIcon>& icon : activityDuplicateList) {
    if (!icon || !icon->EqualsInstanceId(activityInfo)) continue;
    const Handle<Node> rank = icon->GetNode()->FindDeep("DuplicateRankBtn");
    return rank ? rank->Position() : Vec3(0);
  }
  return Vec3(0);
}

// The instance buttons that show in the column, in its order.
std::vector<Handle<DuplicateRankIcon>> HudGiftAndActivityView::ShownDuplicateIcons() const {
  std::vector<Handle<DuplicateRankIcon>> shown;
  const Handle<Node> column = Find(kColumn);
  if (!column) return shown;
  for (const Handle<Node>& child : column->Children()) {
    const auto icon = child->Get<DuplicateRankIcon>();
    if (icon && child->ActiveSelf()) shown.push_back(icon);
  }
  return shown;
}

// Brings the button to the top of the column and points at its child of that name.
bool HudGiftAndActivityView::PointAtDuplicateButton(const Handle<DuplicateRankIcon>& icon,
                                                    const std::string& btnName) {
  const Handle<Node> column = Find(kColumn);
  const Handle<Node> target = icon ? icon->GetNode()->FindDeep(btnName) : nullptr;
  if (!column || !target) return false;
  icon->GetNode()->SetAsFirstSibling();
  column->SetAnchoredPosition({0, 0});
  RebuildLayout(column);
  ArrowHelper::Handle_To_UI_Only(target, ButtonArrow(), kKey);
  ScheduleLoop();
  return true;
}

bool HudGiftAndActivityView::Handle_To_DuplicateBtn(const std::string& btnName) {
  const auto strip = OpenStrip();
  return strip && strip->To_DuplicateBtn(btnName);
}

bool HudGiftAndActivityView::ScuraHandle_To_DuplicateBtn(const std::string& btnName) {
  const auto strip = OpenStrip();
  return strip && strip->To_ScuraDuplicateBtn(btnName);
}

// The first button, unless one of the player's unfinished duplicates of the main line shows.
bool HudGiftAndActivityView::To_DuplicateBtn(const std::string& btnName) {
  const std::vector<Handle<DuplicateRankIcon>> shown = ShownDuplicateIcons();
  if (shown.empty()) return false;
  const auto tasks = Injected<IMainTaskModule>();
  std::vector<int> unfinished;
  for (const Ref<Instance_Data>& row : Injected<IInstanceDataModule>()->MainInstances()) {
    if (row && row->InstanceType == static_cast<int>(CConst::InstanceType::DuplicateInstance) &&
        !tasks->IsCompleteTask(row->FinishTask))
      unfinished.push_back(row->Id);
  }
  Handle<DuplicateRankIcon> target = shown.front();
  for (const Handle<DuplicateRankIcon>& icon : shown) {
    if (icon->IsOpen() && std::ranges::find(unfinished, icon->instanceId) != unfinished.end()) {
      target = icon;
      break;
    }
  }
  return PointAtDuplicateButton(target, btnName);
}

// The Scura island is the open duplicate of the highest island id.
bool HudGiftAndActivityView::To_ScuraDuplicateBtn(const std::string& btnName) {
  Handle<DuplicateRankIcon> target;
  for (const Handle<DuplicateRankIcon>& icon : ShownDuplicateIcons()) {
    if (icon->IsOpen() && (!target || icon->instanceId > target->instanceId)) target = icon;
  }
  return target && PointAtDuplicateButton(target, btnName);
}

bool HudGiftAndActivityView::Handle_To_DuplicateActivityContentScrapsIconBtn(
    const std::string& btnName, int instanceId) {
  const auto strip = OpenStrip();
  return strip && strip->To_DuplicateActivityContentScrapsIconBtn(btnName, instanceId);
}

// Without a button of that island nothing is pointed at, and a guide must not wait for a tap.
bool HudGiftAndActivityView::To_DuplicateActivityContentScrapsIconBtn(const std::string& btnName,
                                                                      int instanceId) {
  const Handle<Node> column = Find(kColumn);
  if (!column) return false;
  Handle<Node> cell;
  for (const Handle<Node>& child : column->Children()) {
    const auto icon = child->Get<DuplicateRankIcon>();
    if (icon && icon->EqualsInstanceId(instanceId)) {
      cell = child;
      break;
    }
  }
  const Handle<Node> target = cell ? cell->FindDeep(btnName) : nullptr;
  if (!target || !target->ActiveInTree()) return false;
  ScrollColumnTo(cell);
  RebuildLayout(column);
  DelayedCall(0.5f, {this, [target] {
                       if (target) ArrowHelper::Handle_To_UI_Only(target, ContentArrow(), kKey);
                     }});
  const auto area = WorkNodeView_HoleMask2::CalculateUI_PosAndSize(target);
  if (const auto mask = RefCast<WorkNodeView_HoleMask2>(OpenView(kHoleMaskView)); mask && area) {
    mask->CutMaskHole(true, target, area->second.x, area->second.y, kHoleDelay);
  }
  ScheduleLoop();
  return true;
}

// When the column is taller than its scroll area, it moves so that the entry is in sight.
void HudGiftAndActivityView::ScrollColumnTo(const Handle<Node>& entry) {
  const Handle<Node> column = Find(kColumn);
  const Handle<Node> scroll = Find("Scroll View");
  if (!column || !scroll || scroll->Size().y >= column->Size().y) return;
  const float y = std::abs(entry->AnchoredPosition().y) - entry->Size().y / 2;
  column->SetAnchoredPosition({column->AnchoredPosition().x, y});
}

void HudGiftAndActivityView::PlayIslandOpen() {
  const auto guide = Game::Guide();
  if (guide->CheckGuideIsCompleted(ACTIVITY_OPEN)) return;
  guide->OnlySaveGuide(ACTIVITY_OPEN);
  const Handle<Node> marker = Find(kIslandOpen);
  for (const Handle<DuplicateRankIcon>& icon : activityDuplicateList) {
    if (icon) icon->GetNode()->SetActive(false);
  }
  if (const auto animator = marker ? marker->Get<Animator>() : nullptr) animator->Play(kIslandOpen);
  DelayedCall(1.25f, {this, [this] {
                        SelfSetActive(Find(kIslandOpen), false);
                        DelayedCall(1, {this, &HudGiftAndActivityView::ShowIslandsAfterOpening});
                      }});
}

void HudGiftAndActivityView::ShowIslandsAfterOpening() {
  SelfSetActive(Find(kIslandOpen), false);
  UpdateOpenStart();
  for (const Handle<DuplicateRankIcon>& icon : activityDuplicateList) {
    if (icon) icon->GetNode()->SetActive(icon->IsOpen());
  }
}

void HudGiftAndActivityView::OnDuplicateEvent(const EventObject& event) {
  using enum LocalMessageType;
  switch (event.Type()) {
    case PlayActivityUnlockAni:
      return PlayIslandOpen();
    case TimeLimitDuplicateEndDeleteRankIcon:
      return DuplicateEndDeleteRankIconRefresh(event.Data<Handle<DuplicateRankIcon>>());
    case RefreshAllDuplicateInfo:
      return UpdateOpenStart();
    case LimitActivityStateChange: {
      const auto info = event.m_eventData.As<ActivityInfo>();
      if (IsDuplicate(info)) UpdateOpenStart();
      return;
    }
    default:
      return;
  }
}

bool HudGiftAndActivityView::Handle_To_DuplicateActivityContent(const std::string& entryName) {
  const auto strip = OpenStrip();
  return strip && strip->To_DuplicateActivityContent(entryName);
}

// Scrolls the column until the entry is in sight and points at it once it has settled.
bool HudGiftAndActivityView::To_DuplicateActivityContent(const std::string& entryName) {
  const Handle<Node> column = Find(kColumn);
  const Handle<Node> entry = column ? column->Find(entryName) : nullptr;
  if (!entry || !entry->ActiveInTree() || entry->Parent() != column) return false;
  ScrollColumnTo(entry);
  RebuildLayout(column);
  DelayedCall(0.5f, {this, [entry, entryName] {
                       if (!entry) return;
                       if (entryName == "RankingActivityIcon")
                         Tip::CommonMaskTip(entry->Position());
                       ArrowHelper::Handle_To_UI_Only(entry, ContentArrow(), kKey);
                     }});
  ScheduleLoop();
  return true;
}

bool HudGiftAndActivityView::Handle_To_Node(const std::vector<std::string>& nodeNames,
                                            const ArrowSetting& setting) {
  const Handle<Node> column = Find(kColumn);
  if (!column) return false;
  for (const std::string& name : nodeNames) {
    const Handle<Node> node = column->Find(name);
    if (!node || !node->ActiveInTree()) continue;
    node->SetAsFirstSibling();
    column->SetAnchoredPosition({0, 0});
    RebuildLayout(column);
    ArrowHelper::Handle_To_UI_Only(node, setting, kKey);
    return true;
  }
  return false;
}

}  // namespace thornvale
