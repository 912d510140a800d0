/*
 * Takes one spin from a tap on a price button to the server's draw, then leaves the landing and
 * the prizes to the base class. Opening picks the group, copies its grids and fills the cells, and
 * these grids are what the ids in the answer are matched against. OnStartBtnClick sends the
 * request and marks the view as running; OnDraw hands the ids to TakeWon before the pointer
 * starts. The base's _isRunning gates the spin, store and back buttons throughout.
 */
#include "activities/wheels/views/turn_table_view42.h"

#include "activities/enter_game/enter_game_popup.h"
#include "activities/wheels/turn_table_data_module_impl42.h"
#include "activities/wheels/wheel_store.h"
#include "core/data_manager.h"
#include "core/game.h"
#include "core/log.h"
#include "core/string_utils.h"
#include "heroes/photos/hero_photos_shop_data_module.h"
#include "net/net_response_package.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "protos/turntable.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TurnTable.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tips/reward_tips.h"
#include "ui/effects/spine_tools.h"
#include "ui/view_kit.h"
#include "ui/view_tools.h"
#include "util/node_extensions.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr float kTipSeconds = 5;
constexpr int kGroupWithoutPanel = 1;

}  // namespace

void TurnTableView42::InitUI() {
  BindWheel();
  OnClick("StartBtn", {this, [this] { OnStartBtnClick(TurnTableTenEnum::DrawOneType); }});
  OnClick("StartBtn10", {this, [this] { OnStartBtnClick(TurnTableTenEnum::DrawTenType); }});
  OnClick("BackBtn", {this, [this] {
                        if (!_isRunning) CloseView();
                      }});
  OnClick("StoreBtn", {this, &TurnTableView42::OnStoreBtnClick});
  OnClick("RankingImage", {this, &TurnTableView42::OnRankingBtnClick});
}

void TurnTableView42::onOpen(const Payload& arg) {
  Injected<HeroPhotosShopDataModule>()->SetShowCard({this, [] {}});
  // An int argument names the group to show; with any other payload the data module's own group is
  // used.
  _groupId = arg.Is<int>() ? arg.Get<int>() : TurnTableDataModule->GetGroupId();
  _turnTableData = TurnTableDataModule->GetData(_groupId);
  // Emptied first because GetGridList can return null, and the cells would then be drawn from the
  // previous opening's grids.
  _turnTableGrids.clear();
  if (const auto* grids = TurnTableDataModule->GetGridList(_groupId)) _turnTableGrids = *grids;
  // Has to follow the loading of _turnTableData: SetRunning(false) also redraws the prices, and
  // FillPrice returns early without that row.
  SetRunning(false);
  _isClosing = false;
  SetButton(true);
  ShowTurning(false);
  InitializeRewards();
  using enum LocalMessageType;
  // Bound on each opening, since the base's onClose unbinds all events.
  BindEvent(protos::TurnTableTenDraw_C::kId, {this, &TurnTableView42::OnDraw});
  for (const auto id : {RefreshChampionTurnTableMyRank, ActivityGift_GetGift, ActivityGift_Refresh})
    BindEvent(id);
  if (const auto row = TurnTableDataModule->GetLimitTime()) {
    if (const auto title = Find<Text>("turntableTileText"))
      title->SetText(Game::Localize(row->name));
  }
  SelfSetActive(Find("StoreBtn"), WheelStore::Runs(StoreGridType()));
  const Handle<Node> root = Find("ProgressRoot");
  _progressRoot = root ? root->GetOrAdd<TimeLimitActivityGroupPanel_TurnTable42>() : nullptr;
  if (_progressRoot) {
    // Group 1 has its panel hidden and never gives it data, so handleEvent repeats this test
    // before it refreshes the panel.
    _progressRoot->SetActive(_groupId != kGroupWithoutPanel);
    if (_groupId != kGroupWithoutPanel) {
      _progressRoot->SetData(goDic);
      _progressRoot->ShowMineReward(_groupId);
    }
  }
  GetRedNum();
}

// A cell beyond the template's stops the drawing.
void TurnTableView42::InitializeRewards() {
  // With 10 grids and 8 cells the mismatch is logged, cells 0 to 7 are drawn, and index 8 logs
  // again and ends the loop. With 8 grids and 10 cells the last two cells are left as they were.
  const int count = static_cast<int>(_turnTableGrids.size());
  const int cells = _reward ? _reward->ChildCount() : 0;
  if (cells != count)
    Log::Error("{0}.InitializeRewards() childCount:{1}, count :{2}.", getName(), cells, count);
  for (int i = 0; i < count; ++i) {
    if (i >= cells) {
      Log::Error("{0}.InitializeRewards() childCount:{1} index :{2}.", getName(), cells, i);
      break;
    }
    const Handle<Node> cell = _reward->Child(i);
    const auto grid = _turnTableGrids[i];
    const AssetsEntry prize = CovertToAssets(grid->Assets);
    const Handle<Node> icon = ViewTools::FindByPath(cell, "ImageIcon");
    if (const auto image = icon ? icon->Get<Image>() : nullptr)
      LoadSprite(image, prize.type, prize.id);
    if (const auto text = ViewTools::FindByPath(cell, "TextReward"); text && text->Get<Text>())
      text->Get<Text>()->SetText(StringUtils::FormatCurrency(prize.count, 1));
    SelfSetActive(ViewTools::FindByPath(cell, "ImageMask"), false);
    if (const auto button = icon ? icon->GetOrAdd<Button>() : nullptr) {
      // The handler holds its own copies of icon and grid, because both are locals of this pass of
      // the loop. The tip is offset by half the icon's height, so 40 for an icon 80 high.
      button->onClick.Set({this, [icon, grid] {
                             if (grid->Assets.empty()) return;
                             RewardTips::Open<RewardTipsParams>(
                                 icon, TipDirection::Up, {0, icon->Size().y / 2, 0},
                                 CoverToMultassetsT(grid->Assets), kTipSeconds);
                           }});
    }
  }
}

