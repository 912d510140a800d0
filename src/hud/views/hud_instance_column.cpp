// The strip's column of instance buttons and entry buttons, which turns its order over every few
// seconds so that each button gets its turn at the top.
#include <cmath>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/layout.h"
#include "guide/arrow_helper.h"
#include "guide/guide_service.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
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
    case RebateVi:
    case RebateCo:
    case RebateDm:
    case RebateScore:
      if (strip) target = strip->Find("shuiguanBtn");
      break;
    case ActivityHideBtn:
      if (strip) target = strip->Find("HideBtn");
      break;
    case ElfTemple:
      if (strip) target = strip->Find("ElfTempleBtn");
      break;
    case BattlePass:
      if (strip) target = strip->Find("battlePassBtn");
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

// While a guide runs the order stays, so that nothing moves under its arrow.
void HudGiftAndActivityView::LoopIndex() {
  const auto column = Find(kColumn);
  if (column && !Game::Guide()->HasGoingGuide()) {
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

void HudGiftAndActivityView::UpdateOpenStart() {
  const Handle<Node> marker = Find(kIslandOpen);
  if (!marker || !marker->ActiveSelf()) return;
  if (PlayerLevel() > kIntroducedLevel || IslandsIntroducedByTasks()) SelfSetActive(marker, false);
}

void HudGiftAndActivityView::PlayIslandOpen() {
  const auto guide = Game::Guide();
  if (guide->CheckGuideIsCompleted(ACTIVITY_OPEN)) return;
  guide->OnlySaveGuide(ACTIVITY_OPEN);
  const Handle<Node> marker = Find(kIslandOpen);
  if (const auto animator = marker ? marker->Get<Animator>() : nullptr) animator->Play(kIslandOpen);
  DelayedCall(1.25f, {this, [this] {
                        SelfSetActive(Find(kIslandOpen), false);
                        DelayedCall(1, {this, [this] { SelfSetActive(Find(kIslandOpen), false); }});
                      }});
}

void HudGiftAndActivityView::OnDuplicateEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::PlayActivityUnlockAni) PlayIslandOpen();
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
  const Handle<Node> scroll = Find("Scroll View");
  if (scroll && scroll->Size().y < column->Size().y) {
    const float y = std::abs(entry->AnchoredPosition().y) - entry->Size().y / 2;
    column->SetAnchoredPosition({column->AnchoredPosition().x, y});
  }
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
