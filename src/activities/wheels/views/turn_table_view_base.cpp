/*
 * Lands a wheel's spin and hands out its prizes, with the derived view supplying the buttons,
 * prices and figure. TakeWon turns the server's ids into _rewardGrids and _rewardIndex,
 * StartRotateLoop sends the pointer there, and OnQuicklyBtnClick ends the turn, whether the
 * pointer arrives or a tap cuts it short. _isRunning ties the steps together: it blocks closing
 * and keeps a landing from being paid twice.
 */
#include "activities/wheels/views/turn_table_view_base.h"

#include <algorithm>
#include "activities/ranking/ranking_center_module.h"
#include "activities/wheels/turn_table_const.h"
#include "activities/wheels/views/turn_table_pointer.h"
#include "activities/wheels/wheel_store.h"
#include "ui/ui_service.h"

#include "core/log.h"
#include "engine/input/input.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "services/sound/sound_service.h"
#include "tables/Item.h"
#include "tables/TurnTable.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"

namespace thornvale {
namespace {

constexpr char kSpinSound[] = "1065";
constexpr int kScoreItemType = 20;

bool IsScoreItem(const AssetsEntry& entry) {
  // Checked before the lookup, since only an Item entry's id belongs to the item table. An id
  // without a row counts as an ordinary prize.
  if (entry.type != AssetsType::Item) return false;
  const auto row = Item_items::Get(entry.id);
  return row && row->type == kScoreItemType;
}

Vec2 ScreenOf(Handle<Node> node) { return node ? Vec2(node->Position()) : Vec2{}; }

}  // namespace

void TurnTableViewBase::BindWheel() {
  const Handle<Node> dynamic = Find("Dynamic");
  _pointer = dynamic ? dynamic->GetOrAdd<TurnTablePointer>() : nullptr;
  if (_pointer) _pointer->Bind(Find("ImageCursor"), gameobject);
  _reward = Find("TurnTableReward");
  _centerScore = Find("centerScoreIcon");
}

void TurnTableViewBase::handleEvent(const EventObject& event) {
  // A received gift redraws both the prices and the dot, a refresh only the dot.
  if (event.Is(LocalMessageType::ActivityGift_GetGift)) RefreshPray();
  if (event.Is(LocalMessageType::ActivityGift_GetGift) ||
      event.Is(LocalMessageType::ActivityGift_Refresh))
    GetRedNum();
}

void TurnTableViewBase::GetRedNum() {
  const Handle<Node> store = Find("StoreBtn");
  const Handle<Node> dot = store ? ViewTools::FindByPath(store, "Red_Node__") : nullptr;
  SelfSetActive(dot, WheelStore::Waiting(StoreGridType()) > 0);
}

void TurnTableViewBase::SetRunning(bool running) {
  _isRunning = running;
  SelfSetActive(Find("StartBtn"), !running);
  SelfSetActive(Find("StartBtn10"), !running);
}

void TurnTableViewBase::StartSound() { StartRoutine(PlaySound()); }

Task<> TurnTableViewBase::PlaySound() {
  // soundentityID holds a single sound, so the earlier loop must stop before its id is
  // overwritten, or nothing could stop it later.
  StopSound();
  soundentityID = co_await PlayLoopUISound(kSpinSound);
}

void TurnTableViewBase::StopSound() {
  if (soundentityID) Injected<ISoundService>()->StopSound(*soundentityID);
  soundentityID.reset();
}

void TurnTableViewBase::TakeWon(const std::vector<int>& gridIds) {
  _rewardGrids.clear();
  for (const int id : gridIds) {
    const auto cell =
        std::ranges::find_if(_turnTableGrids, [id](const auto& grid) { return grid->id == id; });
    // Ids that the wheel does not show are skipped. With grids 11, 12, 13 and an answer of 13, 11,
    // 99, two grids are kept and _rewardIndex ends at 0, the place of 11.
    if (cell == _turnTableGrids.end()) continue;
    _rewardIndex = static_cast<int>(cell - _turnTableGrids.begin());
    _rewardGrids.push_back(*cell);
  }
  if (_rewardGrids.empty()) Log::Error("{0}.handleEvent() _rewardGrids is empty", getName());
}

void TurnTableViewBase::StartRotateLoop() {
  ShowTurning(true);
  SetRunning(true);
  SetButton(false);
  // Without a pointer the spin lands at once. SetRunning(true) has to come first, as
  // OnQuicklyBtnClick returns when nothing runs.
  if (!_pointer) return OnQuicklyBtnClick();
  _pointer->Spin(_rewardIndex, static_cast<int>(_turnTableGrids.size()),
                 {this, &TurnTableViewBase::OnQuicklyBtnClick});
}

// A tap while the pointer turns lands it at once.
void TurnTableViewBase::OnUpdate(float, float) {
  if (!_isRunning || !_pointer || !_pointer->IsTurning()) return;
  if (Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Began)
    OnQuicklyBtnClick();
}

void TurnTableViewBase::OnQuicklyBtnClick() {
  if (!_isRunning || (_pointer && !_pointer->IsTurning())) return;
  SetButton(true);
  if (_pointer) _pointer->Finish();
  ShowTurning(false);
  // Pays out before StopRunning, which may close the view, and onClose empties _rewardGrids.
  Successful();
  AfterLanding();
  StopRunning();
  StopSound();
}

// Score items fly to the ranking button, everything else from the prize cell.
void TurnTableViewBase::Successful() {
  std::vector<AssetsEntry> scores;
  std::vector<AssetsEntry> drops;
  for (const AssetsEntry& entry : TurnTableConst::CovertToMultAssets(_rewardGrids)) {
    if (IsScoreItem(entry)) {
      // Only the type changes: an Item with id 7 and count 30 becomes a Score with id 7 and count
      // 30.
      scores.push_back({AssetsType::Score, entry.id, entry.count});
    } else {
      drops.push_back(entry);
    }
  }
  if (!scores.empty()) {
    DropSetting score(scores);
    score.isflyRare = true;
    score.flyEndPos = ScreenOf(Find("RankingImage"));
    DropHelper::Drop(score.From(ScreenOf(_centerScore)), {});
  }
  if (!drops.empty()) {
    DropSetting prizes(drops);
    prizes.isflyRare = true;
    const Handle<Node> cell =
        _reward && _rewardIndex < _reward->ChildCount() ? _reward->Child(_rewardIndex) : nullptr;
    DropHelper::Drop(prizes.From(ScreenOf(cell)), {});
  }
  Injected<HeroPhotosShopDataModule>()->PlayOpenCardPack(PacksToShow(), true);
}

void TurnTableViewBase::StopRunning() {
  SetRunning(false);
  // Emptied before it is called, so it runs once and may register a successor that is not wiped
  // afterwards. A failed spin passes here too, so its waiter is also told.
  if (endcallback) std::exchange(endcallback, {})();
  if (_isClosing) CloseView();
}

void TurnTableViewBase::OnRankingBtnClick() {
  CloseView();
  OpenView("RankingActivityView",
           static_cast<int>(Injected<IRankingCenterModule>()->GetTodayActivityType()));
}

void TurnTableViewBase::TurnError() {
  StopRunning();
  StopSound();
}

void TurnTableViewBase::onClose() {
  BasePopup::onClose();
  // Written directly instead of through SetRunning, which would show the buttons and redraw prices
  // on a closing view.
  _isRunning = false;
  _isClosing = false;
  UnBindAllEvents();
  StopSound();
  if (_pointer) _pointer->Stop();
  _rewardGrids.clear();
  _rewardIndex = 0;
}

}  // namespace thornvale