void TurnTableView42::RefreshPray() {
  FillPrice(Find("StartBtn"), TurnTableTenEnum::DrawOneType);
  FillPrice(Find("StartBtn10"), TurnTableTenEnum::DrawTenType);
}

// Once lacking, the mark stays while the view is open.
void TurnTableView42::FillPrice(Handle<Node> button, TurnTableTenEnum count) {
  const auto text = ViewTools::FindByPath(button, "Pray/Count")
                        ? ViewTools::FindByPath(button, "Pray/Count")->Get<Text>()
                        : nullptr;
  if (!text || !_turnTableData) return;
  const int price = TurnTableDataModuleImpl42::PriceOf(*_turnTableData, count);
  const bool lacking = !Injected<ICurrencyDataModule>()->IsEnough(CurrencyType::Di, price);
  // Either button can set the mark: with 500 in hand and prices of 100 and 900, the single spin
  // leaves it alone and the ten-spin sets it.
  if (lacking) {
    SelfSetActive(Find("NotPrayBtn"), true);
    SelfSetActive(Find("CanPrayBtn"), false);
  }
  text->SetText(lacking ? Format("<color=#e86d69>{0}</color>", price) : std::to_string(price));
  text->outlineColor = *Color::Parse(lacking ? "#FFFFFF" : "#E89717");
  Game::Data().ExpendDiscount->currencyDiamondDiscount(text, price);
}

void TurnTableView42::SetRunning(bool running) {
  TurnTableViewBase::SetRunning(running);
  // Prices are redrawn on the way out of a spin, when the balance may have changed; while one runs
  // the two spin buttons are hidden anyway.
  if (!running) RefreshPray();
}

void TurnTableView42::SetButton(bool enabled) {
  // BackBtn is included, so it is dead from StartRotateLoop until the landing enables all three
  // again.
  for (const char* name : {"StartBtn", "StartBtn10", "BackBtn"}) {
    if (const auto button = Find<Button>(name)) button->interactable = enabled;
  }
}

void TurnTableView42::ShowTurning(bool turning) {
  SpineTools::Play(Find("PeopleSpine"), turning ? "qidao" : "daiji", true);
  SelfSetActive(Find("zhuanpan_zhuan"), turning);
  SelfSetActive(Find("ParticleRoot"), turning);
}

void TurnTableView42::OnStartBtnClick(TurnTableTenEnum count) {
  if (_isRunning) return;
  PlayNormalUIBtnSound();
  // A refused request leads to the store. This must come before SetRunning(true), because
  // OnStoreBtnClick does nothing while a spin runs.
  if (!TurnTableDataModule->Turn(_groupId, count)) return OnStoreBtnClick();
  // Set before the answer arrives, so that a second tap during the wait cannot send another
  // request.
  SetRunning(true);
  StartSound();
}

// The golden wheel's store opens its own grid gift, so its dot follows that gift, not the other
// wheel's.
int TurnTableView42::StoreGridType() const { return static_cast<int>(ActivityType::TurnTable42); }

void TurnTableView42::OnStoreBtnClick() {
  if (!_isRunning) WheelStore::Open(StoreGridType());
}

void TurnTableView42::OnDraw(const EventObject& event) {
  const auto& package = event.Data<NetResponsePackage>();
  // No pointer is turning yet, so an error only has to end the running state, which brings the
  // spin buttons back, and stop the sound.
  if (package.HasError()) return TurnError();
  const auto reply = package.GetData<protos::TurnTableTenDraw_S>();
  if (!reply) return;
  // Sets _rewardIndex, which StartRotateLoop passes to the pointer as its target.
  TakeWon(reply->tenGridIdList);
  StartRotateLoop();
}

void TurnTableView42::handleEvent(const EventObject& event) {
  switch (static_cast<LocalMessageType>(event.m_eventId)) {
    case LocalMessageType::RefreshChampionTurnTableMyRank:
      if (_progressRoot && _groupId != kGroupWithoutPanel) _progressRoot->ShowMineReward(_groupId);
      break;
    default:
      TurnTableViewBase::handleEvent(event);
      break;
  }
}

void TurnTableView42::onClose() {
  // The base resets the spin first; the card callback from onOpen is then replaced by an empty
  // one, and PopupNext comes last, when this view has let go of its state.
  TurnTableViewBase::onClose();
  Injected<HeroPhotosShopDataModule>()->SetShowCard({});
  Injected<IEnterGamePopupImpl>()->PopupNext();
}

}  // namespace thornvale
